#pragma once

class QWidget;

namespace qv {

class FlexGrid;

// Keeps a grid at least as wide as its shown columns, with room for its vertical scroll
// bar, whenever a column is widened, hidden or added: a layout then never squeezes it
// into scrolling sideways, and the window around it grows instead.
void keepColumnsInSight(FlexGrid *grid);

// The size a window opens at: its designed size, grown to what its layout needs to show
// every grid that keeps its columns in sight.
void openAtLeastAtLayoutSize(QWidget *window, int width, int height);

}  // namespace qv
