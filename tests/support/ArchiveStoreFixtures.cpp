/*
 * Supplies the archive-store tests with a temporary archive file and helpers that write and read
 * EstrazioniLotto rows directly with SQL. Rows go in through archiveInsertSql, with parameter 1
 * the ISO date, 2..12 the wheel fields, and 13 and 14 datareg and orareg. They come back through
 * one SELECT whose column order readRow depends on. The remaining helpers turn numbers into field
 * text, make random draws and build fixed-width update records.
 */
#include "tests/support/ArchiveStoreFixtures.h"

#include "core/ArchiveSchema.h"
#include "core/WheelField.h"

#include <QDir>

#include <stdexcept>

namespace qv::test {

namespace {

QString columns()
{
    QStringList cols;
    // The names are quoted in kWheelColumns order, so SELECT column w+1 is wheel w.
    for (const char *c : kWheelColumns)
        cols << db::quoteIdentifier(QString::fromLatin1(c));
    return cols.join(QStringLiteral(", "));
}

StoredDraw readRow(const db::Statement &st)
{
    StoredDraw d;
    // Column indexes follow selectAll: 0 is the date, 1..11 the wheels, 12 datareg and 13 orareg.
    // NULL is recorded apart from the text.
    d.iso = st.text(0);
    for (int w = 0; w < kWheelCount; ++w) {
        d.fields[w] = st.text(w + 1);
        d.fieldNull[w] = st.isNull(w + 1);
    }
    d.datareg = st.text(12);
    d.orareg = st.text(13);
    return d;
}

QString selectAll()
{
    return QStringLiteral("SELECT DataEstrazione, ") + columns() +
           QStringLiteral(", datareg, orareg FROM EstrazioniLotto");
}

}  // namespace

TempArchive::TempArchive()
{
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
    m_path = QDir(m_dir.path()).filePath(QStringLiteral("archivio.db"));
    // m_db is declared after m_dir, so it closes before the folder is removed.
    m_db = db::Database::open(m_path, db::Database::Mode::Create);
    createArchiveSchema(m_db);
}

void insertStoredDraw(db::Database &db, const QString &iso, const WheelFields &fields, const QString &datareg,
                      const QString &orareg)
{
    // The statement is prepared on each call with no transaction of its own. storeDraws wraps many
    // calls in one.
    db::Statement st = db.prepare(archiveInsertSql());
    st.bind(1, iso);
    for (int w = 0; w < kWheelCount; ++w)
        st.bind(w + 2, fields[w]);
    st.bind(13, datareg);
    st.bind(14, orareg);
    st.run();
}

std::optional<StoredDraw> readStoredDraw(const db::Database &db, const QString &iso)
{
    // If a date is stored twice, only the first row returned is read.
    db::Statement st = db.prepare(selectAll() + QStringLiteral(" WHERE DataEstrazione = ?1"));
    st.bind(1, iso);
    if (!st.step())
        return std::nullopt;
    return readRow(st);
}

std::vector<StoredDraw> readAllStoredDraws(const db::Database &db)
{
    db::Statement st = db.prepare(selectAll() + QStringLiteral(" ORDER BY DataEstrazione"));
    std::vector<StoredDraw> out;
    while (st.step())
        out.push_back(readRow(st));
    return out;
}

int storedCount(const db::Database &db)
{
    db::Statement st = db.prepare(QStringLiteral("SELECT count(*) FROM EstrazioniLotto"));
    // count(*) always yields one row, so a single step is enough.
    st.step();
    return static_cast<int>(st.integer(0));
}

QString fieldOf(const std::array<int, kPositions> &numbers)
{
    return formatWheelField(numbers);
}

WheelFields fieldsOf(const Numbers &numbers)
{
    WheelFields f;
    for (int w = 0; w < kWheelCount; ++w)
        f[w] = fieldOf(numbers[w]);
    return f;
}

WheelFields fieldsOf(const DrawRecord &draw)
{
    Numbers n{};
    for (int w = 0; w < kWheelCount; ++w)
        for (int p = 0; p < kPositions; ++p)
            n[w][p] = draw.numbers[w][p];
    return fieldsOf(n);
}

Numbers drawNumbersOf(const DrawTable &table, int draw)
{
    Numbers out{};
    for (int w = 0; w < kWheelCount; ++w)
        out[w] = table.wheel(draw, w);
    return out;
}

Numbers randomNumbers(Random &random)
{
    Numbers n{};
    for (auto &wheel : n) {
        for (int p = 0; p < kPositions; ++p) {
            int v = 0;
            bool repeated = true;
            // Redraws until the value differs from the earlier positions of the same wheel, which
            // keeps five distinct numbers per wheel.
            while (repeated) {
                v = random.oneTo(90);
                repeated = false;
                for (int q = 0; q < p; ++q)
                    repeated = repeated || wheel[q] == v;
            }
            wheel[p] = v;
        }
    }
    return n;
}

std::vector<DrawRecord> syntheticDraws(int count, Random &random, QDate first)
{
    std::vector<DrawRecord> draws;
    draws.reserve(static_cast<std::size_t>(count));
    QDate d = first;
    for (int i = 0; i < count; ++i) {
        DrawRecord r;
        r.date = d.toString(QStringLiteral("dd/MM/yyyy"));
        const Numbers n = randomNumbers(random);
        for (int w = 0; w < kWheelCount; ++w)
            for (int p = 0; p < kPositions; ++p)
                r.numbers[w][p] = static_cast<std::uint8_t>(n[w][p]);
        draws.push_back(r);
        // The gaps alternate 2, 3, 2, 3 days, starting with 2 after the first draw.
        d = d.addDays(i % 2 == 0 ? 2 : 3);
    }
    return draws;
}

void storeDraws(db::Database &db, const std::vector<DrawRecord> &draws)
{
    db::Transaction tx(db);
    for (const DrawRecord &r : draws)
        insertStoredDraw(db, isoFromShownDate(r.date), fieldsOf(r));
    tx.commit();
}

QString updateRecord(const QString &date, const WheelFields &fields)
{
    // Truncation plus padding makes every piece exactly its width: 10 + 11 × (1 + 14) + 3 = 178
    // characters.
    QString rec = date.leftJustified(10, QLatin1Char(' '), true);
    for (int w = 0; w < kWheelCount; ++w)
        rec += QLatin1Char(' ') + fields[w].leftJustified(14, QLatin1Char(' '), true);
    rec += QStringLiteral(" pr");
    return rec;
}

}  // namespace qv::test
