#pragma once

#include <QColor>
#include <QObject>

#include <functional>

namespace qv {

class FlexGrid;

// Row picking on a result grid with one header row: a click on a data row paints
// every data row white over columns firstCol..lastCol and the clicked row yellow;
// a double-click on a data row then runs the window's action (adding the row as a
// forecast, say). Clicks on the header, or on a grid without data rows, do nothing.
// The highlight lives in the cells' back colours, so the window reads it as data.
class RowHighlight : public QObject {
    Q_OBJECT
public:
    // lastCol -1 means the grid's last column at the time of the click.
    RowHighlight(FlexGrid *grid, int firstCol, int lastCol = -1, std::function<void()> onDoubleClick = {});

    static QColor highlightColor() { return QColor(255, 255, 0); }
    static QColor plainColor() { return QColor(255, 255, 255); }

    // Highlights data row r as a click on it does; false (nothing painted) when r is
    // not a data row.
    bool highlight(int r);
    // The data row whose firstCol cell carries the highlight colour, or -1.
    int highlightedRow() const;
    void setDoubleClickAction(std::function<void()> action) { m_action = std::move(action); }

private:
    bool isDataRow(int r) const;
    int lastCol() const;

    FlexGrid *m_grid;
    int m_firstCol;
    int m_lastCol;
    std::function<void()> m_action;
};

}  // namespace qv
