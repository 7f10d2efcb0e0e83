#include "tests/support/syscalls/FailingSystemCalls.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <dlfcn.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>

using qv::test::FailingSystemCalls;

namespace {

// What the living FailingSystemCalls asks for. Only the test's thread arms it and writes
// to the folder; other threads (Qt's wake-up pipes, a read in the background) only read
// `g_on` and pass.
struct Armed {
    FailingSystemCalls::Call call = FailingSystemCalls::Call::Write;
    int error = 0;
    std::string folder;
    std::size_t pass = 0;
    int refused = 0;
};
Armed g_armed;
std::atomic<bool> g_on{false};

template <class Function> Function nextDefinition(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Whether the open file fd is the folder or lies in it, by the path the system holds.
bool inFolder(int fd)
{
    const int saved = errno;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    const ssize_t n = ::readlink(link, target, sizeof target);
    errno = saved;
    if (n <= 0 || n == static_cast<ssize_t>(sizeof target))
        return false;
    const std::string_view path(target, static_cast<std::size_t>(n));
    const std::string &folder = g_armed.folder;
    return path == folder || (path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/');
}

bool armedFor(FailingSystemCalls::Call call, int fd)
{
    return g_on.load(std::memory_order_acquire) && g_armed.call == call && inFolder(fd);
}

// The bytes of a write of n on fd to let through, or -1 (errno set) for a refused one.
ssize_t passedOf(int fd, std::size_t n)
{
    if (!armedFor(FailingSystemCalls::Call::Write, fd))
        return static_cast<ssize_t>(n);
    if (g_armed.pass == 0) {
        ++g_armed.refused;
        errno = g_armed.error;
        return -1;
    }
    const std::size_t part = std::min(n, g_armed.pass);
    g_armed.pass -= part;
    return static_cast<ssize_t>(part);
}

int flushed(int fd, int (*real)(int))
{
    if (armedFor(FailingSystemCalls::Call::Flush, fd)) {
        ++g_armed.refused;
        errno = g_armed.error;
        return -1;
    }
    return real(fd);
}

// SQLite writes its pages through its own table of system calls, which it lets a test
// replace: the names this build of it uses for a positioned write.
using PositionedWrite = ssize_t (*)(int, const void *, size_t, off_t);
constexpr const char *kPageWrites[] = {"pwrite64", "pwrite"};
PositionedWrite g_sqlitePageWrite[std::size(kPageWrites)] = {};

template <std::size_t I> ssize_t failingPageWrite(int fd, const void *buffer, size_t n, off_t offset)
{
    const ssize_t part = passedOf(fd, n);
    return part < 0 ? -1 : g_sqlitePageWrite[I](fd, buffer, static_cast<size_t>(part), offset);
}
constexpr PositionedWrite kFailingPageWrites[] = {failingPageWrite<0>, failingPageWrite<1>};

sqlite3_vfs *unixFiles()
{
    return sqlite3_vfs_find("unix");
}

}  // namespace

// The system's calls as the program's libraries (Qt, SQLite) reach them in this binary.
extern "C" ssize_t write(int fd, const void *buffer, size_t n)
{
    static const auto real = nextDefinition<ssize_t (*)(int, const void *, size_t)>("write");
    const ssize_t part = passedOf(fd, n);
    return part < 0 ? -1 : real(fd, buffer, static_cast<size_t>(part));
}

extern "C" int fdatasync(int fd)
{
    static const auto real = nextDefinition<int (*)(int)>("fdatasync");
    return flushed(fd, real);
}

extern "C" int fsync(int fd)
{
    static const auto real = nextDefinition<int (*)(int)>("fsync");
    return flushed(fd, real);
}

namespace qv::test {

FailingSystemCalls::FailingSystemCalls(Call call, int error, const QString &folder, std::size_t passBytes)
{
    g_armed = Armed{call, error, QFile::encodeName(QFileInfo(folder).canonicalFilePath()).toStdString(), passBytes, 0};
    if (sqlite3_vfs *vfs = unixFiles()) {
        for (std::size_t i = 0; i < std::size(kPageWrites); ++i) {
            g_sqlitePageWrite[i] = reinterpret_cast<PositionedWrite>(vfs->xGetSystemCall(vfs, kPageWrites[i]));
            if (g_sqlitePageWrite[i])
                vfs->xSetSystemCall(vfs, kPageWrites[i], reinterpret_cast<sqlite3_syscall_ptr>(kFailingPageWrites[i]));
        }
    }
    g_on.store(true, std::memory_order_release);
}

FailingSystemCalls::~FailingSystemCalls()
{
    g_on.store(false, std::memory_order_release);
    if (sqlite3_vfs *vfs = unixFiles()) {
        for (std::size_t i = 0; i < std::size(kPageWrites); ++i)
            if (g_sqlitePageWrite[i])
                vfs->xSetSystemCall(vfs, kPageWrites[i], nullptr);  // back to SQLite's own
    }
}

int FailingSystemCalls::refused() const
{
    return g_armed.refused;
}

}  // namespace qv::test
