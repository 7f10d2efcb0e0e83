// The start window toured as a user meets it: a normal start on the stored archive, the
// archive choice cancelled, a file that is no archive chosen and refused by "PROCEDI",
// a good one chosen and loaded; and a first start without an archive, which asks for
// one before the window shows. The data folder is a temporary one, written "<data>".

#include "core/AppState.h"
#include "core/ProgramDatabase.h"
#include "core/StartUp.h"
#include "core/gui/StartWindow.h"
#include "platform/db/Database.h"
#include "platform/gui/Help.h"
#include "platform/gui/HelpViewer.h"
#include "tests/support/ArchiveFixture.h"
#include "tests/tours/support/WindowTour.h"

#include <QTest>

#include <memory>

using namespace qv;

namespace {

// A data folder with the program database, and the start window made on it once the
// tour has set the parameters and queued its answers.
struct Start {
    test::ArchiveFixture fx;
    AppState state{fx.dataFolder()};
    std::unique_ptr<StartWindow> window;

    StartWindow *open(test::WindowTour &t)
    {
        t.maskText(fx.dataFolder(), QStringLiteral("<data>"));
        OpenProgramDatabase(state);
        window = std::make_unique<StartWindow>(state);
        window->show();
        // The help book of the sources, whatever the test's folder holds.
        setHelpBookFolder(test::sourceDir() + QStringLiteral("/data/help"));
        return window.get();
    }
};

}  // namespace

class StartWindowTour : public QObject {
    Q_OBJECT
private slots:
    void normalStart()
    {
        test::WindowTour t(QStringLiteral("StartWindow"), QString());
        Start s;
        s.fx.writeArchive(QStringLiteral("ArchivioDemo.db"), 30);
        t.follow(s.open(t), QStringLiteral("opened"));

        t.click(QStringLiteral("CmDHelp"));
        // No file chosen: nothing changes.
        t.click(QStringLiteral("Command4"));
        // A database that holds no draws: chosen, then refused by "PROCEDI".
        db::Database other = db::Database::open(s.fx.path(QStringLiteral("altro.db")), db::Database::Mode::Create);
        other.exec(QStringLiteral("CREATE TABLE Clienti (nome TEXT)"));
        t.prompter().answerFile(other.path());
        t.click(QStringLiteral("Command4"));
        t.click(QStringLiteral("Command2"));
        // A good archive of 12 draws: chosen and loaded; the window goes.
        t.prompter().answerFile(s.fx.writeArchive(QStringLiteral("buono.db"), 12));
        t.click(QStringLiteral("Command4"));
        t.click(QStringLiteral("Command2"));
        QCOMPARE(s.state.draws().drawCount(), 12);
        t.follow(HelpViewer::existing(), QStringLiteral("the help window CmDHelp opened"));
        QV_COMPARE_TOUR(t);
    }

    void firstStart()
    {
        test::WindowTour t(QStringLiteral("StartWindow-first"), QString());
        Start s;
        s.fx.setParameter(Param::ArchivePath, QStringLiteral(""));
        t.prompter().answerFile(s.fx.writeArchive(QStringLiteral("mio.db"), 25));
        t.follow(s.open(t), QStringLiteral("opened"));
        t.click(QStringLiteral("Command2"));
        QCOMPARE(s.state.draws().drawCount(), 25);
        QV_COMPARE_TOUR(t);
    }
};

QTEST_MAIN(StartWindowTour)
#include "StartWindowTour.moc"
