// The forecast workbench on a full 9999-draw archive: 200 cases of the 90 on Bari with
// precursor windows of 20 Colpi, every wheel played.
#include "analysis/SelectionBits.h"
#include "tests/support/FormationSearchReference.h"
#include "analysis/FormationSearchSettings.h"
#include "tests/support/SearchFixtures.h"
#include "workbench/PrecursorSearches.h"
#include "workbench/WorkbenchCases.h"
#include "workbench/WorkbenchForecasts.h"

#include <benchmark/benchmark.h>

using namespace qv;

namespace {

// The archive, its case list and the played wheels are built once and shared, so no benchmark in
// this file times their setup.
struct WorkbenchArchive {
    DrawTable table;
    CaseList cases;
    // Built from the all-wheels bit mask, so the searches below take in every wheel.
    PlayWheels wheels = playWheelsOf(kAllWheelBits);

    WorkbenchArchive()
    {
        Random r(90);
        table = test::syntheticArchive(kMaxDraws, r, 4000);
        // Uses the same settings as the timed listing below, so the stored list is the one that
        // benchmark produces on each iteration.
        cases = listWorkbenchCases(table, {0, kMaxDraws, 200, 20, 0x3E});
    }
};

const WorkbenchArchive &archive()
{
    // A function-local static, built on the first call and reused by every later benchmark.
    static const WorkbenchArchive a;
    return a;
}

void BM_WorkbenchCerca90(benchmark::State &state)
{
    const WorkbenchArchive &a = archive();
    for (auto _ : state)
        benchmark::DoNotOptimize(listWorkbenchCases(a.table, {0, kMaxDraws, 200, 20, 0x3E}).cases.data());
    // Read from the stored list, which was built with the same settings, so the count matches what
    // the loop listed.
    state.counters["cases"] = a.cases.size();
}
BENCHMARK(BM_WorkbenchCerca90)->Unit(benchmark::kMillisecond);

// "2" at 10 numbers.
void BM_WorkbenchPairFormations(benchmark::State &state)
{
    const WorkbenchArchive &a = archive();
    for (auto _ : state) {
        // A new generator each iteration, so no iteration carries on the sequence left by the
        // previous one.
        Random random;
        benchmark::DoNotOptimize(
            SearchPairFormations(a.table, a.cases, a.wheels, 10, kMaxDraws, random).candidates.data());
    }
}
BENCHMARK(BM_WorkbenchPairFormations)->Unit(benchmark::kMillisecond);

// The same search written as plain loops over full count tables.
void BM_WorkbenchPairFormationsReference(benchmark::State &state)
{
    const WorkbenchArchive &a = archive();
    // The settings are built outside the loop, so only the reference search itself is timed.
    const FormationSearchSettings s = FormationSearchSettings::workbenchPairs(10, kMaxDraws);
    for (auto _ : state) {
        Random random;
        benchmark::DoNotOptimize(referenceFormationSearch(s, a.table, a.cases, a.wheels, random).candidates.data());
    }
}
BENCHMARK(BM_WorkbenchPairFormationsReference)->Unit(benchmark::kMillisecond);

// "1".
void BM_WorkbenchRankPrecursors(benchmark::State &state)
{
    const WorkbenchArchive &a = archive();
    for (auto _ : state)
        benchmark::DoNotOptimize(RankUncoveredPrecursors(a.table, a.cases, a.wheels, kMaxDraws).data());
}
BENCHMARK(BM_WorkbenchRankPrecursors)->Unit(benchmark::kMillisecond);

// "1" as the straightforward loop: every number, every case, every draw and wheel.
void BM_WorkbenchRankPrecursorsLoop(benchmark::State &state)
{
    const WorkbenchArchive &a = archive();
    for (auto _ : state) {
        // Indexed by number, 1 to 90; slot 0 is never used.
        std::array<int, 91> counts{};
        for (int n = 1; n <= 90; ++n)
            for (const CaseRecord &c : a.cases.cases) {
                bool held = false;
                // Starts no lower than draw 1, and stops at the first hit, so a case adds at most
                // 1 to a number however often it came out.
                for (int x = std::max(c.start, 1); x <= c.end && !held; ++x)
                    for (int w = 0; w < kWheelCount && !held; ++w)
                        for (int p = 1; p <= kPositions && !held; ++p)
                            held = a.table.number(x, w, p) == n;
                // The bool adds 0 or 1.
                counts[static_cast<std::size_t>(n)] += held;
            }
        benchmark::DoNotOptimize(counts.data());
    }
}
BENCHMARK(BM_WorkbenchRankPrecursorsLoop)->Unit(benchmark::kMillisecond);

// The verification of nine forecasts of ten numbers, as an add runs it.
void BM_WorkbenchVerify(benchmark::State &state)
{
    const WorkbenchArchive &a = archive();
    // The book gets its own copies of the lists, so the shared archive's case list is left as it
    // was.
    CaseList cases = a.cases;
    ForecastList forecasts;
    WorkbenchForecasts book(cases, forecasts);
    const WorkbenchPlay play{a.table, 0x7FF, kMaxDraws};
    // Forecast f takes the ten numbers f*10+1 to f*10+10, so f = 2 gives 21 to 30 and no two
    // boards share a number.
    for (int f = 0; f < kForecastCapacity; ++f) {
        std::vector<int> numbers;
        for (int k = 0; k < 10; ++k)
            numbers.push_back(f * 10 + k + 1);
        book.addBoard(numbers, 3, play);
    }
    // The boards are added before the loop, so only verify is timed.
    for (auto _ : state)
        benchmark::DoNotOptimize(book.verify(play));
}
BENCHMARK(BM_WorkbenchVerify)->Unit(benchmark::kMillisecond);

}  // namespace
