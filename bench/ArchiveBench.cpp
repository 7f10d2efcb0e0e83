/*
 * Times the archive's update from a text file, its three exports and its year-calendar read. The
 * update benchmarks build a 7000-draw archive file and the text of the 2000 synthetic draws that
 * follow. BM_ArchiveUpdateCheckShown2000 drives the real window, with a FakePrompter answering the
 * file choice; the _Reference variant checks through ArchiveStore and fills a bare FlexGrid cell
 * by cell. BM_ArchiveUpdate2000Into7000 deletes the added draws outside the timing after each
 * apply, so every iteration adds the same 2000 draws to the same 7000. The exports share one
 * 9999-draw table built once.
 */
#include "bench/BenchSupport.h"
#include "archive/ArchiveExport.h"
#include "archive/ArchiveStore.h"
#include "archive/UpdateText.h"
#include "archive/YearCalendar.h"
#include "archive/gui/ArchivioAggiornamentiPage.h"
#include "archive/gui/ArchivioWindow.h"
#include "core/AppState.h"
#include "core/DrawLoader.h"
#include "core/Tables.h"
#include "platform/gui/FlexGrid.h"
#include "platform/testing/FakePrompter.h"
#include "tests/support/ArchiveStoreFixtures.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>

using namespace qv;
using namespace qv::test;

using namespace qv::bench;

