/*
 * Connects a grid's clicks to the highlight and its double-clicks to the add request. The preset
 * fixes which columns are painted and when a double-click counts. The highlight exists only as the
 * cells' background colours, which highlightedRow reads back by scanning the first painted column.
 */
#include "core/gui/RowHighlight.h"

#include "core/Tables.h"
#include "platform/gui/FlexGrid.h"

namespace qv {

RowHighlight::RowHighlight(FlexGrid *grid, const RowHighlightPreset &preset)
    : QObject(grid), m_grid(grid), m_preset(preset)
{
    connect(grid, &FlexGrid::cellClicked, this, [this](int r, int) { highlight(r); });
    connect(grid, &FlexGrid::cellDoubleClicked, this, [this](int r, int) { doubleClicked(r); });
}

int RowHighlight::lastCol() const
{
    // A negative lastCol follows the grid's width at call time, so columns added after
    // construction are painted too. For example, a grid of 6 columns gives 5.
    return m_preset.lastCol >= 0 ? m_preset.lastCol : m_grid->grid()->cols() - 1;
}

void RowHighlight::highlight(int row)
{
    FlexGridModel *m = m_grid->grid();
    const int first = m->fixedRows();
    // Header rows, rows past the end and an empty column range (lastCol below firstCol) return
    // before any paint, so the old highlight stays.
    if (row < first || row >= m->rows() || lastCol() < m_preset.firstCol)
        return;
    // Every data row goes white first, so only the clicked row is left yellow afterwards.
    m->setBackColor(first, m_preset.firstCol, m->rows() - 1, lastCol(), Palette::White);
    m->setBackColor(row, m_preset.firstCol, row, lastCol(), Palette::SelectYellow);
}

int RowHighlight::highlightedRow() const
{
    const FlexGridModel *m = m_grid->grid();
    for (int r = m->fixedRows(); r < m->rows(); ++r)
        if (m->backColor(r, m_preset.firstCol) == Palette::SelectYellow)
            return r;
    return -1;
}

void RowHighlight::doubleClicked(int row)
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
        // The same row bounds as highlight use: a click on a header row, or on a row past the end,
        // does not count.
        run = hasData && row >= m->fixedRows() && row < m->rows();
        break;
    }
    if (run)
        emit addRequested();
}

}  // namespace qv
