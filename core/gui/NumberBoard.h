#pragma once

#include "core/DrawTable.h"

#include "platform/gui/FlexGrid.h"

#include <vector>

class QPushButton;

namespace qv {

struct NumberBoardPreset {
    QString gridName = QStringLiteral("Fg90");
    QString clearButtonName;  // a white button without caption that clears the board; empty = none
    bool clickable = true;    // false: the board only shows what the window paints
};

// The board of the numbers 1..90 in 9 rows of 10 (row r, column c holds 10r + c + 1).
// A number is marked while its cell is green (0, 255, 0) exactly; at most 10 are
// marked at a time, and a click on an eleventh number does nothing. On a board that
// takes clicks, Space and Return click the current cell and a screen reader hears which
// numbers are marked.
class NumberBoard : public FlexGrid {
    Q_OBJECT
public:
    static constexpr int kMaxMarked = 10;

    NumberBoard(const NumberBoardPreset &preset, QWidget *parent);

    QPushButton *clearButton() const { return m_clearButton; }  // nullptr when absent

    // The window's load: the numbers written, every cell white.
    void load();

    bool isMarked(int n) const;
    int markedCount() const;
    std::vector<int> markedNumbers() const;  // ascending

    // Clears the board and marks the given numbers (numbers outside 1..90 and any
    // beyond the tenth are skipped), as a window does to show a formation on it.
    void showNumbers(const std::vector<int> &numbers);

    static int numberAt(int row, int col) { return 10 * row + col + 1; }

public slots:
    void clickNumber(int n);
    void clear();

signals:
    void boardChanged();

private:
    void setMarked(int n, bool marked);
    void unmarkAll();

    NumberMask m_marked;  // the numbers marked; the cells are painted from it

    QPushButton *m_clearButton = nullptr;
};

}  // namespace qv
