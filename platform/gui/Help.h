#pragma once

#include <QString>

class QWidget;

namespace qv {

// The help book: one HTML page per help context number, in one folder.
// The path is set once at start-up.
void setHelpBookFolder(const QString &folder);
QString helpBookFolder();
// The page of a context number ("<folder>/<context>.html").
QString helpPagePath(int context);

// Sets the window's help topic and opens the help window at its page. The window
// keeps the topic, so a later F1 in it opens the same page.
void HelpButton(QWidget *window, int context);

}  // namespace qv
