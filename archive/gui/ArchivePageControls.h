#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

namespace qv {

// Builders of the plain controls shared by the archive window's pages, so that every
// page names its controls and draws its captions the same way.

// A button with its control name and caption (and tooltip, when given).
QPushButton *archiveButton(const QString &name, const QString &caption, const QString &tip = QString());

// The red "?" help button with the tooltip "Help in linea" (also its accessible name);
// a click opens the help book at context on the button's window.
QPushButton *archiveHelpButton(const QString &name, int context);

// A word-wrapped label; an invalid colour keeps the default text colour or ground.
QLabel *archiveLabel(const QString &name, const QString &text, const QColor &textColor = QColor(),
                     const QColor &ground = QColor(), bool bold = false);

}  // namespace qv
