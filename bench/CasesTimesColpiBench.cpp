/*
 * Times the case-window work at the largest case lists. The first list is 200 follower cases of 20
 * Colpi with overlapping windows, fed to the window coverage, the pair-formation search and the
 * signal listing. The second is a hand-made list of 9999 cases that the formation search refuses.
 * Each benchmark builds its list before the timing loop, from the shared full archive.
 */
#include "bench/BenchSupport.h"
#include "analysis/CaseSearch.h"
#include "analysis/CaseWindows.h"
#include "analysis/FormationCoverage.h"
#include "analysis/FormationSearch.h"
#include "analysis/WindowBitRows.h"
#include "workbench/SignalChecks.h"

#include <benchmark/benchmark.h>

using namespace qv;
using namespace qv::bench;

namespace {

// The largest list a window can ask for: 200 cases of 20 Colpi on the full archive, each
// window kept whole, so that windows overlap where cases come close.
CaseList largestWindowCases()
{
    CaseSearchSettings s;
    s.referenceDraw = kMaxDraws;
    s.requestedCases = 200;
    s.playCount = 20;
    // Detection runs on wheel index 0.
    s.detectionWheel = 0;
    s.avoidOverlaps = false;
    return ListFollowerCases(fullArchive(), s);
}

void BM_CaseWindowsLargestWindowList(benchmark::State &state)
{
    const CaseList cases = largestWindowCases();
    const PlayWheels every = playWheelsOf(kAllWheelBits);
    for (auto _ : state) {
        const CaseWindows windows(fullArchive(), cases, every, {CaseFilter::All, kNoDrawLimit});
        WindowBitRows rows(windows);
        SetCoverage out;
        // The coverage asked for is the two-number set {5, 45} with 2 passed as the count, so each
        // iteration times both the build of the windows and one read over their bit rows.
        NumberMask set;
        set.set(5);
        set.set(45);
        rows.addCoverage(set, 2, out);
        benchmark::DoNotOptimize(out);
    }
    // The counter reports the number of cases the search returned for these settings.
    state.counters["cases"] = cases.size();
}
BENCHMARK(BM_CaseWindowsLargestWindowList);

void BM_PairFormationsLargestWindowList(benchmark::State &state)
{
    const CaseList cases = largestWindowCases();
    const PlayWheels every = playWheelsOf(kAllWheelBits);
    // The seed is set once, outside the loop, so the generator's state carries on from one
    // iteration to the next.
    Random random(7);
    for (auto _ : state) {
        FormationSearchResult r =
            FormationSearch(FormationSearchSettings::spyPairs(5, kMaxDraws)).run(fullArchive(), cases, every, random);
        benchmark::DoNotOptimize(r.candidates.data());
    }
}
BENCHMARK(BM_PairFormationsLargestWindowList)->Unit(benchmark::kMillisecond);

void BM_SignalListingLargestWindowList(benchmark::State &state)
{
    const CaseList cases = largestWindowCases();
    const ForecastList forecasts = nineForecasts();
    for (auto _ : state) {
        std::vector<SignalRow> rows = ListSignalChecks(fullArchive(), cases, forecasts, 0, 20, 90, 45);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_SignalListingLargestWindowList);

// A hand-made list of 9,999 cases of 9,999 Colpi, one case on every draw: refused at the
// cost of counting its windows' draws.
void BM_HandMadeListPastTheBound(benchmark::State &state)
{
    CaseList cases;
    // Cases run from the last draw down to the first. Each window starts on the draw after its
    // case and ends kMaxDraws draws later, so every window reaches past the archive's end; the
    // case on draw 1, for example, has window 2..10000.
    for (int d = kMaxDraws; d >= 1; --d) {
        CaseRecord c;
        c.draw = d;
        c.start = d + 1;
        c.end = d + kMaxDraws;
        cases.cases.push_back(c);
    }
    const PlayWheels every = playWheelsOf(kAllWheelBits);
    Random random(7);
    for (auto _ : state) {
        FormationSearchResult r =
            FormationSearch(FormationSearchSettings::spyPairs(5, kMaxDraws)).run(fullArchive(), cases, every, random);
        benchmark::DoNotOptimize(r.refusal.size());
    }
}
BENCHMARK(BM_HandMadeListPastTheBound);

}  // namespace