namespace {

// The update text of `draws`, one 178-character record per line.
QString updateTextOf(const std::vector<DrawRecord> &draws)
{
    QString text;
    for (const DrawRecord &r : draws) {
        // The array is zero-initialised and then copied from the record wheel by wheel, because
        // fieldsOf takes a Numbers.
        Numbers n{};
        for (int w = 0; w < kWheelCount; ++w)
            for (int p = 0; p < kPositions; ++p)
                n[w][p] = r.numbers[w][p];
        // Each record ends with CRLF, so the text holds one record per line.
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

// A 7000-draw archive file and a file with the text of the 2000 draws that follow.
struct UpdateScene {
    TempArchive archive;
    QString textPath;
    QString text;
    UpdateScene()
    {
        Random random;
        // One 9000-draw sequence is made, so the 2000 draws of the text continue on from the 7000
        // that are stored.
        const std::vector<DrawRecord> all = syntheticDraws(9000, random);
        storeDraws(archive.db(), {all.begin(), all.begin() + 7000});
        text = updateTextOf({all.begin() + 7000, all.end()});
        textPath = archive.folder() + QStringLiteral("/Estrazioni.txt");
        QFile f(textPath);
        // The text is written as Latin-1. If the file cannot be opened nothing is written, and the
        // window benchmark then fails its row-count check.
        if (f.open(QIODevice::WriteOnly))
            f.write(text.toLatin1());
    }
};

// The update list filled the way it was before it read the check on demand: a stored
// text and look per cell, every cell measured for the widths.
void fillStoredUpdateGrid(FlexGrid &grid, const UpdateCheck &check)
{
    FlexGridModel *g = grid.grid();
    const int n = static_cast<int>(check.rows.size());
    {
        // autoSizeColumns runs only after this scope closes, once every cell is set.
        FlexGridModel::Batch batch(*g);
        // The grid is cut to the header row first, so every data row is made fresh. The grid then
        // has 1 + n rows: row 0 is the header and rows 1..n are the checked draws.
        g->setRows(1);
        g->setRows(1 + n);
        for (int i = 0; i < n; ++i) {
            const UpdateRowCheck &c = check.rows[static_cast<std::size_t>(i)];
            // Column 1 holds the date, and columns 2 onward hold one field per wheel, in wheel
            // order.
            g->setText(i + 1, 1, c.row.dateText);
            if (c.dateOrange())
                g->setBackColor(i + 1, 1, Palette::Orange);
            for (int w = 0; w < kWheelCount; ++w) {
                g->setText(i + 1, 2 + w, c.row.fields[static_cast<std::size_t>(w)]);
                if (c.wheelGreen(w))
                    g->setBackColor(i + 1, 2 + w, Palette::Green);
            }
        }
    }
    grid.autoSizeColumns();
    // Setting the top row to n, the last row, opens the view at the end of the list.
    grid.setTopRow(n);
}

}  // namespace

// "AGGIORNA DA FILE" with 2000 new draws on a 7000-draw archive, as the user waits for
// it: the file read, the check against the archive, the list shown and painted.
static void BM_ArchiveUpdateCheckShown2000(benchmark::State &state)
{
    ensureApplication();
    UpdateScene scene;
    AppState app(scene.archive.folder());
    // The state points at the temporary archive, and its table is loaded as at start before the
    // window opens.
    app.archivePath = scene.archive.path();
    app.firstModelDraw = 1;
    NullProgress none;
    LoadDrawTableAtStart(app, none);
    ArchivioWindow window(app);
    window.resize(1236, 650);
    window.show();
    window.showTab(ArchivioWindow::UpdateTab);
    // Pending layout and painting finish here, before the timing starts.
    QCoreApplication::processEvents();
    auto *page = window.findChild<ArchivioAggiornamentiPage *>();
    auto *grid = page->findChild<FlexGrid *>(QStringLiteral("FgImporta"));
    FakePrompter prompter;
    for (auto _ : state) {
        // The file answer is set before every import, so each onImportUpdateFile call receives the
        // text file as the user's choice.
        prompter.answerFile(scene.textPath);
        page->onImportUpdateFile();
        QCoreApplication::processEvents();
        // grab() paints the grid into a pixmap, so the painting is part of the timing.
        benchmark::DoNotOptimize(grid->grab());
        // A check that does not list all 2000 rows marks the run as failed.
        if (page->lastCheck().rows.size() != 2000)
            state.SkipWithError("update not checked");
    }
}
BENCHMARK(BM_ArchiveUpdateCheckShown2000)->Unit(benchmark::kMillisecond);

// The same check shown in a grid of stored cells sized over every cell.
static void BM_ArchiveUpdateCheckShown2000_Reference(benchmark::State &state)
{
    ensureApplication();
    UpdateScene scene;
    ArchiveStore store(scene.archive.db());
    FlexGrid grid(nullptr, QStringLiteral("FgImporta"));
    // The same header as the window's grid: an empty fixed cell, then the date and one column per
    // wheel.
    grid.grid()->setFormatString(QStringLiteral("|DataEstrazione|BA|CA|FI|GE|MI|NA|PA|RO|TO|VE|NZ"));
    grid.grid()->setFixedCols(1);
    grid.resize(900, 560);
    grid.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        // Each iteration parses the text held in memory, so no file read is timed here, unlike in
        // the window variant.
        const UpdateCheck check = store.checkUpdate(readUpdateText(scene.text));
        fillStoredUpdateGrid(grid, check);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(grid.grab());
    }
}
BENCHMARK(BM_ArchiveUpdateCheckShown2000_Reference)->Unit(benchmark::kMillisecond);

// Reading, checking and applying 2000 new draws on a 7000-draw archive file.
static void BM_ArchiveUpdate2000Into7000(benchmark::State &state)
{
    Random random;
    const std::vector<DrawRecord> all = syntheticDraws(9000, random);
    TempArchive archive;
    storeDraws(archive.db(), {all.begin(), all.begin() + 7000});
    const QString text = updateTextOf({all.begin() + 7000, all.end()});
    // The delete below compares stored dates with this one, so the dd/MM/yyyy date of the 7000th
    // draw is turned into ISO form.
    const QString lastStored = QDate::fromString(all[6999].date, QStringLiteral("dd/MM/yyyy")).toString(Qt::ISODate);
    ArchiveStore store(archive.db());
    for (auto _ : state) {
        const UpdateApplyResult r = store.applyUpdate(store.checkUpdate(readUpdateText(text)), false);
        if (r.added.size() != 2000)
            state.SkipWithError("update not applied");
        // Deleting the draws dated after the last stored one brings the archive back to 7000
        // draws, outside the timing. Without this step, the next check would find no new draws and
        // the run would fail.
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
    // This table is built once in a static and shared by all three exports.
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
