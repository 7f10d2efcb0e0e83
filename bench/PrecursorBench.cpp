/*
 * Times the precursor work on the shared full archive. It covers the ELENCO case list with its
 * companions and delays, and number delays computed by the library and by walking the draws. It
 * also covers precursor ranking beside a walking reference, the detail of one candidate, a full
 * monitor strip, and the NumeriPrecursoriWindow answering its commands with grids painted. The
 * case settings always come from hundredCases. The ranking benchmarks share one case list that
 * hundred() computes once.
 */
#include "analysis/SelectionBits.h"
#include "bench/BenchSupport.h"
#include "analysis/CaseSearch.h"
#include "analysis/OccurrenceIndex.h"
#include "core/AppState.h"
#include "core/Random.h"
#include "core/gui/WheelSelectionGrid.h"
#include "platform/gui/FlexGrid.h"
#include "precursors/MonitorStrip.h"
#include "precursors/PrecursorDelays.h"
#include "precursors/PrecursorDetail.h"
#include "precursors/PrecursorRanking.h"
#include "tests/support/PrecursorReference.h"
#include "precursors/gui/NumeriPrecursoriWindow.h"
#include "tests/support/SearchFixtures.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qv;

using namespace qv::bench;

namespace {

// 100 cases of the 90 on every wheel, Colpi 20, back from the last draw.
CaseSearchSettings hundredCases()
{
    // The settings ask for 100 cases with a playCount of 20, counted back from the last draw, with
    // every wheel played.
    CaseSearchSettings s;
    s.referenceDraw = kMaxDraws;
    s.playWheels = kAllWheelBits;
    s.requestedCases = 100;
    s.playCount = 20;
    return s;
}

const CaseList &hundred()
{
    // The list is computed on the first call and kept, so the ranking benchmarks do not time the
    // case search.
    static const CaseList cases = ListPrecursorCases(fullArchive(), hundredCases());
    return cases;
}

// "ELENCO": the case list, the companions and the delays on all wheels.
void BM_PrecursorElenco(benchmark::State &state)
{
    const DrawTable &t = fullArchive();
    for (auto _ : state) {
        // Here the case list is rebuilt inside the loop, so the ELENCO timing includes the search.
        CaseList cases = ListPrecursorCases(t, hundredCases());
        auto companions = CountNinetyCompanions(t, cases, 0);
        auto delays = ComputeNumberDelays(t, kMaxDraws, kAllWheelBits, kAllPositionBits);
        benchmark::DoNotOptimize(companions.data());
        benchmark::DoNotOptimize(delays.data());
    }
}
BENCHMARK(BM_PrecursorElenco)->Unit(benchmark::kMicrosecond);

// The wheel mask 1U restricts the delays to the wheel with bit 0.
void BM_NumberDelaysOneWheel(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeNumberDelays(fullArchive(), kMaxDraws, 1U, kAllPositionBits).data());
}
BENCHMARK(BM_NumberDelaysOneWheel)->Unit(benchmark::kMicrosecond);

void BM_NumberDelaysOneWheelByWalking(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(test::numberDelaysByWalking(fullArchive(), kMaxDraws, 1U).data());
}
BENCHMARK(BM_NumberDelaysOneWheelByWalking)->Unit(benchmark::kMicrosecond);

// A move of the reference bar: the delay of the 90 on every wheel.
void BM_NinetyDelaysAtReference(benchmark::State &state)
{
    // The per-wheel lists of the 90 are built once from a temporary index, so only the lookup at
    // each reference draw is timed.
    const NinetyByWheel ninety = OccurrenceIndex(fullArchive()).listPerWheel();
    int d = kMaxDraws;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ninetyDelaysAt(ninety, d).data());
        // d steps down by one each iteration and wraps back to kMaxDraws after it reaches 5000.
        // For example, 5001 goes to 5000, and 5000 goes to kMaxDraws.
        d = d > 5000 ? d - 1 : kMaxDraws;
    }
}
BENCHMARK(BM_NinetyDelaysAtReference)->Unit(benchmark::kMicrosecond);

