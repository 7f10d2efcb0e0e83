#pragma once

#include "cycles/CycleAnalysis.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QPushButton;
class QToolButton;

namespace qv {

class CycleFrame;
class FlexGrid;
class PositionToggles;

// Tab "Cicli" of the cycle window: the draws before the reference draw cut into cycles,
// the 90 counted per cycle and per draw of the cycle, the longest runs of cycles without
// it, and the numbers of the running cycle.
class CcliTopCicliPage : public QWidget {
    Q_OBJECT
public:
    // Columns of the cycle grid "FgCN22": one column per draw of the cycle follows the total.
    struct CycleCol {
        enum : int { Cycle, Start, StartDate, End, EndDate, Presences, FirstDraw };
    };

    CcliTopCicliPage(CycleFrame &frame, QWidget *parent = nullptr);

    // The window's load: the number column, the lists and their defaults, the widths.
    void load();

public slots:
    // "ELABORA".
    void onBuildCycles();
    // "IN CORSO".
    void onCountRunningCycle();

private:
    void cycleCountChosen();
    void cycleLengthChosen();
    void sizeCycleGrid(int rows);
    void fillCycleGrid(const CycleTable &t);
    void clearRunningColumn();

    // What "IN CORSO" counts from: the last analysis, kept when "N° Cicli" or "Durata" changes.
    struct RunningCycle {
        int lastEnd = 0;
        int elapsed = 0;
        unsigned positions = 0;
    };

    CycleFrame &m_frame;
    std::optional<RunningCycle> m_lastRun;

    PositionToggles *m_positions = nullptr;
    QComboBox *m_count = nullptr;    // ComboCicli
    QComboBox *m_length = nullptr;   // ComboDurata
    QComboBox *m_elapsed = nullptr;  // ComboAttuale
    QPushButton *m_build = nullptr;
    QPushButton *m_runningButton = nullptr;
    FlexGrid *m_cycles = nullptr;   // FgCN22
    FlexGrid *m_running = nullptr;  // FgZ
};

}  // namespace qv
