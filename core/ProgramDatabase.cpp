/*
 * Opens the program database, checks that it is usable, and reads and writes its
 * ParametriProgramma rows by key. open runs its checks in order: the file must exist, its pages
 * must pass quick_check, every table in kTables must be present, and the parameter table must
 * serve keyed lookups and hold Valore1. Each failure becomes a DbError that names the file. A
 * ProgramDatabase only keeps a reference, so the Database it wraps must outlive it. leadingNumber
 * parses the whole number at the start of a text.
 */
#include "core/ProgramDatabase.h"

#include "platform/db/Table.h"

#include <limits>

namespace qv {

namespace {
const QString kParamTable = QStringLiteral("ParametriProgramma");
const QString kKey = QStringLiteral("Parametro");
const QString kValue = QStringLiteral("Valore1");
}  // namespace

db::Database ProgramDatabase::open(const QString &path)
{
    db::Database d;
    // d is declared first and assigned inside the try, so the catch can rewrap the open error with
    // the program-database prefix and d can still be used below.
    try {
        d = db::Database::open(path, db::Database::Mode::MustExist);
    } catch (const db::DbError &e) {
        throw db::DbError(QStringLiteral("Database del programma non utilizzabile. %1").arg(e.message()));
    }
    // A damaged file may still open and show its tables; its pages tell. SQLite lists what
    // it found in its own words, so the user is told only that the pages are damaged.
    QString damage;
    try {
        db::Statement check = d.prepare(QStringLiteral("PRAGMA quick_check"));
        // A quick_check that returns no row counts as damage too. Otherwise the first row must
        // read "ok", in any case.
        if (!check.step())
            damage = QStringLiteral("il controllo delle pagine non ha dato risposta");
        else if (check.text(0).compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0)
            damage = QStringLiteral("il controllo delle pagine ha trovato pagine rovinate");
    } catch (const db::DbError &e) {
        // When the check itself fails, the library's message becomes the damage text.
        damage = e.message();
    }
    if (!damage.isEmpty())
        throw db::DbError(QStringLiteral("Database del programma danneggiato (%1): %2").arg(path, damage));
    // The tables are checked in kTables order, and the first missing one is the one reported.
    for (const char *table : kTables) {
        if (!d.hasTable(QLatin1String(table)))
            throw db::DbError(QStringLiteral("Database del programma non utilizzabile: nel file %1 manca la tabella %2")
                                  .arg(path, QLatin1String(table)));
    }
    // A DbError from building the keyed Table or from the field check below is rewrapped with the
    // file path.
    try {
        // The keyed lookups need the key field, unique, and the value field.
        const db::Table params(d, kParamTable, kKey, db::Table::KeyCase::Insensitive);
        bool hasValue = false;
        for (const QString &c : params.columns())
            hasValue = hasValue || c.compare(kValue, Qt::CaseInsensitive) == 0;
        if (!hasValue)
            throw db::DbError(QStringLiteral("nella tabella %1 manca il campo %2").arg(kParamTable, kValue));
    } catch (const db::DbError &e) {
        throw db::DbError(QStringLiteral("Database del programma non utilizzabile (%1): %2").arg(path, e.message()));
    }
    return d;
}

std::optional<QString> ProgramDatabase::parameter(const QString &key) const
{
    db::Table params(m_db, kParamTable, kKey, db::Table::KeyCase::Insensitive);
    if (!params.seek(key))
        return std::nullopt;
    const QString v = params.text(kValue);
    // A NULL value turns into empty text, so the optional holds a value whenever the row exists;
    // nullopt means only that the row is missing.
    return v.isNull() ? QString(u""_qs) : v;
}

std::optional<QString> ProgramDatabase::parameterExactCase(const QString &key) const
{
    // Every row is read in key order and compared with ==, case included. If several keys equal
    // the wanted one, the first in the query's order wins.
    db::Statement st =
        m_db.prepare(QStringLiteral("SELECT Parametro, Valore1 FROM ParametriProgramma ORDER BY Parametro"));
    while (st.step()) {
        if (st.text(0) == key) {
            const QString v = st.text(1);
            return v.isNull() ? QString(u""_qs) : v;
        }
    }
    return std::nullopt;
}

bool ProgramDatabase::setParameter(const QString &key, const QString &value)
{
    db::Table params(m_db, kParamTable, kKey, db::Table::KeyCase::Insensitive);
    // An unknown key writes nothing and returns false; no row is ever inserted here.
    if (!params.seek(key))
        return false;
    params.update({{kValue, value}});
    return true;
}

int leadingNumber(const QString &text)
{
    qsizetype i = 0;
    // Only spaces are skipped; a tab ends the number at once and gives 0.
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    long long v = 0;
    constexpr long long kLimit = std::numeric_limits<int>::max();
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i)
        v = std::min(kLimit, v * 10 + (text[i].unicode() - u'0'));
    return static_cast<int>(negative ? -v : v);
}

}  // namespace qv
