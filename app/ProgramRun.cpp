#include "app/ProgramRun.h"

#include "app/AllWindows.h"
#include "core/AppState.h"
#include "core/DataFolder.h"
#include "core/StartUp.h"
#include "core/gui/MainWindow.h"
#include "core/gui/StartWindow.h"
#include "core/gui/WindowRegistry.h"
#include "platform/gui/FlexGridAccessible.h"
#include "platform/gui/Help.h"
#include "platform/gui/Prompter.h"
#include "platform/gui/QtTranslations.h"
#include "platform/gui/ReturnKey.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace qv {

// The program's data folder: beside the executable when writable, else the user's
// data folder under the XDG data home.
DataFolderSetup programDataFolder(const QString &exeDir)
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return prepareDataFolder(exeDir, QFileInfo(exeDir).isWritable(), base);
}

ProgramRun::ProgramRun(const QString &exeDir)
{
    installQtItalianTranslations(*QCoreApplication::instance());
    // Screen readers see each grid as one named table, never its thousands of cells.
    FlexGridAccessible::installFactory();
    const DataFolderSetup folder = programDataFolder(exeDir);
    // A shipped file that could not be copied is told before the start goes on without it.
    if (!folder.problems.isEmpty())
        Prompter::instance().message(folder.problems.join(QLatin1Char('\n')), QStringLiteral("Quirvale"),
                                     MsgIcon::Warning);
    m_state = std::make_unique<AppState>(folder.folder);
    // The help book's folder is set by the start window's load, the first window of the run.
    installHelpKey();
    // Return presses a focused button from the start window on.
    installReturnKey();
}

ProgramRun::~ProgramRun()
{
    // The main window and the windows go before the state they read; so does a start
    // window the program ended from.
    m_main.reset();
    delete m_start.data();
}

bool ProgramRun::start()
{
    try {
        OpenProgramDatabase(*m_state);
    } catch (const db::DbError &e) {
        Prompter::instance().message(e.message(), QStringLiteral("Quirvale"), MsgIcon::Critical);
        return false;
    }

    m_windows = std::make_unique<WindowRegistry>(*m_state);
    registerAllWindows(*m_windows);

    m_start = new StartWindow(*m_state);
    m_start->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(m_start, &StartWindow::drawsLoaded, [this] {
        m_main = std::make_unique<MainWindow>(*m_state, *m_windows);
        // The whole screen even where no window manager maximises, so that the largest
        // child window fits.
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            m_main->setGeometry(screen->availableGeometry());
        m_main->showMaximized();
    });
    m_start->show();
    return true;
}

}  // namespace qv
