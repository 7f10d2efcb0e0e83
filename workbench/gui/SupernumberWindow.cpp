/*
 * Builds and drives the workbench window. Its top row holds the reference draw bar, the position
 * toggles, the case count, Colpi and detection wheel lists, and the search and hand-over buttons.
 * Below sit the three tab controls and the forecast area between them. The page set from
 * makeWorkbenchPages supplies the sums, companions, listing, summary and situation pages and the
 * centre buttons. The window gives the pages what they read: the detection wheel, the reference
 * draw, the positions, the play wheels and the number board. readDetectionWheel and readPositions
 * copy the widgets' state into m_detectionWheel and m_positions, which positionBits and the panel
 * views then use.
 */
#include "workbench/gui/SupernumberWindow.h"

#include "analysis/NinetyPresenceList.h"
#include "analysis/OccurrenceIndex.h"
#include "analysis/ReferencePanel.h"
#include "analysis/SelectionBits.h"
#include "analysis/gui/ForecastArea.h"
#include "analysis/gui/NinetyCaseGridView.h"
#include "analysis/gui/NinetyPresenceGrid.h"
#include "analysis/gui/ReferencePanelView.h"
#include "analysis/gui/PageControls.h"
#include "core/AppState.h"
#include "core/Tables.h"
#include "core/gui/ColorLabel.h"
#include "workbench/gui/WorkbenchPresets.h"
#include "core/gui/PlayCountCombo.h"
#include "core/gui/PositionToggles.h"
#include "core/gui/ReferenceDrawBar.h"
#include "core/gui/WheelSelectionGrid.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/Help.h"
#include "platform/gui/WindowFrame.h"
#include "workbench/gui/SupernumberPrecursoriPage.h"
#include "workbench/gui/SupernumberSalvataggiPage.h"
#include "workbench/gui/SupernumberSelezionePage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace qv {

namespace {
constexpr int kHelpContext = 170;
// Passed to fillCaseCounts when load fills the "N° Casi" list.
constexpr int kMostCases = 200;

// A plain label for the captions beside the top-row and centre controls.
QLabel *caption(const QString &text, QWidget *parent)
{
    return new QLabel(text, parent);
}
}  // namespace

SupernumberWindow::SupernumberWindow(AppState &state, WindowRegistry *windows, QWidget *parent)
    : QWidget(parent), m_state(state), m_windows(windows), m_book(m_cases, m_forecasts)
{
    setObjectName(WindowName::Workbench);
    setWindowTitle(QStringLiteral("Quirvale"));
    setFixedBorder(this);
    buildLayout();
    // F1 opens the window's page from the start, as its help button does.
    setHelpContext(this, kHelpContext);
    load();
}

SupernumberWindow::~SupernumberWindow() = default;

