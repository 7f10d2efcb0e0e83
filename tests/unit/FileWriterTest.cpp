/*
 * Tests writeWholeFile, copyWholeFile and prepareDataFolder against real files in temporary
 * folders, with failures made by InjectedWriteFailure (an error number, or -1 for a short write
 * with no reason), test::FileSizeLimit and test::FailingSystemCalls. Each failing case checks the
 * FileWriteResult fields (ok, path, reason and the message built from them), and that the old file
 * keeps its bytes with no other file left beside it. Every failure object lives in an inner block,
 * so it is gone before the checks run and before the write that must then succeed.
 */
#include "core/DataFolder.h"
#include "platform/files/FileWriter.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/syscalls/FailingSystemCalls.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <optional>

using namespace qv;

namespace {

// Being a void helper, a failed ASSERT here returns only from put, not from the calling test, so
// the test goes on and later checks on the content report the problem.
void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A file that cannot be opened gives nullopt, so comparing it with a QByteArray fails for a
// missing file instead of matching empty content.
std::optional<QByteArray> contentOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

}  // namespace

// A write that fails part way, however it fails, says why and leaves the old file whole
// with nothing beside it; the seam fails the way a real full disk does.
TEST(FileWriter, AFailedWriteKeepsTheOldFileAndSaysWhy)
{
    // Three kinds go through InjectedWriteFailure with an error number; SizeLimit instead sets a
    // file-size limit of 100 bytes through test::FileSizeLimit.
    enum Failure { InjectedFull, InjectedIo, InjectedSilent, SizeLimit };
    const struct {
        const char *what;
        Failure failure;
        QString reason;
    } cases[] = {
        {"disk full", InjectedFull, QStringLiteral("disco pieno")},
        {"device error", InjectedIo, QStringLiteral("errore di scrittura del supporto")},
        {"file-size limit", SizeLimit,
         QStringLiteral("scrittura interrotta: il disco è pieno o il file supera la dimensione consentita")},
        {"short write with no reason", InjectedSilent,
         QStringLiteral("scrittura interrotta: il disco è pieno o il file supera la dimensione consentita")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each case, so a file left over from an earlier case cannot pass or
        // fail the listing check below.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Dati.txt"));
        put(path, "vecchio");
        FileWriteResult r;
        {
            // Only one of the two optionals is filled. For example, InjectedIo puts EIO into
            // injected, and InjectedSilent puts -1 into it. Both end at the closing brace, before
            // the result is checked.
            std::optional<InjectedWriteFailure> injected;
            std::optional<test::FileSizeLimit> limit;
            if (c.failure == SizeLimit)
                limit.emplace(100);
            else
                injected.emplace(c.failure == InjectedFull ? ENOSPC : c.failure == InjectedIo ? EIO : -1);
            // 5000 bytes is well past the 100-byte limit, so the write stops part way and does not
            // fail at the start.
            r = writeWholeFile(path, QByteArray(5000, 'n'));
        }
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.path, path);
        // Compared as std::string so that a mismatch prints readable text instead of raw object
        // bytes.
        EXPECT_EQ(r.reason.toStdString(), c.reason.toStdString());
        EXPECT_EQ(r.message.toStdString(),
                  QStringLiteral("Impossibile scrivere il file %1: %2").arg(path, c.reason).toStdString());
        EXPECT_EQ(contentOf(path), QByteArray("vecchio"));
        // Only the target is listed: a temporary file written beside it must not survive the
        // failure.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Dati.txt")});
    }

    // Once the failure is gone the same write goes through.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dati.txt"));
    put(path, "vecchio");
    const FileWriteResult r = writeWholeFile(path, "nuovo");
    EXPECT_TRUE(r.ok);
    // A successful write leaves the message empty.
    EXPECT_TRUE(r.message.isEmpty());
    EXPECT_EQ(contentOf(path), QByteArray("nuovo"));
}

