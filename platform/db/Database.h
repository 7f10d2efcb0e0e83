#pragma once

#include <QByteArrayView>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace qv::db {

// Every failure of the database layer: its text is fit to show to the user.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

class Statement;

// One open SQLite file. Values only ever reach SQL as bound parameters.
class Database {
public:
    enum class Mode { MustExist, Create };

    Database() = default;
    // Opens the file; throws DbError naming the file and what is wrong (missing,
    // locked, not a database).
    static Database open(const QString &path, Mode mode = Mode::MustExist);

    Database(Database &&) noexcept;
    Database &operator=(Database &&) noexcept;
    ~Database();

    bool isOpen() const { return m_db != nullptr; }
    const QString &path() const { return m_path; }

    // Runs statements without results (schema scripts); no values may be spliced in.
    void exec(const QString &sql);
    Statement prepare(const QString &sql) const;
    bool hasTable(const QString &name) const;
    // Column names of a table, as stored; empty when the table does not exist.
    std::vector<QString> columns(const QString &table) const;
    void close();
    // Rows changed by the last INSERT, UPDATE or DELETE on this connection.
    int changes() const;

    sqlite3 *handle() const { return m_db; }

private:
    sqlite3 *m_db = nullptr;
    QString m_path;
};

// A prepared statement with positional parameters (1-based).
class Statement {
public:
    Statement(sqlite3 *db, const QString &sql);
    Statement(Statement &&) noexcept;
    Statement &operator=(Statement &&) noexcept = delete;
    ~Statement();

    Statement &bind(int index, const QVariant &value);
    Statement &bind(int index, const QString &value);
    Statement &bind(int index, qint64 value);
    Statement &bindNull(int index);
    // Advances to the next row; false when done.
    bool step();
    // Runs to completion (for writes).
    void run();
    void reset();

    QString text(int col) const;
    // The column's text as stored (UTF-8), without a copy: valid until the next step. For
    // loops over thousands of rows that read fixed-form fields.
    QByteArrayView utf8(int col) const;
    qint64 integer(int col) const;
    bool isNull(int col) const;
    QVariant value(int col) const;

private:
    void check(int rc) const;
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
};

// All or nothing: rolls back unless commit() ran.
class Transaction {
public:
    explicit Transaction(Database &db);
    ~Transaction();
    void commit();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

private:
    Database &m_db;
    bool m_done = false;
};

// Quotes a schema name (table or column) for SQL. Only names written in the
// program's own code may pass here, never text from the user or a file.
QString quoteIdentifier(const QString &name);

}  // namespace qv::db
