/*
 * Paints a row highlight on a FlexGrid and turns double-clicks into add requests: the constructor
 * connects the grid's click signals, a click repaints rows through highlight, and a double-click
 * passes the preset's AddOnDoubleClick rule before emitting addRequested and running the stored
 * callback. Parented to the grid, it lives as long as the grid.
 */
#include "platform/gui/RowHighlight.h"

#include "platform/gui/FlexGrid.h"

namespace qv {

RowHighlight::RowHighlight(FlexGrid *grid, const RowHighlightPreset &preset, std::function<void()> onAdd)
    : QObject(grid), m_grid(grid), m_preset(preset), m_action(std::move(onAdd))
{
    connect(grid, &FlexGrid::cellClicked, this, [this](int r, int) { highlight(r); });
    connect(grid, &FlexGrid::cellDoubleClicked, this, [this](int r, int) { doubleClicked(r); });
}

namespace {
RowHighlightPreset plainPreset(int firstCol, int lastCol)
{
    RowHighlightPreset p;
    p.firstCol = firstCol;
    p.lastCol = lastCol;
    // The plain form runs its callback only when the double-clicked row is a data row.
    p.doubleClick = AddOnDoubleClick::WhenRowSelected;
    return p;
}
}  // namespace

RowHighlight::RowHighlight(FlexGrid *grid, int firstCol, int lastCol, std::function<void()> onDoubleClick)
    : RowHighlight(grid, plainPreset(firstCol, lastCol), std::move(onDoubleClick))
{
}

bool RowHighlight::isDataRow(int r) const
{
    const FlexGridModel *m = m_grid->grid();
    return r >= m->fixedRows() && r < m->rows();
}

int RowHighlight::lastCol() const
{
    const int last = m_grid->grid()->cols() - 1;
    // A negative preset means the grid's current last column; a larger one is clamped, so lastCol
    // 9 on a five-column grid paints up to column 4.
    return m_preset.lastCol < 0 ? last : std::min(m_preset.lastCol, last);
}

bool RowHighlight::highlight(int r)
{
    if (!isDataRow(r))
        return false;
    FlexGridModel *m = m_grid->grid();
    const int c2 = lastCol();
    // An empty column range paints nothing yet still reports r as a data row.
    if (m_preset.firstCol > c2)
        return true;
    // One batch, so a grid of thousands of rows repaints once.
    FlexGridModel::Batch batch(*m);
    m->setBackColor(m->fixedRows(), m_preset.firstCol, m->rows() - 1, c2, plainColor());
    m->setBackColor(r, m_preset.firstCol, r, c2, highlightColor());
    return true;
}

void RowHighlight::doubleClicked(int r)
{
    const FlexGridModel *m = m_grid->grid();
    const bool hasData = m->rows() > m->fixedRows();
    bool run = false;
    switch (m_preset.doubleClick) {
    case AddOnDoubleClick::Never:
        break;
    case AddOnDoubleClick::Always:
        run = true;
        break;
    case AddOnDoubleClick::WhenDataRows:
        run = hasData;
        break;
    case AddOnDoubleClick::WhenRowSelected:
        run = isDataRow(r);
        break;
    }
    if (!run)
        return;
    emit addRequested();
    if (m_action)
        m_action();
}

}  // namespace qv
