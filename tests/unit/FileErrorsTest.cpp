#include "platform/files/FileErrors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

using namespace qv;

// The words a message gives for each system error a file operation can meet, and the
// number itself for any other.
TEST(FileErrors, EachSystemErrorHasItsOwnWords)
{
    struct Case {
        int error;
        const char *read, *write;
    };
    const Case cases[] = {
        {ENOENT, "il file non esiste, o è un collegamento a un file che non c'è", "la cartella non esiste"},
        {ENOTDIR, "una parte del percorso non è una cartella", "la cartella non esiste"},
        {ELOOP, "il collegamento rimanda a sé stesso, o a troppi altri collegamenti di seguito", nullptr},
        {EACCES, "accesso negato", "accesso negato"},
        {EPERM, "accesso negato", "accesso negato"},
        {ENAMETOOLONG, "il percorso è troppo lungo", "il percorso è troppo lungo"},
        {EAGAIN, "il file non risponde: la lettura resterebbe in attesa", nullptr},
        {EIO, "errore di lettura del supporto", "errore di scrittura del supporto"},
        {EISDIR, "è una cartella", "è una cartella"},
        {EMFILE, "troppi file aperti", nullptr},
        {ENFILE, "troppi file aperti", nullptr},
        {ENXIO, "il dispositivo non è disponibile", nullptr},
        {ENODEV, "il dispositivo non è disponibile", nullptr},
        {EROFS, nullptr, "il disco è di sola lettura"},
        {ENOSPC, nullptr, "disco pieno"},
        {EDQUOT, nullptr, "disco pieno"},
        {EFBIG, nullptr, "scrittura interrotta: il disco è pieno o il file supera la dimensione consentita"},
    };
    const QFile plain;  // no file and no error of its own
    for (const Case &c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(systemReason(c.error),
                  c.read ? QString::fromUtf8(c.read) : QStringLiteral("errore di sistema numero %1").arg(c.error));
        EXPECT_EQ(writeReason(plain, c.error),
                  c.write ? QString::fromUtf8(c.write) : QStringLiteral("errore di scrittura"));
    }
    EXPECT_EQ(systemReason(0), QStringLiteral("errore di sistema numero 0"));
}

// Without a number that says why, a write failure is told from the file: a folder in its
// place, or the file's own error.
TEST(FileErrors, AWriteWithoutANumberIsToldFromTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const QFile folder(dir.filePath(QStringLiteral("folder")));
    EXPECT_EQ(writeReason(folder, 0), QStringLiteral("è una cartella"));

    QFile nowhere(dir.filePath(QStringLiteral("missing/x.txt")));
    ASSERT_FALSE(nowhere.open(QIODevice::WriteOnly));
    EXPECT_EQ(writeReason(nowhere, 0), QStringLiteral("il file non si può creare"));
    EXPECT_EQ(writeReason(nowhere, ENOENT), QStringLiteral("la cartella non esiste")) << "the number comes first";
}
