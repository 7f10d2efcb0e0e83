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
    if (!index.isValid())
        return nullptr;
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface *table = view ? view->tableInterface() : nullptr;
    return table ? table->cellAt(index.row(), index.column()) : nullptr;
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
