/*
 * Builds and names the Qt application, then lets one ProgramRun choose the data folder and start
 * the program. A failed start exits with status 1 before the event loop runs.
 */
#include "app/ProgramRun.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quirvale"));
    QApplication::setApplicationVersion(QStringLiteral(QV_VERSION_TEXT));
    qv::ProgramRun run(QCoreApplication::applicationDirPath());
    if (!run.start())
        return 1;
    return app.exec();
}
