#include "core/gui/DrawNavigation.h"

#include "core/DrawTable.h"
#include "platform/gui/Buttons.h"
#include "platform/gui/FocusFrame.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// The keys of a draw bar with the focus. The bar's value is the draw, older to the left:
// Left, Up and PageUp go back, Right, Down and PageDown forward, Home to the first draw
// and End to the last. (A plain scroll bar runs its arrows the other way round.) The
// bar shows the focus by a frame, which the style does not draw on scroll bars.
class DrawBarKeys : public QObject {
public:
    explicit DrawBarKeys(QScrollBar *bar) : QObject(bar), m_bar(bar) { bar->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_bar)
            return false;
        if (event->type() == QEvent::Paint && m_bar->hasFocus()) {
            static_cast<QObject *>(m_bar)->event(event);
            QPainter painter(m_bar);
            drawFocusFrame(painter, m_bar->rect(), m_bar->palette());
            return true;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        const QAbstractSlider::SliderAction action = actionOf(key->key());
        if (action == QAbstractSlider::SliderNoAction)
            return false;
        m_bar->triggerAction(action);
        return true;
    }

private:
    static QAbstractSlider::SliderAction actionOf(int key)
    {
        switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            return QAbstractSlider::SliderSingleStepSub;
        case Qt::Key_Right:
        case Qt::Key_Down:
            return QAbstractSlider::SliderSingleStepAdd;
        case Qt::Key_PageUp:
            return QAbstractSlider::SliderPageStepSub;
        case Qt::Key_PageDown:
            return QAbstractSlider::SliderPageStepAdd;
        case Qt::Key_Home:
            return QAbstractSlider::SliderToMinimum;
        case Qt::Key_End:
            return QAbstractSlider::SliderToMaximum;
        default:
            return QAbstractSlider::SliderNoAction;
        }
    }

    QScrollBar *m_bar;
};

}  // namespace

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
    // Tab reaches the bar in the window's reading order; a click gives it the focus too.
    bar->setFocusPolicy(Qt::StrongFocus);
    new DrawBarKeys(bar);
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
