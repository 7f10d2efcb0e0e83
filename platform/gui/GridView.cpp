#include "platform/gui/GridView.h"

#include <QAccessible>

namespace qv {

void GridView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (QAccessible::isActive()) {
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(this);
        if (QAccessibleInterface *cell = table ? table->focusChild() : nullptr) {
            QAccessibleEvent event(cell, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
    }
    // QTableView's own override only sends its child-numbered event before this.
    QAbstractItemView::currentChanged(current, previous);
}

}  // namespace qv
