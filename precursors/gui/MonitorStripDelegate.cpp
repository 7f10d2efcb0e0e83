#include "precursors/gui/MonitorStripDelegate.h"

#include <QPainter>

namespace qv {

void MonitorStripDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QColor>());
    painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
    painter->setFont(option.font);
    // A draw index wider than its narrow strip cell would only smear: the cell caption
    // shows it when the cell is pointed.
    const QString text = index.data(Qt::DisplayRole).toString();
    if (option.fontMetrics.horizontalAdvance(text) <= option.rect.width() - 2)
        painter->drawText(option.rect, Qt::AlignCenter, text);
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

}  // namespace qv
