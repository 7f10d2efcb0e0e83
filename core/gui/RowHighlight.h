#pragma once

#include <QObject>
#include <QString>

namespace qv {

class FlexGrid;

// When a double-click on a result grid asks for the window's add command.
enum class AddOnDoubleClick {
    Never,
    Always,           // the add command itself refuses what it cannot add
    WhenDataRows,     // only while the grid has rows below its header
    WhenRowSelected,  // only while the current row is a data row
};

struct RowHighlightPreset {
    QString gridName;
    int firstCol = 1;
    int lastCol = -1;  // -1: the grid's last column at the time of the click
    AddOnDoubleClick doubleClick = AddOnDoubleClick::Never;
    QString addButtonName;  // the window's button that the double-click runs
    QString addButtonTip;
};

// The highlighted row of a result grid: a click on a data row paints the data rows
// white and the clicked row yellow (255, 255, 0) over the instance's columns. A click
// on the header, or on a grid without data rows, leaves the highlight as it was.
class RowHighlight : public QObject {
    Q_OBJECT
public:
    RowHighlight(FlexGrid *grid, const RowHighlightPreset &preset);

    // The first data row whose first painted cell is yellow; -1 when none.
    int highlightedRow() const;

public slots:
    void highlight(int row);

signals:
    // A double-click that should run the window's add command.
    void addRequested();

private:
    void doubleClicked(int row);
    int lastCol() const;

    FlexGrid *m_grid;
    RowHighlightPreset m_preset;
};

}  // namespace qv
