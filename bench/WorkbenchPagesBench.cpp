/*
 * Times the workbench pages' counts, listings and grid writing on one synthetic archive of
 * kMaxDraws draws, which is built once and shared through function-local statics along with two
 * case lists: 200 cases at Colpi 20 and every case of the archive. Each benchmark takes those
 * shared inputs outside its timing loop and times only the work inside it. Several run beside a
 * plain-loop version of the same count so the two times can be compared. The straight-loop signal
 * listing is defined here and is timed for a single iteration.
 */
#include "bench/BenchSupport.h"
#include "analysis/CaseSearch.h"
#include "analysis/OccurrenceIndex.h"
#include "core/Random.h"
#include "platform/gui/FlexGridModel.h"
#include "tests/support/SearchFixtures.h"
#include "tests/support/WorkbenchReference.h"
#include "workbench/CompanionRankings.h"
#include "workbench/NumberClasses.h"
#include "workbench/PairSums.h"
#include "workbench/SignalChecks.h"
#include "workbench/WheelPresences.h"
#include "workbench/gui/SupernumberSimpaticiPage.h"

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace qv;

using namespace qv::bench;

namespace {

const DrawTable &fullArchive()
{
    // The lambda runs on the first call only, so the archive is generated once and every benchmark
    // below reads the same draws.
    static const DrawTable table = [] {
        Random random;
        return test::syntheticArchive(kMaxDraws, random, 6000);
    }();
    return table;
}

// "CERCA 90" on Bari for 200 cases with Colpi 20.
const CaseList &twoHundredCases()
{
    // Only the reference draw, case count, Colpi and detection wheel are set; every other search
    // setting keeps its default.
    static const CaseList cases = [] {
        CaseSearchSettings s;
        s.referenceDraw = kMaxDraws;
        s.requestedCases = 200;
        s.playCount = 20;
        s.detectionWheel = 0;
        return ListSignalCases(fullArchive(), s);
    }();
    return cases;
}

void BM_SumsAndDistances200x20(benchmark::State &state)
{
    const DrawTable &t = fullArchive();
    const CaseList &cases = twoHundredCases();
    for (auto _ : state) {
        auto sums = CountPairSums(t, cases, 0);
        auto dists = CountPairDistances(t, cases, 0);
        benchmark::DoNotOptimize(sums.data());
        benchmark::DoNotOptimize(dists.data());
    }
    // Reports the size of the list the search actually returned, read after the loop so it is not
    // timed.
    state.counters["cases"] = cases.size();
}
BENCHMARK(BM_SumsAndDistances200x20)->Unit(benchmark::kMillisecond);

void BM_SignalListing200x20(benchmark::State &state)
{
    const DrawTable &t = fullArchive();
    const CaseList &cases = twoHundredCases();
    // The forecasts are built before the loop, so only the listing and the header filtering are
    // timed.
    const ForecastList forecasts = nineForecasts();
    for (auto _ : state) {
        auto rows = ListSignalChecks(t, cases, forecasts, 0, 20, 90, 10);
        // Both calls are timed, and keeping the headers alive stops the compiler from dropping the
        // listing they come from.
        auto headers = FilterCaseHeaders(rows);
        benchmark::DoNotOptimize(headers.data());
    }
}
BENCHMARK(BM_SignalListing200x20)->Unit(benchmark::kMillisecond);

// "CERCA 90" on Bari at the largest settings: every case of the archive, Colpi 9999.
const CaseList &everyCase()
{
    // Setting both the case count and Colpi to kMaxDraws asks for every case, each reaching back
    // as far as the archive allows.
    static const CaseList cases = [] {
        CaseSearchSettings s;
        s.referenceDraw = kMaxDraws;
        s.requestedCases = kMaxDraws;
        s.playCount = kMaxDraws;
        s.detectionWheel = 0;
        return ListSignalCases(fullArchive(), s);
    }();
    return cases;
}

void BM_SignalListingLargest(benchmark::State &state)
{
    const DrawTable &t = fullArchive();
    const CaseList &cases = everyCase();
    const ForecastList forecasts = nineForecasts();
    // Kept outside the loop so that the counter reports the row count of the last listing
    // produced.
    std::size_t rows = 0;
    for (auto _ : state) {
        auto listing = ListSignalChecks(t, cases, forecasts, 0, kMaxDraws, 90, 10);
        rows = listing.size();
        benchmark::DoNotOptimize(listing.data());
    }
    state.counters["cases"] = cases.size();
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_SignalListingLargest)->Unit(benchmark::kMillisecond);

// The listing as it was first written: every case works out each of its precursor draws
// itself, so a draw is worked out once for every case that reaches it.
std::vector<SignalRow> signalListingStraightLoop(const DrawTable &table, const CaseList &cases,
                                                 const ForecastList &forecasts, int wheel, int playCount, int chosenSum,
                                                 int chosenDistance)
{
    // The forecast masks are taken once up front, so the per-draw loop tests membership with has()
    // instead of asking each forecast for its set again.
    std::vector<NumberMask> sets;
    for (const Forecast &f : forecasts.items())
        sets.push_back(f.set());
    std::vector<SignalRow> rows;
    for (int i = 0; i < cases.size(); ++i) {
        const CaseRecord &c = cases.cases[static_cast<std::size_t>(i)];
        // An index rather than a reference, because the push_back calls below can reallocate rows
        // and leave a reference dangling.
        const std::size_t headerAt = rows.size();
        SignalRow header;
        header.kind = SignalRow::Kind::CaseHeader;
        header.caseNumber = i + 1;
        header.draw = c.draw;
        rows.push_back(header);
        // Walks back from the draw before the case, never below draw 1; for example, a case at
        // draw 5 with playCount 20 gives d = 4, 3, 2, 1 and back = 1 to 4.
        for (int d = c.draw - 1; d >= std::max(c.draw - playCount, 1); --d) {
            SignalRow row;
            row.draw = d;
            row.back = c.draw - d;
            for (int r = 0; r < forecasts.size(); ++r) {
                const Forecast &f = forecasts.at(r);
                QStringList found;
                for (int p = 1; p <= kPositions; ++p)
                    if (const int n = table.distinctNumber(d, wheel, p); sets[static_cast<std::size_t>(r)].has(n))
                        found << QString::number(n);
                // A forecast counts for the draw only when it is played and at least sorte of its
                // numbers came out; with sorte 2, a single match is skipped.
                if (!f.played() || found.size() < f.sorte)
                    continue;
                // Matches of different forecasts are separated by '/' and numbers within one
                // forecast by '-', giving text such as "12-40/7-33".
                if (row.forecastHits > 0)
                    row.found += QLatin1Char('/');
                row.found += found.join(QLatin1Char('-'));
                ++row.forecastHits;
            }
            const PairValues pairs = pairValuesOf(table, d, wheel);
            // Each pair adds 1 to sumPairs when its sum equals chosenSum and 1 to distancePairs
            // when its distance equals chosenDistance.
            for (int k = 0; k < pairs.count; ++k) {
                row.sumPairs += pairs.sums[static_cast<std::size_t>(k)] == chosenSum;
                row.distancePairs += pairs.distances[static_cast<std::size_t>(k)] == chosenDistance;
            }
            // The case header sums its draws' rows, so it holds the case's totals once the loop
            // over its precursor draws ends.
            rows[headerAt].forecastHits += row.forecastHits;
            rows[headerAt].sumPairs += row.sumPairs;
            rows[headerAt].distancePairs += row.distancePairs;
            rows.push_back(row);
        }
    }
    return rows;
}

void BM_SignalListingLargestStraightLoop(benchmark::State &state)
{
    const DrawTable &t = fullArchive();
    const CaseList &cases = everyCase();
    const ForecastList forecasts = nineForecasts();
    for (auto _ : state) {
        auto listing = signalListingStraightLoop(t, cases, forecasts, 0, kMaxDraws, 90, 10);
        benchmark::DoNotOptimize(listing.data());
    }
}
// Limited to one iteration, unlike the indexed listing above, which runs as many as the library
// chooses.
BENCHMARK(BM_SignalListingLargestStraightLoop)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ClassCounts200x20(benchmark::State &state)
{
    const DrawTable &t = fullArchive();
    const CaseList &cases = twoHundredCases();
    for (auto _ : state)
        for (NumberClass f : {NumberClass::Decade, NumberClass::Cadence, NumberClass::Figure}) {
            auto rows = CountClassesPerCase(t, cases, 0, f);
            benchmark::DoNotOptimize(rows.data());
            benchmark::DoNotOptimize(CountClassesNow(t, 0, kMaxDraws, 20, f));
        }
}
BENCHMARK(BM_ClassCounts200x20)->Unit(benchmark::kMillisecond);

void BM_AmbataAfterCases200x20WithGrid(benchmark::State &state)
{
    const DrawTable &t = fullArchive();
    const CaseList &cases = twoHundredCases();
    // The grid is made once, and each iteration writes its rows into the same six-column grid.
    FlexGridModel grid;
    grid.setCols(6);
    for (auto _ : state)
        SupernumberSimpaticiPage::writeAmbate(grid, countAmbateAfterCases(t, cases, 0, 20));
}
BENCHMARK(BM_AmbataAfterCases200x20WithGrid)->Unit(benchmark::kMillisecond);

// The same count as the plain loop over numbers, cases, draws and positions.
void BM_AmbataAfterCasesPlainLoop200x20(benchmark::State &state)
{
    const DrawTable &t = fullArchive();
    const CaseList &cases = twoHundredCases();
    for (auto _ : state) {
        // The reference count comes from the shared test support, and it takes the same wheel and
        // Colpi as the timed count above.
        const std::array<int, 91> counts = test::referenceAmbateAfterCases(t, cases, 0, 20);
        benchmark::DoNotOptimize(counts.data());
    }
}
BENCHMARK(BM_AmbataAfterCasesPlainLoop200x20)->Unit(benchmark::kMillisecond);

void BM_AmbiAfterCases200x20With4005RowGrid(benchmark::State &state)
{
    const DrawTable &t = fullArchive();
    const CaseList &cases = twoHundredCases();
    FlexGridModel grid;
    grid.setCols(6);
    for (auto _ : state)
        SupernumberSimpaticiPage::writePairs(grid, countPairsAfterCases(t, cases, 0, 20));
    // 4005 is the number of pairs of two different numbers out of 90 (90 × 89 / 2); the counter
    // reports one row fewer than the grid holds.
    state.counters["rows"] = grid.rows() - 1;
}
BENCHMARK(BM_AmbiAfterCases200x20With4005RowGrid)->Unit(benchmark::kMillisecond);

void BM_CaseDrawCompanions200(benchmark::State &state)
{
    const DrawTable &t = fullArchive();
    const CaseList &cases = twoHundredCases();
    for (auto _ : state) {
        CaseDrawCompanions c = countCaseDrawCompanions(t, cases, 0);
        benchmark::DoNotOptimize(c.pairs.data());
    }
}
BENCHMARK(BM_CaseDrawCompanions200)->Unit(benchmark::kMillisecond);

// "Una ruota" over the whole archive, wheel by wheel, with "ELABORA" (Colpi 10); the
// occurrence index is built once per command.
void BM_OneWheelWholeRangeAllWheels(benchmark::State &state)
{
    const DrawTable &t = fullArchive();
    for (auto _ : state) {
        // The index is rebuilt inside the timed loop, so its construction is part of each
        // iteration's time.
        const OccurrenceIndex index(t);
        for (int w = 0; w < kWheelCount; ++w) {
            const PresenceListing l = ListWheelPresences(t, index, 1, kMaxDraws, w, kAllPositionBits);
            // The first field takes the wheel after w and wraps the last wheel back to 0.
            const PrecursorSettings p{(w + 1) % kWheelCount, kAllPositionBits, 10};
            // The mask 1U << w keeps only wheel w's occurrences from the listing, e.g. w = 3 gives
            // mask 8.
            const PrecursorCounts counts = CountWheelPrecursors(t, occurrencesOf(l, 1U << w), p);
            benchmark::DoNotOptimize(currentSituationOf(t, counts, kMaxDraws, p).mean);
            // Asks for the span over the last hundred draws of the archive, from kMaxDraws - 100
            // to kMaxDraws.
            benchmark::DoNotOptimize(drawsToNextNinety(index, kMaxDraws - 100, kMaxDraws));
        }
    }
}
BENCHMARK(BM_OneWheelWholeRangeAllWheels)->Unit(benchmark::kMillisecond);

// "Novanta": every draw of the archive listed on all eleven wheels, then "ELABORA".
void BM_ManyWheelsWholeRange(benchmark::State &state)
{
    const DrawTable &t = fullArchive();
    for (auto _ : state) {
        const OccurrenceIndex index(t);
        PresenceSettings s;
        s.first = 1;
        s.last = kMaxDraws;
        s.wheels = kAllWheelBits;
        s.everyDraw = true;
        // everyDraw lists all draws in the range, not only those with a presence, across all
        // wheels at once.
        const PresenceListing l = listPresences(t, index, s);
        const PrecursorSettings p{0, kAllPositionBits, 10};
        const PrecursorCounts counts = CountWheelPrecursors(t, occurrencesOf(l, kAllWheelBits), p);
        benchmark::DoNotOptimize(counts.data());
    }
}
BENCHMARK(BM_ManyWheelsWholeRange)->Unit(benchmark::kMillisecond);

}  // namespace
