/*
 * Wraps the SQLite C API in three owning types and turns each failure into a DbError whose text is
 * fit for the user. Database owns one connection, Statement owns one prepared statement made from
 * that connection's handle, and Transaction brackets work between BEGIN IMMEDIATE and COMMIT,
 * rolling back if it is destroyed first. Every SQLite failure passes through sqliteFailure, which
 * reads the extended result code, the system errno and SQLite's message and picks an Italian
 * wording naming the file. open must succeed before exec, prepare or any Statement is used.
 */
#include "platform/db/Database.h"

#include "platform/files/FileErrors.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <sys/stat.h>

#include <cerrno>

namespace qv::db {

namespace {

// The file a failure is about: "il database /percorso" when the name is known.
QString named(const char *noun, const QString &file)
{
    const QString n = QString::fromUtf8(noun);
    // With no file name the bare noun is used, so named("database", "") gives "database" and the
    // message reads "il database".
    return file.isEmpty() ? n : n + QLatin1Char(' ') + file;
}

// What a failed read or write met, in the program's words. A write that found no room
// is "disco pieno" whatever the system said: SQLite reports a short write as SQLITE_FULL
// and some file systems as an I/O error with the system's reason.
QString ioFailure(int code, int system, const QString &file)
{
    // The system reason is checked before SQLite's code, so a write failing with ENOSPC says
    // "disco pieno" even when the code is SQLITE_IOERR_WRITE.
    if (system == ENOSPC || system == EDQUOT)
        return QStringLiteral("disco pieno: non c'è spazio per scrivere nel %1").arg(named("database", file));
    if (system == EFBIG)
        return QStringLiteral("il %1 ha raggiunto la dimensione massima consentita: la scrittura non è riuscita")
            .arg(named("database", file));
    if (system == EROFS)
        return QStringLiteral("il %1 sta su un supporto in sola lettura: le modifiche non sono state scritte")
            .arg(named("database", file));
    if (system == EACCES || system == EPERM)
        return QStringLiteral("accesso negato al %1").arg(named("database", file));
    // Reached only when errno matched none of the cases above; the full extended code is switched
    // on here, so each I/O subcase gets its own wording.
    switch (code) {
    case SQLITE_IOERR_READ:
    case SQLITE_IOERR_SHORT_READ:
        return QStringLiteral("errore di lettura del %1").arg(named("database", file));
    case SQLITE_IOERR_WRITE:
    case SQLITE_IOERR_FSYNC:
    case SQLITE_IOERR_DIR_FSYNC:
    case SQLITE_IOERR_TRUNCATE:
    case SQLITE_IOERR_DELETE:
    case SQLITE_IOERR_DELETE_NOENT:
        return QStringLiteral("errore di scrittura del %1: le modifiche non sono state salvate")
            .arg(named("database", file));
    case SQLITE_IOERR_NOMEM:
        return QStringLiteral("memoria insufficiente per leggere il %1").arg(named("database", file));
    case SQLITE_IOERR_LOCK:
    case SQLITE_IOERR_RDLOCK:
    case SQLITE_IOERR_UNLOCK:
    case SQLITE_IOERR_CHECKRESERVEDLOCK:
        return QStringLiteral("impossibile riservare il %1 per questo programma").arg(named("database", file));
    case SQLITE_IOERR_CORRUPTFS:
        return QStringLiteral("il file system che contiene il %1 è danneggiato").arg(named("database", file));
    default:
        return QStringLiteral("errore di lettura o scrittura sul %1").arg(named("database", file));
    }
}

// A refused change. A trigger's text is the program's own message and is kept.
QString constraintFailure(int code, const QString &file, const QString &sqliteText)
{
    // The full extended code is used here, because the low byte alone would be SQLITE_CONSTRAINT
    // for every case.
    switch (code) {
    case SQLITE_CONSTRAINT_TRIGGER:
        // The trigger's text from SQLite becomes %2 unchanged.
        return QStringLiteral("errore nel %1: %2").arg(named("database", file), sqliteText);
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return QStringLiteral("nel %1 c'è già un dato con la stessa chiave").arg(named("database", file));
    case SQLITE_CONSTRAINT_NOTNULL:
        return QStringLiteral("nel %1 manca un dato obbligatorio").arg(named("database", file));
    default:
        return QStringLiteral("un dato non rispetta le regole del %1").arg(named("database", file));
    }
}

// A statement the file cannot run: a table or a field the program needs is missing
// (an older or foreign file), named when SQLite names it.
QString layoutFailure(const QString &file, const QString &sqliteText)
{
    // The prefixes are matched as SQLite writes them, so "no such column: anno" becomes "nel
    // database X manca il campo anno"; any other SQLITE_ERROR, a syntax error included, gets the
    // generic wording.
    static const QLatin1String noColumn("no such column: "), noTable("no such table: ");
    if (sqliteText.startsWith(noColumn))
        return QStringLiteral("nel %1 manca il campo %2").arg(named("database", file), sqliteText.mid(noColumn.size()));
    if (sqliteText.startsWith(noTable))
        return QStringLiteral("nel %1 manca la tabella %2")
            .arg(named("database", file), sqliteText.mid(noTable.size()));
    return QStringLiteral("il %1 non ha la forma che il programma si aspetta").arg(named("database", file));
}

// A failure told in the program's words, naming the file when it is known.
QString sqliteFailure(int code, int system, const QString &file, const QString &sqliteText)
{
    // The low byte of an extended code is its primary code, so SQLITE_IOERR_WRITE masks to
    // SQLITE_IOERR and goes to ioFailure, which still receives the full code.
    switch (code & 0xFF) {
    case SQLITE_FULL:
        return QStringLiteral("disco pieno: non c'è spazio per scrivere nel %1").arg(named("database", file));
    case SQLITE_IOERR:
        return ioFailure(code, system, file);
    case SQLITE_CORRUPT:
        return QStringLiteral("il %1 è danneggiato").arg(named("database", file));
    case SQLITE_NOTADB:
        // The noun is "file" because the file is not a database.
        return QStringLiteral("il %1 non è un database").arg(named("file", file));
    case SQLITE_READONLY:
        return QStringLiteral("il %1 si può solo leggere (spostato, cancellato o protetto da scrittura): le "
                              "modifiche non sono state salvate")
            .arg(named("database", file));
    case SQLITE_CANTOPEN:
        // The noun is "file" here too, since the file may not exist.
        return QStringLiteral("la cartella del %1 non esiste o il file non è accessibile").arg(named("file", file));
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_PROTOCOL:
        return QStringLiteral("il %1 è bloccato da un altro programma").arg(named("database", file));
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("accesso negato al %1").arg(named("database", file));
    case SQLITE_NOMEM:
        return QStringLiteral("memoria insufficiente per il %1").arg(named("database", file));
    case SQLITE_TOOBIG:
        return QStringLiteral("un dato è troppo grande per il %1").arg(named("database", file));
    case SQLITE_NOLFS:
        return QStringLiteral("il %1 è troppo grande per questo sistema").arg(named("database", file));
    case SQLITE_CONSTRAINT:
        return constraintFailure(code, file, sqliteText);
    case SQLITE_ERROR:
        return layoutFailure(file, sqliteText);
    default:
        // Unlisted codes show the full extended number so the exact case can still be told apart.
        return QStringLiteral("errore nel %1 (codice %2)").arg(named("database", file)).arg(code);
    }
}

// Why the system cannot find the file at path; 0 when it can.
int statError(const QString &path)
{
    // stat is called directly because QFileInfo::exists only answers yes or no, while the caller
    // needs errno.
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? 0 : errno;
}

// The failure of the last call on a connection, naming its file.
QString errText(sqlite3 *db)
{
    // Without a connection there is nothing to report, so the result is a null string.
    if (!db)
        return QString();
    // The name of the "main" database can be null, hence the guard below.
    const char *file = sqlite3_db_filename(db, "main");
    return sqliteFailure(sqlite3_extended_errcode(db), sqlite3_system_errno(db),
                         file ? QString::fromUtf8(file) : QString(), QString::fromUtf8(sqlite3_errmsg(db)));
}

}  // namespace

Database Database::open(const QString &path, Mode mode)
{
    // Rejected before SQLite sees it, because SQLite opens a private temporary database for an
    // empty name.
    if (path.isEmpty())
        throw DbError(QStringLiteral("Nessun file di database indicato"));
    const QFileInfo fi(path);
    if (mode == Mode::MustExist && !fi.exists()) {
        // A file that cannot be reached is not always missing: a loop of links, say, is told as one.
        const int error = statError(path);
        // For example ELOOP or EACCES is reported with its reason, while ENOENT, or a stat that
        // succeeded, counts as "non esiste".
        if (error != ENOENT && error != 0)
            throw DbError(QStringLiteral("Impossibile aprire %1: %2").arg(path, systemReason(error)));
        throw DbError(QStringLiteral("Il file %1 non esiste").arg(path));
    }
    // This check applies in Create mode as well.
    if (fi.exists() && fi.isDir())
        throw DbError(QStringLiteral("%1 è una cartella, non un database").arg(path));

    Database d;
    // A connection is used only by the thread that opened it (the program runs its work on
    // one thread), so SQLite's own locking around every call is left out: it costs more
    // than reading a row's fields.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (mode == Mode::Create ? SQLITE_OPEN_CREATE : 0);
    sqlite3 *h = nullptr;
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &h, flags, nullptr);
    // The frame names the file, so the reason speaks of "il file" without repeating it.
    const auto refuse = [&path](int code, int system, const QString &sqliteText) {
        return DbError(
            QStringLiteral("Impossibile aprire %1: %2").arg(path, sqliteFailure(code, system, QString(), sqliteText)));
    };
    // SQLite usually returns a handle even when opening fails, and that handle carries the
    // extended code and errno. Only when it is null is rc the only information, with
    // sqlite3_errstr's generic text.
    if (rc != SQLITE_OK) {
        const DbError error =
            h ? refuse(sqlite3_extended_errcode(h), sqlite3_system_errno(h), QString::fromUtf8(sqlite3_errmsg(h)))
              : refuse(rc, 0, QString::fromUtf8(sqlite3_errstr(rc)));
        // A handle from a failed open must still be closed; closing null does nothing.
        sqlite3_close(h);
        throw error;
    }
    // The handle is stored in d before the probe, so d.close() below releases it if the probe
    // fails.
    d.m_db = h;
    d.m_path = path;
    // A statement that meets another program's lock retries for up to 2000 ms before failing with
    // SQLITE_BUSY.
    sqlite3_busy_timeout(h, 2000);
    // Turning extended codes on gives errText the subcodes that ioFailure and constraintFailure
    // switch on.
    sqlite3_extended_result_codes(h, 1);
    // Reading the schema proves that the file really is a database and is not locked.
    rc = sqlite3_exec(h, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        const DbError error =
            refuse(sqlite3_extended_errcode(h), sqlite3_system_errno(h), QString::fromUtf8(sqlite3_errmsg(h)));
        d.close();
        throw error;
    }
    // Foreign key enforcement is per connection and off by default in SQLite, so it is set on each
    // open; the result is not checked.
    sqlite3_exec(h, "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr);
    return d;
}

// The source is left without a handle, so only one of the two objects ever closes it.
Database::Database(Database &&o) noexcept : m_db(o.m_db), m_path(std::move(o.m_path))
{
    o.m_db = nullptr;
}

Database &Database::operator=(Database &&o) noexcept
{
    // Without this guard, a self-move would close the handle and then keep the closed pointer.
    if (this != &o) {
        close();
        m_db = o.m_db;
        m_path = std::move(o.m_path);
        o.m_db = nullptr;
    }
    return *this;
}

Database::~Database()
{
    close();
}

void Database::close()
{
    if (m_db) {
        // sqlite3_close_v2 does not fail while prepared statements are still alive; it defers the
        // real close until they are finalized.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

void Database::exec(const QString &sql)
{
    if (!m_db)
        throw DbError(QStringLiteral("Database non aperto"));
    // sqlite3_exec runs each statement of the string in turn and stops at the first failure, which
    // is thrown.
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw DbError(errText(m_db));
}

Statement Database::prepare(const QString &sql) const
{
    if (!m_db)
        throw DbError(QStringLiteral("Database non aperto"));
    return Statement(m_db, sql);
}

int Database::changes() const
{
    // A closed database reports 0.
    return m_db ? sqlite3_changes(m_db) : 0;
}

bool Database::hasTable(const QString &name) const
{
    // Views count as tables here, and NOCASE follows SQLite's case-insensitive identifiers.
    Statement st = prepare(
        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type IN ('table','view') AND name = ?1 COLLATE NOCASE"));
    st.bind(1, name);
    return st.step();
}

std::vector<QString> Database::columns(const QString &table) const
{
    std::vector<QString> out;
    Statement st = prepare(QStringLiteral("SELECT name FROM pragma_table_info(?1)"));
    st.bind(1, table);
    while (st.step())
        out.push_back(st.text(0));
    return out;
}

Statement::Statement(sqlite3 *db, const QString &sql) : m_db(db)
{
    const QByteArray u = sql.toUtf8();
    // Only the first statement of sql is compiled, because the tail pointer is not asked for;
    // passing the byte size spares SQLite a search for the terminator.
    if (sqlite3_prepare_v2(db, u.constData(), static_cast<int>(u.size()), &m_stmt, nullptr) != SQLITE_OK)
        throw DbError(errText(db));
}

Statement::Statement(Statement &&o) noexcept : m_db(o.m_db), m_stmt(o.m_stmt)
{
    // The source is nulled so the statement is finalized once; sqlite3_finalize on null does
    // nothing.
    o.m_stmt = nullptr;
}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

void Statement::check(int rc) const
{
    if (rc != SQLITE_OK)
        throw DbError(errText(m_db));
}

Statement &Statement::bind(int i, const QString &v)
{
    // A null QString binds SQL NULL, while an empty but non-null one binds ''.
    if (v.isNull())
        return bindNull(i);
    const QByteArray u = v.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because u is destroyed when
    // this returns.
    check(sqlite3_bind_text(m_stmt, i, u.constData(), static_cast<int>(u.size()), SQLITE_TRANSIENT));
    return *this;
}

Statement &Statement::bind(int i, qint64 v)
{
    check(sqlite3_bind_int64(m_stmt, i, v));
    return *this;
}

Statement &Statement::bindNull(int i)
{
    check(sqlite3_bind_null(m_stmt, i));
    return *this;
}

Statement &Statement::bind(int i, const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return bindNull(i);
    // Integers and bool are bound as 64-bit integers, so true is stored as 1. Every other type is
    // bound as its text.
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Bool:
        return bind(i, v.toLongLong());
    case QMetaType::Double:
        check(sqlite3_bind_double(m_stmt, i, v.toDouble()));
        return *this;
    default:
        return bind(i, v.toString());
    }
}

bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Anything other than a row or the end, including SQLITE_BUSY after the timeout, is thrown
    // with the connection's message.
    throw DbError(errText(m_db));
}

void Statement::run()
{
    // Any rows produced are discarded.
    while (step()) {
    }
}

void Statement::reset()
{
    // The reset rewinds the statement and clear_bindings sets every parameter back to NULL, so
    // each parameter must be bound again before the next step.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString Statement::text(int col) const
{
    // The text is fetched before the byte count, since converting the column to text can change
    // its length.
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, col));
    return p ? QString::fromUtf8(p, sqlite3_column_bytes(m_stmt, col)) : QString();
}

QByteArrayView Statement::utf8(int col) const
{
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, col));
    // The view points into SQLite's buffer and is invalid after the next step, reset or finalize.
    return p ? QByteArrayView(p, sqlite3_column_bytes(m_stmt, col)) : QByteArrayView();
}

