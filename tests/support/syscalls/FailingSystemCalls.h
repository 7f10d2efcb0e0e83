#pragma once

#include <QString>

#include <cstddef>

namespace qv::test {

// Makes the system refuse the program's real writes to the files of one folder while it
// lives, as a failing disk, a full one or a quota does: the program meets the refusal in
// the call it makes, with the system's own error number, and no seam of its own is
// involved. Files are written through `write` and databases through SQLite's page writes
// (its unix file layer); a flush is `fdatasync`/`fsync`. The binary that links this
// stands in for those calls; everything outside the folder, and every call while none
// lives, goes to the system as before.
class FailingSystemCalls {
public:
    enum class Call { Write, Flush };

    // Every `call` on a file of `folder` (the folder itself included, for a flush) fails
    // with `error`, once `passBytes` bytes went through: a write that crosses that mark
    // is cut short there, so the writer sees the part written and then the failure.
    FailingSystemCalls(Call call, int error, const QString &folder, std::size_t passBytes = 0);
    ~FailingSystemCalls();
    FailingSystemCalls(const FailingSystemCalls &) = delete;
    FailingSystemCalls &operator=(const FailingSystemCalls &) = delete;

    // How many calls were refused so far: a test whose refusal never came tests nothing.
    int refused() const;
};

}  // namespace qv::test
