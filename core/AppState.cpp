#include "core/AppState.h"

#include <QDir>

namespace qv {

AppState::AppState(QString dataFolder) : m_dataFolder(std::move(dataFolder)), m_draws(std::make_shared<DrawTable>()) {}

QString AppState::programDbPath() const { return QDir(m_dataFolder).filePath(QStringLiteral("Db90.db")); }

QString AppState::helpBookFolder() const { return QDir(m_dataFolder).filePath(QStringLiteral("help")); }

}  // namespace qv
