/*
 * Answers a screen reader's questions about one cell of a table view by asking the view and its
 * model again at each call, keeping only the view pointer and the model position. Rows below the
 * fixed-row count read as column headers, and cells in the fixed columns read as row headers.
 * Geometry and visibility come from drawingView, which picks the frozen pane of a FlexGrid that
 * actually paints the cell. The parent and table is the view's own accessible interface, and the
 * header lists are built through FlexGridAccessible's headerCellAt and cellOf.
 */
#include "platform/gui/FlexGridCellAccessible.h"

#include "platform/gui/FlexGrid.h"
#include "platform/gui/FlexGridAccessible.h"

#include <QHeaderView>

#include <algorithm>

namespace qv {

namespace {
QAccessibleInterface *tableOf(QTableView *view)
{
    // m_view is a QPointer, so a destroyed view arrives here as null and yields no interface.
    return view ? QAccessible::queryAccessibleInterface(view) : nullptr;
}

const FlexGridAccessible *gridOf(QTableView *view)
{
    // Null when the view's interface is not a FlexGridAccessible; the header lists below then stay
    // empty.
    return dynamic_cast<const FlexGridAccessible *>(tableOf(view));
}
}  // namespace

FlexGridCellAccessible::FlexGridCellAccessible(QTableView *view, int row, int column)
    : m_view(view), m_row(row), m_column(column)
{
}

QModelIndex FlexGridCellAccessible::index() const
{
    // Rebuilt at every call from the stored position, so a view that is gone or has no model gives
    // an invalid index and the cell turns invalid.
    return m_view && m_view->model() ? m_view->model()->index(m_row, m_column) : QModelIndex();
}

bool FlexGridCellAccessible::isValid() const
{
    return index().isValid();
}

bool FlexGridCellAccessible::isHeader() const
{
    // With 2 fixed rows, model rows 0 and 1 are column headers.
    return m_row < FlexGridAccessible::fixedRows(m_view);
}

int FlexGridCellAccessible::rowIndex() const
{
    // Table rows count from the first data row: with 1 fixed row, model row 3 is table row 2.
    return m_row - FlexGridAccessible::fixedRows(m_view);
}

QWindow *FlexGridCellAccessible::window() const
{
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface *FlexGridCellAccessible::parent() const
{
    return tableOf(m_view);
}

QString FlexGridCellAccessible::text(QAccessible::Text t) const
{
    const QModelIndex i = index();
    if (!i.isValid())
        return QString();
    switch (t) {
    case QAccessible::Name:
        // Only header captions are trimmed; data text keeps its blanks.
        return isHeader() ? i.data(Qt::DisplayRole).toString().trimmed() : i.data(Qt::DisplayRole).toString();
    case QAccessible::Description:
        return i.data(Qt::ToolTipRole).toString();
    default:
        return QString();
    }
}

const QTableView *FlexGridCellAccessible::drawingView() const
{
    const auto *grid = qobject_cast<const FlexGrid *>(m_view.data());
    if (!grid)
        return m_view;
    const bool fixedRow = m_row < FlexGridAccessible::fixedRows(m_view);
    const bool fixedCol = m_column < FlexGridAccessible::fixedCols(m_view);
    if (fixedRow && fixedCol)
        return grid->frozenCornerPane();
    if (fixedRow)
        return grid->frozenRowsPane();
    if (fixedCol)
        return grid->frozenColsPane();
    return m_view;
}

QRect FlexGridCellAccessible::rect() const
{
    const QModelIndex i = index();
    if (!i.isValid())
        return QRect();
    const QTableView *view = drawingView();
    const QRect cell = view->visualRect(i);
    // An empty visual rectangle is reported as an empty rect instead of being mapped to a screen
    // position.
    if (cell.isEmpty())
        return QRect();
    // The rectangle is in the drawing pane's viewport coordinates, so it is mapped through that
    // viewport and not the main view's.
    return QRect(view->viewport()->mapToGlobal(cell.topLeft()), cell.size());
}

QAccessible::Role FlexGridCellAccessible::role() const
{
    if (isHeader())
        return QAccessible::ColumnHeader;
    if (m_column < FlexGridAccessible::fixedCols(m_view))
        return QAccessible::RowHeader;
    return QAccessible::Cell;
}

QAccessible::State FlexGridCellAccessible::state() const
{
    QAccessible::State s;
    const QModelIndex i = index();
    if (!i.isValid()) {
        s.invalid = true;
        return s;
    }
    // Hidden rows and columns are read from the main view, while offscreen is judged against the
    // pane that draws the cell, so a frozen header stays on screen while the main view scrolls.
    if (m_view->isRowHidden(m_row) || m_view->isColumnHidden(m_column)) {
        s.invisible = true;
    } else {
        const QTableView *view = drawingView();
        s.offscreen = !view->isVisible() || !view->visualRect(i).intersects(view->viewport()->rect());
    }
    const QAbstractItemView::SelectionMode mode = m_view->selectionMode();
    s.selectable = mode != QAbstractItemView::NoSelection;
    s.multiSelectable = mode == QAbstractItemView::MultiSelection;
    s.extSelectable = mode == QAbstractItemView::ExtendedSelection;
    s.selected = isSelected();
    s.focusable = m_view->focusPolicy() != Qt::NoFocus;
    s.focused = m_view->hasFocus() && m_view->currentIndex() == i;
    // A choice of a selection strip reads as a check box would.
    if (const auto *grid = qobject_cast<const FlexGrid *>(m_view.data())) {
        const std::optional<bool> chosen = grid->choiceAt(m_row, m_column);
        // Only a cell with a choice is checkable; every other cell reports unchecked.
        s.checkable = chosen.has_value();
        s.checked = chosen.value_or(false);
    }
    const Qt::ItemFlags flags = i.flags();
    s.editable = flags.testFlag(Qt::ItemIsEditable);
    s.readOnly = !s.editable;
    s.disabled = !flags.testFlag(Qt::ItemIsEnabled);
    return s;
}

void *FlexGridCellAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // A header has no place among the table's rows and columns to tell.
    if (t == QAccessible::TableCellInterface && !isHeader())
        return static_cast<QAccessibleTableCellInterface *>(this);
    return nullptr;
}

bool FlexGridCellAccessible::isSelected() const
{
    const QModelIndex i = index();
    return i.isValid() && m_view->selectionModel() && m_view->selectionModel()->isSelected(i);
}

QList<QAccessibleInterface *> FlexGridCellAccessible::columnHeaderCells() const
{
    QList<QAccessibleInterface *> headers;
    const FlexGridAccessible *grid = gridOf(m_view);
    // One entry per fixed-row level, top level first, skipping levels for which headerCellAt has
    // no cell; a header itself gets none.
    if (!grid || !isValid() || isHeader())
        return headers;
    for (int level = 0; level < FlexGridAccessible::fixedRows(m_view); ++level)
        if (QAccessibleInterface *h = grid->headerCellAt(level, m_column))
            headers.append(h);
    return headers;
}

QList<QAccessibleInterface *> FlexGridCellAccessible::rowHeaderCells() const
{
    QList<QAccessibleInterface *> headers;
    const FlexGridAccessible *grid = gridOf(m_view);
    const int fixed = FlexGridAccessible::fixedCols(m_view);
    // A header row is headed by nothing: its corner cell captions the fixed column.
    if (!grid || !isValid() || m_column < fixed || isHeader())
        return headers;
    for (int c = 0; c < fixed; ++c)
        if (QAccessibleInterface *h = grid->cellOf(index().siblingAtColumn(c)))
            headers.append(h);
    return headers;
}

int FlexGridCellAccessible::columnExtent() const
{
    // A span below 1 reads as 1, and an invalid cell spans one column.
    return isValid() ? std::max(1, m_view->columnSpan(m_row, m_column)) : 1;
}

int FlexGridCellAccessible::rowExtent() const
{
    return isValid() ? std::max(1, m_view->rowSpan(m_row, m_column)) : 1;
}

}  // namespace qv
