// The spy window's searches and rankings on a full 9999-draw archive: 200 uncovered
// cases of 20 Colpi, every wheel played; "Elabora tutte" over 10,000 stored rows.
#include "analysis/SelectionBits.h"
#include "bench/BenchSupport.h"
#include "analysis/AmbataRanking.h"
#include "spy/ClassicTables.h"
#include "analysis/FormationCoverage.h"
#include "analysis/FormationSearch.h"
#include "tests/support/FormationSearchReference.h"
#include "spy/NumberGroups.h"
#include "spy/StoredTableEvaluation.h"
#include "tests/support/StoredTableReference.h"
#include "spy/StoredTables.h"
#include "core/AppState.h"
#include "core/Tables.h"
#include "platform/gui/FlexGrid.h"
#include "spy/gui/SpyWindowContext.h"
#include "spy/gui/TabelleWindow.h"
#include "tests/support/SearchFixtures.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qv;
using namespace qv::test;

using namespace qv::bench;

namespace {

// Shared data for the spy searches: a synthetic kMaxDraws table, 200 spread cases of 20, and every
// wheel played. All of it comes from one seeded generator, so every benchmark sees the same data.
struct SpyArchive {
    DrawTable table;
    CaseList cases;
    PlayWheels wheels = playWheelsOf(kAllWheelBits);

