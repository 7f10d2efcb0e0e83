#pragma once

#include "core/DrawTable.h"
#include "platform/db/Database.h"

#include <QString>
#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace qv::test {

// The source folder of the project: $QV_SOURCE_DIR, else the folder the build saw.
QString sourceDir();

// One stored archive record written as it stands, for files that the program's own
// writer would never make (short fields, numbers outside 1..90, empty dates).
struct RawDraw {
    QString isoDate;                                // DataEstrazione as stored
    std::array<std::optional<QString>, 11> fields;  // nullopt stores NULL
};

// A temporary data folder holding a Db90.db built from data/db90.sql, and archive
// files made on demand. Everything goes away with the fixture.
class ArchiveFixture {
public:
    ArchiveFixture();

    QString dataFolder() const { return m_dir.path(); }
    QString programDbPath() const;
    QString path(const QString &fileName) const;

    // Writes an archive file with these draws (dates "dd/mm/yyyy") and returns its path.
    QString writeArchive(const QString &fileName, const std::vector<DrawRecord> &draws) const;
    // Writes an archive of n made-up draws from a seed.
    QString writeArchive(const QString &fileName, int n, std::uint64_t seed = 1) const;
    // Writes an archive of records as they stand.
    QString writeRawArchive(const QString &fileName, const std::vector<RawDraw> &rows) const;
    // Writes a file that is no database at all.
    QString writeGarbage(const QString &fileName) const;

    // Sets Valore1 of a parameter row of Db90.db, adding the row when asked; a
    // nullopt value deletes the row.
    void setParameter(const QString &key, const std::optional<QString> &value) const;
    // Valore1 of the row with this exact key, nullopt when there is none.
    std::optional<QString> parameter(const QString &key) const;

private:
    QTemporaryDir m_dir;
};

// Builds the program database from data/db90.sql at path (replacing any file).
void buildProgramDatabase(const QString &path);

// A draw table of n made-up draws, in memory, for the benchmarks and the computation tests.
DrawTable makeDrawTable(int n, std::uint64_t seed = 1);

}  // namespace qv::test
