#pragma once

#include "analysis/CaseRecord.h"
#include "analysis/MonitorFeed.h"
#include "precursors/PrecursorDelays.h"
#include "precursors/PrecursorRanking.h"

#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace qv {

class AppState;
class ColorLabel;
class FlexGrid;
class PlayCountCombo;
class PositionToggles;
class ReferenceDrawBar;
class RowHighlight;
class WheelSelectionGrid;
class WindowRegistry;

// "Numeri precursori": the draws up to a reference draw in which the 90 came out on a
// play wheel, the Colpi draws before each of them, and which numbers of the detection
// wheel most often came out there. The window keeps the case list, the ranking and the
// marks of the case grid as data; its grids are drawn from them.
class NumeriPrecursoriWindow : public QWidget {
    Q_OBJECT
public:
    // Columns of the ranking grid "FgSim".
    struct RankCol {
        enum : int { Prog, N1, N2, Cases, Sorte };
    };
    // Columns of the detail grid "Fg5".
    struct DetailCol {
        enum : int { NinetyRank, Draw, Date, Found, FollowHits, NinetyWheels };
    };
    // Columns of the companions "fG2": a number and the cases it came out with the 90.
    struct CompanionCol {
        enum : int { Number, Cases };
    };

    // windows opens the space-metric monitor; without it the monitor button does nothing.
    NumeriPrecursoriWindow(AppState &state, WindowRegistry *windows, QWidget *parent = nullptr);
    ~NumeriPrecursoriWindow() override;

    const CaseList &cases() const { return m_cases; }
    const std::vector<PrecursorRow> &ranking() const { return m_ranking; }
    int referenceDraw() const;

public slots:
    // "ELENCO": lists the cases, then the companions and the delays.
    void onListPrecursorCases();
    void onRankPrecursorSingles();      // "1"
    void onRankPrecursorPairsEither();  // "2"
    void onRankPrecursorPairsBoth();    // "AMBI"
    void onCountNinetyCompanions();     // "Numeri sortiti col 90"
    void onComputeNumberDelays();       // "RITARDI "
    // A click on a ranking row: detail, presences, alert and case marks.
    void onShowPrecursorDetail();
    // "Monitor spaziometrico": the cases and the current precursor to the monitor.
    void onMonitorFeed();
    void copyCaseGrid();   // "Copia tabella"
    void printCaseGrid();  // "Stampa grid"

private:
    void buildLayout();
    QWidget *buildTopBand();
    QWidget *buildLowerBand();
    void load();
    void showLastDelays();
    void referenceChanged(int draw);
    void delayStripDoubleClicked(int col);
    void rank(PrecursorRankingKind kind);
    void drawCases();
    void drawCaseMarks();
    void drawRanking();
    void setAlert(bool lit);
    // The delays grid turns red once a pair's alert has come, and stays so while the
    // window is open: its number cells carry the colour, also after the next "RITARDI ".
    void paintPairAlert();
    void clearDetail();
    // The strip's green wheels, written to the shared flags 0..10 as the commands do.
    unsigned takeWheels();
    unsigned positionBits() const;
    int detectionWheel() const;
    const NinetyByWheel &ninetyIndex();

    AppState &m_state;
    WindowRegistry *m_windows;
    CaseList m_cases;
    std::vector<MonitorCaseMark> m_caseMarks;
    std::vector<PrecursorRow> m_ranking;
    bool m_pairAlert = false;
    int m_reloadListener = 0;
    std::shared_ptr<const DrawTable> m_indexed;
    NinetyByWheel m_ninety;

    ReferenceDrawBar *m_bar = nullptr;       // hFine
    QToolButton *m_reload = nullptr;         // Command12
    QCheckBox *m_fine = nullptr;             // Ch_Fine
    QComboBox *m_presenze = nullptr;         // ComboPresenze
    PlayCountCombo *m_colpi = nullptr;       // ComboC
    QComboBox *m_wheel = nullptr;            // ComboR
    WheelSelectionGrid *m_wheels = nullptr;  // FgRG
    FlexGrid *m_lastDelayGrid = nullptr;     // FgRT
    FlexGrid *m_ninetyDelays = nullptr;      // FgRit
    PositionToggles *m_positions = nullptr;  // Ch_P
    QLabel *m_count = nullptr;               // LBL_NC
    FlexGrid *m_caseGrid = nullptr;          // Fg1
    QPushButton *m_elenco = nullptr;         // Command1
    FlexGrid *m_detail = nullptr;            // Fg5
    QLabel *m_presences = nullptr;           // Label8
    ColorLabel *m_lamp = nullptr;            // Label7
    FlexGrid *m_rankGrid = nullptr;          // FgSim
    RowHighlight *m_rankRows = nullptr;
    FlexGrid *m_companions = nullptr;        // fG2
    FlexGrid *m_delays = nullptr;            // Fg7
    QRadioButton *m_onDetection = nullptr;   // OptionR
    QRadioButton *m_onPlayWheels = nullptr;  // Option2
};

}  // namespace qv
