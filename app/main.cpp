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

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QDir>
#include <QFileInfo>

#include <memory>

namespace {
// The program's data folder: beside the executable when writable, else the user's
// data folder under the XDG data home.
qv::DataFolderSetup dataFolder()
{
    const QString exeDir = QCoreApplication::applicationDirPath();
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return qv::prepareDataFolder(exeDir, QFileInfo(exeDir).isWritable(), base);
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quirvale"));
    QApplication::setApplicationVersion(QStringLiteral(QV_VERSION_TEXT));
    qv::installQtItalianTranslations(app);
    // Screen readers see each grid as one named table, never its thousands of cells.
    qv::FlexGridAccessible::installFactory();
    const qv::DataFolderSetup folder = dataFolder();
    // A shipped file that could not be copied is told before the start goes on without it.
    if (!folder.problems.isEmpty())
        qv::Prompter::instance().message(folder.problems.join(QLatin1Char('\n')), QStringLiteral("Quirvale"),
                                         qv::MsgIcon::Warning);
    qv::AppState state(folder.folder);
    // The help book's folder is set by the start window's load, the first window of the run.
    qv::installHelpKey();
    try {
        qv::OpenProgramDatabase(state);
    } catch (const qv::db::DbError &e) {
        qv::Prompter::instance().message(e.message(), QStringLiteral("Quirvale"), qv::MsgIcon::Critical);
        return 1;
    }

    qv::WindowRegistry windows(state);
    qv::registerAllWindows(windows);
    std::unique_ptr<qv::MainWindow> mainWindow;

    auto *start = new qv::StartWindow(state);
    start->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(start, &qv::StartWindow::drawsLoaded, [&] {
        mainWindow = std::make_unique<qv::MainWindow>(state, windows);
        // The whole screen even where no window manager maximises, so that the largest
        // child window fits.
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            mainWindow->setGeometry(screen->availableGeometry());
        mainWindow->showMaximized();
    });
    start->show();
    return app.exec();
}
