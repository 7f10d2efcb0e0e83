#pragma once

#include <QByteArray>
#include <QString>

namespace qv {

// The one way the program writes a file of its own (not a database): the new content
// goes to a temporary file beside the target, every byte of it reaches the disk, and
// only then does it take the target's place. A write that fails at any step (a full
// disk, a missing folder, no permission) leaves the old file byte for byte as it was,
// leaves no part-written file behind, and says why in Italian.

struct [[nodiscard]] FileWriteResult {
    bool ok = false;
    QString path;     // the absolute path written, or tried
    QString reason;   // why it failed ("disco pieno", "accesso negato", ...); empty when ok
    QString message;  // the whole sentence for a message box, naming the file; empty when ok
};

// Makes bytes the whole content of the file at path. Only a regular file is replaced: a
// device, a pipe or a socket at path is refused and left as it is; a link is followed.
FileWriteResult writeWholeFile(const QString &path, const QByteArray &bytes);

// Makes the file at `to` a copy of the file at `from`, written as writeWholeFile does; a
// source that cannot be read is told as such and writes nothing.
FileWriteResult copyWholeFile(const QString &from, const QString &to);

// Test seam: while one lives, every write above fails with the system error given (ENOSPC
// for a full disk) after part of the bytes reached the temporary file, as a real failure
// part way would. A negative error stands for a short write the system gives no reason for.
class InjectedWriteFailure {
public:
    explicit InjectedWriteFailure(int error);
    ~InjectedWriteFailure();
    InjectedWriteFailure(const InjectedWriteFailure &) = delete;
    InjectedWriteFailure &operator=(const InjectedWriteFailure &) = delete;

private:
    int m_previous;
};

}  // namespace qv
