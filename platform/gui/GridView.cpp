#include "platform/gui/GridView.h"

#include "platform/gui/FlexGridAccessible.h"

#include <QAccessible>

namespace qv {

void GridView::focusInEvent(QFocusEvent *event)
{
    // The focus event of the view follows this one and names the table, whose current
    // cell is then its focused child.
    m_focusArriving = true;
    QTableView::focusInEvent(event);
    m_focusArriving = false;
}

void GridView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (QAccessible::isActive() && !m_focusArriving) {
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(this);
        if (QAccessibleInterface *cell = table ? table->focusChild() : nullptr) {
            QAccessibleEvent event(cell, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
    }
    // QTableView's own override only sends its child-numbered event before this.
    QAbstractItemView::currentChanged(current, previous);
}

void GridView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    if (QAccessible::isActive()) {
        // The first cell of each change, as QTableView tells it, but as the cell itself.
        announceCell(selected.indexes().value(0), QAccessible::SelectionAdd);
        announceCell(deselected.indexes().value(0), QAccessible::SelectionRemove);
    }
    QAbstractItemView::selectionChanged(selected, deselected);
}

QAccessibleInterface *GridView::accessibleCell(const QModelIndex &index)
{
    return FlexGridAccessible::cellOf(this, index);
}

void GridView::announceCell(const QModelIndex &index, QAccessible::Event event)
{
    if (QAccessibleInterface *cell = accessibleCell(index)) {
        QAccessibleEvent e(cell, event);
        QAccessible::updateAccessibility(&e);
    }
}

// QTableView's overrides of these two only tell a screen reader of the change: a pane
// goes straight to the item view's own.
void GridPane::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QAbstractItemView::currentChanged(current, previous);
}

void GridPane::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QAbstractItemView::selectionChanged(selected, deselected);
}

}  // namespace qv