QWidget *SupernumberWindow::buildTopRow()
{
    auto *row = new QWidget(this);
    m_bar = new ReferenceDrawBar(m_state, NavPresets::supernumberReferenceBar(), row);
    m_bar->setOrientation(Qt::Horizontal);
    m_positionLabels = new PositionToggles(SelectionPresets::supernumberPositions(), row);
    m_casesList = pickList(QStringLiteral("ComboPresenze"), {}, -1);
    m_colpi = new PlayCountCombo(m_state, SelectionPresets::supernumberColpi(), row);
    m_wheelList = pickList(QStringLiteral("ComboR1"), {}, -1);
    m_monthly = pickList(QStringLiteral("ComboMensile"), {}, -1);
    m_headNumber = pickList(QStringLiteral("ComboCG"), {}, -1);
    // "Mensile" and the head-number list lie beyond the window's edge: they are kept,
    // saved and restored, never shown.
    for (QComboBox *hidden : {m_monthly, m_headNumber}) {
        hidden->setParent(row);
        hidden->hide();
    }
    auto *search = pageButton(QStringLiteral("Command1"), QStringLiteral("CERCA 90"));
    m_handOverButton = pageButton(QStringLiteral("Command58"), QStringLiteral("Command58"));
    m_handOverButton->setStyleSheet(QStringLiteral("background-color: rgb(255, 0, 0);"));
    auto *help =
        iconButton(row, QStringLiteral("Command36"), QStringLiteral("Help in linea"), QStyle::SP_DialogHelpButton);

    auto *barBox = new QVBoxLayout;
    if (m_bar->label())
        barBox->addWidget(m_bar->label());
    auto *barLine = new QHBoxLayout;
    barLine->addWidget(m_bar, 1);
    // The bar's date search, index choice and last-draw button come from its preset and may be
    // missing; only those present go on the line.
    for (QToolButton *b : {static_cast<QToolButton *>(m_bar->dateSearch()),
                           static_cast<QToolButton *>(m_bar->indexChoice()), m_bar->lastButton()})
        if (b)
            barLine->addWidget(b);
    barBox->addLayout(barLine);
    if (m_bar->secondLabel())
        barBox->addWidget(m_bar->secondLabel());

    auto *positions = new QHBoxLayout;
    positions->addWidget(caption(QStringLiteral("Posizioni"), row));
    // One 18 by 18 label per position, 1 to kPositions, taken from the position toggles.
    for (int p = 1; p <= kPositions; ++p) {
        ColorLabel *label = m_positionLabels->label(p);
        label->setFixedSize(18, 18);
        label->setAlignment(Qt::AlignCenter);
        positions->addWidget(label);
    }

    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(barBox, 2);
    layout->addLayout(positions);
    layout->addWidget(caption(QStringLiteral("N° Casi"), row));
    layout->addWidget(m_casesList);
    layout->addWidget(caption(QStringLiteral("Colpi"), row));
    layout->addWidget(m_colpi);
    layout->addWidget(caption(QStringLiteral("Ruota"), row));
    layout->addWidget(m_wheelList);
    layout->addWidget(search);
    layout->addWidget(m_handOverButton);
    layout->addWidget(help);

    connect(search, &QPushButton::clicked, this, &SupernumberWindow::onListWorkbenchCases);
    connect(m_handOverButton, &QPushButton::clicked, this, &SupernumberWindow::onHandCasesToDopo);
    connect(help, &QToolButton::clicked, this, [this] { HelpButton(this, kHelpContext); });
    // Each new reference draw redraws the reference panel on the "Estrazione" tab through
    // referenceChanged.
    connect(m_bar, &ReferenceDrawBar::drawChanged, this, &SupernumberWindow::referenceChanged);
    return row;
}

QWidget *SupernumberWindow::buildCentre()
{
    auto *centre = new QWidget(this);
    m_monitorButton = pageButton(QStringLiteral("Command57"), QStringLiteral("MONITOR SPAZIOMETRICO"));
    m_positive = new ColorLabel(centre);
    m_positive->setObjectName(QStringLiteral("Lbl_T"));
    QFont bold = m_positive->font();
    bold.setBold(true);
    m_positive->setFont(bold);
    m_positive->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    m_positive->setMinimumWidth(40);
    m_negative = new ColorLabel(centre);
    m_negative->setObjectName(QStringLiteral("Lbl_S"));
    m_negative->setBackColor(Palette::LightRed);
    m_negative->setMinimumWidth(40);
    m_forecastArea = new ForecastArea(centre, ForecastAreaLook::workbench());

    auto *counts = new QHBoxLayout;
    counts->addWidget(m_monitorButton);
    counts->addWidget(caption(QStringLiteral("Positivi"), centre));
    counts->addWidget(m_positive);
    counts->addWidget(caption(QStringLiteral("Negativi"), centre));
    counts->addWidget(m_negative);
    counts->addStretch(1);
    // m_pageSet is filled in buildTabs, so buildLayout has to run buildTabs before buildCentre for
    // the centre buttons to be here.
    if (m_pageSet.centreButtons)
        counts->addWidget(m_pageSet.centreButtons);

    auto *layout = new QVBoxLayout(centre);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(counts);
    layout->addWidget(m_forecastArea, 1);

    connect(m_monitorButton, &QPushButton::clicked, this, &SupernumberWindow::onFeedWorkbenchMonitor);
    connect(m_forecastArea, &ForecastArea::verifyRequested, this, &SupernumberWindow::onVerifyForecasts);
    connect(m_forecastArea, &ForecastArea::removeRequested, this, &SupernumberWindow::onRemoveForecast);
    connect(m_forecastArea, &ForecastArea::clearRequested, this, &SupernumberWindow::onClearForecasts);
    connect(m_forecastArea, &ForecastArea::toggleRequested, this, [this](int row) {
        // The list is redrawn only when toggle reports a change.
        if (m_forecasts.toggle(row))
            m_forecastArea->drawForecasts(m_forecasts);
    });
    connect(m_forecastArea, &ForecastArea::sorteEdited, this, [this](int row, int sorte) {
        // The sorte is set through m_book, which holds the cases and the forecasts, and the list
        // is redrawn after every edit.
        m_book.setSorte(row, sorte);
        m_forecastArea->drawForecasts(m_forecasts);
    });
    return centre;
}

