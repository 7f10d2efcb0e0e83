/*
 * Checks ArchiveStore's save, modify and delete of draws on a temporary archive seeded with three
 * draws. Each ArchiveWriteResult is checked for its status, message, title and box, and the stored
 * rows are read back. Refusals (a duplicate or missing date, invalid numbers or dates, the size
 * limits) and failures (a throwing write hook, a lock held by a second connection, a file that
 * cannot grow, system calls refused with an errno, a trigger) must all leave the rows exactly as
 * they were. After a failure, the same store must still be able to write.
 */
#include "archive/ArchiveStore.h"
#include "archive/ArchiveTexts.h"
#include "tests/support/ArchiveStoreFixtures.h"
#include "tests/support/FullDatabase.h"
#include "tests/support/syscalls/FailingSystemCalls.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>

using namespace qv;
using namespace qv::test;

namespace {

// The fixed write time; rows the store writes get datareg 2024-03-05 and orareg 21:07:09 from it.
const QDateTime kStamp(QDate(2024, 3, 5), QTime(21, 7, 9));

// An archive of three stored draws and a store whose clock is fixed.
struct StoreFixture : testing::Test {
    TempArchive archive;
    ArchiveStore store{archive.db()};
    Random random;
    Numbers first = randomNumbers(random);
    Numbers second = randomNumbers(random);
    Numbers third = randomNumbers(random);

    void SetUp() override
    {
        // The seed goes in by direct insertion on 2, 4 and 5 January, leaving 3 January free for
        // the not-found cases and 9 January for new saves.
        insertStoredDraw(archive.db(), QStringLiteral("2024-01-02"), fieldsOf(first));
        insertStoredDraw(archive.db(), QStringLiteral("2024-01-04"), fieldsOf(second));
        insertStoredDraw(archive.db(), QStringLiteral("2024-01-05"), fieldsOf(third));
        // Every write of the store takes its time from this function instead of the real clock.
        store.setClock([] { return kStamp; });
    }
};

}  // namespace

TEST_F(StoreFixture, SaveAddsOneRecordStampedWithTheWriteTime)
{
    Numbers n = randomNumbers(random);
    n[10] = {};  // Nazionale not drawn
    const ArchiveWriteResult r = store.saveDraw(QDate(2024, 1, 9), n);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(r.message, archivetext::saved());
    EXPECT_EQ(r.title, archivetext::saveTitle());
    const auto row = readStoredDraw(archive.db(), QStringLiteral("2024-01-09"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->fields[0], fieldOf(n[0]));
    EXPECT_EQ(row->fields[0].size(), 14);
    // An undrawn Nazionale is stored as NULL, not as a field of zeros.
    EXPECT_TRUE(row->fieldNull[10]);
    EXPECT_EQ(row->datareg, QStringLiteral("2024-03-05"));
    EXPECT_EQ(row->orareg, QStringLiteral("21:07:09"));
    EXPECT_EQ(storedCount(archive.db()), 4);
}

TEST_F(StoreFixture, ModifyRewritesTheWheelsOfThatDateOnly)
{
    const auto before = readAllStoredDraws(archive.db());
    const Numbers n = randomNumbers(random);
    const ArchiveWriteResult r = store.modifyDraw(QDate(2024, 1, 4), n);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(r.message, archivetext::modified());
    const auto after = readAllStoredDraws(archive.db());
    ASSERT_EQ(after.size(), 3u);
    // Index 1 is the 4 January row; the other two rows are compared whole to show they were not
    // touched.
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[2], before[2]);
    EXPECT_EQ(after[1].iso, QStringLiteral("2024-01-04"));
    EXPECT_EQ(after[1].fields, fieldsOf(n));
    // A modify restamps the row with the write time.
    EXPECT_EQ(after[1].datareg, QStringLiteral("2024-03-05"));
}