qint64 Statement::integer(int col) const
{
    // A NULL column reads as 0.
    return sqlite3_column_int64(m_stmt, col);
}

bool Statement::isNull(int col) const
{
    return sqlite3_column_type(m_stmt, col) == SQLITE_NULL;
}

QVariant Statement::value(int col) const
{
    switch (sqlite3_column_type(m_stmt, col)) {
    case SQLITE_INTEGER:
        return QVariant(integer(col));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, col));
    case SQLITE_NULL:
        return QVariant();
    // A BLOB also lands here and is returned as text.
    default:
        return QVariant(text(col));
    }
}

Transaction::Transaction(Database &db) : m_db(db)
{
    // IMMEDIATE takes the write lock at once, so a conflicting writer is reported here after the
    // busy timeout, not at the first write.
    m_db.exec(QStringLiteral("BEGIN IMMEDIATE"));
}

Transaction::~Transaction()
{
    if (!m_done) {
        // Errors are swallowed because the destructor may run while another exception unwinds, and
        // a throw then would end the program.
        try {
            m_db.exec(QStringLiteral("ROLLBACK"));
        } catch (...) {
        }
    }
}

void Transaction::commit()
{
    m_db.exec(QStringLiteral("COMMIT"));
    // m_done is set only after COMMIT succeeds, so a failed commit is still rolled back by the
    // destructor.
    m_done = true;
}

QString quoteIdentifier(const QString &name)
{
    QString q = name;
    // Doubling a double quote is SQL's escape inside a quoted identifier: a"b becomes "a""b".
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

}  // namespace qv::db
