/*
 * Unit tests for the draw loader, run against SQLite archives that the test fixtures write to
 * disk. Each test loads an archive through one of LoadDrawTableAtStart, CaricaArchivioExNovo,
 * CaricaTabellaArchivio, ReadDrawRows or an ArchiveReread, then checks the resulting DrawTable and
 * AppState. The helpers raw, fileHash and Loaded build rows, fingerprint files and prepare a state
 * as the start window leaves it. Together the tests pin down several rules: how wheel fields are
 * parsed, how draws are ordered and dated, how the model range follows firstModelDraw, the
 * capacity limits, the exact refusal messages and the progress calls. A failed load must leave the
 * state, its listeners and the file untouched.
 */
#include "core/DrawLoader.h"
#include "core/AppState.h"
#include "core/StartUp.h"
#include "core/SyntheticDraws.h"
#include "tests/support/ArchiveFixture.h"
#include "tests/support/ArchiveRereadNow.h"
#include "tests/support/ArchiveStoreFixtures.h"
#include "tests/support/GeneratedArchives.h"
#include "tests/support/ProgressRecorder.h"
#include "core/Random.h"
#include "core/WheelField.h"

#include <QCryptographicHash>
#include <QFile>

#include <gtest/gtest.h>

using namespace qv;
using qv::test::ArchiveFixture;
using qv::test::CaricaTabellaArchivio;
using qv::test::RawDraw;

namespace {

// Builds one raw row with the given ISO date. Field 0 gets bari and every other field gets
// 10-20-30-40-50, so a test can override a single field and still check that the first wheel reads
// 1.
RawDraw raw(const char *iso, const char *bari = "01-02-03-04-05")
{
    RawDraw r;
    r.isoDate = QString::fromLatin1(iso);
    for (auto &f : r.fields)
        f = QStringLiteral("10-20-30-40-50");
    // Set after the loop so the first field is the only one that differs from the default text.
    r.fields[0] = QString::fromLatin1(bari);
    return r;
}

// Hashes the file's bytes with SHA-1, or returns an empty array if the file cannot be opened. A
// null path or a missing file then hashes the same before and after a failed load.
QByteArray fileHash(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
}

// A state as the start window leaves it, over an archive file.
struct Loaded {
    ArchiveFixture fx;
    // Declared after fx on purpose: members initialise in declaration order, so the fixture and
    // its data folder already exist when the state is built.
    AppState state{fx.dataFolder()};
    explicit Loaded(const QString &archiveName = QString(), int draws = 0)
    {
        // Starting from 1 keeps the model check from refusing the load; 0 and values past the last
        // draw throw (see ModelListFollowsTheFirstModelDraw).
        state.firstModelDraw = 1;
        if (!archiveName.isEmpty())
            state.archivePath = fx.writeArchive(archiveName, draws);
    }
};

// Each case stores one text, or NULL, in field 5 of its own row. Numbers are read by place, so "
// 7- 8-09-1x-x1" gives 7, 8, 9, 1 and then 0, because "x1" stops at the x.
TEST(DrawLoader, WheelFieldsLoadAsStored)
{
    struct Case {
        std::optional<QString> field;
        std::array<int, 5> numbers;
    };
    const Case cases[] = {{u"05-17-33-48-90"_qs, {5, 17, 33, 48, 90}},
                          {u"12-34"_qs, {12, 34, 0, 0, 0}},
                          {u""_qs, {0, 0, 0, 0, 0}},
                          {std::nullopt, {0, 0, 0, 0, 0}},
                          {u"  -  -  -  -  "_qs, {0, 0, 0, 0, 0}},
                          {u" 7- 8-09-1x-x1"_qs, {7, 8, 9, 1, 0}},
                          // Numbers outside 1..90 load as "not drawn".
                          {u"95-00-91-45-99"_qs, {0, 0, 0, 45, 0}}};
    ArchiveFixture fx;
    std::vector<RawDraw> rows;
    int day = 1;
    for (const Case &c : cases) {
        // Day 1, 2, … is zero-padded, so ISO order equals case order and read[i] lines up with
        // cases[i].
        RawDraw r = raw(QStringLiteral("2020-01-%1").arg(day++, 2, 10, QLatin1Char('0')).toLatin1().constData());
        r.fields[5] = c.field;
        rows.push_back(r);
    }
    db::Database d = db::Database::open(fx.writeRawArchive(u"a.db"_qs, rows));
    NullProgress none;
    const std::vector<DrawRecord> read = ReadDrawRows(d, none, 0);
    ASSERT_EQ(read.size(), std::size(cases));
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(cases[i].field.value_or(u"NULL"_qs).toStdString());
        for (int p = 0; p < 5; ++p)
            EXPECT_EQ(read[i].numbers[5][p], cases[i].numbers[p]) << "position " << p + 1;
        // Field 0 keeps raw's default in every row, which shows that an odd field 5 does not
        // disturb the other wheels.
        EXPECT_EQ(read[i].numbers[0][0], 1);
    }
}

