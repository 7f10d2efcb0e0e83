/*
 * Tests the program settings database through ProgramDatabase and the start-up functions that read
 * it. Each test builds a fresh ArchiveFixture data folder and sometimes alters its program
 * database file. It then constructs an AppState on that folder and calls OpenProgramDatabase
 * before any reader such as readUpdateAddress, ImpostaInizialix, readArchivePath or selectArchive.
 * The checks cover several behaviours: an unusable file raises db::DbError naming the path and the
 * fault, and leaves the state's connection closed; lookup by key ignores case while the
 * update-address scan does not; writers only update rows that already exist; archive paths are
 * resolved, stored and reopened. The free function leadingNumber is also exercised directly.
 */
#include "core/ProgramDatabase.h"
#include "core/AppState.h"
#include "core/StartUp.h"
#include "tests/support/ArchiveFixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace qv;
using qv::test::ArchiveFixture;

namespace {

// Opens a connection of its own that goes out of scope when this helper returns, so the statement
// is applied to the file before the code under test opens it.
void exec(const QString &dbPath, const QString &sql)
{
    db::Database d = db::Database::open(dbPath);
    d.exec(sql);
}

// The fixture's unaltered file must give these values. The update address and the export path both
// read as empty strings, the first through the exact-case lookup.
TEST(ProgramDatabase, ShippedScriptOpensWithItsParameters)
{
    ArchiveFixture fx;
    db::Database d = ProgramDatabase::open(fx.programDbPath());
    ProgramDatabase p(d);
    EXPECT_EQ(p.parameter(Param::ArchivePath), u"ArchivioDemo.db"_qs);
    EXPECT_EQ(p.parameter(Param::FirstModelDraw), u"1"_qs);
    EXPECT_EQ(p.parameterExactCase(Param::UpdateAddress), u""_qs);
    EXPECT_EQ(p.parameter(Param::ExportPath), u""_qs);
}

// Every case starts from a fresh fixture, breaks the program database in one way and expects
// OpenProgramDatabase to throw instead of returning.
TEST(ProgramDatabase, UnusableFileStopsWithItsNameAndTheFault)
{
    struct Case {
        const char *what;
        QString sql;        // run on the shipped file before opening; empty: none
        QString fileSetup;  // "missing", "garbage", "empty" or empty
        // Text the error message must contain besides the file path.
        QString mentions;
    };
    std::vector<Case> cases{
        {"missing file", {}, u"missing"_qs, u"non esiste"_qs},
        {"not a database", {}, u"garbage"_qs, u"non è un database"_qs},
        {"empty file", {}, u"empty"_qs, u"ParametriProgramma"_qs},
        {"value field missing", u"ALTER TABLE ParametriProgramma DROP COLUMN Valore1"_qs, {}, u"Valore1"_qs},
        {"damaged pages", {}, u"damaged"_qs, u"danneggiato"_qs},
    };
    // One further case per table listed in kTables: the table is dropped and its name must appear
    // in the message.
    for (const char *table : ProgramDatabase::kTables)
        cases.push_back({table, QStringLiteral("DROP TABLE %1").arg(QLatin1String(table)), {}, QLatin1String(table)});

    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ArchiveFixture fx;
        // The SQL step runs before the file step; no case in the list sets both.
        if (!c.sql.isEmpty())
            exec(fx.programDbPath(), c.sql);
        if (c.fileSetup == u"missing"_qs)
            QFile::remove(fx.programDbPath());
        if (c.fileSetup == u"garbage"_qs) {
            QFile::remove(fx.programDbPath());
            // The old file is removed first because QFile::rename does not replace an existing
            // file.
            QFile::rename(fx.writeGarbage(QStringLiteral("g.bin")), fx.programDbPath());
        }
        if (c.fileSetup == u"damaged"_qs) {
            // Scribble over the pages after the first two: the header and the schema still read.
            QFile f(fx.programDbPath());
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            // More than four pages guarantees at least two overwritten pages. A 20480-byte file
            // gets writes at offsets 8200, 12296 and 16392, with the first two pages left intact.
            ASSERT_GT(f.size(), 4 * 4096);
            for (qint64 at = 2 * 4096; at + 4096 <= f.size(); at += 4096) {
                f.seek(at + 8);
                f.write(QByteArray(64, '\xA5'));
            }
        }
        // Truncating leaves a zero-byte file; the expected message names ParametriProgramma rather
        // than a format fault.
        if (c.fileSetup == u"empty"_qs) {
            QFile f(fx.programDbPath());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        }
        AppState state(fx.dataFolder());
        try {
            OpenProgramDatabase(state);
            // Reached only if no exception was thrown.
            ADD_FAILURE() << "opened an unusable program database";
        } catch (const db::DbError &e) {
            EXPECT_TRUE(e.message().contains(fx.programDbPath())) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(c.mentions)) << e.message().toStdString();
        }
        // Checked after either outcome: a failed open must leave no connection in the state.
        EXPECT_FALSE(state.programDb.isOpen());
    }
}