TEST_F(StoreFixture, DeleteRemovesExactlyThatRecord)
{
    const auto before = readAllStoredDraws(archive.db());
    const ArchiveWriteResult r = store.deleteDraw(QDate(2024, 1, 4));
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(r.message, archivetext::deleted());
    EXPECT_EQ(r.title, archivetext::deleteTitle());
    const auto after = readAllStoredDraws(archive.db());
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[2]);

    // A draw stored by another program under a date no draw could have now (before the
    // first draw year, or past a year from today) is deleted all the same.
    for (const char *iso : {"1850-03-02", "2099-01-05"}) {
        insertStoredDraw(archive.db(), QString::fromLatin1(iso), fieldsOf(randomNumbers(random)));
        // Save refuses such dates, as the refusal cases show, but delete takes them.
        const ArchiveWriteResult odd = store.deleteDraw(QDate::fromString(QString::fromLatin1(iso), Qt::ISODate));
        EXPECT_TRUE(odd.ok()) << iso << ' ' << odd.message.toStdString();
        EXPECT_FALSE(readStoredDraw(archive.db(), QString::fromLatin1(iso))) << iso;
    }
    EXPECT_EQ(readAllStoredDraws(archive.db()).size(), 2u);
}

TEST_F(StoreFixture, RefusalsWriteNothingAndSayWhy)
{
    const auto before = readAllStoredDraws(archive.db());
    // Genova is wheel 3, so position 2 is box 3*5+2 = 17; likewise Napoli positions 5 and 3 are
    // boxes 30 and 28, and Venezia position 4 is box 49.
    Numbers ninetyFive = randomNumbers(random);
    ninetyFive[3][1] = 95;
    Numbers repeated = randomNumbers(random);
    repeated[5][4] = repeated[5][2];
    Numbers partial = randomNumbers(random);
    partial[9][3] = 0;
    struct Case {
        const char *name;
        ArchiveWriteResult result;
        ArchiveWriteResult::Status status;
        int box;
    };
    // The writes run in order as the array is built; each is refused, so none changes what the
    // later ones see, and the archive is compared whole at the end.
    const Case cases[] = {
        {"duplicate", store.saveDraw(QDate(2024, 1, 4), randomNumbers(random)),
         ArchiveWriteResult::Status::DuplicateDate, 0},
        {"95", store.saveDraw(QDate(2024, 1, 9), ninetyFive), ArchiveWriteResult::Status::InvalidDraw, 17},
        {"repeated", store.saveDraw(QDate(2024, 1, 9), repeated), ArchiveWriteResult::Status::InvalidDraw, 30},
        {"partial", store.modifyDraw(QDate(2024, 1, 4), partial), ArchiveWriteResult::Status::InvalidDraw, 49},
        {"modify missing", store.modifyDraw(QDate(2024, 1, 3), randomNumbers(random)),
         ArchiveWriteResult::Status::NotFound, 0},
        {"delete missing", store.deleteDraw(QDate(2024, 1, 3)), ArchiveWriteResult::Status::NotFound, 0},
        {"bad date", store.saveDraw(QDate(), randomNumbers(random)), ArchiveWriteResult::Status::InvalidDraw, 0},
        // The same date rule as the update: from 1871 to a year after the write.
        {"year 1500", store.saveDraw(QDate(1500, 1, 9), randomNumbers(random)), ArchiveWriteResult::Status::InvalidDraw,
         0},
        {"far future", store.saveDraw(kStamp.date().addYears(2), randomNumbers(random)),
         ArchiveWriteResult::Status::InvalidDraw, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.result.ok());
        EXPECT_EQ(c.result.status, c.status);
        EXPECT_EQ(c.result.box, c.box);
        EXPECT_FALSE(c.result.message.isEmpty());
        // The duplicate-date message is given for the DuplicateDate status and for no other.
        EXPECT_EQ(c.result.message == archivetext::duplicateDate(),
                  c.status == ArchiveWriteResult::Status::DuplicateDate);
    }
    // cases[4] is the modify of 3 January, a date with no row.
    EXPECT_EQ(cases[4].result.message, archivetext::notFound());
    EXPECT_EQ(cases[4].result.title, QString());  // the application's own title
    EXPECT_EQ(cases[0].result.title, archivetext::anomalyTitle());
    EXPECT_EQ(cases[1].result.message,
              QStringLiteral("Ruota di Genova, casella 17 (posizione 2): il numero 95 non è compreso tra 1 e 90."));
    EXPECT_EQ(cases[1].result.title, archivetext::saveTitle());
    EXPECT_EQ(cases[2].result.message, QStringLiteral("Ruota di Napoli, casella 30 (posizione 5): il numero %1 è già "
                                                      "nella casella 28.")
                                           .arg(repeated[5][2]));
    EXPECT_EQ(cases[3].result.message, QStringLiteral("Ruota di Venezia, casella 49 (posizione 4): la ruota è "
                                                      "incompleta, servono 5 numeri oppure nessuno."));
    // Cases 6 to 8, an invalid date, year 1500 and two years after kStamp, share one message and
    // box 0.
    for (int bad : {6, 7, 8})
        EXPECT_EQ(cases[bad].result.message, QStringLiteral("Data dell'estrazione non valida.")) << bad;
    EXPECT_EQ(readAllStoredDraws(archive.db()), before);
}

