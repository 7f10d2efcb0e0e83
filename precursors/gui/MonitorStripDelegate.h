#pragma once

#include <QStyledItemDelegate>

namespace qv {

// Paints a strip cell as a block of its back colour with its text centred in its fore
// colour: strips of narrow cells stay solid bands, and a cell whose text has the back
// colour shows only the colour. A text wider than its cell is left out; the current cell
// gets a dotted frame.
class MonitorStripDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

}  // namespace qv
