/*
 * Checks the stored tables against a throwaway program database: the reading of composition texts,
 * the lists of column counts and titles, the row queries behind StoredTableFilter, the evaluation
 * of rows over a draw archive, and the writing of the classic tables. Each database test builds a
 * TempProgramDb, fills it with addStoredTable (and once with a raw insert), then reads it back
 * through the query functions. The evaluation tests hold EvaluateStoredTables to hand-worked
 * outcomes and to referenceEvaluateStoredTables on the same inputs.
 */
#include "analysis/SelectionBits.h"
#include "spy/ClassicTables.h"
#include "spy/StoredTableEvaluation.h"
#include "tests/support/StoredTableReference.h"
#include "spy/StoredTables.h"
#include "tests/support/SearchFixtures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace qv;
using namespace qv::test;

namespace {

// A program database in a temporary folder holding the Matrix tables.
struct TempProgramDb {
    // Declared before db, so the folder is created before the database file is opened in it and
    // outlives the database on destruction.
    QTemporaryDir dir;
    db::Database db;
    TempProgramDb()
    {
        db = db::Database::open(dir.filePath(u"Db90.db"_qs), db::Database::Mode::Create);
        createStoredTablesSchema(db);
    }
};

// Flattens rows into "title:composition" strings, so one comparison checks the order and the title
// of each row together.
std::vector<QString> compositions(const std::vector<StoredRow> &rows)
{
    std::vector<QString> out;
    for (const StoredRow &r : rows)
        out.push_back(r.title + u":"_qs + r.composition);
    return out;
}

}  // namespace

