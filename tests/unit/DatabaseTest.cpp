#include "core/AppState.h"
#include "core/DrawLoader.h"
#include "core/StartUp.h"
#include "platform/db/Database.h"
#include "tests/support/ArchiveFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FullDatabase.h"
#include "tests/support/syscalls/FailingSystemCalls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>

using namespace qv;
using qv::test::ArchiveFixture;

namespace {

// SQLite's own words for the faults below: none may reach the user.
bool speaksSqliteEnglish(const QString &message)
{
    for (const char *english : {"malformed", "not a database", "disk I/O", "unable to open", "is locked", "readonly",
                                "attempt to write", "database or disk is full", "*** in database"})
        if (message.contains(QLatin1String(english), Qt::CaseInsensitive))
            return true;
    return false;
}

// Runs the action and returns the text of the database failure it meets.
QString failureOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const db::DbError &e) {
        return e.message();
    }
    return QStringLiteral("<nessun errore>");
}

void fillRows(db::Database &d)
{
    d.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS riempi (x BLOB)"));
    for (int i = 0; i < 200; ++i)
        d.exec(QStringLiteral("INSERT INTO riempi VALUES (randomblob(8000))"));
}

// Keeps the pages named by the file's header but cuts the file after the first two.
void truncateToTwoPages(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_GT(f.size(), 4 * 4096);
    ASSERT_TRUE(f.resize(2 * 4096));
}

// Scribbles over the pages after the first two: the header and the schema still read.
void scribbleOverPages(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_GT(f.size(), 4 * 4096);
    for (qint64 at = 2 * 4096; at + 4096 <= f.size(); at += 4096) {
        f.seek(at + 8);
        f.write(QByteArray(64, '\xA5'));
    }
}

}  // namespace

