#pragma once

#include "analysis/OccurrenceIndexCache.h"
#include "analysis/CaseRecord.h"
#include "analysis/ForecastList.h"
#include "workbench/WorkbenchForecasts.h"
#include "workbench/gui/WorkbenchContext.h"
#include "workbench/gui/WorkbenchPages.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QPushButton;
class QTabWidget;

namespace qv {

class ColorLabel;
class ForecastArea;
class NinetyCaseGridView;
class NinetyPresenceGrid;
class OccurrenceIndex;
class ReferencePanelView;
class PlayCountCombo;
class PositionToggles;
class ReferenceDrawBar;
class WheelSelectionGrid;
class WindowRegistry;
class SupernumberSelezionePage;
class SupernumberPrecursoriPage;
class SupernumberSalvataggiPage;

// "Quirvale", the forecast workbench: the last cases of the 90 on a detection wheel
// before a reference draw, each with the draws that precede it, the forecast list
// verified on every case, the precursor searches and the saved configurations. The
// window holds the case list and the forecast list; its pages read them through
// WorkbenchContext.
class SupernumberWindow : public QWidget, public WorkbenchContext {
    Q_OBJECT
public:
    SupernumberWindow(AppState &state, WindowRegistry *windows, QWidget *parent = nullptr);
    ~SupernumberWindow() override;

    // WorkbenchContext
    AppState &appState() override { return m_state; }
    CaseList &cases() override { return m_cases; }
    ForecastList &forecasts() override { return m_forecasts; }
    int detectionWheel() const override { return m_detectionWheel; }
    int readDetectionWheel() override;
    int referenceDraw() const override;
    int requestedCases() const override { return m_cases.requestedCases; }
    WorkbenchPositions positions() const override { return m_positions; }
    WorkbenchPositions readPositions() override;
    PlayWheels playWheels() const override;
    PlayWheels takePlayWheels() override;
    NumberBoard *numberBoard() override;
    FlexGrid *caseGrid() override;
    QComboBox *monthlyList() override { return m_monthly; }
    bool addCandidate(const ForecastCandidate &candidate) override;
    void copyCaseGrid() override;
    void printCaseGrid() override;
    WindowRegistry *windows() override { return m_windows; }
    int readPlayCount() override;
    void showBoardTab() override;

    // The window's controls, for the pages that restore them.
    ReferenceDrawBar *referenceBar() const { return m_bar; }
    QComboBox *casesList() const { return m_casesList; }
    PlayCountCombo *colpiList() const { return m_colpi; }
    SupernumberPrecursoriPage *precursoriPage() const { return m_precursori; }

    // Paints the play-wheel strip: the given wheels green, the others white.
    void setPlayWheels(const PlayWheels &wheels);
    // Redraws the forecast list, the counts and the case grid from the data.
    void redrawForecasts();
    // A configuration load: the rows become the forecast list, all active, verified.
    // Returns how many rows could not be taken.
    int restoreForecasts(const std::vector<Forecast> &rows);

public slots:
    // "CERCA 90": lists the cases of the 90 on W back from RE.
    void onListWorkbenchCases();
    // "Visualizza sfaldamenti": verifies every active forecast on every case.
    void onVerifyForecasts();
    void onRemoveForecast();
    void onClearForecasts();
    // "ELABORA" of "Presenze": every draw with the wheels that hold the 90.
    void onListNinetyPresences();
    // "MONITOR SPAZIOMETRICO": the cases and the forecasts into the space-metric monitor.
    void onFeedWorkbenchMonitor();
    // "Command58": the case draws, with the draws after them, into the followers window.
    void onHandCasesToDopo();
    // "Aggiunge previsione" of the board, with the sorte of its options.
    void onAddBoardForecast(const std::vector<int> &numbers, int sorte);

private:
    // After an add: the forecasts redrawn when it was made, a refused case list told.
    bool added(AddRefusal refusal);
    void buildLayout();
    QWidget *buildTopRow();
    QWidget *buildCentre();
    void buildTabs();
    void load();
    void referenceChanged(int draw);
    void redrawCases();
    void drawTally();
    WorkbenchPlay play();
    unsigned playWheelBits() const;
    unsigned positionBits() const;
    const OccurrenceIndex &ninetyIndex();

    AppState &m_state;
    WindowRegistry *m_windows;
    CaseList m_cases;
    ForecastList m_forecasts;
    WorkbenchForecasts m_book;
    int m_detectionWheel = 0;
    WorkbenchPositions m_positions{false, true, true, true, true, true};
    WorkbenchPageSet m_pageSet;

    ReferenceDrawBar *m_bar = nullptr;            // hFine / labend
    PositionToggles *m_positionLabels = nullptr;  // LblPN
    QComboBox *m_casesList = nullptr;             // ComboPresenze
    PlayCountCombo *m_colpi = nullptr;            // ComboC
    QComboBox *m_wheelList = nullptr;             // ComboR1
    QComboBox *m_monthly = nullptr;               // ComboMensile
    QComboBox *m_headNumber = nullptr;            // ComboCG (hidden)
    WheelSelectionGrid *m_strip = nullptr;        // FgR (hidden)
    QTabWidget *m_upperTabs = nullptr;            // SSTab4
    QTabWidget *m_lowerTabs = nullptr;            // SSTab1
    QTabWidget *m_rightTabs = nullptr;            // SSTab5
    QWidget *m_referenceTab = nullptr;            // "Estrazione"
    QWidget *m_caseTab = nullptr;                 // "Elenco"
    QWidget *m_presenceTab = nullptr;             // "Presenze"
    NinetyCaseGridView *m_caseGrid = nullptr;     // FgV
    ReferencePanelView *m_panel = nullptr;        // FgEstratti, FgRRR
    NinetyPresenceGrid *m_presences = nullptr;    // FgTut
    OccurrenceIndexCache m_index{m_state};        // the 90's occurrences, built on first use
    ForecastArea *m_forecastArea = nullptr;       // Fg_ZZ
    ColorLabel *m_positive = nullptr;             // Lbl_T
    ColorLabel *m_negative = nullptr;             // Lbl_S
    QPushButton *m_monitorButton = nullptr;       // "MONITOR SPAZIOMETRICO"
    QPushButton *m_handOverButton = nullptr;      // "Command58"
    SupernumberSelezionePage *m_selezione = nullptr;
    SupernumberPrecursoriPage *m_precursori = nullptr;
    SupernumberSalvataggiPage *m_salvataggi = nullptr;
};

}  // namespace qv
