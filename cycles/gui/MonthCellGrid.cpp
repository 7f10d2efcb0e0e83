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
        g->setColWidthTwips(c, 360);
    }
}

int MonthCellGrid::valueAt(int row, int col)
{
    if (row < 0 || row >= kRows || col < 0 || col >= kCols)
        return 0;
    const int v = row * kCols + col + 1;
    return v <= kLastValue ? v : 0;
}

void MonthCellGrid::paint(int value, const QColor &colour)
{
    grid()->setBackColor((value - 1) / kCols, (value - 1) % kCols, colour);
}

std::array<bool, 32> MonthCellGrid::selection() const
{
    std::array<bool, 32> flags{};
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            if (grid()->backColor(r, c) == m_selected)
                flags[static_cast<std::size_t>(valueAt(r, c))] = true;
    flags[0] = false;
    return flags;
}

void MonthCellGrid::clickCell(int row, int col, bool firstN)
{
    const int v = valueAt(row, col);
    if (v == 0)
        return;
    if (firstN) {
        FlexGridModel::Batch batch(*grid());
        grid()->setBackColor(0, 0, kRows - 1, kCols - 1, Palette::White);
        for (int k = 1; k <= v; ++k)
            paint(k, m_selected);
        return;
    }
    paint(v, grid()->backColor(row, col) == m_selected ? Palette::White : m_selected);
}

void MonthCellGrid::selectAll()
{
    FlexGridModel::Batch batch(*grid());
    grid()->setBackColor(0, 0, kRows - 1, kCols - 1, m_selected);
    grid()->setBackColor(kRows - 1, 1, kRows - 1, kCols - 1, Palette::White);
}

void MonthCellGrid::clearAll()
{
    grid()->setBackColor(0, 0, kRows - 1, kCols - 1, Palette::White);
}

void MonthCellGrid::selectEven()
{
    FlexGridModel::Batch batch(*grid());
    clearAll();
    for (int v = 2; v <= kLastValue; v += 2)
        paint(v, m_selected);
}

void MonthCellGrid::selectOdd()
{
    FlexGridModel::Batch batch(*grid());
    clearAll();
    for (int v = 1; v <= kLastValue; v += 2)
        paint(v, m_selected);
}

}  // namespace qv