// The same value is stored under three spellings of the key. The lookup, asked with a fourth
// spelling, finds all three, but readUpdateAddress fills updateAddress only for the exact spelling
// and otherwise leaves a null QString.
TEST(ProgramDatabase, SeekIgnoresCaseWhileTheAddressScanDoesNot)
{
    struct Case {
        const char *storedKey;
        bool seekFinds;
        QString address;  // what the start-up scan leaves in updateAddress
    };
    const Case cases[] = {{"IndirizzoInternet", true, u"http://x/"_qs},
                          {"indirizzointernet", true, QString()},
                          {"INDIRIZZOINTERNET", true, QString()}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.storedKey);
        ArchiveFixture fx;
        // Removes the shipped row so that the only matching row is the one written next.
        fx.setParameter(Param::UpdateAddress, std::nullopt);
        fx.setParameter(QLatin1String(c.storedKey), u"http://x/"_qs);
        AppState state(fx.dataFolder());
        OpenProgramDatabase(state);
        EXPECT_EQ(ProgramDatabase(state.programDb).parameter(u"Indirizzointernet"_qs).has_value(), c.seekFinds);
        readUpdateAddress(state);
        EXPECT_EQ(state.updateAddress, c.address);
    }
}

// ImpostaInizialix stores the leading number of the stored text. For example, "12abc" gives 12,
// "abc" gives 0, "99999999999" is held at 2147483647, and a missing row gives 0.
TEST(ProgramDatabase, FirstModelDrawReadsTheLeadingNumber)
{
    struct Case {
        std::optional<QString> stored;
        int expected;
    };
    const Case cases[] = {{u"1"_qs, 1},     {u"12abc"_qs, 12}, {u""_qs, 0},    {u"abc"_qs, 0},
                          {u"  7"_qs, 7},   {u"3 4"_qs, 3},    {u"-2"_qs, -2}, {u"99999999999"_qs, 2147483647},
                          {std::nullopt, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored.value_or(u"<no row>"_qs).toStdString());
        ArchiveFixture fx;
        fx.setParameter(Param::FirstModelDraw, c.stored);
        AppState state(fx.dataFolder());
        OpenProgramDatabase(state);
        ImpostaInizialix(state);
        EXPECT_EQ(state.firstModelDraw, c.expected);
    }
    // The key is found in any case.
    ArchiveFixture fx;
    fx.setParameter(Param::FirstModelDraw, std::nullopt);
    fx.setParameter(u"estrazioneiniziale"_qs, u"5"_qs);
    AppState state(fx.dataFolder());
    OpenProgramDatabase(state);
    ImpostaInizialix(state);
    EXPECT_EQ(state.firstModelDraw, 5);
}

// setParameter returns false and adds nothing when the row is absent. When a row exists under
// another spelling it returns true and updates that row.
TEST(ProgramDatabase, WritersNeverCreateRows)
{
    ArchiveFixture fx;
    fx.setParameter(Param::ArchivePath, std::nullopt);
    db::Database d = ProgramDatabase::open(fx.programDbPath());
    ProgramDatabase p(d);
    EXPECT_FALSE(p.setParameter(Param::ArchivePath, u"/x.db"_qs));
    EXPECT_FALSE(p.parameter(Param::ArchivePath).has_value());
    EXPECT_TRUE(p.setParameter(u"indirizzoINTERNET"_qs, u"http://y/"_qs));
    EXPECT_EQ(fx.parameter(Param::UpdateAddress), u"http://y/"_qs) << "the stored key keeps its spelling";
}

// A relative stored path is joined to the absolute data folder. With the folder at /tmp/f,
// "sub/a.db" becomes "/tmp/f/sub/a.db". An absolute path stays as stored, and both an empty value
// and a missing row give an empty path.
TEST(ProgramDatabase, ArchivePathIsTakenFromTheDataFolderWhenRelative)
{
    struct Case {
        std::optional<QString> stored;
        QString expected;  // "@" stands for the data folder
    };
    const Case cases[] = {{u"ArchivioDemo.db"_qs, u"@/ArchivioDemo.db"_qs},
                          {u"sub/a.db"_qs, u"@/sub/a.db"_qs},
                          {u"/abs/path/a.db"_qs, u"/abs/path/a.db"_qs},
                          {u""_qs, u""_qs},
                          {std::nullopt, u""_qs}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored.value_or(u"<no row>"_qs).toStdString());
        ArchiveFixture fx;
        fx.setParameter(Param::ArchivePath, c.stored);
        AppState state(fx.dataFolder());
        OpenProgramDatabase(state);
        readArchivePath(state);
        QString expected = c.expected;
        // The "@" placeholder is replaced by the absolute folder path, because that is what
        // readArchivePath produces.
        expected.replace(u"@"_qs, QDir(fx.dataFolder()).absolutePath());
        EXPECT_EQ(state.archivePath, expected);
    }
}

