#pragma once

#include "wheelpairs/SelectedWheels.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace qv {

class AppState;
class FlexGrid;
class WheelSelectionGrid;

// The tab "Ruote selezionate" of the wheel-combinations window: the 90 on the wheels
// chosen in its strip, over the window's range and positions, draw by draw, with the
// distance and position counts, the presence strip and the window statistics.
class CombinazioniDiRuoteRuotePage : public QWidget {
    Q_OBJECT
public:
    // Columns of the occurrence list "Fg1": a "90" under each wheel it came out on.
    struct OccurrenceCol {
        enum : int { Blank, Draw, Date, FirstWheel, Rit = FirstWheel + kWheelCount };
    };
    // Rows of "FgStat", whose columns are the five windows of draws.
    struct StatRow {
        enum : int { Hits = 1, Expected, Comparison, First, Last };
    };

    CombinazioniDiRuoteRuotePage(AppState &state, QWidget *parent);

    void load();

    QPushButton *elaboraButton() const { return m_run; }

    // Selects exactly the wheels of a set (bit w for wheel w).
    void selectWheels(unsigned wheels);
    // "ELABORA" over start..end at the used positions.
    void onAnalyseSelectedWheels(int start, int end, unsigned positions);

private:
    void showAnalysis(const SelectedWheelsAnalysis &a);
    void clearMarks();
    void paintRuler();

    AppState &m_state;
    WheelSelectionGrid *m_wheels = nullptr;  // FgR
    QPushButton *m_run = nullptr;            // Command2
    FlexGrid *m_occurrences = nullptr;       // Fg1
    FlexGrid *m_distances = nullptr;         // FgQR
    FlexGrid *m_positions = nullptr;         // FgQP
    QLabel *m_total = nullptr;               // Label7
    FlexGrid *m_strip = nullptr;             // FgG
    FlexGrid *m_stats = nullptr;             // FgStat
};

}  // namespace qv
