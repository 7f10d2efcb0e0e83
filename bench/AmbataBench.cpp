/*
 * Times the ambata searches and verifications on one synthetic 9999-draw archive. setup() builds
 * the archive and a 100-case list once, and everyCase() builds two larger lists once; the second
 * is a copy of the first with every window's end raised. Every benchmark shares these lists, and
 * none pays for building them. Each benchmark makes one call per iteration and passes a field of
 * the result to DoNotOptimize, so the call cannot be dropped. The test-support searches run once
 * per argument beside the library searches, for comparison.
 */
#include "analysis/SelectionBits.h"
#include "ambata/AmbataFixedNumbers.h"
#include "ambata/AmbataVerification.h"
#include "ambata/FormulaSearch.h"
#include "analysis/CaseSearch.h"
#include "core/Random.h"
#include "tests/support/FormulaSearchReference.h"
#include "tests/support/SearchFixtures.h"

#include <benchmark/benchmark.h>

#include <array>
#include <climits>

using namespace qv;

namespace {

// 100 cases of the 90 on Bari, Colpi 20, every wheel played, on a 9999-draw archive.
struct AmbataSetup {
    DrawTable table;
    CaseList cases;
    PlayWheels wheels = playWheelsOf(kAllWheelBits);
};

// The function-local static is built on the first call only, so the archive and the case list are
// made once per run whatever order the benchmarks run in.
const AmbataSetup &setup()
{
    static const AmbataSetup s = [] {
        // A default Random starts from the generator's start state, so every run times the same
        // archive and the same cases.
        Random random;
        // The case list starts empty and is filled below, because listAmbataCases needs the table
        // built first.
        AmbataSetup a{test::syntheticArchive(kMaxDraws, random), {}};
        CaseSearchSettings settings;
        settings.referenceDraw = kMaxDraws;
        settings.requestedCases = 100;
        settings.playCount = 20;
        a.cases = listAmbataCases(a.table, settings);
        return a;
    }();
    return s;
}

constexpr FormulaOperator kOperators[] = {FormulaOperator::Plus, FormulaOperator::Minus, FormulaOperator::Times};

void BM_ForecastAndVerify(benchmark::State &state)
{
    const AmbataSetup &s = setup();
    // The same method as BM_ForecastAndVerifyLargest uses, so the two timings differ only in the
    // case list.
    const AmbataMethod method{{FormulaOperator::Plus, 0, 1, 1, 2}, 7, 0, s.wheels};
    for (auto _ : state)
        benchmark::DoNotOptimize(ForecastAndVerify(s.table, s.cases, method).totals.positive);
}
BENCHMARK(BM_ForecastAndVerify)->Unit(benchmark::kMicrosecond);

void BM_RankFixedNumbers(benchmark::State &state)
{
    const AmbataSetup &s = setup();
    // The same method as BM_RankFixedNumbersLargest uses, so the two timings differ only in the
    // case list.
    const AmbataMethod method{{FormulaOperator::Minus, 1, 3, 0, 5}, 0, 0, s.wheels};
    for (auto _ : state)
        benchmark::DoNotOptimize(RankFixedNumbers(s.table, s.cases, method).front().positive);
}
BENCHMARK(BM_RankFixedNumbers)->Unit(benchmark::kMillisecond);

// The largest settings: every case of the 90 on Bari in 9999 draws, Colpi 9999, every
// wheel played; and the same cases with every window's end at INT_MAX, which the
// verification reads only as far as the archive goes.
const CaseList &everyCase(bool endlessWindows)
{
    // Both lists are built in one static lambda, so the largest case search runs only once. Cases
    // and Colpi are both asked at the archive's size, kMaxDraws.
    static const auto lists = [] {
        CaseSearchSettings settings;
        settings.referenceDraw = kMaxDraws;
        settings.requestedCases = kMaxDraws;
        settings.playCount = kMaxDraws;
        // The second element starts empty and becomes a copy of the first on the next line, so
        // both lists hold the same cases before the windows are changed.
        std::array<CaseList, 2> l{listAmbataCases(setup().table, settings), {}};
        l[1] = l[0];
        for (CaseRecord &c : l[1].cases)
            c.fine = c.end = INT_MAX;
        return l;
    }();
    // Index 1 holds the copy with endless windows; index 0 holds the listed windows.
    return lists[endlessWindows ? 1 : 0];
}

// Argument: 0 the listed windows, 1 windows that end at INT_MAX.
void BM_RankFixedNumbersLargest(benchmark::State &state)
{
    const AmbataSetup &s = setup();
    const CaseList &cases = everyCase(state.range(0) != 0);
    const AmbataMethod method{{FormulaOperator::Minus, 1, 3, 0, 5}, 0, 0, s.wheels};
    for (auto _ : state)
        benchmark::DoNotOptimize(RankFixedNumbers(s.table, cases, method).front().positive);
    // The counter is set after the loop from the list that was timed, so the report shows how many
    // cases each argument ran over.
    state.counters["cases"] = cases.size();
}
// DenseRange(0, 1) registers two runs, one for each list.
BENCHMARK(BM_RankFixedNumbersLargest)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// Argument as above.
void BM_ForecastAndVerifyLargest(benchmark::State &state)
{
    const AmbataSetup &s = setup();
    const CaseList &cases = everyCase(state.range(0) != 0);
    const AmbataMethod method{{FormulaOperator::Plus, 0, 1, 1, 2}, 7, 0, s.wheels};
    for (auto _ : state)
        benchmark::DoNotOptimize(ForecastAndVerify(s.table, cases, method).totals.positive);
}
BENCHMARK(BM_ForecastAndVerifyLargest)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// "+" over every case of the archive with Colpi 9999, every wheel played.
void BM_SearchFormulasLargest(benchmark::State &state)
{
    const AmbataSetup &s = setup();
    const CaseList &cases = everyCase(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(SearchFormulas(s.table, cases, 0, s.wheels, FormulaOperator::Plus).size());
}
BENCHMARK(BM_SearchFormulasLargest)->Unit(benchmark::kMillisecond);

// The numbers of every window of that search gathered as it first gathered them: the
// case windows read whole into one array of number sets, then joined window by window.
void BM_SearchFormulasLargestWholeWindows(benchmark::State &state)
{
    const AmbataSetup &s = setup();
    const CaseList &cases = everyCase(false);
    for (auto _ : state) {
        const CaseWindows windows(s.table, cases, s.wheels, {CaseFilter::All, kNoDrawLimit});
        // There is one mask per window, starting empty. The masks of each draw are ORed in, so
        // held[i] ends as the union of every number drawn in window i.
        std::vector<NumberMask> held(windows.windows().size());
        for (std::size_t i = 0; i < held.size(); ++i) {
            const CaseWindows::Window &w = windows.windows()[i];
            for (int j = 0; j < w.drawCount; ++j)
                for (const NumberMask &m : windows.draw(w, j))
                    held[i] |= m;
        }
        // Passing the data pointer keeps the masks from being dropped as unused.
        benchmark::DoNotOptimize(held.data());
    }
}
BENCHMARK(BM_SearchFormulasLargestWholeWindows)->Unit(benchmark::kMillisecond);

// Argument: 0 "+", 1 "-", 2 "X".
void BM_SearchFormulas(benchmark::State &state)
{
    const AmbataSetup &s = setup();
    // The argument indexes kOperators, so DenseRange(0, 2) runs each of the three operators once.
    const FormulaOperator op = kOperators[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(SearchFormulas(s.table, s.cases, 0, s.wheels, op).size());
}
BENCHMARK(BM_SearchFormulas)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The three searches merged into one list with "Aggiunge".
void BM_SearchFormulasAllThree(benchmark::State &state)
{
    const AmbataSetup &s = setup();
    for (auto _ : state) {
        // rows starts empty in every iteration, so each iteration merges the three searches from
        // scratch.
        std::vector<FormulaRow> rows;
        for (FormulaOperator op : kOperators)
            rows = SearchFormulas(s.table, s.cases, 0, s.wheels, op, rows);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_SearchFormulasAllThree)->Unit(benchmark::kMillisecond);

void BM_SearchFormulasReference(benchmark::State &state)
{
    const AmbataSetup &s = setup();
    const FormulaOperator op = kOperators[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(test::referenceSearchFormulas(s.table, s.cases, 0, s.wheels, op).size());
}
// Iterations(1) runs the test-support search a single time for each operator.
BENCHMARK(BM_SearchFormulasReference)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SearchFormulasReferenceAllThree(benchmark::State &state)
{
    const AmbataSetup &s = setup();
    for (auto _ : state) {
        std::vector<FormulaRow> rows;
        for (FormulaOperator op : kOperators)
            rows = test::referenceSearchFormulas(s.table, s.cases, 0, s.wheels, op, rows);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_SearchFormulasReferenceAllThree)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
