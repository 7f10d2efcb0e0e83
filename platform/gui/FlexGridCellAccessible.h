#pragma once

#include <QAccessible>
#include <QPointer>
#include <QTableView>

namespace qv {

// One cell of a grid as a screen reader reads it, made only when asked for. It stands
// for a position of the model, not for a text: its text, look and state (a choice cell's
// checked state included) are read from the grid at each question, so it never goes
// stale; a position the grid no longer has makes it invalid. A cell of the fixed rows is
// a column header: it has no place among the table's rows, and its caption is read
// without the blanks that pad it.
class FlexGridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    FlexGridCellAccessible(QTableView *view, int row, int column);

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    bool isSelected() const override;
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    int columnIndex() const override { return m_column; }
    int rowIndex() const override;
    int columnExtent() const override;
    int rowExtent() const override;
    QAccessibleInterface *table() const override { return parent(); }

private:
    QModelIndex index() const;
    bool isHeader() const;
    // The view that draws the cell: a grid's frozen header rows and columns stay in sight
    // in its panes while the main view scrolls them away.
    const QTableView *drawingView() const;

    QPointer<QTableView> m_view;
    int m_row;
    int m_column;
};

}  // namespace qv
