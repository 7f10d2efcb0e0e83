#pragma once

#include <QAccessible>
#include <QTableView>

namespace qv {

// A table view whose accessible cells are made on demand: when the current cell moves
// or the selection changes, a screen reader is handed that cell itself. QTableView
// names it by a child number, and these views list no cells as children. The focus
// arriving in the view is told once, by the view itself: the first current cell it may
// set on the way in is not told again.
class GridView : public QTableView {
public:
    using QTableView::QTableView;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;

    // The screen reader's object for the cell at index, made when first asked for;
    // nullptr for no cell.
    QAccessibleInterface *accessibleCell(const QModelIndex &index);

private:
    void announceCell(const QModelIndex &index, QAccessible::Event event);

    bool m_focusArriving = false;
};

// A view that only paints part of a grid's cells over the grid (its frozen rows or
// columns), sharing the grid's model, current cell and selection. It tells a screen
// reader nothing: the grid speaks for every cell.
class GridPane : public QTableView {
public:
    using QTableView::QTableView;

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
};

}  // namespace qv
