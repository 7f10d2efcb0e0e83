/*
 * Builds the on-disk fixtures the tests read: a program database made by running data/db90.sql,
 * and archive files written through the archive schema. Those archives come from draw records,
 * from raw text rows, or are plain bytes that are no database. Every file lives in the fixture's
 * temporary folder. The parameter accessors reopen Db90.db on each call, so their effects are on
 * disk at once.
 */
#include "tests/support/ArchiveFixture.h"

#include "core/ArchiveSchema.h"
#include "core/SyntheticDraws.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace qv::test {

QString sourceDir()
{
    // A set, non-empty environment variable wins. Otherwise the path the build baked in through
    // QV_SOURCE_DIR_DEFAULT is used.
    const QString env = qEnvironmentVariable("QV_SOURCE_DIR");
    if (!env.isEmpty())
        return env;
    return QStringLiteral(QV_SOURCE_DIR_DEFAULT);
}

void buildProgramDatabase(const QString &path)
{
    // The old file is removed so that the script runs on a fresh file rather than over an earlier
    // one's tables.
    QFile::remove(path);
    QFile script(QDir(sourceDir()).filePath(QStringLiteral("data/db90.sql")));
    if (!script.open(QIODevice::ReadOnly))
        throw std::runtime_error("data/db90.sql not found; set QV_SOURCE_DIR");
    db::Database d = db::Database::open(path, db::Database::Mode::Create);
    // The whole script is passed in a single exec call.
    d.exec(QString::fromUtf8(script.readAll()));
}

ArchiveFixture::ArchiveFixture()
{
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
    buildProgramDatabase(programDbPath());
}

QString ArchiveFixture::programDbPath() const
{
    return path(QStringLiteral("Db90.db"));
}

QString ArchiveFixture::path(const QString &fileName) const
{
    return m_dir.filePath(fileName);
}

QString ArchiveFixture::writeArchive(const QString &fileName, const std::vector<DrawRecord> &draws) const
{
    const QString p = path(fileName);
    QFile::remove(p);
    db::Database d = db::Database::open(p, db::Database::Mode::Create);
    createArchiveSchema(d);
    insertDrawRecords(d, draws);
    return p;
}

QString ArchiveFixture::writeArchive(const QString &fileName, int n, std::uint64_t seed) const
{
    return writeArchive(fileName, syntheticDraws(n, seed));
}

QString ArchiveFixture::writeRawArchive(const QString &fileName, const std::vector<RawDraw> &rows) const
{
    const QString p = path(fileName);
    QFile::remove(p);
    db::Database d = db::Database::open(p, db::Database::Mode::Create);
    createArchiveSchema(d);
    // All rows go in one transaction, and the statement is reset before each row's bindings.
    db::Transaction tx(d);
    db::Statement st = d.prepare(archiveInsertSql());
    for (const RawDraw &r : rows) {
        st.reset();
        st.bind(1, r.isoDate);
        // Parameter 1 is the date, 2..12 are the eleven wheels, and 13 and 14 (datareg, orareg)
        // are always left NULL.
        for (int w = 0; w < kWheelCount; ++w) {
            if (r.fields[w])
                st.bind(w + 2, r.fields[w]->isNull() ? QStringLiteral("") : *r.fields[w]);  // text, never NULL
            else
                st.bindNull(w + 2);
        }
        st.bindNull(13);
        st.bindNull(14);
        st.run();
    }
    tx.commit();
    return p;
}

QString ArchiveFixture::writeGarbage(const QString &fileName) const
{
    const QString p = path(fileName);
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write garbage file");
    QByteArray junk;
    // A fixed pattern of 4096 bytes, identical on every run.
    for (int i = 0; i < 4096; ++i)
        junk.append(static_cast<char>((i * 37 + 11) % 251));
    f.write(junk);
    return p;
}

void ArchiveFixture::setParameter(const QString &key, const std::optional<QString> &value) const
{
    db::Database d = db::Database::open(programDbPath());
    if (!value) {
        // COLLATE BINARY makes the key match exactly, case included.
        d.prepare(QStringLiteral("DELETE FROM ParametriProgramma WHERE Parametro = ?1 COLLATE BINARY"))
            .bind(1, key)
            .run();
        return;
    }
    // The upsert needs Parametro to be unique in the table. It adds the row when missing and
    // otherwise replaces only Valore1.
    d.prepare(QStringLiteral("INSERT INTO ParametriProgramma (Parametro, Valore1) VALUES (?1, ?2)"
                             " ON CONFLICT (Parametro) DO UPDATE SET Valore1 = excluded.Valore1"))
        .bind(1, key)
        .bind(2, *value)
        .run();
}

std::optional<QString> ArchiveFixture::parameter(const QString &key) const
{
    db::Database d = db::Database::open(programDbPath());
    db::Statement st =
        d.prepare(QStringLiteral("SELECT Valore1 FROM ParametriProgramma WHERE Parametro = ?1 COLLATE BINARY"));
    st.bind(1, key);
    // No matching row gives nullopt, and only the first match is read.
    if (!st.step())
        return std::nullopt;
    return st.text(0);
}

DrawTable makeDrawTable(int n, std::uint64_t seed)
{
    return DrawTable(syntheticDraws(n, seed));
}

}  // namespace qv::test
