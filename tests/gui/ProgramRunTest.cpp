// The program's own start as main() runs it, on a temporary executable folder: Qt's
// texts in Italian, the data folder beside the executable or in the user's data folder
// with copies of the shipped files, the start window with the archive it will load, the
// archive choice written to the data folder, and the main window after "PROCEDI".
#include "app/ProgramRun.h"
#include "core/gui/MainWindow.h"
#include "platform/testing/FakePrompter.h"
#include "tests/support/ArchiveFixture.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace qv;
using qv::test::ArchiveFixture;

namespace {

// Sets or clears a folder's immutable flag, which stops even root from writing in it.
bool setImmutable(const QString &path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

// A folder this process cannot write in while the object lives: its mode bits, and for
// root, who writes through them, its immutable flag.
struct ReadOnlyFolder {
    QString path;
    bool immutable = false;
    explicit ReadOnlyFolder(QString p) : path(std::move(p))
    {
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (QFileInfo(path).isWritable())
            immutable = setImmutable(path, true);
    }
    ~ReadOnlyFolder()
    {
        if (immutable)
            setImmutable(path, false);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
};

// The user's data home for the test's life, in a folder of its own: named by
// XDG_DATA_HOME, or without it the default under a home folder of the test's own.
struct DataHome {
    QTemporaryDir dir;
    const bool named;
    const QByteArray previousData = qgetenv("XDG_DATA_HOME");
    const QByteArray previousHome = qgetenv("HOME");
    explicit DataHome(bool xdgNamed = true) : named(xdgNamed)
    {
        if (named) {
            qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));
        } else {
            qunsetenv("XDG_DATA_HOME");
            qputenv("HOME", QFile::encodeName(dir.path()));
        }
    }
    ~DataHome()
    {
        qputenv("XDG_DATA_HOME", previousData);
        qputenv("HOME", previousHome);
    }
    QString quirvale() const { return dir.path() + (named ? u"/quirvale"_qs : u"/.local/share/quirvale"_qs); }
};

QWidget *topLevel(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

MainWindow *shownMainWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *m = qobject_cast<MainWindow *>(w); m && m->isVisible())
            return m;
    return nullptr;
}

QString archiveLabel(QWidget *start)
{
    return start->findChild<QLabel *>(QStringLiteral("Lbl_Archivio"))->text();
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString cancelCaption()
{
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}

}  // namespace

class ProgramRunTest : public QObject {
    Q_OBJECT
private slots:
    // Qt speaks English in this process until a run of the program loads its Italian.
    void initTestCase() { QCOMPARE(cancelCaption(), QStringLiteral("Cancel")); }

