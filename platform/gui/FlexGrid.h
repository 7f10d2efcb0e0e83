#pragma once

#include "platform/gui/FlexGridModel.h"

#include "platform/gui/GridView.h"

#include <QTableView>

#include <functional>
#include <optional>
#include <vector>

namespace qv {

class FlexGridDelegate;

// The grid control of every window: a view over its own FlexGridModel. Rows and
// columns are numbered as in the model (row 0 = first header row). The fixed rows
// and columns stay in place while the data scrolls: three frozen panes over the same
// model and selection lie on top of the main view and follow its scroll bars.
// Merged texts, flood bars, hidden rows/columns and widths come from the model.
// The objectName is the grid's control name and also its accessible name.
class FlexGrid : public GridView {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget *parent = nullptr, const QString &name = QString());

    FlexGridModel *grid() const { return m_model; }

    // The current cell (the last one clicked or moved to); -1 when none.
    int row() const;
    int col() const;
    void setCurrentCell(int r, int c);
    // Scrolls so that row r is the first data row shown under the fixed rows, as far
    // as the grid can scroll. Asked before the grid is shown, it is done when shown.
    void setTopRow(int r);
    // The first data row shown under the fixed rows (-1 when there is none).
    int topRow() const;
    void scrollToRow(int r);

    // Fits the widths of columns c1..c2 (-1 = last) to their longest text, header
    // included, and stores them in the model so that printing follows.
    void autoSizeColumns(int c1 = 0, int c2 = -1);
    // Widens column c, as autoSizeColumns fits it, to the widest of texts (bold or plain):
    // a column that must show any of them later keeps its width when one is shown. Never
    // narrows it.
    void widenColumnTo(int c, const QStringList &texts, bool bold);

    // The size that shows every visible cell without scrolling, frame included, for
    // grids whose widget is sized to their cells (columns widen to their texts).
    QSize fullSize();
    // The width of the columns shown (hidden ones left out), without the frame.
    int shownColumnsWidth() const;

    // Applies a pending layout refresh (widths, spans, frozen panes) at once; the
    // grid otherwise does it when control returns to the event loop.
    void flushLayout();

    // Pixel width of a column given in twips (15 twips = 1 pixel at 96 dpi).
    static int twipsToPixels(int twips) { return (twips + 7) / 15; }
    // Height and width of the frozen band (visible fixed rows / fixed columns).
    int fixedRowsHeight() const;
    int fixedColsWidth() const;

    // The frozen panes, for drawing checks: fixed rows, fixed columns, their corner.
    QTableView *frozenRowsPane() const { return m_top; }
    QTableView *frozenColsPane() const { return m_left; }
    QTableView *frozenCornerPane() const { return m_corner; }

    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

    // Cells that are choices the user turns on and off, as in the selection strips:
    // chosen(r, c) tells whether cell r, c is chosen, std::nullopt when it is no choice.
    // The grid's owner keeps the choices and paints the cells from them; the grid only
    // reads them. Space and Return on a choice cell then act as a click on it, a screen
    // reader hears each choice cell as checkable and checked or not, and it is told of
    // every choice that turns, which the grid sees when the owner repaints the cell.
    using ChoiceReader = std::function<std::optional<bool>(int row, int col)>;
    void setChoiceCells(ChoiceReader chosen);
    // What the reader says of cell r, c; std::nullopt without a reader.
    std::optional<bool> choiceAt(int r, int c) const;

signals:
    // A click or double-click on a cell, by the mouse or by the keyboard: Space clicks the
    // current cell, Return or Enter double-clicks it (a choice cell: clicks it as well); a
    // header cell (a fixed row) is clicked by the mouse only.
    void cellClicked(int row, int col);
    void cellDoubleClicked(int row, int col);
    void currentCellChanged(int row, int col);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void updateGeometries() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QTableView *makePane();
    void applyShape();
    void scheduleRefresh();
    void syncView(QTableView *view, int rowLimit, int colLimit, const std::vector<int> &widths);
    void applySpans();
    void widenToTexts(std::vector<int> &widths) const;
    void updatePanes();
    // Shows in the panes the part of their band that the main view's scrolling shows.
    void followScroll();
    // The row height of the grid's font, never below 18 pixels.
    int rowHeightForFont() const;
    int defaultColumnWidth(int c) const;
    void applyTopRow(int r);
    // Reads the choices of cells r1..r2, c1..c2 and, with announce, tells a screen
    // reader of each one that turned since it was last read.
    void readChoices(int r1, int c1, int r2, int c2, bool announce);
    void readAllChoices(bool announce);

    FlexGridModel *m_model;
    FlexGridDelegate *m_delegate;
    FlexGridDelegate *m_paneDelegate;  // panes only paint; an editor belongs to one view
    QTableView *m_top = nullptr;
    QTableView *m_left = nullptr;
    QTableView *m_corner = nullptr;
    bool m_refreshPending = false;
    bool m_hadSpans = false;
    int m_pendingTopRow = -1;
    ChoiceReader m_chosen;
    // The choices as last read, by cell (row * cols + col): -1 no choice, 0 or 1.
    std::vector<signed char> m_readChoices;
};

}  // namespace qv