TEST(DrawLoader, RowsComeInDateOrderWithShownDatesAndProgressives)
{
    ArchiveFixture fx;
    // Stored out of order on purpose; the key orders them.
    const std::vector<RawDraw> rows{raw("2023-01-02"), raw("2022-01-03"), raw("2022-01-10"), raw("2022-01-06"),
                                    raw("2022-02-01"), raw("2022-12-31"), raw("2023-12-30"), raw("2024-12-28")};
    AppState state(fx.dataFolder());
    state.archivePath = fx.writeRawArchive(u"a.db"_qs, rows);
    state.firstModelDraw = 1;
    NullProgress none;
    LoadDrawTableAtStart(state, none);
    const DrawTable &t = state.draws();
    ASSERT_EQ(t.drawCount(), 8);
    const char *dates[] = {"03/01/2022", "06/01/2022", "10/01/2022", "01/02/2022",
                           "31/12/2022", "02/01/2023", "30/12/2023", "28/12/2024"};
    // The month progressive counts draws within the same month: 3, 6 and 10 January 2022 give 1,
    // 2, 3. The year progressive counts within the year: 2022 has five draws, so 31/12/2022 is 5,
    // and the first draw of 2023 restarts at 1.
    const int monthProg[] = {1, 2, 3, 1, 1, 1, 1, 1};
    const int yearProg[] = {1, 2, 3, 4, 5, 1, 2, 1};
    for (int d = 1; d <= 8; ++d) {
        SCOPED_TRACE(d);
        // Dates are shown as dd/MM/yyyy, unlike the stored ISO form.
        EXPECT_EQ(t.date(d), QLatin1String(dates[d - 1]));
        EXPECT_EQ(t.monthProgressive(d), monthProg[d - 1]);
        EXPECT_EQ(t.yearProgressive(d), yearProg[d - 1]);
    }
}

// With 10 draws, firstModelDraw must lie in 1..10. The model then covers draws first..10, so first
// = 3 gives a modelCount of 8, with modelOrder running from 3 to 10.
TEST(DrawLoader, ModelListFollowsTheFirstModelDraw)
{
    struct Case {
        int first;
        bool loads;
    };
    const Case cases[] = {{1, true}, {3, true}, {10, true}, {0, false}, {-1, false}, {11, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.first);
        Loaded l(u"a.db"_qs, 10);
        l.state.firstModelDraw = c.first;
        NullProgress none;
        if (!c.loads) {
            EXPECT_THROW(LoadDrawTableAtStart(l.state, none), LoadError);
            // A refused start load leaves the table empty rather than partly filled.
            EXPECT_EQ(l.state.draws().drawCount(), 0);
            continue;
        }
        LoadDrawTableAtStart(l.state, none);
        const DrawTable &t = l.state.draws();
        EXPECT_EQ(t.lastDrawIndex(), 10);
        EXPECT_EQ(t.modelCount(), 10 - c.first + 1);
        EXPECT_EQ(t.modelOrder(1), c.first);
        EXPECT_EQ(t.modelOrder(t.modelCount()), 10);
    }
}

