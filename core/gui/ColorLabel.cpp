/*
 * A QLabel that keeps its back colour as data and paints it by filling the palette's Window role.
 * It becomes a keyboard control the first time something connects to clicked(). From then on, Tab
 * reaches it, and Space, Return and Enter emit clicked(). The arrow keys move the focus along the
 * chain that walkWithArrows builds, and a focus frame is painted while it has the focus. Changes
 * of the checked flag are announced as accessibility events, and ColorLabelAccessible answers the
 * reader's follow-up questions.
 */
#include "core/gui/ColorLabel.h"

#include "core/gui/ColorLabelAccessible.h"
#include "platform/gui/FocusFrame.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

namespace qv {

ColorLabel::ColorLabel(QWidget *parent) : QLabel(parent)
{
    // Runs before any interface can be asked for this label; calls after the first return at once.
    ColorLabelAccessible::installFactory();
    setAutoFillBackground(true);
    // Pushes the default white into the palette, so backColor() and the painted colour agree from
    // the start.
    setBackColor(m_back);
}

void ColorLabel::setBackColor(const QColor &c)
{
    m_back = c;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, c);
    setPalette(pal);
}

void ColorLabel::setChecked(bool checked)
{
    // An unchanged value returns without an event, so repeated sets announce nothing.
    if (checked == m_checked)
        return;
    m_checked = checked;
    // Only the checked flag is set: the event names which state turned, and the reader gets its
    // new value from ColorLabelAccessible::state().
    QAccessible::State turned;
    turned.checked = true;
    QAccessibleStateChangeEvent event(this, turned);
    QAccessible::updateAccessibility(&event);
}

void ColorLabel::walkWithArrows(const QList<ColorLabel *> &labels)
{
    for (qsizetype i = 0; i < labels.size(); ++i) {
        // For [a, b, c], b gets a before and c after; a has no before and c no after. The QPointer
        // members read null once a neighbour is deleted, which ends a walk there.
        labels[i]->m_before = i > 0 ? labels[i - 1] : nullptr;
        labels[i]->m_after = i + 1 < labels.size() ? labels[i + 1] : nullptr;
    }
}

void ColorLabel::connectNotify(const QMetaMethod &signal)
{
    // Only the keyboard moves the focus to it, so that a click behaves as it always did.
    if (signal == QMetaMethod::fromSignal(&ColorLabel::clicked) && !m_control) {
        m_control = true;
        // TabFocus alone means clicks give no focus.
        setFocusPolicy(Qt::TabFocus);
    }
    QLabel::connectNotify(signal);
}

void ColorLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Only the release position is checked, so releasing outside the rect, as after dragging off,
    // emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

ColorLabel *ColorLabel::neighbour(bool forward) const
{
    // Labels that never became controls lack TabFocus and are passed over: with a, b (hidden), c,
    // Right from a reaches c. Null at the chain's end leaves the focus where it is.
    for (ColorLabel *l = forward ? m_after : m_before; l; l = forward ? l->m_after : l->m_before)
        if (l->isVisible() && l->isEnabled() && (l->focusPolicy() & Qt::TabFocus))
            return l;
    return nullptr;
}

void ColorLabel::keyPressEvent(QKeyEvent *event)
{
    // Any modifier except keypad goes to QLabel, and a label that is not a control handles no keys
    // itself.
    if (!m_control || (event->modifiers() & ~Qt::KeypadModifier)) {
        QLabel::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Holding Space emits one click, not one per repeat.
        if (!event->isAutoRepeat())
            emit clicked();
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: {
        const bool forward = event->key() == Qt::Key_Right || event->key() == Qt::Key_Down;
        if (ColorLabel *next = neighbour(forward))
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        break;
    }
    default:
        QLabel::keyPressEvent(event);
        return;
    }
    // Handled keys are accepted so they do not travel on to the parent.
    event->accept();
}

void ColorLabel::paintEvent(QPaintEvent *event)
{
    // The base paints first so the frame lies over the colour and text.
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Only the keyboard gives it the focus, so a focused label always shows its frame.
    QPainter painter(this);
    drawFocusFrame(painter, contentsRect(), palette());
}

}  // namespace qv
