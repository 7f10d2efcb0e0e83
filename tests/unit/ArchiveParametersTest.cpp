/*
 * Checks reading and writing of program parameters in the ParametriProgramma table of a fresh
 * database. ProgramDatabase::parameter looks a name up, storeParameter rewrites the value of an
 * existing row and reports Stored, NoRow or Failed with a message, and readArchiveSettings builds
 * ArchiveSettings from the rows, with defaults. All the steps share one database in order, so each
 * sees the rows the earlier ones left.
 */
#include "archive/ArchiveParameters.h"
#include "archive/ArchiveTexts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qv;

TEST(ArchiveParameters, StoresOnlyExistingRowsIgnoringCase)
{
    QTemporaryDir dir;
    db::Database db = db::Database::open(dir.filePath(QStringLiteral("Db90.db")), db::Database::Mode::Create);
    // Parametro compares without case through COLLATE NOCASE, so the lookup below finds the row
    // under any case.
    db.exec(QStringLiteral("CREATE TABLE ParametriProgramma (Parametro TEXT NOT NULL COLLATE NOCASE, Valore1 TEXT, "
                           "Valore2 TEXT, CONSTRAINT PrimaryKey PRIMARY KEY (Parametro));"
                           "INSERT INTO ParametriProgramma VALUES ('IndirizzoInternet', 'http://a.example', NULL);"));
    EXPECT_EQ(ProgramDatabase(db).parameter(QStringLiteral("indirizzointernet")), QStringLiteral("http://a.example"));
    // parameter gives an empty optional for a name with no row, as for ExportPath here.
    EXPECT_FALSE(ProgramDatabase(db).parameter(Param::ExportPath));

    // Storing an empty text under another case updates the existing row, and
    // parameter(Param::UpdateAddress) then reads that same row.
    const ParameterWriteResult stored = storeParameter(db, QStringLiteral("Indirizzointernet"), QString());
    EXPECT_EQ(stored.status, ParameterWriteResult::Status::Stored);
    EXPECT_EQ(stored.message, archivetext::stored());
    const auto empty = ProgramDatabase(db).parameter(Param::UpdateAddress);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isEmpty());
    db::Statement isNull = db.prepare(QStringLiteral("SELECT Valore1 IS NULL FROM ParametriProgramma"));
    ASSERT_TRUE(isNull.step());
    EXPECT_EQ(isNull.integer(0), 0);  // an empty text, not a missing value

    // storeParameter only rewrites a row that exists; with none it reports NoRow and adds nothing.
    const ParameterWriteResult noRow = storeParameter(db, Param::ExportPath, QStringLiteral("/x/Dati.iii"));
    EXPECT_EQ(noRow.status, ParameterWriteResult::Status::NoRow);
    EXPECT_EQ(noRow.message, QStringLiteral("Il parametro PercorsoDati.iii non esiste nel database del programma."));
    EXPECT_FALSE(ProgramDatabase(db).parameter(Param::ExportPath));

    // Settings without rows take their defaults; a stored folder wins over the home default.
    const ArchiveSettings defaults = readArchiveSettings(db, QStringLiteral("/home/u"));
    // With no rows, the update host is empty and the folder is KVEL3 under the given home.
    EXPECT_TRUE(defaults.updateHost.isEmpty());
    EXPECT_EQ(defaults.dati32Folder, QStringLiteral("/home/u/KVEL3"));
    db.exec(QStringLiteral("INSERT INTO ParametriProgramma VALUES ('CartellaDati32', '/dati/kvel', NULL);"
                           "INSERT INTO ParametriProgramma VALUES ('HostAggiornamento', 'lotto.example.org', NULL)"));
    const ArchiveSettings set = readArchiveSettings(db, QStringLiteral("/home/u"));
    EXPECT_EQ(set.dati32Folder, QStringLiteral("/dati/kvel"));
    EXPECT_EQ(set.updateHost, QStringLiteral("lotto.example.org"));

    // Blanks around a stored value go; a folder of blanks is no folder.
    db.exec(QStringLiteral("UPDATE ParametriProgramma SET Valore1 = '   ' WHERE Parametro = 'CartellaDati32';"
                           "UPDATE ParametriProgramma SET Valore1 = ' lotto.example.org ' WHERE Parametro = "
                           "'HostAggiornamento'"));
    const ArchiveSettings blank = readArchiveSettings(db, QStringLiteral("/home/u"));
    EXPECT_EQ(blank.dati32Folder, QStringLiteral("/home/u/KVEL3"));
    EXPECT_EQ(blank.updateHost, QStringLiteral("lotto.example.org"));

    // A write the database refuses is told with its reason and changes nothing.
    db.exec(QStringLiteral("CREATE TRIGGER ferma BEFORE UPDATE ON ParametriProgramma "
                           "BEGIN SELECT RAISE(ABORT, 'parametri protetti'); END"));
    // The trigger aborts every UPDATE, so the message carries the database path and the RAISE
    // text, and the stored value stays the empty text.
    const ParameterWriteResult refused = storeParameter(db, Param::UpdateAddress, QStringLiteral("http://b.example"));
    EXPECT_EQ(refused.status, ParameterWriteResult::Status::Failed);
    EXPECT_EQ(refused.message, QStringLiteral("Salvataggio non riuscito: errore nel database %1: parametri protetti")
                                   .arg(dir.filePath(QStringLiteral("Db90.db"))));
    EXPECT_EQ(ProgramDatabase(db).parameter(Param::UpdateAddress), QString(u""_qs));
}