TEST(DrawLoader, CapacityIsOneTo9999Draws)
{
    ArchiveFixture fx;
    // One synthetic series of kMaxDraws + 1 draws is cut into a prefix per case, so every case
    // shares the same dates and the expected last date is simply full[draws - 1].
    const std::vector<DrawRecord> full = syntheticDraws(kMaxDraws + 1, 3);
    struct Case {
        int draws;
        bool loads;
    };
    for (const Case c : {Case{1, true}, Case{kMaxDraws, true}, Case{kMaxDraws + 1, false}, Case{0, false}}) {
        SCOPED_TRACE(c.draws);
        AppState state(fx.dataFolder());
        state.firstModelDraw = 1;
        state.archivePath = fx.writeArchive(QStringLiteral("cap%1.db").arg(c.draws),
                                            std::vector<DrawRecord>(full.begin(), full.begin() + c.draws));
        NullProgress none;
        if (c.loads) {
            LoadDrawTableAtStart(state, none);
            EXPECT_EQ(state.draws().drawCount(), c.draws);
            EXPECT_EQ(state.draws().date(c.draws), full[static_cast<std::size_t>(c.draws) - 1].date);
            // A full reload of an archive that is within capacity must give the same count as the
            // start load.
            CaricaArchivioExNovo(state);
            EXPECT_EQ(state.draws().drawCount(), c.draws);
        } else {
            try {
                LoadDrawTableAtStart(state, none);
                ADD_FAILURE() << "loaded";
            } catch (const LoadError &e) {
                // Zero draws and kMaxDraws + 1 draws have different messages; the second names the
                // count read and the limit.
                EXPECT_EQ(e.message(),
                          c.draws == 0 ? u"L'archivio "_qs + state.archivePath + u" non contiene estrazioni"_qs
                                       : u"L'archivio "_qs + state.archivePath +
                                             u" contiene 10000 estrazioni: il programma ne gestisce al più 9999"_qs);
            }
            // After a refused start load, both reload paths refuse as well and the table stays
            // empty.
            EXPECT_THROW(CaricaArchivioExNovo(state), LoadError);
            EXPECT_THROW(CaricaTabellaArchivio(state), LoadError);
            EXPECT_EQ(state.draws().drawCount(), 0);
        }
    }
}

// Each unusable archive is tried with each of the three loaders, on a state first loaded from a
// good 12-draw archive. Afterwards the draws pointer, rangeEnd and connection path must be
// unchanged, the listener must not have fired, and the bad file's bytes must match their earlier
// hash.
TEST(DrawLoader, UnusableArchivesAreRefusedWithoutAnyChange)
{
    ArchiveFixture fx;
    db::Database noTable = db::Database::open(fx.path(u"notable.db"_qs), db::Database::Mode::Create);
    noTable.exec(u"CREATE TABLE Altro (x)"_qs);
    db::Database noField = db::Database::open(fx.path(u"nofield.db"_qs), db::Database::Mode::Create);
    noField.exec(
        u"CREATE TABLE EstrazioniLotto (DataEstrazione TEXT PRIMARY KEY, Ba, Ca, Fi, Ge, Mi, Na, Pa, Ro, Ve, Nz)"_qs);
    const std::vector<RawDraw> badDate{raw("2022-02-30")};
    // The cases are a null path, a missing file, a non-database file, a file without the table, a
    // table lacking the To field, an impossible date and an archive with no rows.
    const QString cases[] = {QString(),
                             fx.path(u"missing.db"_qs),
                             fx.writeGarbage(u"garbage.db"_qs),
                             noTable.path(),
                             noField.path(),
                             fx.writeRawArchive(u"baddate.db"_qs, badDate),
                             fx.writeArchive(u"empty.db"_qs, 0)};

    using Load = void (*)(AppState &);
    // Wraps LoadDrawTableAtStart in the one-argument signature the two reload functions already
    // have, so all three run in the same loop.
    const Load loads[] = {[](AppState &s) {
                              NullProgress none;
                              LoadDrawTableAtStart(s, none);
                          },
                          CaricaArchivioExNovo, CaricaTabellaArchivio};
    for (const QString &bad : cases) {
        for (Load load : loads) {
            SCOPED_TRACE(bad.toStdString());
            // A fresh good state for each pair, so a change left by one attempt cannot hide or
            // cause a failure in the next.
            Loaded l(u"good.db"_qs, 12);
            NullProgress none;
            LoadDrawTableAtStart(l.state, none);
            // A value a successful reload would overwrite (a reload sets it to the last draw), so
            // it works as a marker that nothing was applied.
            l.state.rangeEnd = 5;
            const auto before = l.state.drawsPtr();
            const QString goodDb = l.state.archiveDb.path();
            int hooks = 0;
            l.state.addDrawsReloadedListener([&] { ++hooks; });
            // Hashed before the path is switched. For the missing file this also shows the load
            // did not create it.
            const QByteArray hash = fileHash(bad);

            l.state.archivePath = bad;
            try {
                load(l.state);
                ADD_FAILURE() << "loaded an unusable archive";
            } catch (const LoadError &e) {
                // A null path gets a message with no file name in it, so the name is checked only
                // for the other cases.
                if (!bad.isEmpty()) {
                    EXPECT_TRUE(e.message().contains(bad)) << e.message().toStdString();
                }
            }
            EXPECT_EQ(l.state.drawsPtr(), before);
            EXPECT_EQ(l.state.rangeEnd, 5);
            EXPECT_EQ(l.state.archiveDb.path(), goodDb);
            EXPECT_EQ(hooks, 0);
            EXPECT_EQ(fileHash(bad), hash) << "a failed load must not write the file";
        }
    }
}

