#pragma once

#include <QString>
#include <QStyle>

class QAbstractButton;
class QScrollBar;
class QToolButton;
class QWidget;

namespace qv {

class DrawTable;

// Which bound of the draw table a control uses as its limit or target.
enum class DrawLimit { LastDrawIndex, DrawCount };

// The value of that bound in table t (0 on an empty table).
int limitOf(const DrawTable &t, DrawLimit l);

// A button of a navigation control: its control name and tooltip. A setup without a
// name means the control has no such button.
struct ButtonSetup {
    QString name;
    QString toolTip;
    bool present() const { return !name.isEmpty(); }
};

// Makes the picture button of a setup. The tooltip doubles as its accessible name;
// buttons without a tooltip get fallbackName there, so screen readers still find them.
void setUpNavButton(QToolButton *b, const ButtonSetup &setup, QStyle::StandardPixmap icon, const QString &fallbackName);

// Names a horizontal draw bar and gives it the range 1..1, small step 1 and large step 25
// that every draw bar starts with; its window sets the maximum at load. The bar takes the
// focus; its keys then move it as a scroll bar's do, Left and Up towards the older draw,
// Right and Down towards the newer, Home to the first draw and End to the last.
void setUpDrawBar(QScrollBar *bar, const QString &name);

// Moves a draw bar to v. A v above the bar's maximum first raises the maximum (the
// archive may have grown since the window set it); a v below 1 goes to 1.
void moveBarTo(QScrollBar *bar, int v);

// x rounded to the nearest whole number, halves to the even one (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double x);

}  // namespace qv
