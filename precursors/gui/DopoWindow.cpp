/*
 * Builds and wires the followers window: three tab pages (reference panel, case list, presences of
 * the 90), a map area with the follower map, its count grid and a hidden ranking grid, and the
 * forecast box, all set in splitters under two control rows. The search wheel and "N° Casi" are
 * written into AppState window values by the commands that use them and read back through
 * detectionWheel() and requestedCases(), so those return what the last command stored.
 * Construction ends with load(), which fills the combos and the map and opens on "Elenco".
 */
#include "precursors/gui/DopoWindow.h"

#include "core/AppState.h"
#include "core/Tables.h"
#include "core/gui/ColorLabel.h"
#include "precursors/gui/PrecursorPresets.h"
#include "core/gui/PlayCountCombo.h"
#include "core/gui/ReferenceDrawBar.h"
#include "core/gui/WheelSelectionGrid.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "platform/gui/ColumnsInSight.h"
#include "platform/gui/FlexGrid.h"
#include "analysis/CaseSearch.h"
#include "analysis/OccurrenceIndex.h"
#include "analysis/SelectionBits.h"
#include "analysis/ReferencePanel.h"
#include "analysis/gui/NinetyCaseGridView.h"
#include "analysis/gui/NinetyPresenceGrid.h"
#include "analysis/gui/PageControls.h"
#include "analysis/gui/ReferencePanelView.h"
#include "precursors/gui/DopoForecastBox.h"
#include "core/gui/HelpTopics.h"
#include "platform/gui/Help.h"
#include "platform/gui/WindowFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace qv {

namespace {
// The bound fillCaseCounts receives for the choices of "N° Casi".
constexpr int kMostCases = 200;
// Follows the order of addTab below: "Estrazione" 0, "Elenco" 1, "Presenze" 2; reordering the tabs
// must change it.
constexpr int kCasesPage = 1;  // "Elenco"

QLabel *caption(const QString &text, QWidget *parent)
{
    return new QLabel(text, parent);
}
}  // namespace

