/*
 * Gives keyed row access to one table, building SQL only from names the file itself stores. The
 * constructor resolves the table's and key's stored spelling and refuses a key without its own
 * primary key or unique index. readRow loads one row into m_values, in m_columns order, and keeps
 * its key exactly as stored in m_currentKey. update and remove match that stored key with BINARY
 * collation, so they act on the row that was read even when seek matched ignoring case.
 */
#include "platform/db/Table.h"

#include <sqlite3.h>

namespace qv::db {

namespace {

QString storedTableName(const Database &db, const QString &table)
{
    // NOCASE lets the caller spell the name in any case; the name as stored is returned.
    Statement st =
        db.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE"));
    st.bind(1, table);
    if (!st.step())
        throw DbError(QStringLiteral("Nel database %1 manca la tabella %2").arg(db.path(), table));
    return st.text(0);
}

// True when the column alone is the primary key or carries a unique index of its own.
bool isUniqueColumn(const Database &db, const QString &table, const QString &column)
{
    // Columns with pk > 0 form the primary key; a composite key gives several rows and so does not
    // count.
    Statement pk = db.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?1) WHERE pk > 0"));
    pk.bind(1, table);
    std::vector<QString> pkColumns;
    while (pk.step())
        pkColumns.push_back(pk.text(0));
    if (pkColumns.size() == 1 && pkColumns.front().compare(column, Qt::CaseInsensitive) == 0)
        return true;

    // The index must be unique, cover exactly one column, and that column must be the key; a
    // composite unique index containing it is not enough.
    Statement idx =
        db.prepare(QStringLiteral("SELECT l.name FROM pragma_index_list(?1) AS l WHERE l.\"unique\" = 1"
                                  " AND (SELECT count(*) FROM pragma_index_info(l.name)) = 1"
                                  " AND (SELECT i.name FROM pragma_index_info(l.name) AS i) = ?2 COLLATE NOCASE"));
    idx.bind(1, table);
    idx.bind(2, column);
    return idx.step();
}

}  // namespace

Table::Table(const Database &db, const QString &table, const QString &keyColumn, KeyCase keyCase)
    : m_db(db), m_keyCase(keyCase)
{
    // The table's stored spelling is resolved first, because the column list and the key lookup
    // use it.
    m_table = storedTableName(db, table);
    m_columns = db.columns(m_table);
    m_key = storedColumn(keyColumn);
    if (!isUniqueColumn(db, m_table, m_key))
        throw DbError(QStringLiteral("La colonna %1 della tabella %2 non è una chiave univoca").arg(m_key, m_table));
}

QString Table::storedColumn(const QString &column) const
{
    for (const QString &c : m_columns)
        if (c.compare(column, Qt::CaseInsensitive) == 0)
            return c;
    throw DbError(QStringLiteral("Nella tabella %1 manca il campo %2").arg(m_table, column));
}

bool Table::seek(const QVariant &key)
{
    return readRow(key, m_keyCase);
}

bool Table::readRow(const QVariant &key, KeyCase match)
{
    // Cleared first, so a miss leaves no current row.
    m_hasRow = false;
    m_values.clear();
    QString list;
    for (const QString &c : m_columns) {
        if (!list.isEmpty())
            list += QStringLiteral(", ");
        list += quoteIdentifier(c);
    }
    const QString collation = match == KeyCase::Insensitive ? QStringLiteral("NOCASE") : QStringLiteral("BINARY");
    // With NOCASE several rows can match, for example "Roma" and "ROMA" under a BINARY unique
    // index; ORDER BY and LIMIT 1 pick the first in key order.
    Statement st = m_db.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?1 COLLATE %4 ORDER BY %3 LIMIT 1")
                                    .arg(list, quoteIdentifier(m_table), quoteIdentifier(m_key), collation));
    st.bind(1, key);
    if (!st.step())
        return false;
    m_hasRow = true;
    for (int i = 0; i < static_cast<int>(m_columns.size()); ++i) {
        m_values.push_back(st.value(i));
        // The key is taken as stored: an insensitive seek("roma") that finds "Roma" keeps "Roma".
        if (m_columns[static_cast<std::size_t>(i)] == m_key)
            m_currentKey = m_values.back();
    }
    return true;
}

void Table::requireRow() const
{
    if (!m_hasRow)
        throw DbError(QStringLiteral("Nessun record corrente nella tabella %1").arg(m_table));
}

QVariant Table::field(const QString &column) const
{
    requireRow();
    const QString stored = storedColumn(column);
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i] == stored)
            return m_values[i];
    return {};
}

void Table::update(const Fields &values)
{
    requireRow();
    if (values.empty())
        return;
    QString sets;
    // If the key column is among the changes, newKey follows it so the row can be read back under
    // its new key.
    QVariant newKey = m_currentKey;
    std::vector<QString> stored;
    for (const auto &[column, value] : values) {
        stored.push_back(storedColumn(column));
        if (!sets.isEmpty())
            sets += QStringLiteral(", ");
        // Parameters are numbered in the order given: two fields yield "a" = ?1, "b" = ?2, and the
        // key becomes ?3.
        sets += QStringLiteral("%1 = ?%2").arg(quoteIdentifier(stored.back())).arg(static_cast<int>(stored.size()));
        if (stored.back() == m_key)
            newKey = value;
    }
    const int keyParam = static_cast<int>(values.size()) + 1;
    Statement st = m_db.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?%4 COLLATE BINARY")
                                    .arg(quoteIdentifier(m_table), sets, quoteIdentifier(m_key))
                                    .arg(keyParam));
    for (int i = 0; i < static_cast<int>(values.size()); ++i)
        st.bind(i + 1, values[static_cast<std::size_t>(i)].second);
    st.bind(keyParam, m_currentKey);
    st.run();
    // The row is re-read with exact matching, which refreshes m_values and m_currentKey after the
    // change.
    readRow(newKey, KeyCase::Exact);
}

qint64 Table::insert(const Fields &values)
{
    // An empty insert throws, whereas an empty update returns without doing anything.
    if (values.empty())
        throw DbError(QStringLiteral("Nessun campo da inserire nella tabella %1").arg(m_table));
    QString names;
    QString params;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            names += QStringLiteral(", ");
            params += QStringLiteral(", ");
        }
        names += quoteIdentifier(storedColumn(values[i].first));
        params += QStringLiteral("?%1").arg(static_cast<int>(i) + 1);
    }
    Statement st =
        m_db.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(quoteIdentifier(m_table), names, params));
    for (std::size_t i = 0; i < values.size(); ++i)
        st.bind(static_cast<int>(i) + 1, values[i].second);
    st.run();
    // This is the rowid of the connection's last insert, which is this row's because the insert
    // was just run.
    return sqlite3_last_insert_rowid(m_db.handle());
}

void Table::remove()
{
    requireRow();
    Statement st = m_db.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ?1 COLLATE BINARY")
                                    .arg(quoteIdentifier(m_table), quoteIdentifier(m_key)));
    st.bind(1, m_currentKey);
    st.run();
    // After the delete there is no current row, so field, update and remove throw until a
    // successful seek.
    m_hasRow = false;
    m_values.clear();
}

}  // namespace qv::db