    SpyArchive()
    {
        // The table draws from r first and the cases draw from it afterwards, so the case list
        // depends on this order. Swapping the two lines would change the cases.
        Random r(90);
        table = syntheticArchive(kMaxDraws, r, 4000);
        cases = spreadCases(kMaxDraws, 200, 20, r);
    }
};

const SpyArchive &archive()
{
    static const SpyArchive a;
    return a;
}

// A program database with 20 tables of 500 rows, 5 to 12 numbers a row.
struct StoredRows {
    // dir is declared before db. It is therefore created before the database file is opened in it,
    // and destroyed only after db.
    QTemporaryDir dir;
    db::Database db;
    StoredRows()
    {
        db = db::Database::open(dir.filePath(QStringLiteral("Db90.db")), db::Database::Mode::Create);
        // The schema has to exist before addStoredTable writes any rows.
        createStoredTablesSchema(db);
        Random r(7);
        // All 20 tables go in under one transaction, which is committed once at the end.
        db::Transaction tx(db);
        for (int t = 1; t <= 20; ++t) {
            // columns runs from 5 to 12. For example, t = 1 gives 6, t = 7 gives 12 and t = 8
            // gives 5.
            const int columns = 5 + t % 8;
            std::vector<QString> rows;
            for (int i = 0; i < 500; ++i) {
                std::vector<int> v;
                // Any number already in the row is drawn again, so each row holds columns distinct
                // numbers between 1 and 90.
                while (static_cast<int>(v.size()) < columns)
                    if (const int n = r.oneTo(90); std::find(v.begin(), v.end(), n) == v.end())
                        v.push_back(n);
                rows.push_back(compositionText(v));
            }
            addStoredTable(db, t, columns, QStringLiteral("Tabella %1").arg(t), rows);
        }
        tx.commit();
    }
};

// The database is built on first use and shared. BenchSpyContext opens the same file again by its
// path.
StoredRows &storedRows()
{
    static StoredRows s;
    return s;
}

// reference picks between referenceFormationSearch and FormationSearch on the same settings and
// data. A fresh Random is constructed for each iteration on either path.
void searchBench(benchmark::State &state, const FormationSearchSettings &s, bool reference)
{
    const SpyArchive &a = archive();
    for (auto _ : state) {
        Random random;
        const FormationSearchResult r = reference ? referenceFormationSearch(s, a.table, a.cases, a.wheels, random)
                                                  : FormationSearch(s).run(a.table, a.cases, a.wheels, random);
        benchmark::DoNotOptimize(r.candidates.data());
    }
}

void BM_Terni10(benchmark::State &state)
{
    searchBench(state, FormationSearchSettings::spyTriples(10, kMaxDraws), false);
}
void BM_Terni10_Reference(benchmark::State &state)
{
    searchBench(state, FormationSearchSettings::spyTriples(10, kMaxDraws), true);
}
void BM_Ambi(benchmark::State &state)
{
    // state.range(0) passes the registered 5 or 10 to spyPairs.
    searchBench(state, FormationSearchSettings::spyPairs(static_cast<int>(state.range(0)), kMaxDraws), false);
}
void BM_Ambi_Reference(benchmark::State &state)
{
    searchBench(state, FormationSearchSettings::spyPairs(static_cast<int>(state.range(0)), kMaxDraws), true);
}

void BM_AllPairs(benchmark::State &state)
{
    const SpyArchive &a = archive();
    for (auto _ : state)
        benchmark::DoNotOptimize(CountAllPairs(a.table, a.cases, a.wheels, kMaxDraws, kMaxDraws).candidates.data());
}

void BM_OneAmbata(benchmark::State &state)
{
    const SpyArchive &a = archive();
    for (auto _ : state)
        benchmark::DoNotOptimize(RankSingleNumbers(a.table, a.cases, a.wheels, true).data());
}

void BM_TwoAmbate(benchmark::State &state)
{
    const SpyArchive &a = archive();
    for (auto _ : state)
        benchmark::DoNotOptimize(RankNumberPairsEither(a.table, a.cases, a.wheels, true).data());
}

void BM_GroupsElabora(benchmark::State &state)
{
    const SpyArchive &a = archive();
    // The groups are built once, so only RankGroupCoverage is timed.
    const std::vector<NumberGroup> groups = BuildNumberGroups(GroupFamily::SymmetricTriplets);
    for (auto _ : state)
        benchmark::DoNotOptimize(RankGroupCoverage(groups, a.table, a.cases, a.wheels, 2).data());
}

void BM_ElaboraTutte(benchmark::State &state)
{
    const SpyArchive &a = archive();
    StoredRows &s = storedRows();
    for (auto _ : state) {
        // The query runs inside the loop, so reading the rows from the database is part of the
        // timing.
        const std::vector<StoredRow> rows = QueryStoredTables(s.db, StoredTableFilter::all(5));
        benchmark::DoNotOptimize(EvaluateStoredTables(a.table, a.cases, a.wheels, rows, {5, false}).data());
        state.counters["rows"] = static_cast<double>(rows.size());
    }
}

// The evaluation alone at every sorte: the cost differs with how rarely rows come out.
void BM_EvaluateStoredRows(benchmark::State &state)
{
    const SpyArchive &a = archive();
    // The rows are read once, so only EvaluateStoredTables is timed here.
    const std::vector<StoredRow> rows = QueryStoredTables(storedRows().db, StoredTableFilter::all(1));
    // The sorte comes from state.range(0), which DenseRange sets to 1 through 5.
    const StoredTableSettings settings{static_cast<int>(state.range(0)), false};
    for (auto _ : state)
        benchmark::DoNotOptimize(EvaluateStoredTables(a.table, a.cases, a.wheels, rows, settings).data());
}

void BM_ElaboraTutte_Reference(benchmark::State &state)
{
    const SpyArchive &a = archive();
    StoredRows &s = storedRows();
    for (auto _ : state) {
        const std::vector<StoredRow> rows = QueryStoredTables(s.db, StoredTableFilter::all(5));
        benchmark::DoNotOptimize(referenceEvaluateStoredTables(a.table, a.cases, a.wheels, rows, {5, false}).data());
    }
}

// The spy window as the stored-tables window sees it: the full archive's 200 cases,
// every wheel played, the program database of the stored rows.
class BenchSpyContext final : public SpyWindowContext {
public:
    // The AppState gets an empty folder path. The program database reopens the file that
    // storedRows() created, so that fixture is built before this context.
    BenchSpyContext() : m_state(QString())
    {
        // The shared archive table is copied into a new shared table for the state.
        m_state.setDraws(std::make_shared<DrawTable>(archive().table));
        m_state.programDb = db::Database::open(storedRows().dir.filePath(QStringLiteral("Db90.db")));
        m_cases = archive().cases;
    }
    AppState &appState() override { return m_state; }
    CaseList &cases() override { return m_cases; }
    ForecastList &forecasts() override { return m_forecasts; }
    // The reference draw, search end, case count and sorte are fixed answers, so the window always
    // works on the full archive's 200 cases.
    PlayWheels playWheels() const override { return playWheelsOf(kAllWheelBits); }
    int referenceDraw() const override { return kMaxDraws; }
    int searchEnd() const override { return kMaxDraws; }
    int refreshSearchEnd() override { return kMaxDraws; }
    int requestedCases() const override { return 200; }
    int searchSorte() const override { return 2; }
    // Setting the sorte does nothing, and addCandidate always refuses. The forecast list therefore
    // stays empty.
    void setSearchSorte(int) override {}
    bool addCandidate(const ForecastCandidate &, int) override { return false; }

private:
    AppState m_state;
    CaseList m_cases;
    ForecastList m_forecasts;
};

// "ELABORA" with "Elabora tutte" at sorte 5 in the window, as the user waits for it: the
// query, the evaluation, the grid filled and sized, and painted.
void BM_ElaboraTutteWindow(benchmark::State &state)
{
    ensureApplication();
    BenchSpyContext context;
    TabelleWindow window(context, nullptr);
    window.resize(1200, 700);
    window.show();
    window.findChild<QRadioButton *>(QStringLiteral("Option1"))->setChecked(true);
    window.findChild<QComboBox *>(QStringLiteral("Combos"))->setCurrentIndex(4);
    QCoreApplication::processEvents();
    // The button is looked up once, outside the loop. Each iteration clicks it, lets events run
    // and grabs the window.
    auto *run = window.findChild<QPushButton *>(QStringLiteral("Command4"));
    for (auto _ : state) {
        run->click();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.grab());
    }
    // One is subtracted because row 0 is the header. The counter gives the number of result rows.
    state.counters["rows"] = window.resultGrid()->grid()->rows() - 1;
}