TEST(DatabaseFailures, EveryFaultAFileCanHaveIsToldInItalianNamingTheFile)
{
    struct Case {
        const char *what;
        // Makes the fault in the fixture's folder, returns the failure text; `file` is
        // the file the text must name.
        std::function<QString(ArchiveFixture &, QString &file)> fault;
        QString says;
    };
    const Case cases[] = {
        {"program database cut short",
         [](ArchiveFixture &fx, QString &file) {
             file = fx.programDbPath();
             truncateToTwoPages(file);
             AppState state(fx.dataFolder());
             return failureOf([&] { OpenProgramDatabase(state); });
         },
         u"danneggiat"_qs},
        {"program database of garbage",
         [](ArchiveFixture &fx, QString &file) {
             file = fx.programDbPath();
             QFile::remove(file);
             QFile::rename(fx.writeGarbage(u"g.bin"_qs), file);
             AppState state(fx.dataFolder());
             return failureOf([&] { OpenProgramDatabase(state); });
         },
         u"il file non è un database"_qs},
        {"archive cut short",
         [](ArchiveFixture &fx, QString &file) {
             AppState state(fx.dataFolder());
             state.archivePath = file = fx.writeArchive(u"corto.db"_qs, 3000);
             truncateToTwoPages(file);
             NullProgress none;
             return failureOf([&] { LoadDrawTableAtStart(state, none); });
         },
         u"è danneggiato"_qs},
        {"archive with damaged pages",
         [](ArchiveFixture &fx, QString &file) {
             AppState state(fx.dataFolder());
             state.archivePath = file = fx.writeArchive(u"rovinato.db"_qs, 3000);
             scribbleOverPages(file);
             NullProgress none;
             return failureOf([&] { LoadDrawTableAtStart(state, none); });
         },
         u"Lettura dell'archivio"_qs},
        {"damaged pages met by a query",
         [](ArchiveFixture &fx, QString &file) {
             file = fx.writeArchive(u"pagine.db"_qs, 3000);
             scribbleOverPages(file);
             const db::Database d = db::Database::open(file);
             return failureOf([&] {
                 db::Statement rows = d.prepare(u"SELECT * FROM EstrazioniLotto"_qs);
                 while (rows.step()) {
                 }
             });
         },
         u"il database "_qs},
        {"archive that is no database",
         [](ArchiveFixture &fx, QString &file) {
             AppState state(fx.dataFolder());
             state.archivePath = file = fx.writeGarbage(u"finto.db"_qs);
             NullProgress none;
             return failureOf([&] { LoadDrawTableAtStart(state, none); });
         },
         u"il file non è un database"_qs},
        {"folder that does not exist",
         [](ArchiveFixture &fx, QString &file) {
             file = fx.path(u"manca/nuovo.db"_qs);
             return failureOf([&] { db::Database::open(file, db::Database::Mode::Create); });
         },
         u"la cartella del file non esiste"_qs},
        {"file moved away while open: it can only be read",
         [](ArchiveFixture &fx, QString &file) {
             file = fx.writeArchive(u"spostato.db"_qs, 10);
             db::Database d = db::Database::open(file);
             QFile::rename(file, fx.path(u"altrove.db"_qs));
             return failureOf([&] { d.exec(u"CREATE TABLE nuova (x)"_qs); });
         },
         u"si può solo leggere"_qs},
        {"file system full",
         [](ArchiveFixture &fx, QString &file) {
             db::Database d = db::Database::open(file = fx.writeArchive(u"pieno.db"_qs, 10));
             test::stopDatabaseGrowth(d);
             return failureOf([&] { fillRows(d); });
         },
         u"disco pieno: non c'è spazio per scrivere nel database"_qs},
        {"write stopped by the file size limit",
         [](ArchiveFixture &fx, QString &file) {
             db::Database d = db::Database::open(file = fx.writeArchive(u"limite.db"_qs, 10));
             const test::FileSizeLimit limit(QFile(file).size() + 4096);
             return failureOf([&] { fillRows(d); });
         },
         u"errore di scrittura"_qs},
        {"file locked by another program",
         [](ArchiveFixture &fx, QString &file) {
             db::Database other = db::Database::open(file = fx.writeArchive(u"bloccato.db"_qs, 10));
             other.exec(u"BEGIN EXCLUSIVE"_qs);
             other.exec(u"CREATE TABLE sua (x)"_qs);
             return failureOf([&] { db::Database::open(file); });
         },
         u"è bloccato da un altro programma"_qs},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ArchiveFixture fx;
        QString file;
        const QString message = c.fault(fx, file);
        EXPECT_TRUE(message.contains(c.says)) << message.toStdString();
        EXPECT_TRUE(message.contains(QFileInfo(file).absoluteFilePath())) << message.toStdString();
        EXPECT_FALSE(speaksSqliteEnglish(message)) << message.toStdString();
    }
}

