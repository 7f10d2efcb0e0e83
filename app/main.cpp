#include "core/AppState.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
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
    return dir;
}
}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quirvale"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.1"));
    qv::AppState state(dataFolder());
    return 0;
}
