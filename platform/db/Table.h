#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace qv::db {

// A table opened for keyed access: seek one row by a unique key column, read its
// fields by name, change them, delete the row, or add new rows. Table and column
// names are checked against the file's real schema when the object is made, so only
// names written in the program's code reach SQL (quoted); values travel only as
// bound parameters.
class Table {
public:
    enum class KeyCase { Exact, Insensitive };
    using Fields = std::vector<std::pair<QString, QVariant>>;

    // Throws DbError when the table, or the key column, does not exist, or when the
    // key column is not unique (a seek must find at most one row).
    Table(const Database &db, const QString &table, const QString &keyColumn, KeyCase keyCase = KeyCase::Exact);

    // The names as stored in the file (the caller may spell them in another case).
    const std::vector<QString> &columns() const { return m_columns; }

    // Positions on the row whose key equals key (ignoring case when asked); false
    // when there is none, and the table then has no current row.
    bool seek(const QVariant &key);
    bool hasRow() const { return m_hasRow; }

    // A field of the current row by column name (any case); throws when there is
    // no current row or no such column.
    QVariant field(const QString &column) const;
    QString text(const QString &column) const { return field(column).toString(); }

    // Changes the given fields of the current row, which stays current (also when its
    // key changes). Throws when there is no current row or a column is unknown.
    void update(const Fields &values);
    // Adds a row and returns its rowid (the key of an INTEGER PRIMARY KEY, as given or
    // assigned); the current row does not move.
    qint64 insert(const Fields &values);
    // Deletes the current row; afterwards there is none.
    void remove();

private:
    // The stored spelling of a column, or a DbError naming it.
    QString storedColumn(const QString &column) const;
    // Makes the first row, in key order, whose key equals key (ignoring case when asked)
    // the current row, the key kept as stored; false when there is none.
    bool readRow(const QVariant &key, KeyCase match);
    void requireRow() const;

    const Database &m_db;
    QString m_table;
    QString m_key;
    KeyCase m_keyCase;
    std::vector<QString> m_columns;
    bool m_hasRow = false;
    QVariant m_currentKey;           // the key exactly as stored
    std::vector<QVariant> m_values;  // by m_columns
};

}  // namespace qv::db
