#pragma once

#include "archive/DrawValidation.h"
#include "archive/UpdateCheck.h"
#include "core/Progress.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>

namespace qv {

// The outcome of a write to the archive, to be shown in a message box. A write that
// failed changed nothing: every write runs in one transaction.
struct [[nodiscard]] ArchiveWriteResult {
    enum class Status { Done, InvalidDraw, DuplicateDate, NotFound, Capacity, Failed };
    Status status = Status::Done;
    QString message;  // Italian text for the message box
    QString title;    // its title (empty: the application's default title)
    int wheel = -1;   // InvalidDraw: the wheel and entry box (1..55) at fault
    int box = 0;
    bool ok() const { return status == Status::Done; }
};

// The only writer of the archive table. Each write checks the draw, checks that the
// archive keeps 1..9999 draws and then writes in one transaction, stamping datareg
// and orareg; errors come back as values, never as exceptions.
class ArchiveStore {
public:
    explicit ArchiveStore(db::Database &archive);

    // Adds a draw under a date that the archive does not hold yet.
    ArchiveWriteResult saveDraw(const QDate &date, const DrawNumbers &numbers);
    // Rewrites the wheels of the draw stored under the date; the date stays.
    ArchiveWriteResult modifyDraw(const QDate &date, const DrawNumbers &numbers);
    // Removes the one draw stored under the date.
    ArchiveWriteResult deleteDraw(const QDate &date);

    // Compares the valid records of an update text with the archive (reads only).
    // The progress sink gets the row count as maximum and 0..count-1 as rows pass.
    UpdateCheck checkUpdate(const UpdateText &text, ProgressSink *progress = nullptr) const;
    // Adds the draws the check found missing and, when asked, rewrites those found
    // different, all in one transaction.
    UpdateApplyResult applyUpdate(const UpdateCheck &check, bool correctFaulty);

    // Number of draws stored; throws db::DbError when the table cannot be read.
    int storedDrawCount() const;

    // The time stamped in datareg/orareg; the system clock unless a test sets one.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    // Test seam: called inside the transaction after each record written, with the
    // number written so far; an exception thrown from it must roll everything back.
    void setWriteHook(std::function<void(int written)> hook) { m_hook = std::move(hook); }

private:
    enum class Write { Insert, Update };
    // The archive key of a date ("2022-12-22") and the quoted wheel columns "Ba", ... "Nz".
    static QString isoKey(const QDate &date);
    static QString wheelColumnList();
    // Statements are prepared once per transaction and reused for every record.
    db::Statement prepareExists() const;
    static bool exists(db::Statement &query, const QString &iso);
    db::Statement prepareWrite(Write kind) const;
    void writeRecord(db::Statement &write, const QString &iso, const DrawNumbers &numbers, const QDateTime &stamp);
    int lastChanges() const;
    void afterRecord(int written) const;
    ArchiveWriteResult writeDraw(Write kind, const QDate &date, const DrawNumbers &numbers);
    // One write of one record: in one transaction, the date's presence checked as the
    // write needs it, the capacity after it (count + delta) checked, then the write;
    // any failure rolls back and is reported with failureText (its %1 the cause).
    enum class Presence { MustBeAbsent, MustExist };
    ArchiveWriteResult guardedWrite(const QString &iso, Presence presence, int delta, const QString &failureText,
                                    const std::function<void()> &write);

    db::Database &m_db;
    std::function<QDateTime()> m_clock;
    std::function<void(int)> m_hook;
};

}  // namespace qv
