#include "core/gui/DrawNavigation.h"

#include "core/DrawTable.h"
#include "platform/gui/Buttons.h"

#include <QApplication>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace qv {

int limitOf(const DrawTable &t, DrawLimit l)
{
    return l == DrawLimit::DrawCount ? t.drawCount() : t.lastDrawIndex();
}

void setUpNavButton(QToolButton *b, const ButtonSetup &setup, QStyle::StandardPixmap icon, const QString &fallbackName)
{
    b->setObjectName(setup.name);
    b->setIcon(standardButtonIcon(icon));
    b->setAutoRaise(false);
    if (!setup.toolTip.isEmpty())
        b->setToolTip(setup.toolTip);
    b->setAccessibleName(setup.toolTip.isEmpty() ? fallbackName : setup.toolTip);
}

void setUpDrawBar(QScrollBar *bar, const QString &name)
{
    bar->setObjectName(name);
    bar->setRange(1, 1);
    bar->setSingleStep(1);
    bar->setPageStep(25);
}

void moveBarTo(QScrollBar *bar, int v)
{
    v = std::max(v, bar->minimum());
    if (v > bar->maximum())
        bar->setMaximum(v);
    bar->setValue(v);
}

double roundHalfEven(double x)
{
    const double f = std::floor(x);
    const double d = x - f;
    if (d > 0.5)
        return f + 1;
    if (d < 0.5)
        return f;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

}  // namespace qv
