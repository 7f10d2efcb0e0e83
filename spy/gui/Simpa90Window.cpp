/*
 * Builds the spy window: the settings bar on top, the case tabs (table view and spaziogramma), and
 * below them a splitter with the candidate tabs and the forecast area. It wires their signals to
 * the window's commands. It answers the SpyWindowContext queries from the case list, the forecast
 * list and the settings bar. The views hold no lists of their own; redrawCases and redrawForecasts
 * paint them from m_cases and m_forecasts.
 */
#include "spy/gui/Simpa90Window.h"

#include "spy/gui/SpyCandidatePages.h"

#include "core/AppState.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "core/gui/ReferenceDrawBar.h"
#include "core/gui/WheelSelectionGrid.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/Help.h"
#include "platform/gui/WindowFrame.h"
#include "analysis/CaseViews.h"
#include "analysis/gui/ForecastArea.h"
#include "spy/gui/SpaziogrammaView.h"
#include "analysis/gui/CaseGridView.h"
#include "analysis/gui/DrawTab.h"
#include "analysis/gui/PageControls.h"
#include "spy/gui/SpySettingsBar.h"
#include "spy/gui/SpyWindows.h"
#include "spy/gui/DistribuzioneWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>

namespace qv {

Simpa90Window::Simpa90Window(AppState &state, WindowRegistry *windows, QWidget *parent)
    : QWidget(parent), m_state(state), m_windows(windows)
{
    setObjectName(QStringLiteral("Simpa90"));
    setWindowTitle(QStringLiteral("Modulo spia 90"));
    setHelpContext(this, kSpyHelpContext);
    setFixedBorder(this);
    // The layout must come before load, because load calls into the widgets the layout creates.
    buildLayout();
    load();
}

Simpa90Window::~Simpa90Window() = default;

void Simpa90Window::buildLayout()
{
    m_settings = new SpySettingsBar(m_state, this);

    m_caseTabs = new QTabWidget(this);
    m_caseTabs->setObjectName(QStringLiteral("SSTab2"));
    m_caseView = new CaseGridView(m_caseTabs);
    m_space = new SpaziogrammaView(m_caseTabs);
    m_caseTabs->addTab(m_caseView, QStringLiteral("Visione tabellare"));
    m_caseTabs->addTab(m_space, QStringLiteral("Spaziogramma"));

    m_candidateTabs = new QTabWidget(this);
    m_candidateTabs->setObjectName(QStringLiteral("SSTab1"));
    makeCandidatePages();
    // The draw tab is added after the candidate pages, so "Estrazione" is always the last tab. It
    // writes to the second label of the settings bar's reference-draw bar.
    m_drawTab = new DrawTab(m_settings->bar()->secondLabel(), m_candidateTabs);
    m_candidateTabs->addTab(m_drawTab, QStringLiteral("Estrazione"));

    m_forecastArea = new ForecastArea(this);

    auto *lower = new QSplitter(Qt::Horizontal, this);
    lower->addWidget(m_candidateTabs);
    lower->addWidget(m_forecastArea);
    // The two panes share any extra width evenly, and neither can be collapsed away.
    lower->setStretchFactor(0, 1);
    lower->setStretchFactor(1, 1);
    lower->setChildrenCollapsible(false);

    layOutCaseWindow(this, m_settings, m_caseTabs, lower);
    setMinimumSize(1000, 560);
    resize(1240, 680);

    // Each new reference draw repaints both the reference display and the "Estrazione" tab. The
    // reload button makes the bar run its draw again.
    connect(m_settings->bar(), &ReferenceDrawBar::drawChanged, this, &Simpa90Window::referenceChanged);
    connect(m_settings->reloadButton(), &QToolButton::clicked, m_settings->bar(), &ReferenceDrawBar::rerun);
    connect(m_settings->elencoButton(), &QPushButton::clicked, this, &Simpa90Window::onListSpyCases);

    connect(m_caseView, &CaseGridView::caseClicked, this, &Simpa90Window::caseClicked);
    connect(m_caseView, &CaseGridView::showSelectedRequested, this, &Simpa90Window::showSelectedDraw);
    connect(m_caseView, &CaseGridView::hitsAfterReferenceRequested, this, &Simpa90Window::onListHitsAfterReference);
    connect(m_caseView, &CaseGridView::periodsRequested, this, &Simpa90Window::onFillVerificationPeriods);

    connect(m_forecastArea, &ForecastArea::verifyRequested, this, &Simpa90Window::onVerifyForecasts);
    connect(m_forecastArea, &ForecastArea::removeRequested, this, &Simpa90Window::onRemoveForecast);
    connect(m_forecastArea, &ForecastArea::reportRequested, this, &Simpa90Window::onCopyMethodDescription);
    connect(m_forecastArea, &ForecastArea::toggleRequested, this, [this](int row) {
        // The list is redrawn only when toggle reports a change.
        if (m_forecasts.toggle(row))
            redrawForecasts();
    });
    connect(m_forecastArea, &ForecastArea::highlightRequested, this, [this](int row) {
        m_forecasts.highlight(row);
        redrawForecasts();
    });
    connect(m_forecastArea, &ForecastArea::activateAllRequested, this, [this] {
        // With no forecasts, activating all does nothing and nothing is redrawn.
        if (m_forecasts.empty())
            return;
        m_forecasts.activateAll();
        redrawForecasts();
    });
    connect(m_forecastArea, &ForecastArea::sorteEdited, this,
            [this](int row, int sorte) { m_forecasts.setSorte(row, sorte); });
}

// The candidate pages of "SSTab1"; each hears of every "ELENCO" as a SpyCandidatePage.
void Simpa90Window::makeCandidatePages()
{
    // The order of set.tabs is the order of the tabs. The pages are kept in m_candidatePages so
    // that onListSpyCases can tell each of them about a listing.
    const SpyCandidatePageSet set = makeSpyCandidatePages(*this, m_candidateTabs);
    for (const auto &[caption, page] : set.tabs)
        m_candidateTabs->addTab(page, caption);
    m_candidatePages = set.pages;
}

void Simpa90Window::load()
{
    m_caseView->load();
    // The first candidate page is shown after loading.
    m_candidateTabs->setCurrentIndex(0);
    m_settings->loadStrip();
    m_forecastArea->load();
    m_settings->loadBar();
    m_settings->loadLists();
}

PlayWheels Simpa90Window::playWheels() const
{
    // The strip's bits are turned into a PlayWheels.
    return playWheelsOf(playWheelBits());
}

unsigned Simpa90Window::playWheelBits() const
{
    return m_settings->playWheelBits();
}

int Simpa90Window::referenceDraw() const
{
    return m_settings->referenceDraw();
}

int Simpa90Window::refreshSearchEnd()
{
    // The search ends at the reference draw when the bar asks for it, and otherwise at the
    // archive's last draw. For example, with a reference draw of 8000 the value stored in m_cases
    // and returned is 8000.
    m_cases.searchEnd = m_settings->endAtReference() ? referenceDraw() : m_state.draws().drawCount();
    return m_cases.searchEnd;
}

void Simpa90Window::referenceChanged(int draw)
{
    // One display built with the position bits feeds both the settings bar and the "Estrazione"
    // tab, so the two show the same draw.
    const ReferenceDisplay display = referenceDrawDisplay(m_state.draws(), draw, m_settings->positionBits());
    m_settings->showReference(display);
    m_drawTab->showDraw(display.view);
}

void Simpa90Window::redrawCases()
{
    m_caseView->draw(m_cases, m_state.draws());
}

void Simpa90Window::redrawForecasts()
{
    m_forecastArea->drawForecasts(m_forecasts);
}

}  // namespace qv