// A transaction the system stops part way (a page write cut short, the journal's flush
// when the page cache spills): the reason is the one the system gave, and the file,
// opened afresh, holds what it held before, whole.
TEST(DatabaseFailures, ATransactionTheSystemStopsIsToldByItsReasonAndLeavesNothing)
{
    using Call = test::FailingSystemCalls::Call;
    const QString full = QStringLiteral("disco pieno: non c'è spazio per scrivere nel database %1");
    const struct {
        const char *what;
        Call call;
        int error;
        std::size_t passed;
        QString reason;
    } cases[] = {
        {"disk full part way through a page", Call::Write, ENOSPC, 1000, full},
        {"quota used up part way through a page", Call::Write, EDQUOT, 1000, full},
        {"disk full met by a flush", Call::Flush, ENOSPC, 0, full},
        {"device error met by a flush", Call::Flush, EIO, 0,
         QStringLiteral("errore di scrittura del database %1: le modifiche non sono state salvate")},
    };
    const auto contents = [](const db::Database &d) {
        std::vector<QByteArray> rows;
        db::Statement st = d.prepare(QStringLiteral("SELECT x FROM riempi ORDER BY rowid"));
        while (st.step())
            rows.push_back(st.utf8(0).toByteArray());
        return rows;
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prova.db"));
        db::Database d = db::Database::open(path, db::Database::Mode::Create);
        d.exec(QStringLiteral("CREATE TABLE riempi (x BLOB); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                              "FROM n WHERE i < 40) INSERT INTO riempi SELECT randomblob(8000) FROM n"));
        const std::vector<QByteArray> before = contents(d);
        // A small page cache writes pages before the commit, as a large change does.
        d.exec(QStringLiteral("PRAGMA cache_size = 10"));
        std::optional<test::FailingSystemCalls> failing;
        failing.emplace(c.call, c.error, dir.path(), c.passed);
        const QString failure = failureOf([&] {
            db::Transaction tx(d);
            d.exec(QStringLiteral("UPDATE riempi SET x = randomblob(8000)"));
            tx.commit();
        });
        EXPECT_GT(failing->refused(), 0);
        failing.reset();
        EXPECT_EQ(failure.toStdString(), c.reason.arg(path).toStdString());
        d.close();

        const db::Database again = db::Database::open(path);
        EXPECT_EQ(contents(again), before);
        db::Statement check = again.prepare(QStringLiteral("PRAGMA integrity_check"));
        ASSERT_TRUE(check.step());
        EXPECT_EQ(check.text(0), QStringLiteral("ok"));
    }
}

// A file the start cannot reach is told for what it is: a loop of links is no missing
// file. Both the program database and the archive are opened this way.
TEST(DatabaseFailures, AFileThatCannotBeReachedIsToldForWhatItIs)
{
    const QString loop =
        u"Impossibile aprire %1: il collegamento rimanda a sé stesso, o a troppi altri collegamenti di "
        u"seguito"_qs;
    const QString missing = u"Il file %1 non esiste"_qs;
    enum Link { Loop, Dangling };
    const struct {
        const char *what;
        bool programDatabase;
        Link link;
        QString message;  // %1: the path given
    } cases[] = {
        {"program database, loop of links", true, Loop, u"Database del programma non utilizzabile. "_qs + loop},
        {"archive, loop of links", false, Loop, loop},
        {"program database, link to nothing", true, Dangling,
         u"Database del programma non utilizzabile. "_qs + missing},
        {"archive, link to nothing", false, Dangling, missing},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ArchiveFixture fx;
        AppState state(fx.dataFolder());
        const QString path = c.programDatabase ? state.programDbPath() : fx.path(u"archivio.db"_qs);
        QFile::remove(path);
        // The loop runs through a second link: a link to itself would be the same case.
        const QString other = fx.path(u"altro.db"_qs);
        ASSERT_TRUE(QFile::link(c.link == Loop ? other : fx.path(u"manca.db"_qs), path));
        if (c.link == Loop) {
            ASSERT_TRUE(QFile::link(path, other));
        }
        NullProgress none;
        state.archivePath = path;
        const QString message = failureOf([&] {
            if (c.programDatabase) {
                OpenProgramDatabase(state);
            } else {
                LoadDrawTableAtStart(state, none);
            }
        });
        EXPECT_EQ(message.toStdString(), c.message.arg(path).toStdString());
    }
}

// A statement the file cannot run or a change it refuses: an older or foreign file, or a
// clash of keys. Only a trigger's text, the program's own, passes through.
TEST(DatabaseFailures, RefusedStatementsAreToldInItalian)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prova.db"));
    db::Database d = db::Database::open(path, db::Database::Mode::Create);
    d.exec(
        QStringLiteral("CREATE TABLE T (k TEXT PRIMARY KEY, v TEXT NOT NULL, u TEXT UNIQUE, n INTEGER CHECK (n > 0));"
                       "CREATE TRIGGER ferma BEFORE DELETE ON T BEGIN SELECT RAISE(ABORT, 'riga protetta'); END;"
                       "INSERT INTO T VALUES ('a', 'x', 'u', 1)"));
    const struct {
        const char *sql;
        QString text;
    } cases[] = {
        {"SELECT Mensile FROM T", QStringLiteral("nel database %1 manca il campo Mensile")},
        {"SELECT * FROM Parametri", QStringLiteral("nel database %1 manca la tabella Parametri")},
        {"SELEKT 1", QStringLiteral("il database %1 non ha la forma che il programma si aspetta")},
        {"INSERT INTO T VALUES ('a', 'y', 'w', 1)",
         QStringLiteral("nel database %1 c'è già un dato con la stessa chiave")},
        {"INSERT INTO T VALUES ('b', 'y', 'u', 1)",
         QStringLiteral("nel database %1 c'è già un dato con la stessa chiave")},
        {"INSERT INTO T VALUES ('c', NULL, 'w', 1)", QStringLiteral("nel database %1 manca un dato obbligatorio")},
        {"INSERT INTO T VALUES ('d', 'y', 'z', 0)", QStringLiteral("un dato non rispetta le regole del database %1")},
        {"DELETE FROM T", QStringLiteral("errore nel database %1: riga protetta")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sql);
        const QString message = failureOf([&] { d.exec(QString::fromUtf8(c.sql)); });
        EXPECT_EQ(message.toStdString(), c.text.arg(path).toStdString());
    }
}

