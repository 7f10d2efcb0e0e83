// The followers window at its largest: 200 cases, Colpi 20, every wheel played, on a
// 9999-draw archive; and the list of every draw with the 90.
#include "bench/BenchSupport.h"
#include "core/AppState.h"
#include "core/Random.h"
#include "core/gui/WheelSelectionGrid.h"
#include "analysis/CaseSearch.h"
#include "analysis/NinetyPresenceList.h"
#include "analysis/OccurrenceIndex.h"
#include "analysis/gui/NinetyPresenceGrid.h"
#include "precursors/FollowerMap.h"
#include "precursors/gui/DopoWindow.h"
#include "tests/support/PrecursorReference.h"
#include "tests/support/SearchFixtures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

using namespace qv;

using namespace qv::bench;

namespace {

constexpr int kColpi = 20;

const CaseList &twoHundredCases()
{
    static const CaseList list = [] {
        CaseSearchSettings s;
        s.referenceDraw = kMaxDraws;
        s.requestedCases = 200;
        s.playCount = kColpi;
        s.detectionWheel = 0;
        return ListFollowerCases(*fullArchivePtr(), s);
    }();
    return list;
}

void BM_FollowerSingles200(benchmark::State &state)
{
    const DrawTable &t = *fullArchivePtr();
    const CaseList &cases = twoHundredCases();
    for (auto _ : state) {
        const FollowerMap map(t, cases, kColpi, kAllWheelBits);
        int total = 0;
        for (int n = 1; n <= 90; ++n)
            total += map.cases(n).value_or(0);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_FollowerSingles200);

void BM_FollowerPairs200(benchmark::State &state)
{
    const DrawTable &t = *fullArchivePtr();
    const CaseList &cases = twoHundredCases();
    for (auto _ : state) {
        const FollowerMap map(t, cases, kColpi, kAllWheelBits);
        auto pairs = countFollowerPairs(map);
        benchmark::DoNotOptimize(pairs.data());
    }
}
BENCHMARK(BM_FollowerPairs200);

// The straightforward form beside it: a flag per number and case, every draw of every
// window on every wheel at every position, then each pair over each case.
void BM_FollowerPairsStraightLoop200(benchmark::State &state)
{
    const DrawTable &t = *fullArchivePtr();
    const CaseList &cases = twoHundredCases();
    for (auto _ : state)
        benchmark::DoNotOptimize(test::followerPairsByScanning(t, cases, kColpi, kAllWheelBits).data());
}
BENCHMARK(BM_FollowerPairsStraightLoop200);

// The followers' window on the full archive with its cases listed as the user asks for
// them: 200 cases, 20 Colpi, every wheel.
struct DopoWithCases {
    QTemporaryDir dir;
    AppState appState{dir.path()};
    std::unique_ptr<DopoWindow> window;
    DopoWithCases()
    {
        ensureApplication();
        appState.setDraws(fullArchivePtr());
        window = std::make_unique<DopoWindow>(appState);
        window->findChild<QComboBox *>(QStringLiteral("ComboPresenze"))->setCurrentText(QStringLiteral("200"));
        window->findChild<QComboBox *>(QStringLiteral("ComboC"))->setCurrentText(QStringLiteral("20"));
        window->findChild<WheelSelectionGrid *>(QStringLiteral("FgRG"))->selectAll();
        window->onListFollowerCases();
    }
};

// "2 AMBATE" as the user clicks it: the map painted, 4005 pair rows written.
void BM_DopoPairsCommand200(benchmark::State &state)
{
    DopoWithCases d;
    for (auto _ : state)
        d.window->onCountFollowerPairs();
    state.counters["cases"] = d.window->cases().size();
}
BENCHMARK(BM_DopoPairsCommand200)->Unit(benchmark::kMillisecond);

void BM_DopoSinglesCommand200(benchmark::State &state)
{
    DopoWithCases d;
    for (auto _ : state)
        d.window->onMapFollowerSingles();
}
BENCHMARK(BM_DopoSinglesCommand200)->Unit(benchmark::kMillisecond);

void BM_NinetyPresenceList(benchmark::State &state)
{
    const DrawTable &t = *fullArchivePtr();
    const OccurrenceIndex index(t);
    for (auto _ : state) {
        auto rows = ListNinetyPresences(t, index, kAllPositionBits);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_NinetyPresenceList);

// The list of the 90 filled into its grid, 9999 rows newest first.
void BM_NinetyPresenceGridFill(benchmark::State &state)
{
    ensureApplication();
    const DrawTable &t = *fullArchivePtr();
    const OccurrenceIndex index(t);
    NinetyPresenceGrid grid(nullptr);
    for (auto _ : state)
        grid.fill(ListNinetyPresences(t, index, kAllPositionBits), t);
}
BENCHMARK(BM_NinetyPresenceGridFill)->Unit(benchmark::kMillisecond);

}  // namespace
