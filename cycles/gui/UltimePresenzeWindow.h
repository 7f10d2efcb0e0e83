#pragma once

#include "cycles/AbsentNumbers.h"

#include <QWidget>

namespace qv {

class AppState;
class FlexGrid;
class ReferenceDrawBar;
class WheelSelectionGrid;

// "Elenco numeri assenti": for each depth 0..20 the numbers that stood on none of the
// chosen wheels in the latest draws up to the shared end draw, and a board of the 90
// numbers on which a listed row is shown.
class UltimePresenzeWindow : public QWidget {
    Q_OBJECT
public:
    explicit UltimePresenzeWindow(AppState &state, QWidget *parent = nullptr);

public slots:
    // "ELABORAZIONE": the list from the shared end draw, which any window's end bar may
    // have moved last.
    void onListAbsentNumbers();
    // A click on a row of the list: the row and its numbers on the board.
    void onShowAbsentRow(int row);

private:
    void load();
    void clearBoard();

    AppState &m_state;
    std::array<AbsentRow, kAbsentDepths> m_rows;  // as the list shows them
    ReferenceDrawBar *m_bar = nullptr;            // hFine
    WheelSelectionGrid *m_wheels = nullptr;       // FgRG
    FlexGrid *m_list = nullptr;                   // fG1
    FlexGrid *m_board = nullptr;                  // Fg2
};

}  // namespace qv
