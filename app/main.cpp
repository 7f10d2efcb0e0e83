#include "archive/gui/ArchiveWindow.h"
#include "archive/gui/MiniDrawListWindow.h"
#include "core/AppState.h"
#include "core/StartUp.h"
#include "core/gui/MainWindow.h"
#include "core/gui/StartWindow.h"
#include "core/gui/WindowRegistry.h"
#include "platform/gui/FlexGridAccessible.h"
#include "platform/gui/Help.h"
#include "platform/gui/Prompter.h"
#include "platform/gui/QtTranslations.h"
#include "spy/gui/Simpa90Window.h"
#include "precursors/gui/PrecursorWindows.h"
#include "ambata/gui/AmbataWindows.h"
#include "cycles/gui/CycleWindows.h"
#include "wheelpairs/gui/WheelPairWindows.h"
#include "workbench/gui/WorkbenchWindows.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace
{
// The program's data folder: beside the executable when writable, else the user's
// data folder (DECISIONS: XDG data home).
QString dataFolder()
{
    const QString exeDir = QCoreApplication::applicationDirPath();
    if (QFileInfo(exeDir).isWritable())
        return exeDir;
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    const QString dir = base + QStringLiteral("/quirvale");
    QDir().mkpath(dir);
    // First run from a read-only install: start from copies of the shipped databases.
    for (const QString &name : {QStringLiteral("Db90.db"), QStringLiteral("ArchivioDemo.db")}) {
        const QString target = QDir(dir).filePath(name);
        if (!QFileInfo::exists(target))
            QFile::copy(QDir(exeDir).filePath(name), target);
    }
    return dir;
}

// Every child window the toolbar can show, by name (core/gui/WindowNames.h). A window
// library adds its factories here; a button whose window has none stays disabled.
void registerWindows(qv::WindowRegistry &windows)
{
    qv::ArchiveWindow::registerIn(windows);
    qv::Simpa90Window::registerWindows(windows);
    qv::MiniDrawListWindow::registerWindow(windows);
    qv::registerPrecursorWindows(windows);
    qv::registerAmbataWindows(windows);
    qv::registerCycleWindows(windows);
    qv::registerWheelPairWindows(windows);
    qv::registerWorkbenchWindows(windows);
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quirvale"));
    QApplication::setApplicationVersion(QStringLiteral(QV_VERSION_TEXT));
    qv::installQtItalianTranslations(app);
    // Screen readers see each grid as one named table, never its thousands of cells.
    qv::FlexGridAccessible::installFactory();
    qv::AppState state(dataFolder());
    // The help book's folder is set by the start window's load, the first window of the run.
    qv::installHelpKey();
    try {
        qv::OpenProgramDatabase(state);
    } catch (const qv::db::DbError &e) {
        qv::Prompter::instance().message(e.message(), QStringLiteral("Quirvale"), qv::MsgIcon::Critical);
        return 1;
    }

    qv::WindowRegistry windows(state);
    registerWindows(windows);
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
