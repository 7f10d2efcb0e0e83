// The wheel-pair windows on a full 9999-draw archive: the pivot-ambo scan back to
// draw 1 with the most permissive and with rare-case options, and the wheel-set
// rankings of the 90 (button "6" and every one of the 2047 sets) over the whole
// archive with all positions, each beside the straightforward loops.
#include "core/SyntheticDraws.h"
#include "tests/support/WheelPairReference.h"
#include "wheelpairs/PivotAmboSearch.h"
#include "wheelpairs/WheelRelations.h"
#include "wheelpairs/WheelSetDelays.h"

#include <benchmark/benchmark.h>

using namespace qv;

namespace {

const DrawTable &archive()
{
    static const DrawTable t(syntheticDraws(kMaxDraws, 90));
    return t;
}

// Every relation, parity and position, with the largest quota: the scan stops at 500 cases.
PivotAmboOptions permissive()
{
    PivotAmboOptions o;
    o.quota = 500;
    return o;
}

// Adjacent wheels, consecutive positions on both wheels, isotopy on both: a case is
// rare, so the scan reaches draw 1.
PivotAmboOptions rare()
{
    PivotAmboOptions o;
    o.relations.all = false;
    o.relations.adjacent = true;
    o.consecutiveFirst = o.consecutiveSecond = true;
    o.isotopy = true;
    o.quota = 500;
    return o;
}

test::PivotScanSetup referenceSetup(const PivotAmboOptions &o)
{
    static const WheelRelations rel;
    test::PivotScanSetup s;
    s.consecutiveFirst = o.consecutiveFirst;
    s.consecutiveSecond = o.consecutiveSecond;
    s.isotopy = o.isotopy ? o.isotopyPositions : 0;
    s.quota = o.quota;
    for (int g = 0; g < kWheelCount; ++g)
        for (int w = 0; w < kWheelCount; ++w)
            s.related[static_cast<std::size_t>(g)][static_cast<std::size_t>(w)] = rel.related(g, w, o.relations);
    return s;
}

void pivotScan(benchmark::State &state, const PivotAmboOptions &o)
{
    for (auto _ : state) {
        const PivotAmboRun run = FindPivotAmboCases(archive(), o, kMaxDraws);
        benchmark::DoNotOptimize(run.cases.data());
        state.counters["cases"] = static_cast<double>(run.cases.size());
    }
}

void pivotReference(benchmark::State &state, const PivotAmboOptions &o)
{
    const test::PivotScanSetup s = referenceSetup(o);
    for (auto _ : state) {
        const auto found = test::referencePivotScan(archive(), s, kMaxDraws);
        benchmark::DoNotOptimize(found.data());
        state.counters["cases"] = static_cast<double>(found.size());
    }
}

void BM_PivotAmbo_Permissive(benchmark::State &state)
{
    pivotScan(state, permissive());
}
void BM_PivotAmbo_Permissive_Reference(benchmark::State &state)
{
    pivotReference(state, permissive());
}
void BM_PivotAmbo_Rare(benchmark::State &state)
{
    pivotScan(state, rare());
}
void BM_PivotAmbo_Rare_Reference(benchmark::State &state)
{
    pivotReference(state, rare());
}

DelayRange wholeArchive()
{
    return {1, kMaxDraws, kAllPositionBits, archive().lastDrawIndex()};
}

// The index is built as the window builds it for a new draw table, once per run.
void BM_WheelSets_Six(benchmark::State &state)
{
    for (auto _ : state) {
        const OccurrenceIndex index(archive());
        benchmark::DoNotOptimize(RankWheelCombinations(index, 6, wholeArchive(), true).data());
    }
}

void BM_WheelSets_Six_Reference(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(test::referenceRanking(archive(), 6, 1, kMaxDraws, kAllPositionBits, true).data());
}

void BM_WheelSets_All2047(benchmark::State &state)
{
    std::vector<unsigned> all;
    for (unsigned s = 1; s <= kAllWheelBits; ++s)
        all.push_back(s);
    for (auto _ : state) {
        const OccurrenceIndex index(archive());
        benchmark::DoNotOptimize(delaysOfWheelSets(index, all, wholeArchive()).data());
    }
}

void BM_WheelSets_All2047_Reference(benchmark::State &state)
{
    for (auto _ : state)
        for (int k = 1; k <= kWheelCount; ++k)
            benchmark::DoNotOptimize(
                test::referenceRanking(archive(), k, 1, kMaxDraws, kAllPositionBits, false).data());
}

}  // namespace

BENCHMARK(BM_WheelSets_Six)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WheelSets_Six_Reference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WheelSets_All2047)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WheelSets_All2047_Reference)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PivotAmbo_Permissive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PivotAmbo_Permissive_Reference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PivotAmbo_Rare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PivotAmbo_Rare_Reference)->Unit(benchmark::kMillisecond);
