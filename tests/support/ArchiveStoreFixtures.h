#pragma once

#include "core/DrawTable.h"
#include "core/Random.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QString>
#include <QTemporaryDir>

#include <array>
#include <optional>
#include <vector>

// Fixtures for the archive store tests and benchmarks: temporary archive files,
// stored rows read back with SQL, synthetic draws and update-text records.
namespace qv::test {

using WheelFields = std::array<QString, kWheelCount>;
using Numbers = std::array<std::array<int, kPositions>, kWheelCount>;

// An archive file with the archive schema in a temporary folder, removed with it.
class TempArchive {
public:
    TempArchive();
    db::Database &db() { return m_db; }
    QString path() const { return m_path; }
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_path;
    db::Database m_db;
};

// One stored record as SQL reads it back.
struct StoredDraw {
    QString iso;
    WheelFields fields;
    QString datareg;
    QString orareg;
    bool fieldNull[kWheelCount]{};
    friend bool operator==(const StoredDraw &a, const StoredDraw &b)
    {
        if (a.iso != b.iso || a.fields != b.fields || a.datareg != b.datareg || a.orareg != b.orareg)
            return false;
        for (int w = 0; w < kWheelCount; ++w)
            if (a.fieldNull[w] != b.fieldNull[w])
                return false;
        return true;
    }
};

// Inserts a record as given (fields verbatim, NULL for a null QString).
void insertStoredDraw(db::Database &db, const QString &iso, const WheelFields &fields,
                      const QString &datareg = QStringLiteral("2000-01-01"),
                      const QString &orareg = QStringLiteral("00:00:00"));
std::optional<StoredDraw> readStoredDraw(const db::Database &db, const QString &iso);
// Every record in date order, for before/after comparisons.
std::vector<StoredDraw> readAllStoredDraws(const db::Database &db);
int storedCount(const db::Database &db);

// The stored text of five numbers ("05-17-33-48-90"; empty for five zeros).
QString fieldOf(const std::array<int, kPositions> &numbers);
WheelFields fieldsOf(const Numbers &numbers);
WheelFields fieldsOf(const DrawRecord &draw);
// A draw's numbers as the table holds them (0 where a wheel was not drawn).
Numbers drawNumbersOf(const DrawTable &table, int draw);

// Five different numbers 1..90 on every wheel.
Numbers randomNumbers(Random &random);
// A table of `count` draws two or three days apart from 7 Jan 1939, random numbers.
std::vector<DrawRecord> syntheticDraws(int count, Random &random, QDate first = QDate(1939, 1, 7));
// Stores draws in one transaction.
void storeDraws(db::Database &db, const std::vector<DrawRecord> &draws);

// A 178-character record of the update text: date, the eleven 14-character fields
// (blank-padded), single spaces between them, " pr" at the end.
QString updateRecord(const QString &date, const WheelFields &fields);

}  // namespace qv::test
