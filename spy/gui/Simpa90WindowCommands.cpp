// The commands of the spy window: the case listing, the forecast list and its
// verification, the outcome views and the windows it opens.
#include "spy/gui/Simpa90Window.h"

#include "analysis/gui/DrawViewer.h"
#include "core/AppState.h"
#include "core/Tables.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "platform/gui/FlexGrid.h"
#include "analysis/CaseSearch.h"
#include "analysis/CaseViews.h"
#include "analysis/MethodReport.h"
#include "analysis/Outcomes.h"
#include "spy/Spaziogramma.h"
#include "analysis/CaseGrid.h"
#include "spy/VerificationPeriods.h"
#include "analysis/gui/ForecastArea.h"
#include "spy/gui/SpaziogrammaView.h"
#include "analysis/gui/CaseGridView.h"
#include "analysis/gui/DrawTab.h"
#include "spy/gui/SpyPageControls.h"
#include "spy/gui/SpySettingsBar.h"
#include "spy/gui/DistribuzioneWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTabWidget>

namespace qv {

void Simpa90Window::onListSpyCases()
{
    // The previous listing's hit views are emptied first, so they are gone even when this listing
    // finds nothing.
    m_drawTab->clearHits();
    m_space->clearForListing();
    m_forecastArea->clearHitTable();

    const CaseSearchSettings settings = m_settings->settings();
    takeStripWheels(*this);
    // The case grid's wheel columns and detection-wheel caption follow the settings read just
    // above.
    m_caseView->showWheelColumns(settings.playWheels);
    m_caseView->setDetectionWheel(wheelAbbrev(settings.detectionWheel));

    // The whole case list is replaced by the new search.
    m_cases = qv::ListSpyCases(m_state.draws(), settings);
    redrawCases();
    // Every page hears of every listing; each empties what a listing empties, the
    // presences even when nothing was found.
    for (SpyCandidatePage *page : m_candidatePages)
        page->casesListed();
    if (m_cases.empty()) {
        // Nothing found: the counters say so instead of keeping the last list's.
        m_settings->setCaseCount(QStringLiteral("0"));
        m_caseView->setDrawsInvolved(QStringLiteral("0"));
        return;
    }
    m_settings->setCaseCount(QString::number(m_cases.size()));

    // The forecasts and candidates of the previous list belong to it.
    m_forecasts.clear();
    redrawForecasts();
    // The forecast list is cleared only when cases were found; an empty listing keeps the
    // forecasts and their outcome table.
    m_forecastArea->drawOutcomes(blankOutcomeTable());
    m_caseView->setDrawsInvolved(QString::number(m_cases.drawsInvolved()));
}

void Simpa90Window::onVerifyForecasts()
{
    // Without cases there is nothing to verify, and every view keeps what it shows.
    if (m_cases.empty())
        return;
    // The strip's current wheels, as bits, decide which wheels the verification policy counts.
    const unsigned wheels = wheelBits(takeStripWheels(*this));
    m_drawTab->clearHits();
    const VerificationResult result =
        qv::VerifyForecasts(m_cases, m_forecasts, m_state.draws(), spyVerifyPolicy(m_cases, wheels));
    // The spaziogramma is rebuilt on every verification, even when the forecast list is empty.
    m_space->draw(Spaziogramma::build(m_cases, m_forecasts, m_state.playCount, m_space->showPercent()),
                  m_cases.requestedCases);
    redrawCases();
    m_caseView->fitOutcomeColumns();
    redrawForecasts();
    // With no forecasts, the outcome and hit tables are left as they were. onRemoveForecast
    // therefore blanks them itself.
    if (!m_forecasts.empty()) {
        m_forecastArea->drawOutcomes(RilevazionePositiviNegativi(m_forecasts, result.counts, m_cases.requestedCases));
        m_forecastArea->drawHitTable(result.hitTable);
    }
}

bool Simpa90Window::addCandidate(const ForecastCandidate &candidate, int sorte)
{
    AddRules rules;
    // The add rules take their wheels from the application state's wheel selection, not from the
    // strip.
    rules.playWheels = wheelBits(m_state.wheelSelected);
    const AddResult result = AddForecast(m_forecasts, m_cases, m_state.draws(), candidate, sorte, rules);
    // The refusal is reported before the result is checked, so a rejected candidate still gets its
    // message.
    tellAddRefusal(result.refusal);
    if (!result.added())
        return false;
    // With auto-verify, the full verification redraws cases and forecasts; otherwise only the
    // cases are redrawn. The forecast list is redrawn in both cases.
    if (m_settings->autoVerify()) {
        onVerifyForecasts();
    } else {
        redrawCases();
    }
    redrawForecasts();
    return true;
}

void Simpa90Window::onRemoveForecast()
{
    // When nothing was removed, no view changes.
    if (!qv::RemoveForecast(m_forecasts, m_cases, m_forecastArea->currentForecast()))
        return;
    if (m_forecasts.empty()) {
        // onVerifyForecasts skips the outcome tables when no forecast is left, so removing the
        // last one blanks them here directly.
        m_forecastArea->drawOutcomes(blankOutcomeTable());
        redrawCases();
        redrawForecasts();
        return;
    }
    onVerifyForecasts();
}

void Simpa90Window::onListHitsAfterReference()
{
    const auto hits = qv::ListHitsAfterReference(m_cases, m_forecasts, m_state.draws(), referenceDraw(),
                                                 m_state.playCount, wheelBits(m_state.wheelSelected));
    // With no hits, the current tab stays in front.
    if (!hits)
        return;
    m_drawTab->showHits(*hits);
    m_candidateTabs->setCurrentWidget(m_drawTab);
}

void Simpa90Window::onCopyMethodDescription()
{
    MethodReport report;
    report.referenceCaption = referenceCaption(m_state.draws(), referenceDraw());
    report.casesText = m_settings->casesText();
    report.wheelText = m_settings->detectionWheelText();
    report.colpiText = m_settings->colpiText();
    report.positions = m_settings->positionBits();
    report.playWheels = playWheelBits();
    QClipboard *clipboard = QGuiApplication::clipboard();
    // The clipboard is cleared before the report text is set.
    clipboard->clear();
    clipboard->setText(qv::CopyMethodDescription(report, m_forecasts));
}

void Simpa90Window::caseClicked(int row, int col)
{
    // Row 0 of the case grid is the header, so case i sits on row i + 1.
    const int i = row - 1;
    if (i < 0 || i >= m_cases.size())
        return;
    const CaseRecord &c = m_cases.cases[static_cast<std::size_t>(i)];
    // The draw and date columns show the case's own draw. The hit columns show its outcome draw
    // only when one exists.
    if (col == CaseColumn::Draw || col == CaseColumn::Date) {
        m_drawTab->showDraw(caseDrawView(m_state.draws(), c));
    } else if (col == CaseColumn::HitDraw || col == CaseColumn::HitDate) {
        if (const auto view = outcomeDrawView(m_state.draws(), c))
            m_drawTab->showDraw(*view);
    }
}

void Simpa90Window::showSelectedDraw()
{
    const int i = m_caseView->grid()->row() - 1;
    // Without a window registry, or on the header or an empty row, nothing opens.
    if (!m_windows || i < 0 || i >= m_cases.size())
        return;
    const int draw = miniListDraw(m_cases.cases[static_cast<std::size_t>(i)], m_caseView->grid()->col());
    QWidget *w = m_windows->find(WindowName::MiniDrawList);
    // An open mini draw list is reused; otherwise show creates it.
    if (!w)
        w = m_windows->show(WindowName::MiniDrawList);
    auto *list = dynamic_cast<DrawViewer *>(w);
    if (!list)
        return;
    // With a draw of 0 or less, the list is brought forward without moving.
    if (draw > 0)
        list->showDraw(draw);
    m_windows->show(WindowName::MiniDrawList);
}

void Simpa90Window::onFillVerificationPeriods()
{
    // The periods are built before the registry check, because their emptiness also decides
    // whether the window opens.
    VerificationPeriods periods(m_cases, m_state.draws(), m_state.playCount);
    // Without a case there is no strip to draw: the window does not open.
    if (!m_windows || periods.empty())
        return;
    QWidget *w = m_windows->find(WindowName::VerificationPeriods);
    if (!w)
        w = m_windows->show(WindowName::VerificationPeriods);
    auto *view = qobject_cast<DistribuzioneWindow *>(w);
    if (!view)
        return;
    // The periods are moved into the window, which holds them from here on; the second show brings
    // it forward.
    view->fill(std::move(periods));
    m_windows->show(WindowName::VerificationPeriods);
}

}  // namespace qv