TEST_F(StoreFixture, FailureInsideTheTransactionLeavesTheArchiveAsItWas)
{
    const auto before = readAllStoredDraws(archive.db());
    // The hook throws inside each write, so every write is rolled back; the message takes the
    // exception text, with a different lead for a delete.
    store.setWriteHook([](int) { throw std::runtime_error("disco pieno"); });
    const ArchiveWriteResult results[] = {
        store.saveDraw(QDate(2024, 1, 9), randomNumbers(random)),
        store.modifyDraw(QDate(2024, 1, 4), randomNumbers(random)),
        store.deleteDraw(QDate(2024, 1, 5)),
    };
    const QString written = QStringLiteral("Scrittura nell'archivio non riuscita: disco pieno. L'archivio non è stato "
                                           "modificato.");
    const QString messages[] = {
        written, written, QStringLiteral("Eliminazione non riuscita: disco pieno. L'archivio non è stato modificato.")};
    for (std::size_t i = 0; i < std::size(results); ++i) {
        EXPECT_EQ(results[i].status, ArchiveWriteResult::Status::Failed);
        EXPECT_EQ(results[i].message, messages[i]);
        EXPECT_EQ(results[i].title, archivetext::anomalyTitle());
    }
    EXPECT_EQ(readAllStoredDraws(archive.db()), before);
    // The connection is usable again afterwards.
    store.setWriteHook({});
    EXPECT_TRUE(store.saveDraw(QDate(2024, 1, 9), randomNumbers(random)).ok());
}

// Draws stored by another program under the first and the last day a key of four year
// digits holds are deleted like any other; a date past those ends names no stored draw.
TEST_F(StoreFixture, DeletesAStoredDrawOfAnyYearItsKeyHolds)
{
    for (const char *iso : {"0001-01-01", "0999-12-31", "9999-12-31"})
        insertStoredDraw(archive.db(), QString::fromLatin1(iso), fieldsOf(randomNumbers(random)));
    // Four-digit years from 1 to 9999 are found and deleted; year 10000, a negative year and an
    // invalid date are refused as invalid dates.
    for (const QDate &date : {QDate(1, 1, 1), QDate(999, 12, 31), QDate(9999, 12, 31)}) {
        const ArchiveWriteResult r = store.deleteDraw(date);
        EXPECT_TRUE(r.ok()) << date.toString(Qt::ISODate).toStdString() << ' ' << r.message.toStdString();
        EXPECT_FALSE(readStoredDraw(archive.db(), date.toString(Qt::ISODate)));
    }
    for (const QDate &date : {QDate(10000, 1, 1), QDate(-1, 12, 31), QDate()}) {
        const ArchiveWriteResult r = store.deleteDraw(date);
        EXPECT_EQ(r.status, ArchiveWriteResult::Status::InvalidDraw) << date.year();
        EXPECT_EQ(r.message, QStringLiteral("Data dell'estrazione non valida.")) << date.year();
    }
    EXPECT_EQ(storedCount(archive.db()), 3);
}

