// "Tutto sul 90" on a 9999-draw archive: "ELABORA" over the whole range on every wheel,
// beside the straightforward scan of the draws it replaces, and the lists of the 90.
#include "ambata/NinetyDelayDistribution.h"
#include "ambata/NinetyLastDelays.h"
#include "ambata/NinetyStats.h"
#include "ambata/NinetyWheelList.h"
#include "ambata/gui/AmbateFrmNNGrids.h"
#include "core/Random.h"
#include "platform/gui/FlexGridModel.h"
#include "tests/support/SearchFixtures.h"

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace qv;

namespace {

const DrawTable &fullArchive()
{
    static const DrawTable table = [] {
        Random random;
        return test::syntheticArchive(kMaxDraws, random, 3893);
    }();
    return table;
}

const OccurrenceIndex &fullIndex()
{
    static const OccurrenceIndex index(fullArchive());
    return index;
}

NinetyStatsInput wholeRange()
{
    return {1, kMaxDraws, kAllPositionBits, kAllWheelBits};
}

// "ELABORA" on the index the window keeps, with the main table filled.
void BM_Stats90Elabora(benchmark::State &state)
{
    const DrawTable &t = fullArchive();
    const OccurrenceIndex &index = fullIndex();
    FlexGridModel grid;
    AmbateFrmNNGrids::setUpMainTable(grid);
    for (auto _ : state) {
        const NinetyStats s = ComputeNinetyStats(index, t, wholeRange());
        AmbateFrmNNGrids::fillMainTable(grid, s);
        benchmark::DoNotOptimize(s.allRow.presences);
    }
}
BENCHMARK(BM_Stats90Elabora)->Unit(benchmark::kMillisecond);

// The first "ELABORA" after a load also builds the index.
void BM_Stats90ElaboraWithIndex(benchmark::State &state)
{
    const DrawTable &t = fullArchive();
    for (auto _ : state) {
        const OccurrenceIndex index(t);
        const NinetyStats s = ComputeNinetyStats(index, t, wholeRange());
        benchmark::DoNotOptimize(s.allRow.presences);
    }
}
BENCHMARK(BM_Stats90ElaboraWithIndex)->Unit(benchmark::kMillisecond);

// The straightforward computation: every draw of the range read on every wheel, a work
// list of occurrences per row sorted by delay for the largest.
void BM_Stats90ElaboraStraightLoop(benchmark::State &state)
{
    const DrawTable &t = fullArchive();
    for (auto _ : state) {
        long long sum = 0;
        const auto rowOf = [&](unsigned wheels) {
            struct Entry {
                int draw, delay;
            };
            std::vector<Entry> list;
            int presences = 0;
            int valid = 0;
            for (int d = 1; d <= kMaxDraws; ++d) {
                bool any = false;
                bool drawn = false;
                for (int w = 0; w < kWheelCount; ++w) {
                    if ((wheels >> w & 1U) == 0)
                        continue;
                    drawn = drawn || t.number(d, w, 1) != 0;
                    for (int p = 1; p <= kPositions; ++p)
                        if (t.number(d, w, p) == 90) {
                            ++presences;
                            any = true;
                            break;
                        }
                }
                valid += drawn ? 1 : 0;
                if (any)
                    list.push_back({d, list.empty() ? 0 : d - list.back().draw - 1});
            }
            std::stable_sort(list.begin(), list.end(),
                             [](const Entry &a, const Entry &b) { return a.delay > b.delay; });
            sum += presences + valid + (list.empty() ? 0 : list.front().delay);
        };
        for (int w = 0; w < kWheelCount; ++w)
            rowOf(1U << w);
        rowOf(kAllWheelBits);
        rowOf(0x3FF);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Stats90ElaboraStraightLoop)->Unit(benchmark::kMillisecond);

// "ELENCO 90" on Bari over the whole archive, filled into its grid.
void BM_Stats90ElencoNinety(benchmark::State &state)
{
    const DrawTable &t = fullArchive();
    FlexGridModel grid;
    AmbateFrmNNGrids::setUpWheelList(grid);
    for (auto _ : state) {
        const NinetyWheelList list = ListNinetyOnWheel(fullIndex(), t, 0, 1, kMaxDraws, kAllPositionBits);
        AmbateFrmNNGrids::fillWheelList(grid, list, true);
        benchmark::DoNotOptimize(list.maxDelay);
    }
}
BENCHMARK(BM_Stats90ElencoNinety)->Unit(benchmark::kMillisecond);

// The 90 in the five positions: every one of the 9999 draws becomes a row.
void BM_Stats90CountByPosition(benchmark::State &state)
{
    const DrawTable &t = fullArchive();
    FlexGridModel grid;
    AmbateFrmNNGrids::setUpWheelList(grid);
    for (auto _ : state) {
        const NinetyWheelList list = CountNinetyByPosition(fullIndex(), t, 0, 1, kMaxDraws, kAllPositionBits);
        AmbateFrmNNGrids::fillWheelList(grid, list, false);
        benchmark::DoNotOptimize(list.total);
    }
}
BENCHMARK(BM_Stats90CountByPosition)->Unit(benchmark::kMillisecond);

// A click on a wheel row: the distribution over the whole archive, and the last delays.
void BM_Stats90DistributionAndLastDelays(benchmark::State &state)
{
    const DrawTable &t = fullArchive();
    for (auto _ : state) {
        const DelayDistribution dist = ninetyDelayDistribution(fullIndex(), t, 0, 1, kMaxDraws, kAllPositionBits);
        const LastDelays last = LastTenDelays(fullIndex(), kMaxDraws, kAllPositionBits);
        benchmark::DoNotOptimize(dist.maxDelay + last.tableLargest);
    }
}
BENCHMARK(BM_Stats90DistributionAndLastDelays)->Unit(benchmark::kMillisecond);

}  // namespace
