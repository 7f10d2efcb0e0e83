#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include <functional>

namespace qv {

class FlexGrid;

// When a double-click on a result grid asks for the window's add command.
enum class AddOnDoubleClick {
    Never,
    Always,           // the add command itself refuses what it cannot add
    WhenDataRows,     // only while the grid has rows below its header
    WhenRowSelected,  // only on a data row
};

// One window's use of the row highlight: its grid, the painted columns and when a
// double-click asks for the add command.
struct RowHighlightPreset {
    QString gridName;
    int firstCol = 1;
    int lastCol = -1;  // -1: the grid's last column at the time of the click
    AddOnDoubleClick doubleClick = AddOnDoubleClick::Never;
    QString addButtonName;  // the window's button that the double-click runs
    QString addButtonTip;
};

// Row picking on a result grid with one header row: a click on a data row paints
// every data row white over columns firstCol..lastCol and the clicked row yellow;
// a double-click then asks for the window's action (adding the row as a forecast,
// say) as the preset's rule allows. Clicks on the header, or on a grid without data
// rows, leave the highlight as it was. The highlight is only what it paints: the
// windows take the chosen row from the click itself, never from the colours.
class RowHighlight : public QObject {
    Q_OBJECT
public:
    RowHighlight(FlexGrid *grid, const RowHighlightPreset &preset, std::function<void()> onAdd = {});
    // A plain highlight whose double-click on a data row runs onDoubleClick.
    RowHighlight(FlexGrid *grid, int firstCol, int lastCol = -1, std::function<void()> onDoubleClick = {});

    static QColor highlightColor() { return QColor(255, 255, 0); }
    static QColor plainColor() { return QColor(255, 255, 255); }

public slots:
    // Highlights data row r as a click on it does; false (nothing painted) when r is
    // not a data row.
    bool highlight(int r);

signals:
    // A double-click that should run the window's add command.
    void addRequested();

private:
    bool isDataRow(int r) const;
    int lastCol() const;
    void doubleClicked(int r);

    FlexGrid *m_grid;
    RowHighlightPreset m_preset;
    std::function<void()> m_action;
};

}  // namespace qv
