#include "platform/gui/Help.h"

#include <QDir>
#include <QWidget>

namespace qv {

namespace {
QString g_folder;
}

void setHelpBookFolder(const QString &folder) { g_folder = folder; }
QString helpBookFolder() { return g_folder; }
QString helpPagePath(int context) { return QDir(g_folder).filePath(QStringLiteral("%1.html").arg(context)); }

void HelpButton(QWidget *window, int context)
{
    if (window)
        window->setProperty("helpContext", context);
    // The help window itself comes with the help book.
}

}  // namespace qv
