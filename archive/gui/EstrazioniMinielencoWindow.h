#pragma once

#include "analysis/gui/DrawViewer.h"

#include "core/DrawTable.h"

#include <QWidget>

#include <array>

class QLabel;
class QToolButton;

namespace qv {

class AppState;
class FlexGrid;
class ReferenceDrawBar;
class WindowRegistry;

// "Mini elenco": one draw at a time with its index, date, month and year progressive
// and its 55 numbers by wheel. The user steps with the bar, jumps by index or date,
// and marks numbers by clicking them; marks vanish whenever another draw is shown.
// Other windows show a draw here by calling showDraw() and bringing the window forward.
class EstrazioniMinielencoWindow : public QWidget, public DrawViewer {
    Q_OBJECT
public:
    explicit EstrazioniMinielencoWindow(AppState &state, QWidget *parent = nullptr);

    // Moves the bar to draw (1..lastDrawIndex); the bar's reaction shows it.
    void showDraw(int draw) override;
    int shownDraw() const;

public slots:
    // "Resetta colorazione": every mark cleared.
    void resetColours();

private:
    void display(int draw);
    void toggleMark(int row, int col);

    AppState &m_state;
    ReferenceDrawBar *m_bar = nullptr;
    FlexGrid *m_grid = nullptr;
    QLabel *m_index = nullptr;     // Label2
    QLabel *m_date = nullptr;      // Label1
    QLabel *m_progress = nullptr;  // Label3
    QToolButton *m_reset = nullptr;
    // The numbers marked by a click, by wheel and position.
    std::array<std::array<bool, kPositions>, kWheelCount> m_marked{};
};

}  // namespace qv
