#pragma once

#include "analysis/OccurrenceIndexCache.h"
#include "analysis/CaseRecord.h"
#include "analysis/ForecastList.h"
#include "analysis/gui/CaseHandOverTarget.h"
#include "precursors/FollowerMap.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace qv {

class AppState;
class DopoForecastBox;
class FlexGrid;
class NinetyCaseGridView;
class NinetyPresenceGrid;
class OccurrenceIndex;
class PlayCountCombo;
class PositionToggles;
class ReferenceDrawBar;
class ReferencePanelView;
class WheelSelectionGrid;
class WindowRegistry;

// "Numeri estratti dopo il 90": the cases of the 90 on a search wheel back from a
// reference draw, each with the Colpi draws after it, the numbers and pairs that
// followed them on the play wheels, and every draw with the 90. The workbench hands
// its cases in through CaseHandOverTarget. The window holds the case list and the
// follower map; its grids are drawn from them.
class DopoWindow : public QWidget, public CaseHandOverTarget {
    Q_OBJECT
public:
    // Columns of the follower counts "FgSim": a number, or a pair, and its cases.
    enum SimColumn : int { SimFirst = 1, SimSecond = 2, SimCases = 5 };
    // Columns of the ranking "Fg_CC".
    enum RankColumn : int { RankCases = 0, RankNumber = 1 };

    explicit DopoWindow(AppState &state, QWidget *parent = nullptr);
    ~DopoWindow() override;

    // CaseHandOverTarget: the handed cases replace the list; the reference draw, the
    // search wheel and the case count of the last "CERCA 90" keep their values.
    void receiveCases(const CaseHandOver &handOver) override;

    // Window values kept for the run: the search wheel and "N° Casi" of the last command
    // that read them (0 until then).
    int detectionWheel() const;
    int requestedCases() const;
    // The last draw the ranking and the verification read; 0 until the green "ELABORA".
    int searchEnd() const { return m_searchEnd; }
    const CaseList &cases() const { return m_cases; }

public slots:
    void onComputeReferencePanel(int draw);  // change of hFine
    void onListFollowerCases();              // "CERCA 90"
    void onMapFollowerSingles();             // "1 AMBATA"
    void onCountFollowerPairs();             // "2 AMBATE"
    void onListNinetyPresences();            // "ELABORA" of the page "Presenze"
    void onRankFollowers();                  // the green "ELABORA"
    void onVerifyFollowerForecasts();        // "Visualizza sfaldamenti"
    void onRemoveForecast();                 // "Rimuove riga selezionata"
    void shapeMap();                         // a value chosen in "N° Casi"
    void setMapColumnWidth();                // Command2 with the width in Text1

private:
    QWidget *buildTopRow();
    QWidget *buildPlayRow();
    QWidget *buildMapArea();
    void load();
    const OccurrenceIndex &occurrenceIndex();
    unsigned positionBits() const;
    unsigned playWheelBits() const;
    // What "1 AMBATA" and "2 AMBATE" share: the play wheels, the map rebuilt over the
    // listed cases with the Colpi chosen now, and the map grid painted from it.
    void rebuildFollowerMap();
    void setWindowValue(const char *name, int value);

    AppState &m_state;
    CaseList m_cases;
    ForecastList m_forecasts;
    FollowerMap m_followers;
    int m_searchEnd = 0;
    OccurrenceIndexCache m_index{m_state};

    ReferenceDrawBar *m_bar = nullptr;           // hFine
    PositionToggles *m_positions = nullptr;      // LblPN
    QComboBox *m_caseCount = nullptr;            // ComboPresenze
    PlayCountCombo *m_colpi = nullptr;           // ComboC
    QComboBox *m_wheel = nullptr;                // ComboR1
    WheelSelectionGrid *m_playWheels = nullptr;  // FgRG
    QCheckBox *m_endAtReference = nullptr;       // Ch_fine
    QTabWidget *m_tabs = nullptr;                // SSTab4
    ReferencePanelView *m_panel = nullptr;
    NinetyCaseGridView *m_caseGrid = nullptr;   // FgV
    NinetyPresenceGrid *m_presences = nullptr;  // FgTut
    FlexGrid *m_map = nullptr;                  // fg1
    FlexGrid *m_sim = nullptr;                  // FgSim
    FlexGrid *m_ranking = nullptr;              // Fg_CC, never shown
    QLineEdit *m_widthText = nullptr;           // Text1
    QListWidget *m_log = nullptr;               // List1
    DopoForecastBox *m_forecastBox = nullptr;
};

}  // namespace qv
