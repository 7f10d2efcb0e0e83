#include "core/AppState.h"
#include "core/DrawLoader.h"
#include "tests/support/ArchiveFixture.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

using qv::test::ArchiveFixture;

// One 9999-draw archive file shared by the load benchmarks.
const ArchiveFixture &fullArchive()
{
    static const auto fx = [] {
        auto f = std::make_unique<ArchiveFixture>();
        f->writeArchive(QStringLiteral("full.db"), qv::kMaxDraws, 11);
        return f;
    }();
    return *fx;
}

void BM_StartLoad(benchmark::State &st)
{
    const ArchiveFixture &fx = fullArchive();
    for (auto _ : st) {
        qv::AppState state(fx.dataFolder());
        state.archivePath = fx.path(QStringLiteral("full.db"));
        state.firstModelDraw = 1;
        qv::NullProgress none;
        qv::LoadDrawTableAtStart(state, none);
        benchmark::DoNotOptimize(state.draws().drawCount());
    }
}
BENCHMARK(BM_StartLoad)->Unit(benchmark::kMillisecond);

void BM_Reload(benchmark::State &st)
{
    const ArchiveFixture &fx = fullArchive();
    qv::AppState state(fx.dataFolder());
    state.archivePath = fx.path(QStringLiteral("full.db"));
    state.firstModelDraw = 1;
    qv::NullProgress none;
    qv::LoadDrawTableAtStart(state, none);
    for (auto _ : st) {
        qv::CaricaArchivioExNovo(state);
        benchmark::DoNotOptimize(state.draws().drawCount());
    }
}
BENCHMARK(BM_Reload)->Unit(benchmark::kMillisecond);

} // namespace
