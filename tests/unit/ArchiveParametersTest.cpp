#include "archive/ArchiveParameters.h"
#include "archive/ArchiveTexts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qv;

TEST(ArchiveParameters, StoresOnlyExistingRowsIgnoringCase)
{
    QTemporaryDir dir;
    db::Database db = db::Database::open(dir.filePath(QStringLiteral("Db90.db")), db::Database::Mode::Create);
    db.exec(QStringLiteral("CREATE TABLE ParametriProgramma (Parametro TEXT NOT NULL COLLATE NOCASE, Valore1 TEXT, "
                           "Valore2 TEXT, CONSTRAINT PrimaryKey PRIMARY KEY (Parametro));"
                           "INSERT INTO ParametriProgramma VALUES ('IndirizzoInternet', 'http://a.example', NULL);"));
    EXPECT_EQ(ProgramDatabase(db).parameter(QStringLiteral("indirizzointernet")), QStringLiteral("http://a.example"));
    EXPECT_FALSE(ProgramDatabase(db).parameter(Param::ExportPath));

    const ParameterWriteResult stored = storeParameter(db, QStringLiteral("Indirizzointernet"), QString());
    EXPECT_EQ(stored.status, ParameterWriteResult::Status::Stored);
    EXPECT_EQ(stored.message, archivetext::stored());
    const auto empty = ProgramDatabase(db).parameter(Param::UpdateAddress);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isEmpty());
    db::Statement isNull = db.prepare(QStringLiteral("SELECT Valore1 IS NULL FROM ParametriProgramma"));
    ASSERT_TRUE(isNull.step());
    EXPECT_EQ(isNull.integer(0), 0);  // an empty text, not a missing value

    EXPECT_EQ(storeParameter(db, Param::ExportPath, QStringLiteral("/x/Dati.iii")).status,
              ParameterWriteResult::Status::NoRow);
    EXPECT_FALSE(ProgramDatabase(db).parameter(Param::ExportPath));

    // Settings without rows take their defaults; a stored folder wins over the home default.
    const ArchiveSettings defaults = readArchiveSettings(db, QStringLiteral("/home/u"));
    EXPECT_TRUE(defaults.updateHost.isEmpty());
    EXPECT_EQ(defaults.dati32Folder, QStringLiteral("/home/u/KVEL3"));
    db.exec(QStringLiteral("INSERT INTO ParametriProgramma VALUES ('CartellaDati32', '/dati/kvel', NULL);"
                           "INSERT INTO ParametriProgramma VALUES ('HostAggiornamento', 'lotto.example.org', NULL)"));
    const ArchiveSettings set = readArchiveSettings(db, QStringLiteral("/home/u"));
    EXPECT_EQ(set.dati32Folder, QStringLiteral("/dati/kvel"));
    EXPECT_EQ(set.updateHost, QStringLiteral("lotto.example.org"));
}
