#include "app/AllWindows.h"
#include "core/AppState.h"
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
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {
// The program's data folder: beside the executable when writable, else the user's
// data folder under the XDG data home.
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

}  // namespace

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
