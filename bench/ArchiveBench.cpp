#include "archive/ArchiveExport.h"
#include "archive/ArchiveStore.h"
#include "archive/UpdateText.h"
#include "archive/YearCalendar.h"
#include "tests/support/ArchiveStoreFixtures.h"

#include <benchmark/benchmark.h>

using namespace qv;
using namespace qv::test;

namespace {

// The update text of `draws`, one 178-character record per line.
QString updateTextOf(const std::vector<DrawRecord> &draws)
{
    QString text;
    for (const DrawRecord &r : draws) {
        Numbers n{};
        for (int w = 0; w < kWheelCount; ++w)
            for (int p = 0; p < kPositions; ++p)
                n[w][p] = r.numbers[w][p];
        text += updateRecord(r.date, fieldsOf(n)) + QStringLiteral("\r\n");
    }
    return text;
}

const DrawTable &fullTable()
{
    static const DrawTable table = [] {
        Random random;
        return DrawTable(syntheticDraws(kMaxDraws, random));
    }();
    return table;
}

}  // namespace

// Reading, checking and applying 2000 new draws on a 7000-draw archive file.
static void BM_ArchiveUpdate2000Into7000(benchmark::State &state)
{
    Random random;
    const std::vector<DrawRecord> all = syntheticDraws(9000, random);
    TempArchive archive;
    storeDraws(archive.db(), {all.begin(), all.begin() + 7000});
    const QString text = updateTextOf({all.begin() + 7000, all.end()});
    const QString lastStored = QDate::fromString(all[6999].date, QStringLiteral("dd/MM/yyyy")).toString(Qt::ISODate);
    ArchiveStore store(archive.db());
    for (auto _ : state) {
        const UpdateApplyResult r = store.applyUpdate(store.checkUpdate(readUpdateText(text)), false);
        if (r.added.size() != 2000)
            state.SkipWithError("update not applied");
        state.PauseTiming();
        db::Statement st =
            archive.db().prepare(QStringLiteral("DELETE FROM EstrazioniLotto WHERE DataEstrazione > ?1"));
        st.bind(1, lastStored);
        st.run();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ArchiveUpdate2000Into7000)->Unit(benchmark::kMillisecond);

static void BM_ArchiveExportIii(benchmark::State &state)
{
    const DrawTable &t = fullTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(exportIiiRecords(t));
}
BENCHMARK(BM_ArchiveExportIii)->Unit(benchmark::kMillisecond);

static void BM_ArchiveExportDati32(benchmark::State &state)
{
    const DrawTable &t = fullTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(exportDati32Lines(t));
}
BENCHMARK(BM_ArchiveExportDati32)->Unit(benchmark::kMillisecond);

static void BM_ArchiveExportNational(benchmark::State &state)
{
    const DrawTable &t = fullTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(exportNationalText(t));
}
BENCHMARK(BM_ArchiveExportNational)->Unit(benchmark::kMillisecond);

// The year calendar read from a full archive file.
static void BM_ArchiveYearCalendar(benchmark::State &state)
{
    Random random;
    TempArchive archive;
    storeDraws(archive.db(), syntheticDraws(kMaxDraws, random));
    for (auto _ : state)
        benchmark::DoNotOptimize(loadYearCalendar(archive.db(), 1970));
}
BENCHMARK(BM_ArchiveYearCalendar)->Unit(benchmark::kMicrosecond);
