#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QTableView>

namespace qv {

// A widget told to a screen reader as one part with nothing inside.
class ChildlessAccessible : public QAccessibleWidget {
public:
    ChildlessAccessible(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
};

// What a screen reader sees of a grid: one table named after what a person reads beside
// the grid, whose value is the current cell ("riga r, colonna c: text", numbered as in the
// model). Grids of the program hold up to 9999 rows of a dozen columns; announcing each
// cell as a child of its own kept the program frozen for minutes with the accessibility
// bus on, so the cells are not children, and neither are a FlexGrid's frozen panes (they
// only repaint its cells). The cells are read through the table interface instead:
// counts, headers, texts and selection come from the model when asked, and a cell object
// is made only for a cell asked for (then kept in QAccessible's cache until the grid goes).
// The fixed rows hold the column captions: they are the table's column headers, read
// without the blanks that pad them, and not rows of the table, whose row 0 is the first
// row below them. The fixed columns stay columns of the table and head its rows. Every
// named table view of the program answers so, FlexGrid or not (a plain view has no fixed
// cells; its header texts describe it).
class FlexGridAccessible : public ChildlessAccessible, public QAccessibleTableInterface {
public:
    explicit FlexGridAccessible(QTableView *grid);
    ~FlexGridAccessible() override;

    QString text(QAccessible::Text t) const override;
    void *interface_cast(QAccessible::InterfaceType t) override;
    // The current cell while the grid has the focus.
    QAccessibleInterface *focusChild() const override;

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    // The cell at row and column of the table (the rows below the header rows).
    QAccessibleInterface *cellAt(int row, int column) const override;
    // The header cell of column at header row level (0 for the first fixed row).
    QAccessibleInterface *headerCellAt(int level, int column) const;
    // The cell of a model index, a header cell for one in the fixed rows.
    QAccessibleInterface *cellOf(const QModelIndex &index) const;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent *event) override;

    // Header rows and columns: the model's fixed cells when it is a grid's model.
    static int fixedRows(const QTableView *view);
    static int fixedCols(const QTableView *view);
    // The screen reader's object for the cell of view at a model index, made when first
    // asked for; nullptr for no cell.
    static QAccessibleInterface *cellOf(QTableView *view, const QModelIndex &index);

    // Installed at start and by the first FlexGrid built (for tests); idempotent.
    static void installFactory();

private:
    QTableView *view() const { return static_cast<QTableView *>(widget()); }
    int headerRows() const { return fixedRows(view()); }
    QAccessibleInterface *modelCellAt(int modelRow, int column) const;
    bool select(const QModelIndex &index, QItemSelectionModel::SelectionFlags how);
    void forgetCells();

    // Cells handed out so far, by position; QAccessible's cache owns them.
    mutable QHash<quint64, QAccessible::Id> m_cells;
};

}  // namespace qv
