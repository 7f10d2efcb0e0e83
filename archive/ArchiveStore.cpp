/*
 * Writes single draws to the archive table: save, modify and delete. Each passes its checks to
 * guardedWrite, which opens a transaction, checks whether the date is present and the count after
 * the write, runs the write and commits. writeRecord and the prepared statements are shared with
 * the update half, which reuses them across many records. The clock and hook members let the stamp
 * time and per-record callbacks be replaced.
 */
#include "archive/ArchiveStore.h"

#include "archive/ArchiveTexts.h"
#include "core/ArchiveSchema.h"
#include "core/WheelField.h"

#include <exception>

namespace qv {

namespace {

// Builds a result that is not Done. Its title is the anomaly title unless one is given.
ArchiveWriteResult failure(ArchiveWriteResult::Status status, const QString &message,
                           const QString &title = archivetext::anomalyTitle())
{
    ArchiveWriteResult r;
    r.status = status;
    r.message = message;
    r.title = title;
    return r;
}

ArchiveWriteResult badDate()
{
    return failure(ArchiveWriteResult::Status::InvalidDraw, QStringLiteral("Data dell'estrazione non valida."));
}

// after is the draw count the write would leave. Deleting the only draw gives 1 - 1 = 0 and the
// "cannot stay empty" text. Any other refusal means kMaxDraws would be passed.
ArchiveWriteResult capacityRefusal(int after)
{
    if (after < 1)
        return failure(ArchiveWriteResult::Status::Capacity,
                       QStringLiteral("L'archivio non può restare vuoto: "
                                      "l'ultima estrazione non può essere eliminata."));
    return failure(ArchiveWriteResult::Status::Capacity,
                   QStringLiteral("L'archivio non può superare %1 estrazioni: scrittura annullata.").arg(kMaxDraws));
}

}  // namespace

// 22 December 2022 gives "2022-12-22", the text the DataEstrazione key is compared with.
QString ArchiveStore::isoKey(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// The columns follow kWheelColumns order, so in checkUpdate column w of a row is wheel w.
QString ArchiveStore::wheelColumnList()
{
    QStringList cols;
    for (const char *c : kWheelColumns)
        cols << db::quoteIdentifier(QString::fromLatin1(c));
    return cols.join(QStringLiteral(", "));
}

// Stamps default to the current local time. setClock replaces the clock.
ArchiveStore::ArchiveStore(db::Database &archive) : m_db(archive), m_clock([] { return QDateTime::currentDateTime(); })
{
}

int ArchiveStore::storedDrawCount() const
{
    // count(*) always returns exactly one row, so the step result is not checked.
    db::Statement st = m_db.prepare(QStringLiteral("SELECT count(*) FROM EstrazioniLotto"));
    st.step();
    return static_cast<int>(st.integer(0));
}

db::Statement ArchiveStore::prepareExists() const
{
    return m_db.prepare(QStringLiteral("SELECT 1 FROM EstrazioniLotto WHERE DataEstrazione = ?1"));
}

bool ArchiveStore::exists(db::Statement &query, const QString &iso)
{
    // The statement is reset before binding so one prepared query can serve every call in a
    // transaction.
    query.reset();
    query.bind(1, iso);
    const bool found = query.step();
    query.reset();  // no read left open while the transaction writes and commits
    return found;
}

db::Statement ArchiveStore::prepareWrite(Write kind) const
{
    if (kind == Write::Insert)
        return m_db.prepare(archiveInsertSql());
    // Wheels bind to ?2..?(kWheelCount+1). The SQL fixes ?13 and ?14 for the stamp, so the
    // numbering only lines up when kWheelCount is 11.
    QStringList sets;
    for (int w = 0; w < kWheelCount; ++w)
        sets << db::quoteIdentifier(QString::fromLatin1(kWheelColumns[w])) + QStringLiteral(" = ?%1").arg(w + 2);
    return m_db.prepare(QStringLiteral("UPDATE EstrazioniLotto SET ") + sets.join(QStringLiteral(", ")) +
                        QStringLiteral(", datareg = ?13, orareg = ?14 WHERE DataEstrazione = ?1"));
}

int ArchiveStore::lastChanges() const
{
    return m_db.changes();
}

void ArchiveStore::writeRecord(db::Statement &write, const QString &iso, const DrawNumbers &numbers,
                               const QDateTime &stamp)
{
    // The reset lets the same statement write the next record in applyUpdate.
    write.reset();
    write.bind(1, iso);
    for (int w = 0; w < kWheelCount; ++w)
        write.bind(w + 2, formatWheelField(numbers[w]));
    // The stamp date uses the key format and the time is like "14:05:09".
    write.bind(13, isoKey(stamp.date()));
    write.bind(14, stamp.time().toString(QStringLiteral("HH:mm:ss")));
    write.run();
    // The key is unique, so anything but one changed row means the write went wrong.
    if (lastChanges() != 1)
        throw db::DbError(
            QStringLiteral("la scrittura dell'estrazione del %1 non ha avuto effetto").arg(shownFromIsoDate(iso)));
}

void ArchiveStore::afterRecord(int written) const
{
    if (m_hook)
        m_hook(written);
}

ArchiveWriteResult ArchiveStore::writeDraw(Write kind, const QDate &date, const DrawNumbers &numbers)
{
    // Both checks run before any database access. The date is judged against the clock's today, so
    // a test clock changes which dates pass.
    if (!isDrawDate(date, m_clock().date()))
        return badDate();
    const DrawCheck check = checkDrawNumbers(numbers);
    // An invalid draw carries the wheel and box at fault so the window can point to them.
    if (!check.ok) {
        ArchiveWriteResult r =
            failure(ArchiveWriteResult::Status::InvalidDraw, check.message, archivetext::saveTitle());
        r.wheel = check.wheel;
        r.box = check.box;
        return r;
    }
    const QString iso = isoKey(date);
    const bool insert = kind == Write::Insert;
    // An insert needs the date to be absent and adds one draw. An update needs it present and
    // leaves the count as it is (delta 0).
    ArchiveWriteResult r = guardedWrite(
        iso, insert ? Presence::MustBeAbsent : Presence::MustExist, insert ? 1 : 0,
        QStringLiteral("Scrittura nell'archivio non riuscita: %1. L'archivio non è stato modificato."), [&] {
            db::Statement write = prepareWrite(kind);
            // The clock is read when the record is written, inside the transaction.
            writeRecord(write, iso, numbers, m_clock());
        });
    if (!r.ok())
        return r;
    ArchiveWriteResult done;
    done.title = archivetext::saveTitle();
    done.message = kind == Write::Insert ? archivetext::saved() : archivetext::modified();
    return done;
}

ArchiveWriteResult ArchiveStore::guardedWrite(const QString &iso, Presence presence, int delta,
                                              const QString &failureText, const std::function<void()> &write)
{
    try {
        db::Transaction tx(m_db);
        // The count and the presence check are read inside the transaction, so they describe the
        // archive that the write then changes.
        const int count = storedDrawCount();
        db::Statement query = prepareExists();
        const bool present = exists(query, iso);
        // Each early return leaves the transaction uncommitted.
        if (presence == Presence::MustBeAbsent && present)
            return failure(ArchiveWriteResult::Status::DuplicateDate, archivetext::duplicateDate());
        if (presence == Presence::MustExist && !present)
            return failure(ArchiveWriteResult::Status::NotFound, archivetext::notFound(), QString());
        const int after = count + delta;
        // Example: a delete with 1 stored draw gives after 0 and is refused. An update with delta
        // 0 only fails here if the count is already out of range.
        if (after < 1 || after > kMaxDraws)
            return capacityRefusal(after);
        write();
        // The hook is called before the commit, so a hook that throws reaches the catch below and
        // tx.commit() is never called.
        afterRecord(1);
        tx.commit();
    } catch (const std::exception &e) {
        return failure(ArchiveWriteResult::Status::Failed, failureText.arg(QString::fromUtf8(e.what())));
    }
    // The default result is Done. writeDraw and deleteDraw replace it with their own title and
    // message.
    return {};
}

ArchiveWriteResult ArchiveStore::saveDraw(const QDate &date, const DrawNumbers &numbers)
{
    return writeDraw(Write::Insert, date, numbers);
}

ArchiveWriteResult ArchiveStore::modifyDraw(const QDate &date, const DrawNumbers &numbers)
{
    return writeDraw(Write::Update, date, numbers);
}

ArchiveWriteResult ArchiveStore::deleteDraw(const QDate &date)
{
    // Deleting a stored draw only needs a date its key can hold: four year digits.
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return badDate();
    const QString iso = isoKey(date);
    ArchiveWriteResult r = guardedWrite(
        iso, Presence::MustExist, -1,
        QStringLiteral("Eliminazione non riuscita: %1. L'archivio non è stato modificato."), [&] {
            // The delete runs only after guardedWrite has found the date and checked that at least
            // one draw remains.
            db::Statement st = m_db.prepare(QStringLiteral("DELETE FROM EstrazioniLotto WHERE DataEstrazione = ?1"));
            st.bind(1, iso);
            st.run();
            // More or fewer than one row removed is thrown as an error, so guardedWrite reports it
            // as a failure and the transaction is not committed.
            if (lastChanges() != 1)
                throw db::DbError(QStringLiteral("eliminate %1 estrazioni invece di una").arg(lastChanges()));
        });
    if (!r.ok())
        return r;
    ArchiveWriteResult done;
    done.title = archivetext::deleteTitle();
    done.message = archivetext::deleted();
    return done;
}

}  // namespace qv
