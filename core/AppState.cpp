#include "core/AppState.h"

#include "platform/ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>

namespace qv {

AppState::AppState(QString dataFolder) : m_dataFolder(std::move(dataFolder)), m_draws(std::make_shared<DrawTable>()) {}

QString AppState::programDbPath() const
{
    return QDir(m_dataFolder).filePath(QStringLiteral("Db90.db"));
}

QString AppState::helpBookFolder() const
{
    // The help book is read only: when the data folder has no copy (a read-only
    // install), it is read where the program was installed.
    const QString own = QDir(m_dataFolder).filePath(kHelpBookFolderName);
    if (QDir(own).exists() || !QCoreApplication::instance())
        return own;
    return QDir(QCoreApplication::applicationDirPath()).filePath(kHelpBookFolderName);
}

}  // namespace qv
