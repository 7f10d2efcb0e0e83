/*
 * Keeps grids wide enough to show their columns and windows big enough for their layout.
 * keepColumnsInSight sets a grid's minimum width to its shown columns plus frame and scroll bar,
 * and recomputes it each time a header section is resized or the column count changes.
 * openAtLeastAtLayoutSize grows a requested window size to the layout's minimum size hint.
 */
#include "platform/gui/ColumnsInSight.h"

#include "platform/gui/FlexGrid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

namespace qv {

void keepColumnsInSight(FlexGrid *grid)
{
    const auto fit = [grid] {
        // No room is kept for a vertical scroll bar that is never shown.
        const int bar = grid->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                            ? 0
                            : grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
        grid->setMinimumWidth(grid->shownColumnsWidth() + 2 * grid->frameWidth() + bar);
    };
    QObject::connect(grid->horizontalHeader(), &QHeaderView::sectionResized, grid, fit);
    QObject::connect(grid->horizontalHeader(), &QHeaderView::sectionCountChanged, grid, fit);
    // Applies any pending shape first, so the first fit measures current widths.
    grid->flushLayout();
    fit();
}

void openAtLeastAtLayoutSize(QWidget *window, int width, int height)
{
    window->resize(QSize(width, height).expandedTo(window->minimumSizeHint()));
}

}  // namespace qv
