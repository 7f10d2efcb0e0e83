#include "platform/gui/RowHighlight.h"

#include "platform/gui/FlexGrid.h"

namespace qv {

RowHighlight::RowHighlight(FlexGrid *grid, int firstCol, int lastCol, std::function<void()> onDoubleClick)
    : QObject(grid), m_grid(grid), m_firstCol(firstCol), m_lastCol(lastCol), m_action(std::move(onDoubleClick))
{
    connect(grid, &FlexGrid::cellClicked, this, [this](int r, int) { highlight(r); });
    connect(grid, &FlexGrid::cellDoubleClicked, this, [this](int r, int) {
        if (isDataRow(r) && m_action)
            m_action();
    });
}

bool RowHighlight::isDataRow(int r) const
{
    const FlexGridModel *m = m_grid->grid();
    return r >= m->fixedRows() && r < m->rows();
}

int RowHighlight::lastCol() const
{
    const int last = m_grid->grid()->cols() - 1;
    return m_lastCol < 0 ? last : std::min(m_lastCol, last);
}

bool RowHighlight::highlight(int r)
{
    if (!isDataRow(r))
        return false;
    FlexGridModel *m = m_grid->grid();
    const int c2 = lastCol();
    if (m_firstCol > c2)
        return true;
    // One batch, so a grid of thousands of rows repaints once.
    FlexGridModel::Batch batch(*m);
    m->setBackColor(m->fixedRows(), m_firstCol, m->rows() - 1, c2, plainColor());
    m->setBackColor(r, m_firstCol, r, c2, highlightColor());
    return true;
}

int RowHighlight::highlightedRow() const
{
    const FlexGridModel *m = m_grid->grid();
    for (int r = m->fixedRows(); r < m->rows(); ++r)
        if (m->backColor(r, m_firstCol) == highlightColor())
            return r;
    return -1;
}

}  // namespace qv