// Another program reading the archive holds it while a write commits: the COMMIT fails,
// the write is told failed and nothing of it stays, and the next write goes through.
TEST_F(StoreFixture, ACommitThatFailsIsToldAndWritesNothing)
{
    const auto before = readAllStoredDraws(archive.db());
    const QString locked = QStringLiteral("il database %1 è bloccato da un altro programma").arg(archive.path());
    {
        // A second connection, stopped in the middle of a SELECT, holds a read on the archive
        // while the store writes.
        db::Database reader = db::Database::open(archive.path());
        db::Statement reading = reader.prepare(QStringLiteral("SELECT DataEstrazione FROM EstrazioniLotto"));
        ASSERT_TRUE(reading.step());
        const ArchiveWriteResult saved = store.saveDraw(QDate(2024, 1, 9), randomNumbers(random));
        EXPECT_EQ(saved.status, ArchiveWriteResult::Status::Failed);
        EXPECT_EQ(saved.message.toStdString(),
                  QStringLiteral("Scrittura nell'archivio non riuscita: %1. L'archivio non è stato modificato.")
                      .arg(locked)
                      .toStdString());
        EXPECT_EQ(readAllStoredDraws(archive.db()), before);
    }
    // A fresh connection, opened once the reader is gone, shows the archive unchanged.
    EXPECT_EQ(readAllStoredDraws(db::Database::open(archive.path())), before);
    EXPECT_TRUE(store.saveDraw(QDate(2024, 1, 9), randomNumbers(random)).ok());
    EXPECT_EQ(storedCount(db::Database::open(archive.path())), 4);
}

TEST_F(StoreFixture, FullDiskIsToldInItalianAndKeepsTheArchive)
{
    // Once stopDatabaseGrowth has run, saves succeed only while room is left inside the file.
    stopDatabaseGrowth(archive.db());
    // Saves fill the room left in the last pages until one finds none.
    QDate date(2024, 2, 1);
    ArchiveWriteResult full;
    // The loop stops with date on the refused save; if the first refusal comes at step i, then i
    // saves went in, so the count is 3 + i, the days since 1 February.
    for (int i = 0; i < 1000; ++i, date = date.addDays(1)) {
        full = store.saveDraw(date, randomNumbers(random));
        if (!full.ok())
            break;
    }
    ASSERT_EQ(full.status, ArchiveWriteResult::Status::Failed);
    EXPECT_TRUE(full.message.contains(QStringLiteral("disco pieno"))) << full.message.toStdString();
    EXPECT_FALSE(readStoredDraw(archive.db(), date.toString(Qt::ISODate)));
    EXPECT_EQ(storedCount(archive.db()), 3 + date.toJulianDay() - QDate(2024, 2, 1).toJulianDay());
}

