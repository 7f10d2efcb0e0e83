#pragma once

#include "analysis/ForecastList.h"
#include "analysis/ForecastVerification.h"
#include "analysis/CaseRecord.h"
#include "spy/gui/SpyWindowContext.h"

#include <QWidget>

#include <vector>

class QTabWidget;

namespace qv {

class ForecastArea;
class SpaziogrammaView;
class CaseGridView;
class DrawTab;
class SpySettingsBar;
class WindowRegistry;

// "Modulo spia 90", the program's main analysis window: the cases of the 90 on a
// detection wheel before a reference draw, their play windows, the forecast list
// verified on every case and the views of the outcome. The window holds the case list
// and the forecast list; its grids are drawn from them. The candidate pages of the
// lower tab set read them and add forecasts through SpyWindowContext.
class Simpa90Window : public QWidget, public SpyWindowContext {
    Q_OBJECT
public:
    // windows opens the mini draw list and the verification-periods window; without it
    // those views do nothing.
    Simpa90Window(AppState &state, WindowRegistry *windows, QWidget *parent = nullptr);
    ~Simpa90Window() override;

    // Registers the spy window and the verification-periods window it fills.

    // SpyWindowContext
    AppState &appState() override { return m_state; }
    CaseList &cases() override { return m_cases; }
    ForecastList &forecasts() override { return m_forecasts; }
    PlayWheels playWheels() const override;
    int referenceDraw() const override;
    int searchEnd() const override { return m_cases.searchEnd; }
    int refreshSearchEnd() override;
    int requestedCases() const override { return m_cases.requestedCases; }
    int searchSorte() const override { return m_searchSorte; }
    void setSearchSorte(int sorte) override { m_searchSorte = sorte; }
    bool addCandidate(const ForecastCandidate &candidate, int sorte) override;

public slots:
    // "ELENCO": lists the cases and empties what belonged to the previous list.
    void onListSpyCases();
    // "Elabora previsione": verifies every active forecast on every case.
    void onVerifyForecasts();
    void onRemoveForecast();
    // "Elenca previsoni sfaldate.": the hits after the reference draw, tab "Estrazione".
    void onListHitsAfterReference();
    // The method report on the clipboard.
    void onCopyMethodDescription();
    // "Visualizza estrazione selezionata": the mini draw list at the current case's draw.
    void showSelectedDraw();
    // "Visualizza evoluzione dei colpi di gioco": the verification-periods window.
    void onFillVerificationPeriods();

private:
    // Green cells of the play-wheel strip as bits (1 << w), as the verification takes them.
    unsigned playWheelBits() const;
    void buildLayout();
    // THE place where the candidate pages of "SSTab1" are made; the "Estrazione" tab
    // follows them.
    void makeCandidatePages();
    void load();
    void referenceChanged(int draw);
    void caseClicked(int row, int col);
    void redrawCases();
    void redrawForecasts();

    AppState &m_state;
    WindowRegistry *m_windows;
    CaseList m_cases;
    ForecastList m_forecasts;
    int m_searchSorte = 2;
    std::vector<SpyCandidatePage *> m_candidatePages;

    SpySettingsBar *m_settings = nullptr;
    QTabWidget *m_caseTabs = nullptr;       // SSTab2
    QTabWidget *m_candidateTabs = nullptr;  // SSTab1
    CaseGridView *m_caseView = nullptr;
    SpaziogrammaView *m_space = nullptr;
    ForecastArea *m_forecastArea = nullptr;
    DrawTab *m_drawTab = nullptr;
};

}  // namespace qv