    void startsBesideAWritableExecutable()
    {
        ArchiveFixture exe;  // the executable's folder with the shipped files
        exe.writeArchive(QStringLiteral("ArchivioDemo.db"), 30);
        const QString other = exe.writeArchive(QStringLiteral("Altro.db"), 40, 7);
        DataHome home;
        FakePrompter prompter;
        ProgramRun run(exe.dataFolder());
        QVERIFY(run.start());
        QCOMPARE(cancelCaption(), QStringLiteral("Annulla"));
        QVERIFY(prompter.shown().empty());

        QWidget *start = topLevel(QStringLiteral("INIZIO"));
        QVERIFY(start);
        QCOMPARE(archiveLabel(start), exe.path(QStringLiteral("ArchivioDemo.db")));
        QVERIFY(!QFileInfo::exists(home.quirvale()));

        // The archive chosen is written down in the data folder, the executable's own.
        prompter.answerFile(other);
        QTest::mouseClick(start->findChild<QPushButton *>(QStringLiteral("Command4")), Qt::LeftButton);
        QCOMPARE(contents(exe.path(QStringLiteral("PercorsoDatabase.txt"))), "\"" + other.toUtf8() + "\"\r\n");

        // Return on the focused "PROCEDI" presses it: the keys of the main window's buttons
        // hold from the start window on, the first window of the run.
        auto *proceed = start->findChild<QPushButton *>(QStringLiteral("Command2"));
        start->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(start));
        proceed->setFocus(Qt::TabFocusReason);
        QVERIFY(proceed->hasFocus());
        QTest::keyClick(proceed, Qt::Key_Return);
        MainWindow *main = shownMainWindow();
        QVERIFY(main);
        QVERIFY(!topLevel(QStringLiteral("INIZIO")));
        QCOMPARE(main->findChild<QLabel *>(QStringLiteral("Lbl_fineNE"))->text(), QStringLiteral("40"));
    }

    // A read-only install keeps its data in the user's data folder, which starts with
    // copies of the shipped databases and keeps them, with the user's choices, from one
    // run to the next.
    void startsInTheUserDataFolderBesideAReadOnlyExecutable_data()
    {
        QTest::addColumn<bool>("xdgNamed");
        QTest::newRow("XDG_DATA_HOME named") << true;
        QTest::newRow("the default under the home folder") << false;
    }
    void startsInTheUserDataFolderBesideAReadOnlyExecutable()
    {
        QFETCH(bool, xdgNamed);
        ArchiveFixture exe;
        exe.writeArchive(QStringLiteral("ArchivioDemo.db"), 30);
        ArchiveFixture mine;
        const QString other = mine.writeArchive(QStringLiteral("Altro.db"), 40, 7);
        ReadOnlyFolder readOnly(exe.dataFolder());
        QVERIFY2(!QFileInfo(exe.dataFolder()).isWritable(), "the test cannot make a folder read-only here");
        DataHome home(xdgNamed);
        FakePrompter prompter;
        const QString user = home.quirvale();
        {
            ProgramRun run(exe.dataFolder());
            QVERIFY(run.start());
            for (const QString &name : {QStringLiteral("Db90.db"), QStringLiteral("ArchivioDemo.db")})
                QCOMPARE(contents(user + u'/' + name), contents(exe.path(name)));
            QWidget *start = topLevel(QStringLiteral("INIZIO"));
            QVERIFY(start);
            QCOMPARE(archiveLabel(start), user + QStringLiteral("/ArchivioDemo.db"));

            prompter.answerFile(other);
            QTest::mouseClick(start->findChild<QPushButton *>(QStringLiteral("Command4")), Qt::LeftButton);
            QCOMPARE(contents(user + QStringLiteral("/PercorsoDatabase.txt")), "\"" + other.toUtf8() + "\"\r\n");
            QVERIFY(!QFileInfo::exists(exe.path(QStringLiteral("PercorsoDatabase.txt"))));
        }
        QVERIFY(!topLevel(QStringLiteral("INIZIO")));

        // The next run finds the user's program database with the archive chosen, not a
        // fresh copy of the shipped one.
        ProgramRun again(exe.dataFolder());
        QVERIFY(again.start());
        QWidget *start = topLevel(QStringLiteral("INIZIO"));
        QVERIFY(start);
        QCOMPARE(archiveLabel(start), other);
        QTest::mouseClick(start->findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
        MainWindow *main = shownMainWindow();
        QVERIFY(main);
        QCOMPARE(main->findChild<QLabel *>(QStringLiteral("Lbl_fineNE"))->text(), QStringLiteral("40"));
        QVERIFY(prompter.messageTexts().isEmpty());
    }

    // A read-only install without the demo archive: the start tells the one copy that
    // failed, once and before its first window, and goes on with the program database.
    void toldOfAFailedCopyAtStart()
    {
        ArchiveFixture exe;  // the program database alone
        ReadOnlyFolder readOnly(exe.dataFolder());
        QVERIFY2(!QFileInfo(exe.dataFolder()).isWritable(), "the test cannot make a folder read-only here");
        DataHome home;
        FakePrompter prompter;
        ProgramRun run(exe.dataFolder());
        QCOMPARE(prompter.shown().size(), std::size_t{1});
        const FakePrompter::Shown told = prompter.shown().front();
        QCOMPARE(told.kind, FakePrompter::Shown::Message);
        QCOMPARE(told.icon, MsgIcon::Warning);
        QCOMPARE(told.title, QStringLiteral("Quirvale"));
        QCOMPARE(told.text, QStringLiteral("Copia di ArchivioDemo.db nella cartella dei dati non riuscita. Impossibile "
                                           "leggere il file %1: il file non esiste, o è un collegamento a un file che "
                                           "non c'è")
                                .arg(exe.path(QStringLiteral("ArchivioDemo.db"))));
        QCOMPARE(contents(home.quirvale() + QStringLiteral("/Db90.db")), contents(exe.programDbPath()));
        QVERIFY(!QFileInfo::exists(home.quirvale() + QStringLiteral("/ArchivioDemo.db")));
        QVERIFY(run.start());
        QVERIFY(topLevel(QStringLiteral("INIZIO")));
    }

    // Without a program database the run ends at once, naming the file.
    void endsWhenTheProgramDatabaseIsMissing()
    {
        QTemporaryDir exe;
        DataHome home;
        FakePrompter prompter;
        ProgramRun run(exe.path());
        QVERIFY(!run.start());
        QVERIFY(!topLevel(QStringLiteral("INIZIO")));
        const FakePrompter::Shown m = prompter.lastMessage();
        QCOMPARE(m.icon, MsgIcon::Critical);
        QVERIFY2(m.text.contains(QDir(exe.path()).filePath(QStringLiteral("Db90.db"))), qPrintable(m.text));
    }
};

QTEST_MAIN(ProgramRunTest)
#include "ProgramRunTest.moc"