// Each refusal says what is wrong with the archive, and names it.
// Field names are matched as SQLite matches them, without regard to case: an archive made
// elsewhere with DATAESTRAZIONE, BA, ca ... opens and its draws read as in any other.
TEST(DrawLoader, FieldNamesInAnotherCaseReadAsTheirOwn)
{
    // The table is created by hand with mixed-case column names, including TO, the field missing
    // in the refusal cases.
    ArchiveFixture fx;
    AppState state(fx.dataFolder());
    state.archivePath = fx.path(u"maiuscole.db"_qs);
    state.firstModelDraw = 1;
    const char *names[] = {"BA", "ca", "FI", "ge", "Mi", "nA", "PA", "ro", "TO", "ve", "NZ"};
    const char *dates[] = {"2023-01-03", "2023-01-05", "2023-01-07"};
    const char *shown[] = {"03/01/2023", "05/01/2023", "07/01/2023"};
    Random random(5);
    std::vector<test::Numbers> drawn;
    {
        // The block ends the writer's Database before the loader opens the same file.
        db::Database d = db::Database::open(state.archivePath, db::Database::Mode::Create);
        QString create = u"CREATE TABLE EstrazioniLotto (DATAESTRAZIONE TEXT PRIMARY KEY"_qs;
        for (const char *name : names)
            create += u", "_qs + db::quoteIdentifier(QLatin1String(name)) + u" TEXT"_qs;
        d.exec(create + u")"_qs);
        for (const char *iso : dates) {
            drawn.push_back(test::randomNumbers(random));
            // Bound by position: ?1 is the date and ?2 onwards are the wheels in the order of
            // names.
            db::Statement insert = d.prepare(u"INSERT INTO EstrazioniLotto VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, "
                                             u"?9, ?10, ?11, ?12)"_qs);
            insert.bind(1, QString::fromLatin1(iso));
            for (int w = 0; w < kWheelCount; ++w)
                insert.bind(w + 2, test::fieldOf(drawn.back()[static_cast<std::size_t>(w)]));
            insert.run();
        }
    }
    NullProgress none;
    LoadDrawTableAtStart(state, none);
    const DrawTable &t = state.draws();
    ASSERT_EQ(t.drawCount(), 3);
    for (int draw = 1; draw <= 3; ++draw) {
        SCOPED_TRACE(draw);
        EXPECT_EQ(t.date(draw), QLatin1String(shown[draw - 1]));
        // The numbers must match what was bound, whatever case each column name has.
        EXPECT_EQ(test::drawNumbersOf(t, draw), drawn[static_cast<std::size_t>(draw - 1)]);
    }
}