void BM_RankPrecursors(benchmark::State &state)
{
    // state.range(0) selects the ranking kind. It runs as 0, 1 and 2 for the library version, and
    // only as 1 and 2 for the walking reference.
    const auto kind = static_cast<PrecursorRankingKind>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(rankPrecursors(fullArchive(), hundred(), 0, kind).data());
}
BENCHMARK(BM_RankPrecursors)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_RankPrecursorsByWalking(benchmark::State &state)
{
    const auto kind = static_cast<PrecursorRankingKind>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(test::rankPrecursorsByWalking(fullArchive(), hundred(), 0, kind).data());
}
BENCHMARK(BM_RankPrecursorsByWalking)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A click on a ranking row: the detail over the span of 100 cases of one wheel (about
// 1800 draws) and the alert.
void BM_PrecursorDetail(benchmark::State &state)
{
    CaseSearchSettings s = hundredCases();
    // The cases are searched on the wheel with bit 0 alone. The detail is still shown over every
    // wheel.
    s.playWheels = 1U;
    const CaseList cases = ListPrecursorCases(fullArchive(), s);
    for (auto _ : state) {
        PrecursorDetail d = ShowPrecursorDetail(fullArchive(), cases, {7, 12, 1}, 0, 20, playWheelsOf(kAllWheelBits));
        benchmark::DoNotOptimize(d.rows.data());
    }
}
BENCHMARK(BM_PrecursorDetail)->Unit(benchmark::kMicrosecond);

// A full strip: 50 cases 199 draws apart fill all 195 columns; nine marker sets as the
// workbench's forecast list may hand over.
void BM_FeedFullMonitor(benchmark::State &state)
{
    MonitorFeed feed;
    // Cases are laid 199 draws apart, starting from kMaxDraws, and each one pairs draw d with d -
    // 20. The loop stops at 50 cases, or earlier if d falls to 200.
    for (int d = kMaxDraws; d > 200 && feed.cases.size() < 50; d -= 199)
        feed.cases.push_back({d, d - 20});
    feed.wheel = 0;
    feed.referenceDraw = kMaxDraws;
    feed.playCount = 20;
    for (int f = 0; f < 9; ++f)
        feed.markers.push_back({{1 + f * 9, 5 + f * 9, 8 + f * 9}, 1 + f % 2});
    for (auto _ : state) {
        MonitorStrip strip = buildMonitorStrip(fullArchive(), feed);
        benchmark::DoNotOptimize(strip.rows.data());
    }
}
BENCHMARK(BM_FeedFullMonitor)->Unit(benchmark::kMicrosecond);

// The window's answer to "ELENCO" and to "2", grids filled and painted: 100 cases of the 90
// on every wheel, Colpi 20.
void BM_PrecursorWindow(benchmark::State &st)
{
    ensureApplication();
    QTemporaryDir dir;
    AppState state(dir.path());
    // AppState takes the draws through a shared pointer, so the static archive is copied into a
    // new table.
    state.setDraws(std::make_shared<DrawTable>(fullArchive()));
    NumeriPrecursoriWindow window(state, nullptr);
    window.findChild<QComboBox *>(QStringLiteral("ComboPresenze"))->setCurrentText(QStringLiteral("100"));
    window.findChild<QComboBox *>(QStringLiteral("ComboC"))->setCurrentText(QStringLiteral("20"));
    window.findChild<WheelSelectionGrid *>(QStringLiteral("FgRG"))->selectAll();
    window.resize(1200, 720);
    window.show();
    // One listing runs before the loop, so the pairs command has cases to rank on its first
    // iteration.
    window.onListPrecursorCases();
    // Arg 0 times a repeated ELENCO, and Arg 1 times the pairs ranking.
    const bool pairs = st.range(0) != 0;
    for (auto _ : st) {
        if (pairs)
            window.onRankPrecursorPairsEither();
        else
            window.onListPrecursorCases();
        // Handling events and grabbing the window put painting inside the timed iteration.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(BM_PrecursorWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
