#pragma once

#include "wheelpairs/PivotAmboSearch.h"

#include <QWidget>

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace qv {

class AppState;
class DrawRangeBars;
class FlexGrid;
class PlayCountCombo;
class PositionSelectionGrid;
class WheelSelectionGrid;
class WindowRegistry;

// "Ambo Cardine": scans the draws backwards for pairs of numbers of one wheel whose
// sum and difference stand together on a related wheel, derives an ambata and two
// companions from each case, verifies them on the draws that follow and tallies the
// outcome. The cases of the last run are kept as records; the result grid and the
// detail view are drawn from them.
class AmboCardineWindow : public QWidget {
    Q_OBJECT
public:
    // windows opens the detail view; without it the detail button does nothing.
    AmboCardineWindow(AppState &state, WindowRegistry *windows, QWidget *parent = nullptr);

    // The options as the controls show them, as "ELABORA" reads them.
    PivotAmboOptions options() const;
    int endDraw() const;

public slots:
    // "ELABORA": the scan, its rows and the tallies.
    void onFindPivotAmboCases();
    // "Visualizza dettaglio": the detail view of the current case row.
    void onShowCaseDetail();

private:
    QWidget *buildBarRow();
    QWidget *buildOptions();
    QWidget *buildCommands();
    void load();
    void resultDoubleClicked(int row, int col);

    AppState &m_state;
    WindowRegistry *m_windows;
    std::vector<PivotAmboCase> m_cases;

    DrawRangeBars *m_range = nullptr;
    WheelSelectionGrid *m_wheels = nullptr;        // FgR
    PositionSelectionGrid *m_positions = nullptr;  // Fgp
    std::array<QCheckBox *, 7> m_relations{};      // Ch_RuoteTipo(0..6)
    QCheckBox *m_even = nullptr;                   // ChPP
    QCheckBox *m_odd = nullptr;                    // ChDD
    QCheckBox *m_mixed = nullptr;                  // ChPD
    QCheckBox *m_consecutiveFirst = nullptr;       // ChPosAdi
    QCheckBox *m_consecutiveSecond = nullptr;      // ChPosAdi2
    QCheckBox *m_isotopy = nullptr;                // ChPosIso
    QRadioButton *m_isotopyOne = nullptr;          // Option11
    QRadioButton *m_isotopyTwo = nullptr;          // Option22
    QCheckBox *m_majorMinor = nullptr;             // ChMM
    QRadioButton *m_larger = nullptr;              // Option1
    QRadioButton *m_smaller = nullptr;             // Option2
    PlayCountCombo *m_colpi = nullptr;             // ComboC
    QComboBox *m_quota = nullptr;                  // ComboNC
    QCheckBox *m_checkAmbata = nullptr;            // Ch1
    QCheckBox *m_checkAmbi = nullptr;              // Ch2
    QCheckBox *m_checkTerzina = nullptr;           // Ch3
    QCheckBox *m_allNumbers = nullptr;             // Check1
    QPushButton *m_run = nullptr;                  // Cmd_Ambiuguali
    QToolButton *m_detail = nullptr;               // Command1
    FlexGrid *m_results = nullptr;                 // Fg1
    FlexGrid *m_tallies = nullptr;                 // FgK
    QLabel *m_caseCount = nullptr;                 // Label1
};

}  // namespace qv