void SupernumberWindow::buildTabs()
{
    m_upperTabs = new QTabWidget(this);
    m_upperTabs->setObjectName(QStringLiteral("SSTab4"));
    m_referenceTab = new QWidget(m_upperTabs);
    m_referenceTab->setObjectName(QStringLiteral("TabEstrazione"));
    m_panel = new ReferencePanelView(m_referenceTab, true);
    auto *panelLayout = new QVBoxLayout(m_referenceTab);
    panelLayout->addWidget(m_panel);
    m_caseTab = new QWidget(m_upperTabs);
    m_caseTab->setObjectName(QStringLiteral("TabElencoCasi"));
    auto *caseLayout = new QVBoxLayout(m_caseTab);
    caseLayout->setContentsMargins(0, 0, 0, 0);
    m_caseGrid = new NinetyCaseGridView(m_caseTab);
    caseLayout->addWidget(m_caseGrid);
    m_presenceTab = new QWidget(m_upperTabs);
    m_presenceTab->setObjectName(QStringLiteral("TabPresenze"));
    auto *elabora = pageButton(QStringLiteral("Command12"), QStringLiteral("ELABORA"));
    // The lower tab control shows an "ELABORA" of its own beside this page.
    elabora->setAccessibleName(QStringLiteral("ELABORA (Presenze)"));
    m_presences = new NinetyPresenceGrid(m_presenceTab);
    auto *presenceLayout = new QVBoxLayout(m_presenceTab);
    presenceLayout->addWidget(elabora, 0, Qt::AlignLeft);
    presenceLayout->addWidget(m_presences, 1);
    connect(elabora, &QPushButton::clicked, this, &SupernumberWindow::onListNinetyPresences);
    m_upperTabs->addTab(m_referenceTab, QStringLiteral("Estrazione"));
    m_upperTabs->addTab(m_caseTab, QStringLiteral("Elenco"));
    m_upperTabs->addTab(m_presenceTab, QStringLiteral("Presenze"));

    // The pages built here are shared out to the lower and right tab controls below, and the
    // centre buttons are placed later by buildCentre.
    m_pageSet = makeWorkbenchPages(*this, this);

    m_lowerTabs = new QTabWidget(this);
    m_lowerTabs->setObjectName(QStringLiteral("SSTab1"));
    m_selezione = new SupernumberSelezionePage(m_lowerTabs);
    m_precursori = new SupernumberPrecursoriPage(*this, m_lowerTabs);
    m_salvataggi = new SupernumberSalvataggiPage(*this, m_lowerTabs);
    // Tab order matters: load makes m_precursori current by widget, while the right tabs are
    // chosen by index.
    m_lowerTabs->addTab(m_selezione, QStringLiteral("Selezione libera"));
    m_lowerTabs->addTab(m_precursori, QStringLiteral("Precursori"));
    m_lowerTabs->addTab(m_pageSet.sums, QStringLiteral("Somme e Distanze"));
    m_lowerTabs->addTab(m_salvataggi, QStringLiteral("Salvataggi"));
    m_lowerTabs->addTab(m_pageSet.companions, QStringLiteral("Simpatici"));

    m_rightTabs = new QTabWidget(this);
    m_rightTabs->setObjectName(QStringLiteral("SSTab5"));
    m_rightTabs->addTab(m_pageSet.listing, QStringLiteral("Elenco"));
    m_rightTabs->addTab(m_pageSet.summary, QStringLiteral("Riepilogo"));
    // "Situazione" is index 2 of the right tabs, the index load makes current.
    m_rightTabs->addTab(m_pageSet.situation, QStringLiteral("Situazione"));

    connect(m_selezione, &SupernumberSelezionePage::addRequested, this, &SupernumberWindow::onAddBoardForecast);
}

void SupernumberWindow::buildLayout()
{
    QWidget *top = buildTopRow();
    buildTabs();
    QWidget *centre = buildCentre();
    // The play-wheel strip stays out of sight: only the window's commands set it.
    m_strip = new WheelSelectionGrid(m_state, SelectionPresets::supernumberWheels(), this);
    m_strip->hide();

    auto *left = new QVBoxLayout;
    // The left column splits its height 3:2:3 between the upper tabs, the centre and the lower
    // tabs. The body gives 3 parts of its width to the left column and 2 to the right tabs.
    left->addWidget(m_upperTabs, 3);
    left->addWidget(centre, 2);
    left->addWidget(m_lowerTabs, 3);
    auto *body = new QHBoxLayout;
    body->addLayout(left, 3);
    body->addWidget(m_rightTabs, 2);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(top);
    layout->addLayout(body, 1);
    setMinimumSize(1000, 600);
    resize(1280, 760);
}