// A path that names no database file is refused before SQLite sees it, and a connection
// that is closed refuses every statement.
TEST(DatabaseFailures, PathsThatNameNoDatabaseAndAClosedConnection)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("manca.db"));
    const struct {
        QString path;
        db::Database::Mode mode;
        QString text;
    } cases[] = {
        {QString(), db::Database::Mode::Create, QStringLiteral("Nessun file di database indicato")},
        {missing, db::Database::Mode::MustExist, QStringLiteral("Il file %1 non esiste").arg(missing)},
        {dir.path(), db::Database::Mode::Create, QStringLiteral("%1 è una cartella, non un database").arg(dir.path())},
        {dir.path(), db::Database::Mode::MustExist,
         QStringLiteral("%1 è una cartella, non un database").arg(dir.path())},
    };
    for (const auto &c : cases)
        EXPECT_EQ(failureOf([&] { db::Database::open(c.path, c.mode); }).toStdString(), c.text.toStdString());
    EXPECT_FALSE(QFile::exists(missing));

    db::Database d = db::Database::open(missing, db::Database::Mode::Create);
    d.close();
    EXPECT_EQ(failureOf([&] { d.exec(QStringLiteral("SELECT 1")); }), QStringLiteral("Database non aperto"));
    EXPECT_EQ(failureOf([&] { d.prepare(QStringLiteral("SELECT 1")); }), QStringLiteral("Database non aperto"));
}

// A connection given another file lets the first one go: a write it had begun is
// dropped and no longer locks that file.
TEST(DatabaseFailures, AReassignedConnectionReleasesItsFormerFile)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("primo.db"));
    db::Database d = db::Database::open(first, db::Database::Mode::Create);
    d.exec(QStringLiteral("CREATE TABLE t (x INTEGER)"));
    d.exec(QStringLiteral("BEGIN IMMEDIATE; INSERT INTO t VALUES (1)"));
    d = db::Database::open(dir.filePath(QStringLiteral("secondo.db")), db::Database::Mode::Create);
    EXPECT_EQ(d.path(), dir.filePath(QStringLiteral("secondo.db")));

    db::Database other = db::Database::open(first);
    EXPECT_EQ(failureOf([&] { other.exec(QStringLiteral("INSERT INTO t VALUES (2)")); }),
              QStringLiteral("<nessun errore>"));
    db::Statement rows = other.prepare(QStringLiteral("SELECT group_concat(x) FROM t"));
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.text(0), QStringLiteral("2"));
}

