#include "bench/BenchSupport.h"
#include "analysis/OccurrenceIndex.h"
#include "core/ArchiveSchema.h"
#include "core/MonthDrawCounts.h"
#include "core/Random.h"
#include "cycles/AbsentNumbers.h"
#include "cycles/CycleAnalysis.h"
#include "cycles/Last360Map.h"
#include "cycles/MonthAnalysis.h"
#include "tests/support/CycleReference.h"
#include "tests/support/SearchFixtures.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qv;

using namespace qv::bench;

namespace {

const OccurrenceIndex &fullIndex()
{
    static const OccurrenceIndex index(fullArchive());
    return index;
}

void BM_NinetyIndexBuild(benchmark::State &state)
{
    for (auto _ : state) {
        OccurrenceIndex index(fullArchive());
        benchmark::DoNotOptimize(index.drawCount());
    }
}
BENCHMARK(BM_NinetyIndexBuild);

// "ELABORA" of the cycles: 100 cycles of 36 draws on every wheel and position.
void BM_BuildCyclesLargest(benchmark::State &state)
{
    CycleSettings s;
    s.referenceDraw = kMaxDraws;
    s.cycleCount = kMaxCycleCount;
    s.cycleLength = kMaxCycleLength;
    s.wheels = kAllWheelBits;
    for (auto _ : state) {
        CycleTable t = BuildCycles(fullIndex(), s);
        benchmark::DoNotOptimize(t.cycles.data());
    }
}
BENCHMARK(BM_BuildCyclesLargest);

// The same table by reading every field of every draw of the cycles.
void BM_BuildCyclesByFields(benchmark::State &state)
{
    const DrawTable &t = fullArchive();
    for (auto _ : state) {
        const test::ReferenceCycles r =
            test::referenceCycles(t, kMaxDraws, kMaxCycleCount, kMaxCycleLength, 0, kAllWheelBits, kAllPositionBits);
        benchmark::DoNotOptimize(r.cycles.data());
    }
}
BENCHMARK(BM_BuildCyclesByFields);

// "ELABORA" of the month page: 30 years, every place and day, every wheel, the hit list
// back to draw 1.
void BM_AnalyseMonthLargest(benchmark::State &state)
{
    MonthSettings s;
    s.referenceDraw = kMaxDraws;
    s.month = 1;
    s.lastYear = fullArchive().year(kMaxDraws);
    s.firstYear = s.lastYear - 29;
    s.places.fill(true);
    s.days.fill(true);
    s.wheels = kAllWheelBits;
    s.allYears = true;
    for (auto _ : state) {
        MonthAnalysis a = AnalyseMonth(fullArchive(), fullIndex(), s);
        benchmark::DoNotOptimize(a.hits.data());
    }
}
BENCHMARK(BM_AnalyseMonthLargest);

// The draws per month read from a 9999-draw archive file.
void BM_DrawsPerMonth(benchmark::State &state)
{
    QTemporaryDir dir;
    db::Database archive = db::Database::open(dir.filePath(QStringLiteral("a.db")), db::Database::Mode::Create);
    createArchiveSchema(archive);
    std::vector<DrawRecord> records(static_cast<std::size_t>(kMaxDraws));
    for (int d = 1; d <= kMaxDraws; ++d) {
        records[static_cast<std::size_t>(d - 1)].date = fullArchive().date(d);
        for (int w = 0; w < kWheelCount; ++w)
            for (int p = 1; p <= kPositions; ++p)
                records[static_cast<std::size_t>(d - 1)]
                    .numbers[static_cast<std::size_t>(w)][static_cast<std::size_t>(p - 1)] =
                    static_cast<std::uint8_t>(fullArchive().number(d, w, p));
    }
    insertDrawRecords(archive, records);
    for (auto _ : state) {
        auto rows = drawsPerMonth(archive, 2000, 1);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_DrawsPerMonth);

// "ELABORAZIONE" of the absent numbers on every wheel.
void BM_ListAbsentNumbers(benchmark::State &state)
{
    for (auto _ : state) {
        auto rows = ListAbsentNumbers(fullArchive(), kMaxDraws, kAllWheelBits);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_ListAbsentNumbers);

// The map of the last 360 draws with every position, its strip and one wheel's detail.
void BM_Last360Map(benchmark::State &state)
{
    for (auto _ : state) {
        auto map = BuildLast360Map(fullIndex(), kMaxDraws, kAllPositionBits);
        auto strip = countCoincidences(map, kAllWheelBits);
        auto detail = BuildPositionDetail(fullIndex(), kMaxDraws, 0);
        benchmark::DoNotOptimize(map.data());
        benchmark::DoNotOptimize(strip.data());
        benchmark::DoNotOptimize(detail.data());
    }
}
BENCHMARK(BM_Last360Map);

}  // namespace