// The same, with the system itself refusing the write, at once or after a part of the
// bytes: the reason the user reads is the one the system gave.
TEST(FileWriter, AWriteTheSystemRefusesSaysWhyAndKeepsTheOldFile)
{
    const QString full = QStringLiteral("disco pieno");
    const QString cut =
        QStringLiteral("scrittura interrotta: il disco è pieno o il file supera la dimensione consentita");
    const struct {
        const char *what;
        int error;
        QString reason;
    } cases[] = {
        {"device error", EIO, QStringLiteral("errore di scrittura del supporto")},
        {"disk full", ENOSPC, full},
        {"quota used up", EDQUOT, full},
        {"file too large", EFBIG, cut},
    };
    for (const auto &c : cases) {
        // Each error is tried twice: refused at the first write, and refused after 2000 of the
        // 5000 bytes have gone through.
        for (const std::size_t passed : {std::size_t(0), std::size_t(2000)}) {
            SCOPED_TRACE(testing::Message() << c.what << ", after " << passed << " bytes");
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("Dati.txt"));
            put(path, "vecchio");
            FileWriteResult r;
            {
                // The refusal is limited to write calls, given the temporary folder, the error
                // number and the count of bytes to let pass first.
                const test::FailingSystemCalls failing(test::FailingSystemCalls::Call::Write, c.error, dir.path(),
                                                       passed);
                r = writeWholeFile(path, QByteArray(5000, 'n'));
                // Checked inside the block, while the object is still alive, so the failure is
                // known to come from the refused call and not from some other cause.
                ASSERT_GT(failing.refused(), 0);
            }
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.message.toStdString(),
                      QStringLiteral("Impossibile scrivere il file %1: %2").arg(path, c.reason).toStdString());
            EXPECT_EQ(contentOf(path), QByteArray("vecchio"));
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Dati.txt")});
        }
    }
}

// Only a regular file is replaced: a pipe or a folder where the file goes is refused and
// stays what it was, with nothing written beside it. A link to a regular file is followed:
// the file it points to takes the content and the link stays.
TEST(FileWriter, OnlyARegularFileIsReplaced)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("origine.txt"));
    put(source, "nuovo");
    const QString pipe = dir.filePath(QStringLiteral("tubo"));
    // A named pipe stands where a file would go; writing to it must be refused, not replaced by a
    // regular file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString linkToPipe = dir.filePath(QStringLiteral("al-tubo"));
    ASSERT_TRUE(QFile::link(pipe, linkToPipe));
    const QString folder = dir.filePath(QStringLiteral("cartella"));
    ASSERT_TRUE(QDir().mkdir(folder));
    // QDir::System is needed so the pipe shows up in the listing; the same listing is compared
    // after each attempt.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);

    const struct {
        QString target;
        QString reason;
    } cases[] = {
        {pipe, QStringLiteral("è una pipe, non un file ordinario")},
        {linkToPipe, QStringLiteral("è una pipe, non un file ordinario")},
        {folder, QStringLiteral("è una cartella")},
    };
    for (const auto &c : cases) {
        for (const bool copy : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.target.toStdString() << (copy ? " (copy)" : ""));
            // Each target is tried both as a fresh write and as the destination of a copy, which
            // must give the same reason.
            const FileWriteResult r = copy ? copyWholeFile(source, c.target) : writeWholeFile(c.target, "nuovo");
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.message.toStdString(),
                      QStringLiteral("Impossibile scrivere il file %1: %2").arg(c.target, c.reason).toStdString());
            // An unchanged listing means no temporary file or new entry was left next to the
            // refused target.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), before);
            struct stat info {};
            // stat follows links, so this checks that the pipe itself is still a FIFO.
            ASSERT_EQ(::stat(QFile::encodeName(pipe).constData(), &info), 0);
            EXPECT_TRUE(S_ISFIFO(info.st_mode));
            // The link to the pipe still points at the pipe, so it was not swapped for a regular
            // file.
            EXPECT_EQ(QFileInfo(linkToPipe).symLinkTarget(), pipe);
            EXPECT_TRUE(QFileInfo(folder).isDir());
        }
    }

    const QString kept = dir.filePath(QStringLiteral("Dati.txt"));
    put(kept, "vecchio");
    const QString link = dir.filePath(QStringLiteral("collegamento.txt"));
    ASSERT_TRUE(QFile::link(kept, link));
    for (const bool copy : {false, true}) {
        SCOPED_TRACE(copy ? "copy" : "write");
        // The old content is put back before each pass, so the copy pass shows its own effect and
        // not the one left by the write pass.
        put(kept, "vecchio");
        const FileWriteResult r = copy ? copyWholeFile(source, link) : writeWholeFile(link, "nuovo");
        EXPECT_TRUE(r.ok) << r.message.toStdString();
        // The link is still a link after the write, and the file it points to holds the new bytes.
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), kept);
        EXPECT_EQ(contentOf(kept), QByteArray("nuovo"));
    }
}

