/*
 * Lays out the values 1..31 in a 4 × 10 grid and keeps the selection as one flag per value. Every
 * change sets the flags, either through select or by toggling one value, and then paintSelection
 * repaints the grid from them. The choice-cell callback reports the same flags to the keyboard and
 * to screen readers, and the empty cells are not choices.
 */
#include "cycles/gui/MonthCellGrid.h"

#include "core/Tables.h"

namespace qv {

namespace {

constexpr int kRows = 4;
constexpr int kCols = 10;
constexpr int kLastValue = 31;

}  // namespace

MonthCellGrid::MonthCellGrid(const QString &name, const QColor &selectionColour, QWidget *parent)
    : FlexGrid(parent, name), m_selected(selectionColour)
{
    FlexGridModel *g = grid();
    g->setRows(kRows);
    g->setCols(kCols);
    g->setFixedRows(0);
    g->setFixedCols(0);
    for (int v = 1; v <= kLastValue; ++v)
        g->setNumber((v - 1) / kCols, (v - 1) % kCols, v);
    for (int c = 0; c < kCols; ++c) {
        g->setColAlignment(c, Qt::AlignCenter);
        // 360 twips is 24 pixels at 96 dpi.
        g->setColWidthTwips(c, 360);
    }
    // nullopt tells the grid that an empty cell is not a choice.
    setChoiceCells([this](int row, int col) -> std::optional<bool> {
        const int v = valueAt(row, col);
        if (v == 0)
            return std::nullopt;
        return m_selection[static_cast<std::size_t>(v)];
    });
}

int MonthCellGrid::valueAt(int row, int col)
{
    if (row < 0 || row >= kRows || col < 0 || col >= kCols)
        return 0;
    // This is the inverse of the placement. Row 2, column 9 gives 30, and row 3, column 1 gives
    // 32, which is above 31, so the cell reads as 0.
    const int v = row * kCols + col + 1;
    return v <= kLastValue ? v : 0;
}

template <class Wanted> void MonthCellGrid::select(Wanted wanted)
{
    for (int v = 1; v <= kLastValue; ++v)
        m_selection[static_cast<std::size_t>(v)] = wanted(v);
    paintSelection();
}

void MonthCellGrid::paintSelection()
{
    FlexGridModel::Batch batch(*grid());
    // The whole grid is whitened first, so values that were just deselected lose their colour.
    grid()->setBackColor(0, 0, kRows - 1, kCols - 1, Palette::White);
    for (int v = 1; v <= kLastValue; ++v)
        if (m_selection[static_cast<std::size_t>(v)])
            grid()->setBackColor((v - 1) / kCols, (v - 1) % kCols, m_selected);
}

void MonthCellGrid::clickCell(int row, int col, bool firstN)
{
    const int v = valueAt(row, col);
    if (v == 0)
        return;
    if (firstN) {
        // The old selection is replaced, not added to. Clicking 7 selects 1..7 and clears 8..31.
        select([v](int k) { return k <= v; });
        return;
    }
    // v is at least 1 here, so flag [0] stays false.
    m_selection[static_cast<std::size_t>(v)] = !m_selection[static_cast<std::size_t>(v)];
    paintSelection();
}

void MonthCellGrid::selectAll()
{
    select([](int) { return true; });
}

void MonthCellGrid::clearAll()
{
    select([](int) { return false; });
}

void MonthCellGrid::selectEven()
{
    select([](int v) { return v % 2 == 0; });
}

void MonthCellGrid::selectOdd()
{
    select([](int v) { return v % 2 == 1; });
}

}  // namespace qv