void SupernumberWindow::load()
{
    const DrawTable &t = m_state.draws();
    m_wheelList->clear();
    // The wheel list holds the wheels in index order, so currentIndex is the wheel index that
    // readDetectionWheel returns.
    for (int w = 0; w < kWheelCount; ++w)
        m_wheelList->addItem(wheelAbbrev(w));
    m_wheelList->setCurrentIndex(0);
    m_lowerTabs->setCurrentWidget(m_precursori);
    // The strip is loaded before setPlayWheels, so it starts from the strip's loaded selection and
    // only the wheels that differ get clicked.
    m_strip->load();
    setPlayWheels(playWheelsOf(1U));  // Bari alone
    m_forecastArea->load();
    m_selezione->board()->load();
    // "No" takes index 0, so index n of the head-number list is number n, from 1 to 90.
    m_headNumber->addItem(QStringLiteral("No"));
    m_headNumber->addItems(numberItems(1, 90));
    m_headNumber->setCurrentIndex(0);
    // "U" takes index 0, so index k holds k. The month progressive of the last draw then selects
    // its own entry a few lines below.
    m_monthly->addItem(QStringLiteral("U"));
    m_monthly->addItems(numberItems(1, 31));
    m_positionLabels->load();
    m_bar->load();
    // The range start is reset to the first draw before the Colpi list is loaded.
    m_state.rangeStart = 1;
    m_colpi->load();
    fillCaseCounts(m_casesList, kMostCases);
    m_monthly->setCurrentIndex(t.monthProgressive(t.drawCount()));
    m_upperTabs->setCurrentWidget(m_referenceTab);
    m_rightTabs->setCurrentIndex(2);
    // The cases and the tally are drawn last, once every list, bar and toggle has its loaded
    // value.
    redrawCases();
    drawTally();
}

int SupernumberWindow::readDetectionWheel()
{
    // With no current item, currentIndex is -1 and std::max turns it into wheel 0. The value is
    // kept in m_detectionWheel as well as returned.
    m_detectionWheel = std::max(0, m_wheelList->currentIndex());
    return m_detectionWheel;
}

int SupernumberWindow::referenceDraw() const
{
    return m_bar->draw();
}

WorkbenchPositions SupernumberWindow::readPositions()
{
    // The used positions are copied into m_positions. positionBits reads that copy, so callers run
    // readPositions first, as referenceChanged and onListNinetyPresences do.
    m_positions = m_positionLabels->used();
    return m_positions;
}

PlayWheels SupernumberWindow::playWheels() const
{
    return m_strip->selection();
}

unsigned SupernumberWindow::playWheelBits() const
{
    return wheelBits(playWheels());
}

PlayWheels SupernumberWindow::takePlayWheels()
{
    return takeStripWheels(playWheels(), m_state);
}

void SupernumberWindow::setPlayWheels(const PlayWheels &wheels)
{
    // Each wheel whose selection differs from the wanted one is clicked, so the strip ends up
    // matching wheels and the other wheels are left alone.
    for (int w = 0; w < kWheelCount; ++w)
        if (m_strip->isSelected(w) != wheels[static_cast<std::size_t>(w)])
            m_strip->clickWheel(w);
}

NumberBoard *SupernumberWindow::numberBoard()
{
    return m_selezione->board();
}

FlexGrid *SupernumberWindow::caseGrid()
{
    return m_caseGrid;
}

unsigned SupernumberWindow::positionBits() const
{
    return qv::positionBits(m_positions);
}

const OccurrenceIndex &SupernumberWindow::ninetyIndex()
{
    return m_index.get();
}

void SupernumberWindow::referenceChanged(int draw)
{
    readPositions();
    // The panel is computed from the archive, the 90 index and the positions just read, for the
    // draw the bar reports.
    m_panel->showPanel(computeReferencePanel(m_state.draws(), ninetyIndex(), draw, positionBits()));
}

void SupernumberWindow::onListNinetyPresences()
{
    readPositions();
    // The presences are listed for the positions just read and filled into the grid together with
    // the archive.
    m_presences->fill(qv::ListNinetyPresences(m_state.draws(), ninetyIndex(), positionBits()), m_state.draws());
}

}  // namespace qv