TEST(DrawLoader, RefusalsSayWhatIsWrong)
{
    ArchiveFixture fx;
    db::Database noTable = db::Database::open(fx.path(u"notable.db"_qs), db::Database::Mode::Create);
    noTable.exec(u"CREATE TABLE Altro (x)"_qs);
    db::Database noField = db::Database::open(fx.path(u"nofield.db"_qs), db::Database::Mode::Create);
    noField.exec(
        u"CREATE TABLE EstrazioniLotto (DataEstrazione TEXT PRIMARY KEY, Ba, Ca, Fi, Ge, Mi, Na, Pa, Ro, Ve, Nz)"_qs);
    const QString missing = fx.path(u"missing.db"_qs),
                  badDate = fx.writeRawArchive(u"baddate.db"_qs, {raw("2022-02-30")});
    const QString empty = fx.writeArchive(u"empty.db"_qs, 0), good = fx.writeArchive(u"good.db"_qs, 12);
    struct Case {
        QString path;
        int firstModelDraw;
        QString message;
    };
    // Every message is compared in full, each naming the path or the faulty value.
    const Case cases[] = {
        {QString(), 1, u"Nessun file di database indicato"_qs},
        {missing, 1, u"Il file "_qs + missing + u" non esiste"_qs},
        {fx.dataFolder(), 1, fx.dataFolder() + u" è una cartella, non un database"_qs},
        {noTable.path(), 1, u"Il file "_qs + noTable.path() + u" non contiene la tabella EstrazioniLotto"_qs},
        {noField.path(), 1, u"Nella tabella EstrazioniLotto del file "_qs + noField.path() + u" manca il campo To"_qs},
        {badDate, 1, u"Nell'archivio "_qs + badDate + u" la data \"2022-02-30\" non è valida"_qs},
        {empty, 1, u"L'archivio "_qs + empty + u" non contiene estrazioni"_qs},
        {good, 0, u"Il parametro EstrazioneIniziale (0) non indica un'estrazione dell'archivio (1..12)"_qs},
        {good, 13, u"Il parametro EstrazioneIniziale (13) non indica un'estrazione dell'archivio (1..12)"_qs},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        AppState state(fx.dataFolder());
        state.archivePath = c.path;
        state.firstModelDraw = c.firstModelDraw;
        NullProgress none;
        try {
            LoadDrawTableAtStart(state, none);
            ADD_FAILURE() << "loaded";
        } catch (const LoadError &e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
    // A file that is no database: the reason comes from the database layer, after the name.
    AppState state(fx.dataFolder());
    state.archivePath = fx.writeGarbage(u"garbage.db"_qs);
    state.firstModelDraw = 1;
    NullProgress none;
    try {
        LoadDrawTableAtStart(state, none);
        ADD_FAILURE() << "loaded";
    } catch (const LoadError &e) {
        // Only the prefix is fixed; the text after the colon comes from the database layer.
        EXPECT_TRUE(e.message().startsWith(u"Impossibile aprire "_qs + state.archivePath + u": "_qs))
            << e.message().toStdString();
    }
}

TEST(DrawLoader, ProgressRulesOfTheStartAndOfTheReload)
{
    // On 120 draws the start load sets one maximum of 121 (one more than the draw count) and
    // reports each draw from 1 to 120.
    Loaded l(u"a.db"_qs, 120);
    test::ProgressRecorder start;
    LoadDrawTableAtStart(l.state, start);
    EXPECT_EQ(start.maxima, std::vector<double>{121});
    ASSERT_EQ(start.values.size(), 120u);
    EXPECT_EQ(start.values.front(), 1);
    EXPECT_EQ(start.values.back(), 120);

    test::ProgressRecorder pb1;
    l.state.setProgressBars(&pb1, nullptr);
    // The full reload uses the bars set on the state: the same maximum, then only the values 50
    // and 100.
    CaricaArchivioExNovo(l.state);
    EXPECT_EQ(pb1.maxima, std::vector<double>{121});
    EXPECT_EQ(pb1.values, (std::vector<double>{50, 100}));

    test::ProgressRecorder untouched;
    l.state.setProgressBars(&untouched, nullptr);
    // The partial re-read reports nothing to the bars.
    CaricaTabellaArchivio(l.state);
    EXPECT_TRUE(untouched.values.empty());
}

// Loaded with the model starting at draw 5, then reloaded after the latest draw is deleted. The
// table shrinks to 29, the model restarts at draw 1 and covers all 29 draws, rangeEnd follows the
// new last index, and the listener fires exactly once.
TEST(DrawLoader, ReloadRebuildsEverythingAndTellsTheMainWindow)
{
    Loaded l(u"a.db"_qs, 30);
    l.state.firstModelDraw = 5;
    NullProgress none;
    LoadDrawTableAtStart(l.state, none);
    int hooks = 0;
    l.state.addDrawsReloadedListener([&] { ++hooks; });

    // The archive lost its last draw: the reload shrinks the table and renumbers the model.
    db::Database d = db::Database::open(l.state.archivePath);
    // The maximum ISO date is the last draw after sorting, so draw 30 is the one removed.
    d.exec(u"DELETE FROM EstrazioniLotto WHERE DataEstrazione = (SELECT max(DataEstrazione) FROM EstrazioniLotto)"_qs);
    CaricaArchivioExNovo(l.state);
    const DrawTable &t = l.state.draws();
    EXPECT_EQ(t.drawCount(), 29);
    EXPECT_EQ(t.lastDrawIndex(), 29);
    EXPECT_EQ(t.modelCount(), 29);
    EXPECT_EQ(t.modelOrder(1), 1);
    // A draw index past the new count reads as 0.
    EXPECT_EQ(t.number(30, 0, 1), 0);
    EXPECT_EQ(l.state.rangeEnd, 29);
    EXPECT_EQ(hooks, 1);
}

TEST(DrawLoader, PartialReReadKeepsTheModelAndTheLastIndex)
{
    Loaded l(u"a.db"_qs, 30);
    l.state.firstModelDraw = 5;
    NullProgress none;
    LoadDrawTableAtStart(l.state, none);
    l.state.rangeEnd = 17;
    int hooks = 0;
    l.state.addDrawsReloadedListener([&] { ++hooks; });

    db::Database d = db::Database::open(l.state.archivePath);
    // Only Ba is given; the other fields stay NULL, which read as zeros (see the first test).
    d.exec(u"INSERT INTO EstrazioniLotto (DataEstrazione, Ba) VALUES ('2027-01-02', '90-89-88-87-86')"_qs);
    // The partial re-read appends draw 31 but keeps lastDrawIndex at 30 and the model from 5 to 30
    // (26 draws). It leaves rangeEnd at 17 and fires no listener.
    CaricaTabellaArchivio(l.state);
    const DrawTable &t = l.state.draws();
    EXPECT_EQ(t.drawCount(), 31);
    // Draw 31, wheel 0, place 1: the 90 from the inserted Ba field.
    EXPECT_EQ(t.number(31, 0, 1), 90);
    EXPECT_EQ(t.date(31), u"02/01/2027"_qs);
    EXPECT_EQ(t.lastDrawIndex(), 30);
    EXPECT_EQ(t.modelOrder(1), 5);
    EXPECT_EQ(t.modelCount(), 26);
    EXPECT_EQ(l.state.rangeEnd, 17);
    EXPECT_EQ(hooks, 0);
}

// The re-read started while a window builds its controls changes the state only when
// installed; a file that cannot be opened or read is reported there, and the table
// stays as it was.
TEST(DrawLoader, StartedReReadChangesNothingUntilInstalled)
{
    Loaded l(u"a.db"_qs, 30);
    NullProgress none;
    LoadDrawTableAtStart(l.state, none);
    const std::shared_ptr<const DrawTable> before = l.state.drawsPtr();

    db::Database d = db::Database::open(l.state.archivePath);
    d.exec(u"INSERT INTO EstrazioniLotto (DataEstrazione, Ba) VALUES ('2027-01-02', '90-89-88-87-86')"_qs);
    // Constructing the re-read changes nothing in the state; only install() swaps in the new
    // table.
    ArchiveReread reread(l.state);
    EXPECT_EQ(l.state.drawsPtr(), before);
    reread.install();
    EXPECT_EQ(l.state.draws().drawCount(), 31);

    // Both a missing file and an archive with no rows must throw from install() and leave the same
    // table in place.
    for (const QString &path : {l.fx.path(u"missing.db"_qs), l.fx.writeRawArchive(u"empty.db"_qs, {})}) {
        SCOPED_TRACE(path.toStdString());
        const std::shared_ptr<const DrawTable> kept = l.state.drawsPtr();
        l.state.archivePath = path;
        ArchiveReread failing(l.state);
        EXPECT_THROW(failing.install(), LoadError);
        EXPECT_EQ(l.state.drawsPtr(), kept);
    }
}

TEST(DrawLoader, ArchiveConnectionFollowsTheLoadedFile)
{
    Loaded l(u"a.db"_qs, 10);
    const QString other = l.fx.writeArchive(u"b.db"_qs, 20);
    l.state.archivePath = l.fx.path(u"a.db"_qs);
    // The connection is opened before the load, and after the load it must still point at a.db.
    ASSERT_TRUE(OpenArchiveDatabase(l.state));
    NullProgress none;
    LoadDrawTableAtStart(l.state, none);
    EXPECT_EQ(l.state.archiveDb.path(), l.fx.path(u"a.db"_qs));

    // A later path: the load reads the new file and the connection moves with it.
    l.state.archivePath = other;
    // A full reload with a new path reads that file, 20 draws, and moves the connection to it.
    CaricaArchivioExNovo(l.state);
    EXPECT_EQ(l.state.draws().drawCount(), 20);
    EXPECT_EQ(l.state.archiveDb.path(), other);
}

// Every generated archive written to a file comes back as it was written, and the oddest
// fields read as the two characters at each place say: blanks skipped, digits up to the
// first other character, and a value outside 1..90 as no number.
TEST(DrawLoader, ReadsBackWhatWasWrittenAndOddFieldsByTheirPlaces)
{
    ArchiveFixture fx;
    for (const test::GeneratedArchive &a : test::referenceArchives()) {
        SCOPED_TRACE(a.name);
        // Every reference archive must read back with the dates and numbers it was written with.
        db::Database d = db::Database::open(fx.writeArchive(QString::fromStdString(a.name) + u".db"_qs, a.draws));
        NullProgress none;
        const std::vector<DrawRecord> read = ReadDrawRows(d, none, 0);
        ASSERT_EQ(read.size(), a.draws.size());
        for (std::size_t i = 0; i < read.size(); ++i) {
            ASSERT_EQ(read[i].date, a.draws[i].date);
            ASSERT_EQ(read[i].numbers, a.draws[i].numbers) << "draw " << i + 1;
        }
    }

    // The test's own model of one place: look at most at two characters from at, skip blanks, then
    // take ASCII digits up to the first other character. For example, " 7" gives 7, "1x" gives 1
    // and "x1" gives 0.
    const auto readTwo = [](const QString &field, int at) {
        int v = 0;
        int i = at;
        while (i < at + 2 && i < field.size() && field[i] == u' ')
            ++i;
        // unicode() < 128 keeps only ASCII digits, since isDigit also accepts digits of other
        // scripts.
        for (; i < at + 2 && i < field.size() && field[i].isDigit() && field[i].unicode() < 128; ++i)
            v = v * 10 + field[i].digitValue();
        return v;
    };
    Random random(77);
    // Digits appear twice in the alphabet, so random text is mostly digits mixed with blanks,
    // dashes and x.
    const QString alphabet = u"0123456789 -x9876543210"_qs;
    std::vector<RawDraw> rows;
    std::vector<std::array<QString, 11>> fields;
    for (int d = 0; d < 300; ++d) {
        RawDraw r;
        r.isoDate = QDate(2001, 1, 1).addDays(d).toString(Qt::ISODate);
        std::array<QString, 11> texts;
        for (int w = 0; w < kWheelCount; ++w) {
            QString f;
            if (random.next() < 0.4) {
                // The stored form with any two digits at each place, 00 and 91..99 included.
                for (int p = 0; p < kPositions; ++p)
                    f += (p ? u"-"_qs : QString()) + QString::number(random.oneTo(100) - 1).rightJustified(2, u'0');
            } else {
                // Free text of length 0 to 17, so fields that are empty, short or too long are all
                // produced.
                const int length = random.oneTo(18) - 1;
                for (int i = 0; i < length; ++i)
                    f += alphabet[random.oneTo(static_cast<int>(alphabet.size())) - 1];
            }
            texts[static_cast<std::size_t>(w)] = f;
            r.fields[static_cast<std::size_t>(w)] = f;
        }
        rows.push_back(r);
        fields.push_back(texts);
    }
    db::Database d = db::Database::open(fx.writeRawArchive(u"odd.db"_qs, rows));
    NullProgress none;
    const std::vector<DrawRecord> read = ReadDrawRows(d, none, 0);
    ASSERT_EQ(read.size(), rows.size());
    for (std::size_t i = 0; i < read.size(); ++i)
        for (int w = 0; w < kWheelCount; ++w) {
            const QString &f = fields[i][static_cast<std::size_t>(w)];
            std::array<int, 5> places{};
            for (int p = 0; p < kPositions; ++p) {
                // Places start at 0, 3, 6, 9 and 12, the offsets of the five numbers in
                // "NN-NN-NN-NN-NN".
                const int v = readTwo(f, 3 * p);
                places[static_cast<std::size_t>(p)] = v;
                // The loader turns a place value outside 1..90 into 0, so 95 or 00 loads as not
                // drawn.
                ASSERT_EQ(read[i].numbers[static_cast<std::size_t>(w)][static_cast<std::size_t>(p)],
                          v >= 1 && v <= 90 ? v : 0)
                    << '"' << f.toStdString() << "\" position " << p + 1;
            }
            // parseWheelField returns the raw place values, with 95 kept as 95; only the loader
            // applies the 1..90 rule.
            ASSERT_EQ(parseWheelField(QStringView(f)), places) << f.toStdString();
            const QByteArray bytes = f.toLatin1();
            // The byte overload must agree with the QStringView one; toLatin1 loses nothing here
            // because every character is ASCII.
            ASSERT_EQ(parseWheelField(QByteArrayView(bytes)), places) << f.toStdString();
        }
}

TEST(SyntheticDraws, RealisticCalendarAndFiveDifferentNumbersPerWheel)
{
    // With these arguments, 2000 draws end on 12/12/2026, fall only on Tuesday, Thursday or
    // Saturday, and have five different numbers on each wheel. The exception is wheel 10 before
    // 2005, which holds no numbers.
    const std::vector<DrawRecord> draws = syntheticDraws(2000, 90);
    ASSERT_EQ(draws.size(), 2000u);
    EXPECT_EQ(draws.back().date, u"12/12/2026"_qs);
    for (const DrawRecord &r : draws) {
        const QDate d = QDate::fromString(r.date, u"dd/MM/yyyy"_qs);
        ASSERT_TRUE(d.isValid());
        const int dow = d.dayOfWeek();
        EXPECT_TRUE(dow == Qt::Tuesday || dow == Qt::Thursday || dow == Qt::Saturday) << r.date.toStdString();
        for (int w = 0; w < kWheelCount; ++w) {
            NumberMask m;
            for (int p = 0; p < kPositions; ++p)
                m.set(r.numbers[w][p]);
            EXPECT_EQ(m.count(), w == 10 && d.year() < 2005 ? 0 : 5);
        }
    }
    // Two series with the same arguments give the same last draw, so the generator is
    // deterministic.
    EXPECT_EQ(syntheticDraws(50, 7).back().numbers, syntheticDraws(50, 7).back().numbers);
}

}  // namespace
