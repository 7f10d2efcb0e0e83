#pragma once

#include "ambata/AmbataFixedNumbers.h"
#include "ambata/AmbataFormula.h"
#include "ambata/AmbataVerification.h"
#include "ambata/FormulaSearch.h"
#include "analysis/CaseRecord.h"
#include "analysis/CaseViews.h"
#include "analysis/CaseWindows.h"

#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace qv {

class AppState;
class FlexGrid;
class PlayCountCombo;
class PositionToggles;
class ReferenceDrawBar;
class WheelSelectionGrid;

// "Ambata Magica": a formula over two numbers of the detection wheel in the draws up to a
// base draw gives one number to play, the ambata. The window lists the past cases of the
// 90, verifies the formula on each of them, searches every formula for the best ones and
// ranks the fixed numbers. It holds the case list and the last verification; its grids
// are drawn from them.
class MetodinoWindow : public QWidget {
    Q_OBJECT
public:
    explicit MetodinoWindow(AppState &state, QWidget *parent = nullptr);
    ~MetodinoWindow() override;

    const CaseList &cases() const { return m_cases; }
    int detectionWheel() const;
    // The formula "FgX" shows: the load's, then as the user picks it or a ranked one is loaded.
    const AmbataFormula &formula() const { return m_formula; }
    int fixedNumber() const;

public slots:
    // "ELENCO".
    void onListAmbataCases();
    // "Esegue calcolo": the formula on the five-draw window.
    void onEvaluateFormula();
    // "PREVISIONI".
    void onForecastAndVerify();
    // The method description on the clipboard.
    void onDescribeAmbataMethod();
    // Double-click on a companion.
    void onCompanionMarks(int row);
    // Double-click on a 90 of the reference draw.
    void onShowFiveDrawWindow(int row, int col);
    // The three search buttons.
    void onSearchFormulas(qv::FormulaOperator op);
    // "ELABORA FISSI".
    void onRankFixedNumbers();
    // Double-click on a ranked formula.
    void loadFormula(int row);
    // Click on a ranked fixed number.
    void selectFixedNumber(int row);

private:
    void buildLayout();
    QWidget *buildSettings();
    QWidget *buildFormulaArea();
    QWidget *buildSearchArea();
    void load();
    void showReferenceDraw(int draw);
    // A pick in a formula cell of "FgX" changes the formula; a choice it does not know leaves it.
    void formulaCellEdited(int row, int col);
    void showFormula();
    PlayWheels takePlayWheels();
    void drawCases();
    void runVerification(int fixedNumber);
    void logTime(bool clear);

    AppState &m_state;
    CaseList m_cases;
    AmbataFormula m_formula;
    std::optional<AmbataVerification> m_verification;
    std::vector<FormulaRow> m_formulas;       // the ranked list as "Fg8" shows it
    std::vector<FixedNumberRow> m_fixedRows;  // the ranking as "FgFix" shows it
    DrawView m_shownDraw;                     // the reference draw as "fga" shows it
    bool m_formulaListStarted = false;        // "Fg8" has its 200 rows
    bool m_drawColumnRepainted = false;       // a verification or a search has painted "Estr" since the listing

    ReferenceDrawBar *m_bar = nullptr;       // hFine
    QCheckBox *m_fine = nullptr;             // Ch_Fine
    QComboBox *m_presenze = nullptr;         // ComboPresenze
    PlayCountCombo *m_colpi = nullptr;       // ComboC
    QComboBox *m_wheel = nullptr;            // ComboR
    PositionToggles *m_positions = nullptr;  // Ch_P
    WheelSelectionGrid *m_wheels = nullptr;  // FgRG
    QLabel *m_count = nullptr;               // LBL_NC
    QPushButton *m_elenco = nullptr;         // Command3
    FlexGrid *m_caseGrid = nullptr;          // Fg1
    FlexGrid *m_formulaGrid = nullptr;       // FgX
    QComboBox *m_fixed = nullptr;            // ComboFix
    FlexGrid *m_fiveDraws = nullptr;         // Fg5
    QTabWidget *m_tabs = nullptr;            // SSTab1
    QLabel *m_drawCaption = nullptr;         // Label44
    FlexGrid *m_drawGrid = nullptr;          // fga
    FlexGrid *m_totals = nullptr;            // FgStat
    FlexGrid *m_companions = nullptr;        // FgAmbi
    FlexGrid *m_formulaList = nullptr;       // Fg8
    FlexGrid *m_fixedList = nullptr;         // FgFix
    QCheckBox *m_append = nullptr;           // Check1
    QListWidget *m_timeLog = nullptr;        // List1
    int m_fiveDrawWheel = 0;
};

}  // namespace qv
