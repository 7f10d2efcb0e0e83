#include "platform/files/FileWriter.h"

#include "platform/files/FileErrors.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <sys/stat.h>

#include <atomic>
#include <cerrno>

namespace qv {

namespace {

std::atomic<int> g_injectedError{0};

// Why a write stopped, in words a user can act on: a short write with no reason from
// the system is what a full disk (or a file-size limit) looks like.
QString writeFailure(const QFileDevice &file, const QString &path, qint64 needed, int error)
{
    const QStorageInfo storage(QFileInfo(path).absolutePath());
    if (storage.isValid() && storage.bytesAvailable() < needed)
        return QStringLiteral("disco pieno (spazio libero insufficiente)");
    if (error == 0 && (file.error() == QFileDevice::UnspecifiedError || file.error() == QFileDevice::NoError))
        return interruptedWriteReason();
    return writeReason(file, error);
}

// Why the thing at path may not be replaced by a file: a device, a pipe or a socket is used
// as such by other programs, and QSaveFile would rename a new file over it. A link is
// judged by what it points to, which is what QSaveFile writes (the link stays); a folder
// is told when the new file fails to take its place. Empty for anything else.
QString specialFileReason(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode) || S_ISDIR(info.st_mode))
        return QString();
    if (S_ISFIFO(info.st_mode))
        return QStringLiteral("è una pipe, non un file ordinario");
    if (S_ISSOCK(info.st_mode))
        return QStringLiteral("è un socket, non un file ordinario");
    return QStringLiteral("è un dispositivo, non un file ordinario");
}

FileWriteResult refused(FileWriteResult r, const QString &why)
{
    r.reason = why;
    r.message = QStringLiteral("Impossibile scrivere il file %1: %2").arg(r.path, why);
    return r;
}

}  // namespace

FileWriteResult writeWholeFile(const QString &path, const QByteArray &bytes)
{
    FileWriteResult r;
    r.path = QFileInfo(path).absoluteFilePath();
    if (const QString special = specialFileReason(r.path); !special.isEmpty())
        return refused(r, special);
    QSaveFile file(r.path);
    // Unbuffered: a buffered write that fits in the buffer is flushed only at commit,
    // where a short write (a full disk) goes unreported and the cut file would replace
    // the old one.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int error = errno;
        return refused(r, writeReason(file, error));
    }
    const int injected = g_injectedError.load();
    errno = 0;
    qint64 written = file.write(injected ? bytes.first(bytes.size() / 2) : bytes);
    int error = errno;
    if (injected > 0) {
        written = -1;
        error = injected;
    } else if (injected < 0) {
        error = 0;  // the half written, and no reason given
    }
    if (written != bytes.size()) {
        const QString why = writeFailure(file, r.path, bytes.size(), error);
        file.cancelWriting();
        return refused(r, why);
    }
    errno = 0;
    if (!file.commit()) {
        error = errno;
        return refused(r, writeFailure(file, r.path, bytes.size(), error));
    }
    r.ok = true;
    return r;
}

FileWriteResult copyWholeFile(const QString &from, const QString &to)
{
    QFile source(from);
    errno = 0;
    QByteArray bytes;
    bool read = source.open(QIODevice::ReadOnly);
    if (read) {
        bytes = source.readAll();
        read = source.error() == QFileDevice::NoError;
    }
    if (!read) {
        const int error = errno;
        FileWriteResult r;
        r.path = QFileInfo(to).absoluteFilePath();
        r.reason = error ? systemReason(error) : QStringLiteral("errore di lettura");
        r.message =
            QStringLiteral("Impossibile leggere il file %1: %2").arg(QFileInfo(from).absoluteFilePath(), r.reason);
        return r;
    }
    return writeWholeFile(to, bytes);
}

InjectedWriteFailure::InjectedWriteFailure(int error) : m_previous(g_injectedError.exchange(error)) {}

InjectedWriteFailure::~InjectedWriteFailure()
{
    g_injectedError.store(m_previous);
}

}  // namespace qv