TEST(StoredTables, CompositionIsReadAtEveryThirdCharacter)
{
    struct Case {
        const char16_t *text;
        std::vector<int> numbers;
    };
    // Only characters 0, 3, 6 and so on can start a number. In "ab-c1-12-" the place "c1" starts
    // with a letter, so only the 12 at place 6 is read.
    const Case cases[] = {
        {u"01-02-03-04-05", {1, 2, 3, 4, 5}},
        {u"12/34 56", {12, 34, 56}},       // any separator
        {u"00-91-45-99", {45}},            // outside 1..90 dropped
        {u"01-02-03-04-0", {1, 2, 3, 4}},  // a cut last number
        {u"7", {7}},
        {u"1-2", {1}},  // "2" stands at no number position
        {u" 5- 6", {5, 6}},
        {u"ab-c1-12-", {12}},
        {u"", {}},
        {u"--------", {}},
        {u"01-01-02", {1, 1, 2}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parseComposition(QString::fromUtf16(c.text)), c.numbers) << QString::fromUtf16(c.text).toStdString();
    EXPECT_EQ(boardNumbersOf(u"01-02-03-04-05-06-07-08-09-10-11-12"_qs),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(StoredTables, ListsQueriesAndFiltersReadTheDatabase)
{
    TempProgramDb p;
    addStoredTable(p.db, 1, 3, u"Piccola"_qs, {u"01-02-03"_qs, u"10-20-30"_qs});
    addStoredTable(p.db, 2, 3, u"l'ambo terzo"_qs, {u"04-05-06"_qs});
    addStoredTable(p.db, 3, 5, u"Cinque"_qs, {u"01-02-03-04-05"_qs});
    addStoredTable(p.db, 4, 10, u"Dieci"_qs,
                   {u"01-02-03-04-05-06-07-08-09-10"_qs, u"11-12-13-14-15-16-17-18-19-20"_qs});
    addStoredTable(p.db, 5, 3, u"piccola"_qs, {u"07-08-09"_qs, u"11-12-13"_qs});  // same title, any case
    // A composition row for table 99, which has no table record, must not show up in the counts,
    // the titles or the queries.
    p.db.exec(u"INSERT INTO Matrix_composizione (MATRIX, RIGA, COMPOSIZIONE) VALUES (99, 1, '01-02-03')"_qs);

    const std::vector<ColumnCount> counts = storedColumnCounts(p.db);
    // Column counts come in ascending order of columns, each paired with its number of tables.
    // Tables 1, 2 and 5 make the {3, 3} entry.
    EXPECT_EQ(counts, (std::vector<ColumnCount>{{3, 3}, {5, 1}, {10, 1}}));
    EXPECT_EQ(counts[0].label(), u"03 - 3"_qs);
    EXPECT_EQ(counts[2].label(), u"10 - 1"_qs);
    // Titles are sorted without regard to case, which puts "l'ambo terzo" between "Dieci" and
    // "Piccola". The two spellings of "piccola" stay separate entries.
    EXPECT_EQ(storedTitles(p.db),
              (QStringList{u"Cinque"_qs, u"Dieci"_qs, u"l'ambo terzo"_qs, u"Piccola"_qs, u"piccola"_qs}));
    // Passing a column count limits the titles to tables of exactly that width. No table has 4
    // columns, so 4 gives an empty list.
    EXPECT_EQ(storedTitles(p.db, 3), (QStringList{u"l'ambo terzo"_qs, u"Piccola"_qs, u"piccola"_qs}));
    EXPECT_TRUE(storedTitles(p.db, 4).isEmpty());

    struct Case {
        const char *name;
        StoredTableFilter filter;
        std::vector<QString> rows;
    };
    // The expected rows are ordered by title without regard to case, then by row.
    const Case cases[] = {
        {"selected columns",
         StoredTableFilter::selectedColumns(3),
         {u"l'ambo terzo:04-05-06"_qs, u"Piccola:01-02-03"_qs, u"Piccola:10-20-30"_qs, u"piccola:07-08-09"_qs,
          u"piccola:11-12-13"_qs}},
        {"all at terno",
         StoredTableFilter::all(4),
         {u"Cinque:01-02-03-04-05"_qs, u"Dieci:01-02-03-04-05-06-07-08-09-10"_qs,
          u"Dieci:11-12-13-14-15-16-17-18-19-20"_qs}},
        {"columns from 10",
         StoredTableFilter::columnsAtLeast(10),
         {u"Dieci:01-02-03-04-05-06-07-08-09-10"_qs, u"Dieci:11-12-13-14-15-16-17-18-19-20"_qs}},
        {"title with an apostrophe, any case",
         StoredTableFilter::withTitle(u"L'AMBO TERZO"_qs),
         {u"l'ambo terzo:04-05-06"_qs}},
        {"title of no table", StoredTableFilter::withTitle(u"x' OR 1=1 --"_qs), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(compositions(QueryStoredTables(p.db, c.filter)), c.rows);
    }
    // columnsAtLeast(0) takes every table: the 2 + 1 + 1 + 2 + 2 rows of tables 1 to 5 make 8,
    // while table 99's row is left out.
    const std::vector<StoredRow> all = QueryStoredTables(p.db, StoredTableFilter::columnsAtLeast(0));
    EXPECT_EQ(all.size(), 8U);  // the row of no table is left out
    EXPECT_EQ(all.front(), (StoredRow{3, u"l'ambo terzo"_qs, 1, u"04-05-06"_qs}));
}

// Play wheels Bari, Cagliari, Firenze. Case 0 (draws 21..24): 1 and 3 on Bari and 2 and 3
// on Cagliari in draw 21, again 1-2 in draw 22. Case 1, covered: 1-2 on Firenze in draw
// 16. Case 2: only 2, on three wheels, in draw 6. Draw 30, the last: 1-2 on Cagliari.
// 10-20-30 comes out only on Genova, which is not played. The third row is malformed:
// only its 2 is read.
TEST(StoredTableEvaluation, SmallStoredTableWorkedByHand)
{
    TempProgramDb p;
    // "x1-2" reads no number at place 0 because "x1" starts with a letter, and the 2 at place 3 is
    // its only number.
    addStoredTable(p.db, 1, 3, u"Piccola"_qs, {u"01-02-03"_qs, u"10-20-30"_qs, u"x1-2"_qs});
    const DrawTable t = ArchiveBuilder(30)
                            .set(21, 0, {1, 3, 50, 51, 52})
                            .set(21, 1, {53, 2, 54, 3, 55})
                            .set(21, 3, {10, 20, 30, 56, 57})
                            .set(22, 0, {1, 2, 58, 59, 60})
                            .set(16, 2, {2, 61, 1, 62, 63})
                            .set(6, 0, {2, 64, 65, 66, 67})
                            .set(6, 1, {68, 2, 69, 70, 71})
                            .set(6, 2, {72, 73, 2, 74, 75})
                            .set(30, 1, {1, 2, 76, 77, 78})
                            .build();
    const CaseList cases = caseList({windowCase(21, 24), windowCase(15, 17, true), windowCase(5, 8)});
    // Wheels 0..2 are the Bari, Cagliari and Firenze of the scenario above.
    PlayWheels wheels{};
    wheels[0] = wheels[1] = wheels[2] = true;
    const std::vector<StoredRow> rows = QueryStoredTables(p.db, StoredTableFilter::withTitle(u"Piccola"_qs));
    ASSERT_EQ(rows.size(), 3U);

    // For the ambo, wheelHits has one hit on each of Bari, Cagliari and Firenze. The second Bari
    // ambo in draw 22 leaves Bari at 1. covered is 2 for cases 0 and 1, since case 2 holds only
    // the single 2. delay is 0 because draw 30, the last, holds 1-2.
    StoredRowOutcome first;
    first.wheelHits = {1, 1, 1};
    first.covered = 2;
    first.hits = 3;
    first.delay = 0;
    // With uncoveredOnly, case 1, which is marked covered, drops out. That takes Firenze and one
    // hit away and leaves covered at 1, while the delay stays 0.
    StoredRowOutcome firstUncovered = first;
    firstUncovered.wheelHits = {1, 1, 0};
    firstUncovered.covered = 1;
    firstUncovered.hits = 2;
    const StoredRowOutcome never;

    using Evaluate = std::function<std::vector<StoredRowOutcome>(const CaseList &, StoredTableSettings)>;
    const Evaluate fast = [&](const CaseList &c, StoredTableSettings s) {
        return EvaluateStoredTables(t, c, wheels, rows, s);
    };
    const Evaluate plain = [&](const CaseList &c, StoredTableSettings s) {
        return referenceEvaluateStoredTables(t, c, wheels, rows, s);
    };
    // Both the fast evaluation and the plain loops must reproduce the same hand-worked outcomes.
    for (const Evaluate &evaluate : {fast, plain}) {
        const auto run = [&](StoredTableSettings s) { return evaluate(cases, s); };
        EXPECT_EQ(run({2, false}), (std::vector<StoredRowOutcome>{first, never, never}));
        EXPECT_EQ(run({2, true}), (std::vector<StoredRowOutcome>{firstUncovered, never, never}));
        // No draw holds three numbers of 01-02-03 on a played wheel, so at terno nothing is
        // covered and the delay is kNeverDrawn.
        const std::vector<StoredRowOutcome> terno = run({3, false});
        EXPECT_EQ(terno[0].covered, 0);
        EXPECT_EQ(terno[0].delay, kNeverDrawn);
        // A sorte of 0 or 6 yields an empty result rather than outcomes for the rows.
        for (int refused : {0, 6})
            EXPECT_TRUE(run({refused, false}).empty());
        // With no cases, covered drops to 0 but the delay is still 0, so the delay is taken from
        // the archive and not from the cases.
        const std::vector<StoredRowOutcome> noCases = evaluate(CaseList{}, {2, false});
        EXPECT_EQ(noCases[0].covered, 0);
        EXPECT_EQ(noCases[0].delay, 0);
    }
}

TEST(StoredTableEvaluation, FastMatchesThePlainLoops)
{
    Random r(21);
    DrawTable t = syntheticArchive(700, r, 300);
    const CaseList cases = spreadCases(700, 60, 12, r, 0.3);
    std::vector<StoredRow> rows;
    for (int i = 0; i < 120; ++i) {
        // Every third row is long, at 25 plus a draw of oneTo(10), and the others have up to
        // oneTo(12) numbers. Repeats within a row are allowed here.
        const int size = i % 3 == 0 ? 25 + r.oneTo(10) : r.oneTo(12);
        std::vector<int> v;
        for (int k = 0; k < size; ++k)
            v.push_back(r.oneTo(90));
        rows.push_back({size, u"R"_qs, i + 1, compositionText(v)});
    }
    // Malformed compositions: an empty text, letters only, numbers outside 1..90, single-digit
    // numbers that shift the places, a repeated number, and a lone 90.
    for (const char16_t *bad : {u"", u"xx-yy", u"00-91-05", u"5-7", u"01-01-02", u"90"})
        rows.push_back({3, u"Rotta"_qs, 0, QString::fromUtf16(bad)});
    PlayWheels some = playWheelsOf(kAllWheelBits);
    // The second wheel set turns off wheels 4 and 9, so the two evaluations must agree when some
    // wheels are not played.
    some[4] = some[9] = false;
    for (const PlayWheels &wheels : {playWheelsOf(kAllWheelBits), some}) {
        for (int lastDrawIndex : {700, 690}) {
            // Each comparison is repeated with the last draw index set to 700 and to 690.
            t.setLastDrawIndex(lastDrawIndex);
            for (int sorte = 1; sorte <= 5; ++sorte)
                for (bool uncoveredOnly : {false, true}) {
                    SCOPED_TRACE(testing::Message() << "sorte " << sorte << " uncovered " << uncoveredOnly);
                    const StoredTableSettings s{sorte, uncoveredOnly};
                    EXPECT_EQ(EvaluateStoredTables(t, cases, wheels, rows, s),
                              referenceEvaluateStoredTables(t, cases, wheels, rows, s));
                }
        }
    }
}

TEST(ClassicTables, WrittenFromTheNumberGroupsOnceWhateverTheRuns)
{
    TempProgramDb p;
    // The tables are written twice, and the counts below still show a single copy of each table.
    writeClassicTables(p.db);
    writeClassicTables(p.db);
    // One table of 2 columns (Diametrali), one of 3 (Terzine simmetriche), one of 9 (Cadenze) and
    // two of 10 (Decine and Figure).
    EXPECT_EQ(storedColumnCounts(p.db), (std::vector<ColumnCount>{{2, 1}, {3, 1}, {9, 1}, {10, 2}}));
    const std::vector<StoredRow> decades = QueryStoredTables(p.db, StoredTableFilter::withTitle(u"Decine"_qs));
    ASSERT_EQ(decades.size(), 9U);
    // The first decade holds 1..9 together with 90, matching a decade of 0 for 90.
    EXPECT_EQ(decades[0], (StoredRow{10, u"Decine"_qs, 1, u"01-02-03-04-05-06-07-08-09-90"_qs}));
    EXPECT_EQ(decades[8].composition, u"80-81-82-83-84-85-86-87-88-89"_qs);
    const std::vector<StoredRow> diametral = QueryStoredTables(p.db, StoredTableFilter::withTitle(u"Diametrali"_qs));
    ASSERT_EQ(diametral.size(), 45U);
    EXPECT_EQ(diametral.front().composition, u"01-46"_qs);
    EXPECT_EQ(diametral.back().composition, u"45-90"_qs);
    EXPECT_EQ(QueryStoredTables(p.db, StoredTableFilter::withTitle(u"Cadenze"_qs)).front().composition,
              u"10-20-30-40-50-60-70-80-90"_qs);
    EXPECT_EQ(QueryStoredTables(p.db, StoredTableFilter::withTitle(u"Terzine simmetriche"_qs)).size(), 30U);
    EXPECT_EQ(storedTitles(p.db, 10), (QStringList{u"Decine"_qs, u"Figure"_qs}));
}