TEST(FileWriter, ACopyIsWholeOrNotThere)
{
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("origine.db"));
    const QString to = dir.filePath(QStringLiteral("copia.db"));
    put(from, QByteArray(3000, 'd'));

    {
        // With the disk reported full, the copy fails and leaves no partial file at the
        // destination.
        const InjectedWriteFailure full(ENOSPC);
        const FileWriteResult r = copyWholeFile(from, to);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, QStringLiteral("Impossibile scrivere il file %1: disco pieno").arg(to));
    }
    EXPECT_FALSE(QFile::exists(to));

    const QString missing = dir.filePath(QStringLiteral("manca.db"));
    // A missing source fails on the read side: the message says "leggere" and gives the reason
    // systemReason uses for ENOENT.
    const FileWriteResult unread = copyWholeFile(missing, to);
    EXPECT_FALSE(unread.ok);
    EXPECT_EQ(
        unread.message.toStdString(),
        QStringLiteral("Impossibile leggere il file %1: il file non esiste, o è un collegamento a un file che non "
                       "c'è")
            .arg(missing)
            .toStdString());
    EXPECT_FALSE(QFile::exists(to));

    // With no failure injected, the same copy succeeds and gives all 3000 bytes.
    ASSERT_TRUE(copyWholeFile(from, to).ok);
    EXPECT_EQ(contentOf(to), QByteArray(3000, 'd'));
}

// A read-only install starts from copies of the shipped databases in the user's folder;
// a copy that fails is told and left out whole, and the next start makes it.
TEST(DataFolder, ShippedDatabasesAreCopiedWholeOnce)
{
    QTemporaryDir install, home;
    put(QDir(install.path()).filePath(QStringLiteral("Db90.db")), "programma");
    put(QDir(install.path()).filePath(QStringLiteral("ArchivioDemo.db")), "dimostrativo");

    // With true, the data folder is the install folder itself, no problem is reported and the home
    // folder stays empty.
    const DataFolderSetup beside = prepareDataFolder(install.path(), true, home.path());
    EXPECT_EQ(beside.folder, install.path());
    EXPECT_TRUE(beside.problems.isEmpty());
    EXPECT_TRUE(QDir(home.path()).isEmpty());

    const QString folder = QDir(home.path()).filePath(QStringLiteral("quirvale"));
    const QString db = QDir(folder).filePath(QStringLiteral("Db90.db"));
    const QString demo = QDir(folder).filePath(QStringLiteral("ArchivioDemo.db"));
    DataFolderSetup failed;
    {
        const InjectedWriteFailure full(ENOSPC);
        // Both copies fail under ENOSPC, and each is reported in its own line, Db90.db first.
        failed = prepareDataFolder(install.path(), false, home.path());
    }
    EXPECT_EQ(failed.folder, folder);
    const QString told =
        QStringLiteral("Copia di %1 nella cartella dei dati non riuscita. Impossibile scrivere il file "
                       "%2: disco pieno");
    EXPECT_EQ(failed.problems, QStringList({told.arg(QStringLiteral("Db90.db"), db),
                                            told.arg(QStringLiteral("ArchivioDemo.db"), demo)}));
    // The data folder was made, but neither failed copy left anything in it.
    EXPECT_TRUE(QDir(folder).isEmpty());

    // A demo file placed by hand must survive the next start, while the missing Db90.db is copied.
    put(demo, "mio archivio");  // a file already there is the user's: never replaced
    const DataFolderSetup next = prepareDataFolder(install.path(), false, home.path());
    EXPECT_TRUE(next.problems.isEmpty()) << next.problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(contentOf(db), QByteArray("programma"));
    EXPECT_EQ(contentOf(demo), QByteArray("mio archivio"));

    // The program database already there, the demo archive not: the demo is still copied.
    QTemporaryDir later;
    const QString laterFolder = QDir(later.path()).filePath(QStringLiteral("quirvale"));
    ASSERT_TRUE(QDir().mkpath(laterFolder));
    put(QDir(laterFolder).filePath(QStringLiteral("Db90.db")), "il mio programma");
    // A home folder that already holds only Db90.db: that copy is kept as it is, and the demo is
    // copied.
    const DataFolderSetup second = prepareDataFolder(install.path(), false, later.path());
    EXPECT_TRUE(second.problems.isEmpty()) << second.problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(contentOf(QDir(laterFolder).filePath(QStringLiteral("Db90.db"))), QByteArray("il mio programma"));
    EXPECT_EQ(contentOf(QDir(laterFolder).filePath(QStringLiteral("ArchivioDemo.db"))), QByteArray("dimostrativo"));

    // A data folder that cannot be made: a plain file stands where it goes.
    QTemporaryDir blocked;
    // An empty plain file named like the data folder blocks the folder, so only the folder problem
    // is reported and no copies are tried.
    put(QDir(blocked.path()).filePath(QStringLiteral("quirvale")), "");
    const DataFolderSetup noFolder = prepareDataFolder(install.path(), false, blocked.path());
    EXPECT_EQ(noFolder.problems, QStringList{QStringLiteral("Impossibile creare la cartella dei dati %1")
                                                 .arg(QDir(blocked.path()).filePath(QStringLiteral("quirvale")))});
}
