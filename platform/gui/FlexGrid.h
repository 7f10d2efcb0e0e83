#pragma once

#include "platform/gui/FlexGridModel.h"

#include <QTableView>

namespace qv {

// The grid control of every window: a view over its own FlexGridModel. Rows and
// columns are numbered as in the model (row 0 = first header row). Set the
// objectName to the grid's control name; it also becomes the accessible name.
class FlexGrid : public QTableView {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget *parent = nullptr, const QString &name = QString());

    FlexGridModel *grid() const { return m_model; }

    // The current cell (the last one clicked or moved to); -1 when none.
    int row() const;
    int col() const;
    void setCurrentCell(int r, int c);
    // Scrolls so that row r is the first visible data row.
    void setTopRow(int r);
    void scrollToRow(int r);

    // Pixel width of a column given in twips (15 twips = 1 pixel at 96 dpi).
    static int twipsToPixels(int twips) { return (twips + 7) / 15; }

signals:
    void cellClicked(int row, int col);
    void cellDoubleClicked(int row, int col);
    void currentCellChanged(int row, int col);

protected:
    void setObjectNameAndAccessible(const QString &name);

private:
    void applyShape();
    FlexGridModel *m_model;
};

}  // namespace qv