// The system itself refuses a page of the save (a failing disk, a full one, a used-up quota,
// a file-size limit): the user reads the reason it gave, and the archive, read afresh,
// holds what it held.
TEST_F(StoreFixture, ASaveTheSystemRefusesIsToldByItsReasonAndWritesNothing)
{
    const auto before = readAllStoredDraws(archive.db());
    const QString full = QStringLiteral("disco pieno: non c'è spazio per scrivere nel database %1");
    const struct {
        const char *what;
        int error;
        QString reason;
    } cases[] = {
        {"device error", EIO,
         QStringLiteral("errore di scrittura del database %1: le modifiche non sono state salvate")},
        {"disk full", ENOSPC, full},
        {"quota used up", EDQUOT, full},
        {"file too large", EFBIG,
         QStringLiteral("il database %1 ha raggiunto la dimensione massima consentita: la scrittura non è riuscita")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ArchiveWriteResult saved;
        {
            // Write calls on files in the archive folder fail with this errno until failing leaves
            // scope; refused() above zero shows the save did reach a write.
            const FailingSystemCalls failing(FailingSystemCalls::Call::Write, c.error, archive.folder());
            saved = store.saveDraw(QDate(2024, 1, 9), randomNumbers(random));
            ASSERT_GT(failing.refused(), 0);
        }
        EXPECT_EQ(saved.status, ArchiveWriteResult::Status::Failed);
        EXPECT_EQ(saved.message.toStdString(),
                  QStringLiteral("Scrittura nell'archivio non riuscita: %1. L'archivio non è stato modificato.")
                      .arg(c.reason.arg(archive.path()))
                      .toStdString());
        EXPECT_EQ(readAllStoredDraws(db::Database::open(archive.path())), before);
    }
    EXPECT_TRUE(store.saveDraw(QDate(2024, 1, 9), randomNumbers(random)).ok());
}

TEST_F(StoreFixture, DatabaseErrorIsNotReportedAsADuplicate)
{
    // The trigger aborts every insert, a database error that must not be taken for a duplicate
    // date.
    archive.db().exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON EstrazioniLotto "
                                     "BEGIN SELECT RAISE(ABORT, 'archivio bloccato'); END"));
    const ArchiveWriteResult r = store.saveDraw(QDate(2024, 1, 9), randomNumbers(random));
    EXPECT_EQ(r.status, ArchiveWriteResult::Status::Failed);
    EXPECT_TRUE(r.message.contains(QStringLiteral("archivio bloccato")));
    EXPECT_NE(r.message, archivetext::duplicateDate());
    EXPECT_EQ(storedCount(archive.db()), 3);
}

TEST(ArchiveStoreCapacity, NeverLeavesAnEmptyOrOverfullArchive)
{
    TempArchive archive;
    ArchiveStore store(archive.db());
    Random random;
    insertStoredDraw(archive.db(), QStringLiteral("2024-01-02"), fieldsOf(randomNumbers(random)));
    // The only stored draw cannot be deleted, since the archive may not become empty.
    const ArchiveWriteResult last = store.deleteDraw(QDate(2024, 1, 2));
    EXPECT_EQ(last.status, ArchiveWriteResult::Status::Capacity);
    EXPECT_EQ(last.message,
              QStringLiteral("L'archivio non può restare vuoto: l'ultima estrazione non può essere eliminata."));
    EXPECT_EQ(storedCount(archive.db()), 1);

    // 9998 stored: one more is taken, the next is not.
    storeDraws(archive.db(), syntheticDraws(kMaxDraws - 2, random));
    ASSERT_EQ(storedCount(archive.db()), kMaxDraws - 1);
    const ArchiveWriteResult fills = store.saveDraw(QDate(2024, 1, 5), randomNumbers(random));
    EXPECT_EQ(fills.status, ArchiveWriteResult::Status::Done) << fills.message.toStdString();
    ASSERT_EQ(storedCount(archive.db()), kMaxDraws);
    const ArchiveWriteResult full = store.saveDraw(QDate(2024, 1, 9), randomNumbers(random));
    EXPECT_EQ(full.status, ArchiveWriteResult::Status::Capacity);
    EXPECT_EQ(full.message, QStringLiteral("L'archivio non può superare 9999 estrazioni: scrittura annullata."));
    EXPECT_EQ(storedCount(archive.db()), kMaxDraws);
    // The refused save left no row for its date.
    EXPECT_FALSE(readStoredDraw(archive.db(), QStringLiteral("2024-01-09")));
}
