#pragma once

#include "platform/gui/FlexGrid.h"

#include <QColor>

#include <array>

namespace qv {

// A grid of the values 1..31 of a month (the places within the month, or the days): 1..30
// in three rows of ten and 31 alone in the fourth row. The selection is kept by value
// and painted in the grid's selection colour; the nine empty cells never count. The
// other cells are choices that a screen reader hears, and Space and Return click them.
class MonthCellGrid : public FlexGrid {
    Q_OBJECT
public:
    MonthCellGrid(const QString &name, const QColor &selectionColour, QWidget *parent);

    // The value a cell holds; 0 for the empty cells.
    static int valueAt(int row, int col);

    // Flags by value 0..31 ([0] always false).
    std::array<bool, 32> selection() const { return m_selection; }

    // A click with firstN selects exactly the values 1..n of the clicked cell; without
    // it the clicked cell toggles. Empty cells do nothing.
    void clickCell(int row, int col, bool firstN);
    void selectAll();
    void clearAll();
    void selectEven();  // 2..30
    void selectOdd();   // 1..31

private:
    // Selects exactly the values for which wanted(v) holds, and paints them.
    template <class Wanted> void select(Wanted wanted);
    void paintSelection();

    QColor m_selected;
    std::array<bool, 32> m_selection{};
};

}  // namespace qv