// The same results in a grid of stored cells, every cell measured for the widths, as the
// window filled it before it read the rows on demand.
void BM_ElaboraTutteWindow_StoredCells(benchmark::State &state)
{
    ensureApplication();
    BenchSpyContext context;
    FlexGrid grid(nullptr, QStringLiteral("Fg20"));
    // Column 0 is left unnamed, then NC through Numeri take columns 1 to 4. The wheels start at 5,
    // and CC, TOT and RIT follow them. That is FirstWheel + kWheelCount + 3 columns, which equals
    // 5 + kWheelCount + 3.
    grid.grid()->setCols(5 + kWheelCount + 3);
    grid.resize(1200, 600);
    grid.show();
    QCoreApplication::processEvents();
    enum { NC = 1, Title, Riga, Numeri, FirstWheel, CC = FirstWheel + kWheelCount, TOT, RIT };
    for (auto _ : state) {
        const std::vector<StoredRow> rows = QueryStoredTables(context.appState().programDb, StoredTableFilter::all(5));
        FlexGridModel *m = grid.grid();
        {
            FlexGridModel::Batch batch(*m);
            // The grid is cut back to its header row and then grown to one row per stored row.
            // Stored row i lands in grid row i + 1.
            m->setRows(1);
            m->setRows(1 + static_cast<int>(rows.size()));
            for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
                const StoredRow &row = rows[static_cast<std::size_t>(i)];
                m->setNumber(i + 1, NC, row.columns);
                m->setText(i + 1, Title, row.title);
                m->setNumber(i + 1, Riga, row.row);
                m->setText(i + 1, Numeri, row.composition);
            }
        }
        // The evaluation runs between the two batches. The text cells are set first, and the
        // outcome cells are added afterwards.
        const std::vector<StoredRowOutcome> outcomes = EvaluateStoredTables(
            context.appState().draws(), context.cases(), playWheelsOf(kAllWheelBits), rows, {5, false});
        {
            FlexGridModel::Batch batch(*m);
            for (int i = 0; i < static_cast<int>(outcomes.size()); ++i) {
                const StoredRowOutcome &o = outcomes[static_cast<std::size_t>(i)];
                m->setNumber(i + 1, CC, o.covered);
                m->setNumber(i + 1, TOT, o.hits);
                for (int w = 0; w < kWheelCount; ++w)
                    if (const int hits = o.wheelHits[static_cast<std::size_t>(w)]; hits > 0)
                        m->setNumber(i + 1, FirstWheel + w, hits);
                // RIT is written only when the row has a delay, that is, when it is not
                // kNeverDrawn.
                if (o.delay != kNeverDrawn)
                    m->setNumber(i + 1, RIT, o.delay);
            }
            // last is the final data row, so every colour span runs from row 1 to last.
            const int last = m->rows() - 1;
            m->setBackColor(1, FirstWheel, last, FirstWheel + kWheelCount - 1, Palette::LightGreen);
            m->setBackColor(1, CC, last, CC, Palette::Yellow);
            for (int r = 1; r <= last; ++r)
                m->setBold(r, CC, true);
            m->setBackColor(1, RIT, last, RIT, Palette::Cyan);
        }
        // autoSizeColumns measures every stored cell to size the columns. This step is what sets
        // this benchmark apart from the window's own fill.
        grid.autoSizeColumns();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(grid.grab());
    }
}

}  // namespace

BENCHMARK(BM_Terni10)->Unit(benchmark::kMillisecond);
// The reference runs are fixed at one or two iterations rather than leaving the library to choose
// the count.
BENCHMARK(BM_Terni10_Reference)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Ambi)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ambi_Reference)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_AllPairs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneAmbata)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoAmbate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupsElabora)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ElaboraTutte)->Unit(benchmark::kMillisecond);
// DenseRange(1, 5) registers one run for each sorte from 1 to 5.
BENCHMARK(BM_EvaluateStoredRows)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ElaboraTutte_Reference)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ElaboraTutteWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ElaboraTutteWindow_StoredCells)->Unit(benchmark::kMillisecond);