DopoWindow::DopoWindow(AppState &state, QWidget *parent)
    : QWidget(parent), m_state(state), m_forecasts(kForecastCapacity, 7)
{
    setObjectName(WindowName::Followers);
    setWindowTitle(QStringLiteral("Numeri estratti dopo il 90"));
    setHelpContext(this, HelpTopic::Followers);
    setFixedBorder(this);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab4"));
    m_panel = new ReferencePanelView(m_tabs);
    m_caseGrid = new NinetyCaseGridView(m_tabs);
    auto *presencePage = new QWidget(m_tabs);
    auto *listNinety = pageButton(QStringLiteral("Command7"), QStringLiteral("ELABORA"));
    // Tells this "ELABORA" apart from the forecast box's green one, which is on screen at the same
    // time.
    listNinety->setAccessibleName(QStringLiteral("ELABORA (Presenze)"));
    m_presences = new NinetyPresenceGrid(presencePage);
    auto *presenceLayout = new QVBoxLayout(presencePage);
    presenceLayout->setContentsMargins(2, 2, 2, 2);
    presenceLayout->addWidget(listNinety, 0, Qt::AlignLeft);
    presenceLayout->addWidget(m_presences, 1);
    m_tabs->addTab(m_panel, QStringLiteral("Estrazione"));
    m_tabs->addTab(m_caseGrid, QStringLiteral("Elenco"));
    m_tabs->addTab(presencePage, QStringLiteral("Presenze"));

    m_forecastBox = new DopoForecastBox(this);

    auto *lower = new QSplitter(Qt::Horizontal, this);
    lower->addWidget(buildMapArea());
    lower->addWidget(m_forecastBox);
    // Neither pane can be dragged down to nothing; the same holds for the vertical splitter.
    lower->setChildrenCollapsible(false);
    auto *split = new QSplitter(Qt::Vertical, this);
    split->addWidget(m_tabs);
    split->addWidget(lower);
    split->setChildrenCollapsible(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(buildTopRow());
    layout->addWidget(buildPlayRow());
    layout->addWidget(split, 1);
    openAtLeastAtLayoutSize(this, 1180, 700);

    connect(listNinety, &QPushButton::clicked, this, &DopoWindow::onListNinetyPresences);
    connect(m_forecastBox, &DopoForecastBox::rankRequested, this, &DopoWindow::onRankFollowers);
    connect(m_forecastBox, &DopoForecastBox::verifyRequested, this, &DopoWindow::onVerifyFollowerForecasts);
    connect(m_forecastBox, &DopoForecastBox::removeRequested, this, &DopoWindow::onRemoveForecast);

    // Runs last because it reads members created by the build functions above, such as m_wheel,
    // m_bar and m_map.
    load();
}

DopoWindow::~DopoWindow() = default;

QWidget *DopoWindow::buildTopRow()
{
    auto *row = new QWidget(this);
    // The bar's label, date search, index choice and last button are separate widgets that this
    // row places itself.
    m_bar = new ReferenceDrawBar(m_state, NavPresets::dopoReferenceBar(), row);
    m_bar->setMinimumWidth(240);
    QFont bold = m_bar->label()->font();
    bold.setBold(true);
    m_bar->label()->setFont(bold);
    m_bar->label()->setMinimumWidth(140);
    m_positions = new PositionToggles(SelectionPresets::dopoPositions(), row);
    // Both combos start empty; load() fills them.
    m_caseCount = pickList(QStringLiteral("ComboPresenze"), {}, -1);
    m_colpi = new PlayCountCombo(m_state, SelectionPresets::dopoColpi(), row);
    m_wheel = pickList(QStringLiteral("ComboR1"), {}, -1);
    auto *search = pageButton(QStringLiteral("Command26"), QStringLiteral("CERCA 90"));
    search->setAutoFillBackground(true);
    QPalette yellow = search->palette();
    yellow.setColor(QPalette::Button, Palette::SelectYellow);
    search->setPalette(yellow);

    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(m_bar->label());
    h->addWidget(m_bar, 1);
    h->addWidget(m_bar->dateSearch());
    h->addWidget(m_bar->indexChoice());
    h->addWidget(m_bar->lastButton());
    h->addSpacing(8);
    h->addWidget(caption(QStringLiteral("Posizioni"), row));
    // One toggle label per position 1..kPositions, in order.
    for (int p = 1; p <= kPositions; ++p)
        h->addWidget(m_positions->label(p));
    h->addSpacing(8);
    h->addWidget(caption(QStringLiteral("N° Casi"), row));
    h->addWidget(m_caseCount);
    h->addWidget(caption(QStringLiteral("Colpi"), row));
    h->addWidget(m_colpi);
    h->addWidget(caption(QStringLiteral("Ruota"), row));
    h->addWidget(m_wheel);
    h->addWidget(search);

    // Any change of the reference draw redraws the panel of page "Estrazione".
    connect(m_bar, &ReferenceDrawBar::drawChanged, this, &DopoWindow::onComputeReferencePanel);
    connect(search, &QPushButton::clicked, this, &DopoWindow::onListFollowerCases);
    // QComboBox::activated fires only on a user's choice, which is why load() calls shapeMap
    // itself after filling the list.
    connect(m_caseCount, &QComboBox::activated, this, &DopoWindow::shapeMap);
    return row;
}

QWidget *DopoWindow::buildPlayRow()
{
    auto *row = new QWidget(this);
    m_playWheels = new WheelSelectionGrid(m_state, SelectionPresets::dopoWheels(), row);
    m_playWheels->setMaximumHeight(36);
    auto *singles = pageButton(QStringLiteral("Command3"), QStringLiteral("1 AMBATA"));
    auto *pairs = pageButton(QStringLiteral("Command5"), QStringLiteral("2 AMBATE"));
    // The check box is read by onRankFollowers to choose the last draw of the search.
    m_endAtReference = new QCheckBox(QStringLiteral("Check1"), row);
    m_endAtReference->setObjectName(QStringLiteral("Ch_fine"));

    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(caption(QStringLiteral("Ruote su cui giocare"), row));
    h->addWidget(m_playWheels, 1);
    // The wheel grid may have no select-all or clear label; each is placed only when it exists.
    if (m_playWheels->selectAllLabel())
        h->addWidget(m_playWheels->selectAllLabel());
    if (m_playWheels->clearLabel())
        h->addWidget(m_playWheels->clearLabel());
    h->addSpacing(8);
    h->addWidget(singles);
    h->addWidget(pairs);
    h->addWidget(m_endAtReference);

    connect(singles, &QPushButton::clicked, this, &DopoWindow::onMapFollowerSingles);
    connect(pairs, &QPushButton::clicked, this, &DopoWindow::onCountFollowerPairs);
    return row;
}

QWidget *DopoWindow::buildMapArea()
{
    auto *area = new QWidget(this);
    // Rows are the header plus numbers 1..90, whose labels load() writes into column 0; the case
    // columns are set by shapeMap.
    m_map = resultGrid(QStringLiteral("fg1"), {QStringLiteral("Num")}, 1, area);
    m_map->grid()->setRows(91);
    m_sim = resultGrid(QStringLiteral("FgSim"),
                       {QString(), QStringLiteral("N1"), QStringLiteral("N2"), QStringLiteral("N3"),
                        QStringLiteral("Pres"), QStringLiteral("CC")},
                       1, area);
    // Starts at 17 rows; "1 AMBATA" resets it to 91, one row per number.
    m_sim->grid()->setRows(17);
    keepColumnsInSight(m_sim);
    m_ranking = resultGrid(QStringLiteral("Fg_CC"),
                           QStringLiteral("CC   |N1 |N2 |N3 |N4 |N5 |N6 |N7 ").split(QLatin1Char('|')), 1, area);
    // Filled by the green "ELABORA" but never shown.
    m_ranking->hide();

    // The initial text is no number, so Command2 changes nothing until a width is typed.
    m_widthText = new QLineEdit(QStringLiteral("Text1"), area);
    m_widthText->setObjectName(QStringLiteral("Text1"));
    m_widthText->setAccessibleName(QStringLiteral("Larghezza colonne"));
    m_widthText->setMaximumWidth(70);
    auto *width = pageButton(QStringLiteral("Command2"), QStringLiteral("Command2"));
    m_log = new QListWidget(area);
    m_log->setObjectName(QStringLiteral("List1"));
    m_log->setAccessibleName(QStringLiteral("Tempi di elaborazione"));
    m_log->setMaximumWidth(90);

    auto *side = new QVBoxLayout;
    side->addWidget(m_widthText);
    side->addWidget(width);
    side->addWidget(m_log, 1);
    auto *h = new QHBoxLayout(area);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(m_map, 3);
    h->addWidget(m_sim, 1);
    h->addLayout(side);

    connect(width, &QPushButton::clicked, this, &DopoWindow::setMapColumnWidth);
    return area;
}

void DopoWindow::load()
{
    // Item w is wheel w, so currentIndex() is the wheel index that the commands store.
    for (int w = 0; w < kWheelCount; ++w)
        m_wheel->addItem(wheelAbbrev(w));
    m_wheel->setCurrentIndex(0);
    m_playWheels->load();
    m_positions->load();
    m_caseGrid->clearCases();
    m_bar->load();
    m_colpi->load();
    // Must come before shapeMap, which reads the current text of "N° Casi"; an empty combo would
    // give 0 cases and a map of one column.
    fillCaseCounts(m_caseCount, kMostCases);
    shapeMap();
    for (int n = 1; n <= 90; ++n)
        m_map->grid()->setNumber(n, 0, n);
    // Draws the forecast list held from construction, giving the grid its 50 rows.
    m_forecastBox->drawForecasts(m_forecasts);
    m_tabs->setCurrentIndex(kCasesPage);
}

const OccurrenceIndex &DopoWindow::occurrenceIndex()
{
    return m_index.get();
}

unsigned DopoWindow::positionBits() const
{
    return qv::positionBits(m_positions->used());
}

unsigned DopoWindow::playWheelBits() const
{
    return wheelBits(m_playWheels->selection());
}

int DopoWindow::detectionWheel() const
{
    // Stored under "Dopo/" in AppState; 0 until "CERCA 90" or a map command stores a wheel.
    return m_state.windowValue(QStringLiteral("Dopo/detectionWheel"), 0).toInt();
}

int DopoWindow::requestedCases() const
{
    return m_state.windowValue(QStringLiteral("Dopo/requestedCases"), 0).toInt();
}

void DopoWindow::setWindowValue(const char *name, int value)
{
    m_state.setWindowValue(QStringLiteral("Dopo/") + QLatin1String(name), value);
}

void DopoWindow::onComputeReferencePanel(int draw)
{
    m_panel->showPanel(computeReferencePanel(m_state.draws(), occurrenceIndex(), draw, positionBits()));
}

void DopoWindow::onListFollowerCases()
{
    // Stored before the settings are built, because detectionWheel() and requestedCases() below
    // read the values back from AppState; a "N° Casi" text that is no number stores 0.
    setWindowValue("detectionWheel", m_wheel->currentIndex());
    setWindowValue("requestedCases", m_caseCount->currentText().toInt());
    // The play count lives in AppState, so the map commands and the search share it.
    m_state.playCount = m_colpi->colpi();
    m_tabs->setCurrentIndex(kCasesPage);

    CaseSearchSettings s;
    s.referenceDraw = m_bar->draw();
    s.detectionWheel = detectionWheel();
    s.positions = positionBits();
    s.requestedCases = requestedCases();
    s.playCount = m_state.playCount;
    // Replaces the case list; the follower map, the ranking and the forecasts keep what they had
    // until their commands run again.
    m_cases = qv::ListFollowerCases(m_state.draws(), s);
    m_caseGrid->draw(m_cases, m_state.draws());
}

void DopoWindow::receiveCases(const CaseHandOver &handOver)
{
    // The window values and the reference draw are left as the last "CERCA 90" set them.
    m_cases = handedCaseList(handOver);
    m_caseGrid->draw(m_cases, m_state.draws());
    m_tabs->setCurrentIndex(kCasesPage);
}

}  // namespace qv
