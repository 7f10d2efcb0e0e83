/*
 * Drives the start window through its archive choice and loading, with a fake prompter in place of
 * message boxes and file dialogs. Each test builds a Start holder, prepares the archive parameter
 * or files in its data folder, queues any file answer, and only then calls start(). Results are
 * read back from the prompter's record of what it showed, the archive label, the stored parameter,
 * the path file on disk and the drawsLoaded signal. "Command2" loads the current archive and
 * "Command4" asks for another one.
 */
#include "core/gui/StartWindow.h"
#include "core/AppState.h"
#include "core/ProgramDatabase.h"
#include "core/StartUp.h"
#include "platform/gui/Help.h"
#include "platform/gui/HelpViewer.h"
#include "platform/testing/FakePrompter.h"
#include "tests/support/ArchiveFixture.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace qv;
using qv::test::ArchiveFixture;

namespace {
// A data folder, the program database open, a fake prompter, and the start window
// made afresh by start() once the test has set the parameters and queued answers.
struct Start {
    // Declared before state because members are built in declaration order, so the data folder
    // must exist before AppState is given its path.
    ArchiveFixture fx;
    AppState state{fx.dataFolder()};
    FakePrompter prompter;
    std::unique_ptr<StartWindow> window;

    StartWindow &start()
    {
        // Opening the database here rather than in the holder's constructor lets a test set
        // parameters and queue answers first; the window, made afresh on each call, then starts
        // from that prepared state.
        OpenProgramDatabase(state);
        window = std::make_unique<StartWindow>(state);
        window->show();
        return *window;
    }
    QString label() const { return window->findChild<QLabel *>(QStringLiteral("Lbl_Archivio"))->text(); }
    // A failed QVERIFY marks the test failed and returns from this helper only, so the button must
    // both exist and be enabled before the click is sent.
    void click(const char *name)
    {
        auto *b = window->findChild<QPushButton *>(QLatin1String(name));
        QVERIFY(b);
        QVERIFY(b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
    }
    QByteArray pathFile() const
    {
        QFile f(fx.path(QStringLiteral("PercorsoDatabase.txt")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};
}  // namespace

class StartWindowTest : public QObject {
    Q_OBJECT
private slots:
    void normalStartShowsTheStoredPathAndTheVersion()
    {
        Start s;
        // The shipped database names the demo archive by file name alone.
        s.fx.writeArchive(QStringLiteral("ArchivioDemo.db"), 30);
        StartWindow &w = s.start();
        QCOMPARE(w.objectName(), QStringLiteral("INIZIO"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Quirvale: Versione 1.0.1"));
        QCOMPARE(s.label(), QDir(s.fx.dataFolder()).absoluteFilePath(QStringLiteral("ArchivioDemo.db")));
        QVERIFY(s.prompter.shown().empty());
        QCOMPARE(s.state.firstModelDraw, 1);
        auto *help = w.findChild<QPushButton *>(QStringLiteral("CmDHelp"));
        QCOMPARE(help->toolTip(), QStringLiteral("Help in linea"));
        // F1 opens the window's page before its button was ever pressed.
        setHelpBookFolder(test::sourceDir() + QStringLiteral("/data/help"));
        QTest::keyClick(help, Qt::Key_F1);
        QCOMPARE(HelpViewer::existing()->source(), QUrl::fromLocalFile(helpPagePath(530)));
        help->click();
        QCOMPARE(w.property("helpContext").toInt(), 530);

        // The spy must exist before the click, or the emission it counts would be missed.
        QSignalSpy loaded(&w, &StartWindow::drawsLoaded);
        s.click("Command2");
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(s.state.draws().drawCount(), 30);
        QVERIFY(!w.isVisible());
    }

    void firstStartAsksForTheArchiveThenLoadsIt()
    {
        Start s;
        // An empty archive path stands for the first start, which makes the window ask during
        // start().
        s.fx.setParameter(Param::ArchivePath, QStringLiteral(""));
        const QString chosen = s.fx.writeArchive(QStringLiteral("mio.db"), 25);
        // Queued before start() because the open-file dialog is shown while the window is being
        // made: first the warning, then the dialog, hence two entries.
        s.prompter.answerFile(chosen);
        s.start();

        const auto &shown = s.prompter.shown();
        QCOMPARE(shown.size(), std::size_t{2});
        QCOMPARE(shown[0].text,
                 QStringLiteral("Attenzione, la prima volta è necessario configurare l'origine dell'archivio"));
        QCOMPARE(shown[0].title, QStringLiteral("Selezionare Archivio"));
        QCOMPARE(shown[0].icon, MsgIcon::Warning);
        QCOMPARE(shown[1].kind, FakePrompter::Shown::OpenFile);
        QCOMPARE(shown[1].text, QStringLiteral("File di archivio (*.db)"));
        QCOMPARE(s.label(), QStringLiteral("Database: ") + chosen);
        QCOMPARE(s.fx.parameter(Param::ArchivePath), chosen);
        // The chosen path is written quoted and ended with CRLF.
        QCOMPARE(s.pathFile(), QByteArray("\"") + chosen.toUtf8() + QByteArray("\"\r\n"));

        s.click("Command2");
        QCOMPARE(s.state.draws().drawCount(), 25);
        QCOMPARE(s.state.archiveDb.path(), chosen);
    }

    void cancelledChoiceChangesNothing()
    {
        Start s;
        s.fx.setParameter(Param::ArchivePath, QStringLiteral(""));
        s.start();  // no answer queued: the dialog is cancelled
        QCOMPARE(s.prompter.shown().size(), std::size_t{2});
        QCOMPARE(s.label(), QString());
        QVERIFY(s.state.archivePath.isEmpty());
        QCOMPARE(s.fx.parameter(Param::ArchivePath), QStringLiteral(""));
        // A cancelled choice leaves no path file behind.
        QVERIFY(!QFile::exists(s.fx.path(QStringLiteral("PercorsoDatabase.txt"))));
    }

    void procediOnAFileThatIsNoArchiveWarnsAndStaysUsable()
    {
        Start s;
        // A valid database that holds only an unrelated table, so it opens but fails as an archive
        // when it is loaded.
        db::Database other = db::Database::open(s.fx.path(QStringLiteral("altro.db")), db::Database::Mode::Create);
        other.exec(QStringLiteral("CREATE TABLE Clienti (nome TEXT)"));
        s.fx.setParameter(Param::ArchivePath, other.path());
        StartWindow &w = s.start();
        // The path is set, so nothing is asked at start; the fault only shows when "Procedi"
        // loads.
        QVERIFY(s.prompter.shown().empty());

        QSignalSpy loaded(&w, &StartWindow::drawsLoaded);
        s.click("Command2");
        QCOMPARE(loaded.count(), 0);
        const FakePrompter::Shown m = s.prompter.lastMessage();
        QVERIFY(m.text.startsWith(QStringLiteral("Attenzione, probabilmente è stato selezionato un altro archivio. "
                                                 "Chiudere il programma e riavviarlo\n\n")));
        // The file and the fault the loader found follow the warning.
        QVERIFY2(m.text.contains(QStringLiteral("File: ") + other.path()), qPrintable(m.text));
        QVERIFY2(m.text.contains(QStringLiteral("EstrazioniLotto")), qPrintable(m.text));
        QCOMPARE(m.title, QStringLiteral("Avviso"));
        QCOMPARE(m.icon, MsgIcon::Critical);
        // After the warning the window stays open, so the user can still pick another archive.
        QVERIFY(w.isVisible());
        QCOMPARE(s.state.draws().drawCount(), 0);

        // Choosing a good archive and pressing again works.
        const QString good = s.fx.writeArchive(QStringLiteral("buono.db"), 12);
        s.prompter.answerFile(good);
        // Command4 takes the queued answer; the following load must then emit drawsLoaded once and
        // hold 12 draws.
        s.click("Command4");
        s.click("Command2");
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(s.state.draws().drawCount(), 12);
    }

    void choiceThatCannotBeRecordedIsReportedAndStillUsed()
    {
        Start s;
        s.fx.writeArchive(QStringLiteral("ArchivioDemo.db"), 5);
        // A folder in the way of the path file.
        QVERIFY(QDir(s.fx.dataFolder()).mkdir(QStringLiteral("PercorsoDatabase.txt")));
        s.start();
        const QString chosen = s.fx.writeArchive(QStringLiteral("nuovo.db"), 8);
        s.prompter.answerFile(chosen);
        // The path file cannot be written over the folder, so a warning naming it follows, yet the
        // label and the next load both use the new archive.
        s.click("Command4");

        const FakePrompter::Shown m = s.prompter.lastMessage();
        QCOMPARE(m.title, QStringLiteral("Avviso"));
        QVERIFY2(m.text.contains(QStringLiteral("PercorsoDatabase.txt")), qPrintable(m.text));
        QCOMPARE(s.label(), QStringLiteral("Database: ") + chosen);
        s.click("Command2");
        QCOMPARE(s.state.draws().drawCount(), 8);
    }
};

// QTEST_MAIN makes a main that runs each private slot; the moc include is needed because the
// Q_OBJECT class lives in this .cpp.
QTEST_MAIN(StartWindowTest)
#include "StartWindowTest.moc"
