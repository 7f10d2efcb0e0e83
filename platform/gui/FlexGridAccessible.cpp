/*
 * Builds the screen-reader objects for table views. gridFactory picks, for each table view, a
 * childless pane for a FlexGrid's frozen panes, a FlexGridAccessible table for a FlexGrid or a
 * named non-Qt view, and nothing otherwise. The table's rows are the model's rows shifted down by
 * the header rows (table row r is model row r + headerRows()), while columns keep the model's
 * numbers. Cell objects are made lazily in modelCellAt, registered with QAccessible, and their ids
 * kept in m_cells under a packed row/column key; modelChange drops those that stopped being valid,
 * and the destructor deletes the rest. Selection is read and changed through the view's selection
 * model, with header rows filtered out or added back.
 */
#include "platform/gui/FlexGridAccessible.h"

#include "platform/gui/FlexGrid.h"
#include "platform/gui/FlexGridCellAccessible.h"

#include <QHeaderView>

#include <algorithm>

namespace qv {

namespace {
// A frozen pane is a plain table view lying inside its grid.
bool isPaneOfAGrid(QObject *object)
{
    // The view must not itself be a FlexGrid, so a grid placed inside another grid still gets its
    // own table.
    auto *view = qobject_cast<QTableView *>(object);
    return view && !qobject_cast<FlexGrid *>(view) && qobject_cast<FlexGrid *>(view->parentWidget());
}

// Called by Qt for each object needing an accessible interface; returning nullptr leaves the
// object to the other factories and Qt's own interfaces.
QAccessibleInterface *gridFactory(const QString &, QObject *object)
{
    auto *view = qobject_cast<QTableView *>(object);
    if (!view)
        return nullptr;
    // A pane is drawn over its grid's cells: to a screen reader it is a part of the grid
    // with nothing inside.
    if (isPaneOfAGrid(view))
        return new ChildlessAccessible(view, QAccessible::Pane);
    // Qt's own tables (the calendar's days) are small and keep their cells.
    if (qobject_cast<FlexGrid *>(view) || (!view->objectName().isEmpty() && !view->objectName().startsWith(u"qt_")))
        return new FlexGridAccessible(view);
    return nullptr;
}

// Packs the row into the high 32 bits and the column into the low ones, e.g. row 2, column 5 gives
// 0x0000000200000005; the quint32 cast keeps a column's sign bits out of the row half.
quint64 cellKey(int row, int column)
{
    return (quint64(quint32(row)) << 32) | quint32(column);
}

// The non-empty texts of a line of header cells, read in order.
QString joinedTexts(const QAbstractItemModel *model, int row, int column, int count, bool alongRow)
{
    // Blank cells are skipped, so header texts "Nome", "" and " cliente " join to "Nome cliente".
    QStringList texts;
    for (int k = 0; k < count; ++k) {
        const QModelIndex i = alongRow ? model->index(row, column + k) : model->index(row + k, column);
        const QString t = i.data(Qt::DisplayRole).toString().trimmed();
        if (!t.isEmpty())
            texts.append(t);
    }
    return texts.join(u' ');
}

QList<int> sortedUnique(QList<int> v)
{
    // std::unique only removes adjacent duplicates, so the list is sorted first.
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}
}  // namespace

FlexGridAccessible::FlexGridAccessible(QTableView *grid) : ChildlessAccessible(grid, QAccessible::Table) {}

FlexGridAccessible::~FlexGridAccessible()
{
    forgetCells();
}

void FlexGridAccessible::forgetCells()
{
    // The ids are copied and the hash emptied before any interface is deleted, so the loop never
    // walks a hash that is changing.
    const auto ids = m_cells.values();
    m_cells.clear();
    for (QAccessible::Id id : ids)
        QAccessible::deleteAccessibleInterface(id);
}

int FlexGridAccessible::fixedRows(const QTableView *view)
{
    const auto *grid = view ? qobject_cast<const FlexGridModel *>(view->model()) : nullptr;
    // Clamped to the row count so rowCount() cannot go negative: 2 fixed rows in a 1-row model
    // give 1 header row and 0 table rows.
    return grid ? std::min(grid->fixedRows(), grid->rows()) : 0;
}

int FlexGridAccessible::fixedCols(const QTableView *view)
{
    const auto *grid = view ? qobject_cast<const FlexGridModel *>(view->model()) : nullptr;
    return grid ? std::min(grid->fixedCols(), grid->cols()) : 0;
}

QString FlexGridAccessible::text(QAccessible::Text t) const
{
    const auto *grid = view();
    switch (t) {
    case QAccessible::Name:
        return QAccessibleWidget::text(t);
    case QAccessible::Value: {
        const QModelIndex current = grid->currentIndex();
        if (!current.isValid())
            return QString();
        // Row and column here are model numbers, header rows included, unlike cellAt's table
        // numbers.
        return QStringLiteral("riga %1, colonna %2: %3")
            .arg(current.row())
            .arg(current.column())
            .arg(current.data(Qt::DisplayRole).toString());
    }
    default:
        return QAccessibleWidget::text(t);
    }
}

void *FlexGridAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // Exposing the table interface is what lets a screen reader reach cells that are not children.
    if (t == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

QAccessibleInterface *FlexGridAccessible::focusChild() const
{
    if (!view()->hasFocus())
        return nullptr;
    // A current index in the fixed rows yields a header cell, since cellOf works on model rows.
    return cellOf(view()->currentIndex());
}

QAccessibleInterface *FlexGridAccessible::cellAt(int row, int column) const
{
    if (row < 0 || row >= rowCount())
        return nullptr;
    // Table row 0 is the first row under the headers: with 2 header rows it maps to model row 2.
    return modelCellAt(row + headerRows(), column);
}

QAccessibleInterface *FlexGridAccessible::headerCellAt(int level, int column) const
{
    if (level < 0 || level >= headerRows())
        return nullptr;
    return modelCellAt(level, column);
}

QAccessibleInterface *FlexGridAccessible::cellOf(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != view()->model())
        return nullptr;
    return modelCellAt(index.row(), index.column());
}

QAccessibleInterface *FlexGridAccessible::cellOf(QTableView *view, const QModelIndex &index)
{
    QAccessibleInterface *table = view ? QAccessible::queryAccessibleInterface(view) : nullptr;
    // A grid's own table reuses its cell cache; any other table view falls back to its table
    // interface, which takes table rows equal to the model's.
    if (auto *grid = dynamic_cast<FlexGridAccessible *>(table))
        return grid->cellOf(index);
    QAccessibleTableInterface *cells = table ? table->tableInterface() : nullptr;
    return cells && index.isValid() ? cells->cellAt(index.row(), index.column()) : nullptr;
}

QAccessibleInterface *FlexGridAccessible::modelCellAt(int modelRow, int column) const
{
    const QAbstractItemModel *model = view()->model();
    // Columns are bounded by columnCount(), the model's own column count, so no shift applies to
    // them.
    if (!model || modelRow < 0 || column < 0 || modelRow >= model->rowCount() || column >= columnCount())
        return nullptr;
    const quint64 key = cellKey(modelRow, column);
    // The cached id may point to an interface QAccessible already deleted; then a new cell is made
    // and its id replaces the old one under the same key.
    if (const auto found = m_cells.constFind(key); found != m_cells.cend()) {
        if (QAccessibleInterface *cell = QAccessible::accessibleInterface(*found))
            return cell;
    }
    auto *cell = new FlexGridCellAccessible(view(), modelRow, column);
    m_cells.insert(key, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int FlexGridAccessible::selectedCellCount() const
{
    const QItemSelectionModel *selection = view()->selectionModel();
    if (!selection)
        return 0;
    const QModelIndexList selected = selection->selectedIndexes();
    const int headers = headerRows();
    // Only cells below the header rows are counted, matching the table's rows.
    return int(std::count_if(selected.cbegin(), selected.cend(),
                             [headers](const QModelIndex &i) { return i.row() >= headers; }));
}

QList<QAccessibleInterface *> FlexGridAccessible::selectedCells() const
{
    QList<QAccessibleInterface *> cells;
    const QItemSelectionModel *selection = view()->selectionModel();
    if (!selection)
        return cells;
    // A selected header cell maps to a negative table row, which cellAt rejects.
    for (const QModelIndex &i : selection->selectedIndexes())
        if (QAccessibleInterface *cell = cellAt(i.row() - headerRows(), i.column()))
            cells.append(cell);
    return cells;
}

QString FlexGridAccessible::columnDescription(int column) const
{
    const QAbstractItemModel *model = view()->model();
    if (!model || column < 0 || column >= columnCount())
        return QString();
    if (qobject_cast<const FlexGridModel *>(model))
        return joinedTexts(model, 0, column, fixedRows(view()), false);
    return model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

QString FlexGridAccessible::rowDescription(int row) const
{
    const QAbstractItemModel *model = view()->model();
    if (!model || row < 0 || row >= rowCount())
        return QString();
    if (qobject_cast<const FlexGridModel *>(model))
        return joinedTexts(model, row + headerRows(), 0, fixedCols(view()), true);
    return model->headerData(row, Qt::Vertical, Qt::DisplayRole).toString();
}

int FlexGridAccessible::columnCount() const
{
    const QAbstractItemModel *model = view()->model();
    return model ? model->columnCount() : 0;
}

int FlexGridAccessible::rowCount() const
{
    const QAbstractItemModel *model = view()->model();
    // A model with only header rows gives 0; fixedRows never exceeds the model's rows.
    return model ? model->rowCount() - headerRows() : 0;
}

QList<int> FlexGridAccessible::selectedColumns() const
{
    QList<int> columns;
    const QItemSelectionModel *selection = view()->selectionModel();
    if (!selection)
        return columns;
    // QItemSelectionModel lists a column only when all its rows are selected, header rows
    // included.
    for (const QModelIndex &i : selection->selectedColumns())
        columns.append(i.column());
    return sortedUnique(columns);
}

QList<int> FlexGridAccessible::selectedRows() const
{
    QList<int> rows;
    const QItemSelectionModel *selection = view()->selectionModel();
    if (!selection)
        return rows;
    for (const QModelIndex &i : selection->selectedRows())
        if (i.row() >= headerRows())
            rows.append(i.row() - headerRows());
    return sortedUnique(rows);
}

int FlexGridAccessible::selectedColumnCount() const
{
    return int(selectedColumns().size());
}

int FlexGridAccessible::selectedRowCount() const
{
    return int(selectedRows().size());
}

bool FlexGridAccessible::isColumnSelected(int column) const
{
    const QItemSelectionModel *selection = view()->selectionModel();
    return selection && column >= 0 && column < columnCount() && selection->isColumnSelected(column, QModelIndex());
}

bool FlexGridAccessible::isRowSelected(int row) const
{
    const QItemSelectionModel *selection = view()->selectionModel();
    // The table row is shifted back to the model row before asking the selection model.
    return selection && row >= 0 && row < rowCount() && selection->isRowSelected(row + headerRows(), QModelIndex());
}

bool FlexGridAccessible::select(const QModelIndex &index, QItemSelectionModel::SelectionFlags how)
{
    QItemSelectionModel *selection = view()->selectionModel();
    const QAbstractItemView::SelectionMode mode = view()->selectionMode();
    // Every entry point reaches here; a false result tells the screen reader nothing was changed.
    if (!selection || !index.isValid() || mode == QAbstractItemView::NoSelection)
        return false;
    const bool rows = how.testFlag(QItemSelectionModel::Rows);
    const QAbstractItemView::SelectionBehavior behavior = view()->selectionBehavior();
    // A grid that selects whole rows cannot select a column, and the other way round.
    if ((rows && behavior == QAbstractItemView::SelectColumns) || (!rows && behavior == QAbstractItemView::SelectRows))
        return false;
    // With SingleSelection a row can be selected only in a one-column grid (and a column only in a
    // one-row table); Clear then removes the previous selection, e.g. a 3-column grid refuses
    // selectRow, a 1-column grid replaces its selection with the row.
    if (how.testFlag(QItemSelectionModel::Select) && mode == QAbstractItemView::SingleSelection) {
        // One row or column is a single selection only when it holds one cell.
        if ((rows ? columnCount() : rowCount()) > 1)
            return false;
        how |= QItemSelectionModel::Clear;
    }
    selection->select(index, how);
    return true;
}

bool FlexGridAccessible::selectRow(int row)
{
    if (row < 0 || row >= rowCount() || columnCount() == 0)
        return false;
    // Any index of the row will do: the Rows flag widens the selection to the whole row, so column
    // 0 is used.
    return select(view()->model()->index(row + headerRows(), 0),
                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

bool FlexGridAccessible::selectColumn(int column)
{
    if (column < 0 || column >= columnCount() || rowCount() == 0)
        return false;
    // The Columns flag widens model row 0 to the whole column, header rows included; rowCount() is
    // checked so a grid with only headers refuses.
    return select(view()->model()->index(0, column), QItemSelectionModel::Select | QItemSelectionModel::Columns);
}

bool FlexGridAccessible::unselectRow(int row)
{
    if (row < 0 || row >= rowCount() || columnCount() == 0)
        return false;
    return select(view()->model()->index(row + headerRows(), 0),
                  QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
}

bool FlexGridAccessible::unselectColumn(int column)
{
    if (column < 0 || column >= columnCount() || rowCount() == 0)
        return false;
    return select(view()->model()->index(0, column), QItemSelectionModel::Deselect | QItemSelectionModel::Columns);
}

void FlexGridAccessible::modelChange(QAccessibleTableModelChangeEvent *)
{
    // A cell stands for a position and reads it afresh, so only the cells a shrunk
    // grid no longer has must go; they are few (only those asked for), so they are
    // checked one by one.
    for (auto it = m_cells.begin(); it != m_cells.end();) {
        // A null interface was already deleted by QAccessible and its id is just dropped; an
        // invalid one is deleted before its entry goes.
        QAccessibleInterface *cell = QAccessible::accessibleInterface(it.value());
        if (cell && cell->isValid()) {
            ++it;
            continue;
        }
        if (cell)
            QAccessible::deleteAccessibleInterface(it.value());
        it = m_cells.erase(it);
    }
}

void FlexGridAccessible::installFactory()
{
    // The static flag keeps gridFactory from being installed twice when both start-up and a
    // FlexGrid call this.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(gridFactory);
}

}  // namespace qv
