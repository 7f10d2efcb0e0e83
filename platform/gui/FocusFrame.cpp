#include "platform/gui/FocusFrame.h"

#include <QPainter>
#include <QPalette>
#include <QPen>

namespace qv {

namespace {
constexpr int kWidth = 2;
}  // namespace

void drawFocusFrame(QPainter &painter, const QRect &rect, const QPalette &palette)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    QPen pen(palette.color(QPalette::Active, QPalette::Highlight), kWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // A pen straddles its outline: the outline runs half the width inside the edges, so
    // that the whole line falls inside rect.
    const qreal half = kWidth / 2.0;
    painter.drawRect(QRectF(rect).adjusted(half, half, -half, -half));
    painter.restore();
}

}  // namespace qv