TEST(ProgramDatabase, ArchiveChoiceIsStoredAndReopensTheConnection)
{
    ArchiveFixture fx;
    const QString first = fx.writeArchive(u"first.db"_qs, 3);
    const QString chosen = fx.writeArchive(u"chosen.db"_qs, 4);
    AppState state(fx.dataFolder());
    OpenProgramDatabase(state);
    // The path is set by hand and opened so that selectArchive has an existing connection to
    // replace.
    state.archivePath = first;
    ASSERT_TRUE(OpenArchiveDatabase(state));

    // An empty problem list means every step succeeded. The path then reaches the state, the
    // connection, the parameter row and PercorsoDatabase.txt.
    EXPECT_TRUE(selectArchive(state, chosen).isEmpty());
    EXPECT_EQ(state.archivePath, chosen);
    EXPECT_EQ(state.archiveDb.path(), chosen);
    EXPECT_EQ(fx.parameter(Param::ArchivePath), chosen);
    QFile txt(fx.path(u"PercorsoDatabase.txt"_qs));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    // The text file holds the path in double quotes followed by CR LF, e.g. "/d/chosen.db" and
    // then \r\n.
    EXPECT_EQ(txt.readAll(), QByteArray("\"") + chosen.toUtf8() + QByteArray("\"\r\n"));

    // A choice that cannot be opened leaves no connection to the earlier file behind.
    selectArchive(state, fx.path(u"none.db"_qs));
    // After a failed choice, archiveDb is closed rather than still pointing at chosen.db.
    EXPECT_FALSE(state.archiveDb.isOpen());
}

// A failure to write the path file is reported as one problem. The choice still takes effect in
// the state and the connection for this run.
TEST(ProgramDatabase, ArchiveChoiceHoldsForTheRunWhenAStepFails)
{
    ArchiveFixture fx;
    const QString chosen = fx.writeArchive(u"chosen.db"_qs, 4);
    // A folder in the way makes the path file impossible to write.
    ASSERT_TRUE(QDir(fx.dataFolder()).mkdir(u"PercorsoDatabase.txt"_qs));
    fx.setParameter(Param::ArchivePath, std::nullopt);
    AppState state(fx.dataFolder());
    OpenProgramDatabase(state);

    const QStringList problems = selectArchive(state, chosen);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems.front().startsWith(u"Impossibile scrivere il file "_qs)) << problems.front().toStdString();
    EXPECT_TRUE(problems.front().endsWith(u"PercorsoDatabase.txt: è una cartella"_qs))
        << problems.front().toStdString();
    EXPECT_EQ(state.archivePath, chosen);
    EXPECT_TRUE(state.archiveDb.isOpen());
    // The row was deleted above; selectArchive must only update existing rows, so it stays absent.
    EXPECT_FALSE(fx.parameter(Param::ArchivePath).has_value()) << "the missing row must not be created";
}

TEST(ProgramDatabase, OpeningTheArchiveFailsOnEveryUnusablePath)
{
    ArchiveFixture fx;
    // A null path, an absent file, a file of garbage bytes and a directory: OpenArchiveDatabase
    // must return false for each and leave archiveDb closed.
    const QString paths[] = {QString(), fx.path(u"missing.db"_qs), fx.writeGarbage(u"junk.db"_qs), fx.dataFolder()};
    for (const QString &p : paths) {
        SCOPED_TRACE(p.toStdString());
        AppState state(fx.dataFolder());
        state.archivePath = p;
        EXPECT_FALSE(OpenArchiveDatabase(state));
        EXPECT_FALSE(state.archiveDb.isOpen());
    }
}

}  // namespace

// The whole number a stored setting starts with, read on its own.
TEST(ProgramDatabase, LeadingNumberOfAStoredText)
{
    // Leading spaces are skipped but a tab is not, and a sign counts only directly before a digit.
    // For example, "  42" gives 42, "\t42" gives 0 and "- 7" gives 0. Overflow is held at
    // 2147483647, so "2147483648" gives 2147483647.
    const struct {
        const char *text;
        int value;
    } cases[] = {{"", 0},
                 {"abc", 0},
                 {"42", 42},
                 {"  42", 42},
                 {"\t42", 0},
                 {"+7x", 7},
                 {"-7", -7},
                 {"- 7", 0},
                 {"007", 7},
                 {"12.5", 12},
                 {"1 2", 1},
                 {"2147483647", 2147483647},
                 {"2147483648", 2147483647},
                 {"+", 0},
                 {"-", 0}};
    for (const auto &c : cases)
        EXPECT_EQ(leadingNumber(QString::fromLatin1(c.text)), c.value) << '"' << c.text << '"';
}
