/*
 * Turns system error numbers into short Italian reasons a user can act on. systemReason covers
 * finding, opening and reading. writeReason covers creating and writing, in three steps: first the
 * number, then whether a folder stands at the file's path, then the file's own Qt error category.
 * interruptedWriteReason names a cut-short write, and writeReason also gives it for EFBIG. A
 * number no case knows still yields a text that carries the number.
 */
#include "platform/files/FileErrors.h"

#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>

namespace qv {

QString systemReason(int error)
{
    switch (error) {
    case ENOENT:
        return QStringLiteral("il file non esiste, o è un collegamento a un file che non c'è");
    case ELOOP:
        return QStringLiteral("il collegamento rimanda a sé stesso, o a troppi altri collegamenti di seguito");
    case EACCES:
    case EPERM:
        return QStringLiteral("accesso negato");
    case ENOTDIR:
        return QStringLiteral("una parte del percorso non è una cartella");
    case ENAMETOOLONG:
        return QStringLiteral("il percorso è troppo lungo");
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
        return QStringLiteral("il file non risponde: la lettura resterebbe in attesa");
    case EIO:
        return QStringLiteral("errore di lettura del supporto");
    case EISDIR:
        return QStringLiteral("è una cartella");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("troppi file aperti");
    case ENXIO:
    case ENODEV:
        return QStringLiteral("il dispositivo non è disponibile");
    default:
        // Any number not listed gives its value in the text, e.g. 999 gives "errore di sistema
        // numero 999".
        return QStringLiteral("errore di sistema numero %1").arg(error);
    }
}

QString interruptedWriteReason()
{
    return QStringLiteral("scrittura interrotta: il disco è pieno o il file supera la dimensione consentita");
}

QString writeReason(const QFileDevice &file, int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("la cartella non esiste");
    case EACCES:
    case EPERM:
        return QStringLiteral("accesso negato");
    case EROFS:
        return QStringLiteral("il disco è di sola lettura");
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QStringLiteral("disco pieno");
    case EFBIG:
        return interruptedWriteReason();
    case EISDIR:
        return QStringLiteral("è una cartella");
    case ENAMETOOLONG:
        return QStringLiteral("il percorso è troppo lungo");
    case EIO:
        return QStringLiteral("errore di scrittura del supporto");
    default:
        break;
    }
    // A folder standing where the file goes is found only when the file replaces it.
    if (QFileInfo(file.fileName()).isDir())
        return QStringLiteral("è una cartella");
    // Reached with error 0 or an unlisted number: e.g. error 0 and a PermissionsError still give
    // "accesso negato".
    switch (file.error()) {
    case QFileDevice::PermissionsError:
        return QStringLiteral("accesso negato");
    case QFileDevice::OpenError:
        return QStringLiteral("il file non si può creare");
    case QFileDevice::ResourceError:
        return QStringLiteral("risorse del sistema esaurite");
    default:
        return QStringLiteral("errore di scrittura");
    }
}

}  // namespace qv
