/*
 * Compares two ways of answering per-wheel occurrence questions: from a prebuilt OccurrenceIndex,
 * or by scanning the draw table directly. It also times building the index itself. All three
 * benchmarks share one synthetic kMaxDraws archive, built the first time fullArchive is called.
 */
#include "analysis/OccurrenceIndex.h"
#include "core/Random.h"
#include "tests/support/OccurrenceReadings.h"
#include "tests/support/OccurrenceScan.h"
#include "tests/support/SearchFixtures.h"

#include <benchmark/benchmark.h>

using namespace qv;

namespace {

const DrawTable &fullArchive()
{
    static const DrawTable table = [] {
        Random random;
        return test::syntheticArchive(kMaxDraws, random, 4000);
    }();
    return table;
}

void BM_OccurrenceIndexBuild(benchmark::State &state)
{
    const DrawTable &t = fullArchive();
    for (auto _ : state) {
        OccurrenceIndex index(t);
        // Reading one mask from the built index keeps the construction from being optimised away.
        benchmark::DoNotOptimize(index.wheelMask(kMaxDraws));
    }
}
BENCHMARK(BM_OccurrenceIndexBuild)->Unit(benchmark::kMicrosecond);

// Per wheel: occurrences, count, current delay and largest delay over the whole archive.
void BM_OccurrenceIndexAllWheelsQueries(benchmark::State &state)
{
    const DrawTable &t = fullArchive();
    const OccurrenceIndex index(t);
    for (auto _ : state) {
        long sum = 0;
        for (int w = 0; w < kWheelCount; ++w) {
            const OccurrenceList l = index.listOn(w);
            // The count, the current delay and the largest delay are added into one sum, so every
            // query's result is consumed.
            sum += l.count(1, kMaxDraws) + test::delayOrDrawsLooked(l, kMaxDraws) + l.largestDelay(1, kMaxDraws).delay;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_OccurrenceIndexAllWheelsQueries)->Unit(benchmark::kMicrosecond);

// The same answers by scanning the draw table.
void BM_OccurrenceScanAllWheels(benchmark::State &state)
{
    const DrawTable &t = fullArchive();
    for (auto _ : state) {
        long sum = 0;
        for (int w = 0; w < kWheelCount; ++w) {
            // 1U << w turns wheel w into a one-bit mask, for example wheel 3 into 8.
            const std::vector<int> draws = test::scanOccurrences(t, 1U << w, kAllPositionBits);
            // When a wheel has no occurrences, newest is 0, so the delay term becomes the full
            // kMaxDraws.
            const int newest = draws.empty() ? 0 : draws.back();
            sum += static_cast<long>(draws.size()) + (kMaxDraws - newest) + test::scanLargestGap(draws).delay;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_OccurrenceScanAllWheels)->Unit(benchmark::kMicrosecond);

}  // namespace
