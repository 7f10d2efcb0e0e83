#include "core/gui/ColorLabel.h"

#include <QMouseEvent>

namespace qv {

ColorLabel::ColorLabel(QWidget *parent) : QLabel(parent)
{
    setAutoFillBackground(true);
    setBackColor(m_back);
}

void ColorLabel::setBackColor(const QColor &c)
{
    m_back = c;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, c);
    setPalette(pal);
}

void ColorLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

}  // namespace qv