// A name quoted for SQL stands for itself, the keyword "To" and a quote inside it too.
TEST(DatabaseFailures, QuotedNamesReachTheirOwnTables)
{
    EXPECT_EQ(db::quoteIdentifier(QStringLiteral("To")), QStringLiteral("\"To\""));
    EXPECT_EQ(db::quoteIdentifier(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
    QTemporaryDir dir;
    db::Database d = db::Database::open(dir.filePath(QStringLiteral("nomi.db")), db::Database::Mode::Create);
    for (const QString &name : {QStringLiteral("To"), QStringLiteral("a\"b"), QStringLiteral("Data Estraz")}) {
        d.exec(QStringLiteral("CREATE TABLE ") + db::quoteIdentifier(name) + QStringLiteral(" (") +
               db::quoteIdentifier(name) + QStringLiteral(" TEXT)"));
        EXPECT_TRUE(d.hasTable(name)) << name.toStdString();
        EXPECT_EQ(d.columns(name), std::vector<QString>{name}) << name.toStdString();
    }
}

// A COMMIT that itself fails throws, and the transaction is then rolled back: nothing of
// it stays, on this connection or in the file, and the connection takes the next one.
TEST(DatabaseFailures, ACommitThatFailsLeavesNothingWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rinvio.db"));
    db::Database d = db::Database::open(path, db::Database::Mode::Create);
    // A reference checked only at COMMIT: a row whose parent is missing passes its INSERT.
    d.exec(QStringLiteral("CREATE TABLE padre (id INTEGER PRIMARY KEY); "
                          "CREATE TABLE figlio (id INTEGER PRIMARY KEY, padre INTEGER "
                          "REFERENCES padre(id) DEFERRABLE INITIALLY DEFERRED)"));
    const auto rows = [](const db::Database &on) {
        db::Statement st = on.prepare(QStringLiteral("SELECT count(*) FROM figlio"));
        st.step();
        return st.integer(0);
    };
    const QString failure = failureOf([&] {
        db::Transaction tx(d);
        d.exec(QStringLiteral("INSERT INTO figlio VALUES (1, 7)"));
        tx.commit();
    });
    EXPECT_EQ(failure.toStdString(),
              QStringLiteral("un dato non rispetta le regole del database %1").arg(path).toStdString());
    EXPECT_EQ(rows(d), 0);
    EXPECT_EQ(rows(db::Database::open(path)), 0);
    {
        db::Transaction tx(d);
        d.exec(QStringLiteral("INSERT INTO padre VALUES (7); INSERT INTO figlio VALUES (1, 7)"));
        tx.commit();
    }
    EXPECT_EQ(rows(db::Database::open(path)), 1);
}

// A value handed over as a QVariant is stored as what it holds: a variant holding nothing
// or a null value (a null string included) as NULL, numbers as numbers, the rest as text.
TEST(DatabaseValues, AVariantIsStoredAsWhatItHolds)
{
    QTemporaryDir dir;
    db::Database d = db::Database::open(dir.filePath(QStringLiteral("valori.db")), db::Database::Mode::Create);
    d.exec(QStringLiteral("CREATE TABLE v (k INTEGER, x)"));
    const std::pair<QVariant, const char *> cases[] = {
        {QVariant(), "null"},
        {QVariant::fromValue(nullptr), "null"},
        {QVariant(QMetaType::fromType<int>()), "null"},
        {QVariant(7), "integer"},
        {QVariant(true), "integer"},
        {QVariant(2.5), "real"},
        {QVariant(QStringLiteral("07")), "text"},
        {QVariant(QString()), "null"},
    };
    int k = 0;
    for (const auto &[value, type] : cases)
        d.prepare(QStringLiteral("INSERT INTO v VALUES (?, ?)")).bind(1, QVariant(++k)).bind(2, value).run();
    db::Statement st = d.prepare(QStringLiteral("SELECT typeof(x) FROM v ORDER BY k"));
    for (const auto &[value, type] : cases) {
        ASSERT_TRUE(st.step());
        EXPECT_EQ(st.text(0), QLatin1String(type)) << value.typeName();
    }
}
