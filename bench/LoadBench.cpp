/*
 * Times how long it takes to load a kMaxDraws-draw archive file at start-up, once with no progress
 * output and once while moving a shown progress bar. It also times reloading a state that is
 * already loaded. Each start-load iteration builds a fresh AppState and sets archivePath and
 * firstModelDraw before it calls LoadDrawTableAtStart. The reload benchmark does its first load
 * outside the timed loop and then calls only CaricaArchivioExNovo on that same state.
 */
#include "bench/BenchSupport.h"
#include "core/AppState.h"
#include "core/DrawLoader.h"
#include "core/gui/ProgressBarSink.h"
#include "tests/support/ArchiveFixture.h"

#include <QApplication>
#include <QProgressBar>

#include <benchmark/benchmark.h>

#include <memory>

using namespace qv::bench;

namespace {

using qv::test::ArchiveFixture;

// One 9999-draw archive file shared by the load benchmarks.
const ArchiveFixture &fullArchive()
{
    // The fixture is held in a function-local static unique_ptr, so the archive file is written
    // once and stays on disk for every load benchmark until the process exits.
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

// What the user waits for after "PROCEDI": the same load moving a shown progress bar
// through the sink that the start window gives it.
void BM_StartLoadWithProgressBar(benchmark::State &st)
{
    ensureApplication();
    const ArchiveFixture &fx = fullArchive();
    QProgressBar bar;
    bar.setObjectName(QStringLiteral("Pb1"));
    bar.resize(400, 24);
    bar.show();
    QCoreApplication::processEvents();
    for (auto _ : st) {
        qv::AppState state(fx.dataFolder());
        state.archivePath = fx.path(QStringLiteral("full.db"));
        state.firstModelDraw = 1;
        // The bar is reset so that each iteration drives it from empty, as a fresh start does.
        bar.reset();
        qv::ProgressBarSink progress(&bar);
        qv::LoadDrawTableAtStart(state, progress);
        // Pending paint events are handled inside the timed iteration, so the bar's repaints count
        // toward the load time.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(state.draws().drawCount());
    }
}
BENCHMARK(BM_StartLoadWithProgressBar)->Unit(benchmark::kMillisecond);

void BM_Reload(benchmark::State &st)
{
    const ArchiveFixture &fx = fullArchive();
    qv::AppState state(fx.dataFolder());
    state.archivePath = fx.path(QStringLiteral("full.db"));
    state.firstModelDraw = 1;
    qv::NullProgress none;
    // The first load happens before the loop, so the timed part measures only CaricaArchivioExNovo
    // on a state that already holds the draws.
    qv::LoadDrawTableAtStart(state, none);
    for (auto _ : st) {
        qv::CaricaArchivioExNovo(state);
        benchmark::DoNotOptimize(state.draws().drawCount());
    }
}
BENCHMARK(BM_Reload)->Unit(benchmark::kMillisecond);

}  // namespace
