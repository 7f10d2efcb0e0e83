// The commands of the workbench: the case listing and the forecast list.
#include "workbench/gui/SupernumberWindow.h"

#include "analysis/gui/CaseHandOverTarget.h"
#include "core/Tables.h"
#include "analysis/gui/MonitorTarget.h"
#include "analysis/gui/PageControls.h"
#include "platform/gui/Prompter.h"
#include "workbench/WorkbenchCases.h"
#include "workbench/WorkbenchMonitorFeed.h"
#include "workbench/gui/SupernumberSelezionePage.h"
#include "analysis/gui/ForecastArea.h"
#include "core/AppState.h"
#include "core/gui/ColorLabel.h"
#include "core/gui/PlayCountCombo.h"
#include "analysis/gui/NinetyCaseGridView.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/GridOutput.h"

#include <QComboBox>
#include <QTabWidget>

namespace qv {

namespace {
// Used as both margins when the case grid is printed.
constexpr int kCasePrintMargin = 350;
}

// Packs the draw table, the play-wheel bits and the reference draw into the WorkbenchPlay that
// each m_book command receives.
WorkbenchPlay SupernumberWindow::play()
{
    // Every command that plays the forecasts copies the strip into the shared flags first.
    takePlayWheels();
    return {m_state.draws(), playWheelBits(), referenceDraw()};
}

// Narrows the play wheels to the detection wheel and empties the forecast list, then lists fresh
// cases from the current control values.
void SupernumberWindow::onListWorkbenchCases()
{
    const int wheel = readDetectionWheel();
    PlayWheels only{};
    // The detection wheel becomes the only green cell of the strip: wheel 3 gives only[3] true and
    // every other entry false.
    only[static_cast<std::size_t>(wheel)] = true;
    setPlayWheels(only);

    // The old forecasts were verified on the previous cases, so the area is redrawn empty before
    // the search.
    m_forecasts.clear();
    m_forecastArea->drawForecasts(m_forecasts);

    readPositions();
    WorkbenchSearch search;
    search.detectionWheel = wheel;
    search.referenceDraw = referenceDraw();
    search.positions = positionBits();
    search.requestedCases = m_casesList->currentText().toInt();
    // Colpi is written into the shared state, so the later monitor feed and hand-over use the same
    // count as this search.
    m_state.playCount = m_colpi->colpi();
    search.playCount = m_state.playCount;
    m_upperTabs->setCurrentWidget(m_caseTab);

    // The case list is replaced whole, and the pages hear casesListed even when no case was found.
    m_cases = listWorkbenchCases(m_state.draws(), search);
    redrawCases();
    for (WorkbenchPage *page : m_pageSet.pages)
        page->casesListed();
}

void SupernumberWindow::onVerifyForecasts()
{
    // When verify returns false, the grids and the pages are left as they were.
    if (!m_book.verify(play()))
        return;
    redrawForecasts();
    for (WorkbenchPage *page : m_pageSet.pages)
        page->forecastsVerified();
}

bool SupernumberWindow::addCandidate(const ForecastCandidate &candidate)
{
    // The precursor searches learn from the returned bool whether the candidate went in.
    return added(m_book.addCandidate(candidate, play()));
}

void SupernumberWindow::onAddBoardForecast(const std::vector<int> &numbers, int sorte)
{
    added(m_book.addBoard(numbers, sorte, play()));
}

bool SupernumberWindow::added(AddRefusal refusal)
{
    // tellAddRefusal receives every outcome, None included; only an accepted add redraws.
    tellAddRefusal(refusal);
    if (refusal != AddRefusal::None)
        return false;
    redrawForecasts();
    return true;
}

void SupernumberWindow::onRemoveForecast()
{
    bool checksOutdated = false;
    // remove sets checksOutdated. The pages rebuild their checks before the redraw, and nothing is
    // redrawn when remove returns false.
    if (!m_book.remove(m_forecastArea->currentForecast(), play(), &checksOutdated))
        return;
    if (checksOutdated)
        for (WorkbenchPage *page : m_pageSet.pages)
            page->checksOutdated();
    redrawForecasts();
}

void SupernumberWindow::onClearForecasts()
{
    m_book.clear(play());
    redrawForecasts();
}

int SupernumberWindow::restoreForecasts(const std::vector<Forecast> &rows)
{
    // The count of rows restore could not take goes back to the page that loaded the
    // configuration.
    const int skipped = m_book.restore(rows, play());
    redrawForecasts();
    return skipped;
}

void SupernumberWindow::redrawForecasts()
{
    m_forecastArea->drawForecasts(m_forecasts);
    drawTally();
    // The case grid is redrawn as well, since verification leaves covered flags on the cases.
    redrawCases();
}

void SupernumberWindow::drawTally()
{
    const CaseTally &t = m_book.tally();
    m_positive->setText(t.positiveText());
    // The positive label turns green only when the tally is complete, and goes back to white
    // otherwise.
    m_positive->setBackColor(t.complete() ? Palette::SelectGreen : Palette::White);
    m_negative->setText(t.negativeText());
}

void SupernumberWindow::redrawCases()
{
    m_caseGrid->draw(m_cases, m_state.draws());
    m_caseGrid->autoSizeColumns();
}

void SupernumberWindow::onFeedWorkbenchMonitor()
{
    // The monitor is never fed an empty forecast list; the user gets a notice instead.
    if (m_forecasts.empty()) {
        Prompter::instance().message(QStringLiteral("Selezionare almeno un valore"), QStringLiteral("Avviso"),
                                     MsgIcon::Information);
        return;
    }
    // The wheel is re-read from the list, so it may differ from the one the cases were listed on.
    const int wheel = readDetectionWheel();
    if (m_windows)
        feedMonitor(*m_windows, workbenchMonitorFeed(m_cases, m_forecasts, wheel, referenceDraw(), m_state.playCount));
}

void SupernumberWindow::onHandCasesToDopo()
{
    // Without a registry the hand-over is skipped silently.
    if (m_windows)
        handCasesToFollowers(*m_windows, handOverOf(m_cases, m_state.playCount));
}

void SupernumberWindow::copyCaseGrid()
{
    CopyGridToClipboard(*m_caseGrid);
}

void SupernumberWindow::printCaseGrid()
{
    PrintGrid(*m_caseGrid, QString(), true, Orientation::Landscape, kCasePrintMargin, kCasePrintMargin);
}

int SupernumberWindow::readPlayCount()
{
    // Also updates the shared playCount, which the feed and hand-over read.
    m_state.playCount = m_colpi->colpi();
    return m_state.playCount;
}

void SupernumberWindow::showBoardTab()
{
    m_lowerTabs->setCurrentWidget(m_selezione);
}

}  // namespace qv
