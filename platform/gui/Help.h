#pragma once

#include <QString>

class QToolButton;
class QWidget;

namespace qv {

// The help book: one HTML page per help context number, in one folder. Unless set at
// start-up, the folder is "help" beside the executable, where the build installs it.
void setHelpBookFolder(const QString &folder);
QString helpBookFolder();
// The page of a context number ("<folder>/<context>.html").
QString helpPagePath(int context);

// Opens the help window (one for the whole program) at the page of context and
// brings it to the front. A missing page shows a message in the window.
void openHelp(int context);

// Sets the help topic of the window that holds widget (a child window of the main
// window's area counts as a window of its own) and opens the help window at its page.
// The window keeps the topic, so a later F1 in it opens the same page.
void HelpButton(QWidget *widget, int context);

// Gives widget (a window, or a page of one) its help topic from the start, so that F1
// opens the page before any help button was pressed. Installs the F1 key.
void setHelpContext(QWidget *widget, int context);

// A small "?" button (tooltip "Help in linea") for parent's window, named name: a press
// opens the page of context.
QToolButton *helpButton(QWidget *parent, int context, const QString &name = QStringLiteral("CmDHelp"));

// Makes F1 open the help page of the nearest window (the focus widget or one of its
// parents) whose "helpContext" property is set. Installed once; HelpButton installs
// it too, so calling this at start-up only makes F1 work before any help button.
void installHelpKey();

}  // namespace qv
