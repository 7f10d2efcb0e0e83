/*
 * Builds the "Numeri precursori" window. The top band holds the reference draw bar, the Presenze,
 * Colpi and Rilevaz lists, play-wheel selection with a strip of current 90 delays, position
 * toggles and ELENCO. Below it come the case and detail grids, then a band of rank, companion,
 * delay and per-wheel 90-delay grids plus the monitor button. The constructor runs buildLayout
 * before load. When the bar reports a new draw, referenceChanged marks the 90 on the wheel grid
 * and fills the 90 delays at that draw. Per-wheel 90 occurrence lists are cached for each draw
 * table, and a reload listener, removed in the destructor, refreshes the last-draw strip.
 */
#include "precursors/gui/NumeriPrecursoriWindow.h"

#include "analysis/CaseViews.h"
#include "analysis/SelectionBits.h"
#include "platform/gui/NamedControls.h"
#include "analysis/gui/PageControls.h"
#include "core/AppState.h"
#include "core/Tables.h"
#include "core/gui/ColorLabel.h"
#include "precursors/gui/PrecursorPresets.h"
#include "core/gui/PlayCountCombo.h"
#include "core/gui/PositionToggles.h"
#include "core/gui/ReferenceDrawBar.h"
#include "core/gui/SelectionStrip.h"
#include "core/gui/WheelSelectionGrid.h"
#include "platform/gui/Buttons.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/RowHighlight.h"
#include "precursors/PrecursorCaseGrid.h"
#include "precursors/PrecursorDelays.h"
#include "precursors/gui/PrecursorColours.h"
#include "core/gui/HelpTopics.h"
#include "platform/gui/Help.h"
#include "platform/gui/WindowFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace qv {

namespace {

// This bound is passed to fillCaseCounts when the Presenze list is filled.
constexpr int kMostCases = 100;

// Sets the header and fixed columns from the format string, then centres every resulting column
// while the Batch is held until return.
FlexGrid *formatGrid(const QString &name, const QString &format, int fixedCols, QWidget *parent)
{
    auto *g = new FlexGrid(parent, name);
    FlexGridModel *m = g->grid();
    FlexGridModel::Batch batch(*m);
    m->setHeaderFormat(format, fixedCols);
    for (int c = 0; c < m->cols(); ++c)
        m->setColAlignment(c, Qt::AlignCenter);
    return g;
}

}  // namespace

NumeriPrecursoriWindow::NumeriPrecursoriWindow(AppState &state, WindowRegistry *windows, QWidget *parent)
    : QWidget(parent), m_state(state), m_windows(windows)
{
    setObjectName(QStringLiteral("NumeriPrecursori"));
    setWindowTitle(QStringLiteral("Numeri precursori"));
    setHelpContext(this, HelpTopic::Precursors);
    setFixedBorder(this);
    buildLayout();
    load();
}

void NumeriPrecursoriWindow::buildLayout()
{
    // The case grid has one fixed column; load hides its HiddenFine and Pr columns.
    m_caseGrid = formatGrid(QStringLiteral("Fg1"), precursorCaseFormat(), 1, this);
    m_detail = formatGrid(QStringLiteral("Fg5"), QStringLiteral(" N° |N°Es|Data Estraz  |Num   |   |R"), 0, this);
    m_presences = namedLabel(QStringLiteral("Label8"), QString(), this);
    m_presences->setAlignment(Qt::AlignCenter);
    m_presences->setAutoFillBackground(true);
    m_presences->setStyleSheet(QStringLiteral("background: rgb(255,255,0); font-weight: bold;"));
    m_presences->setMinimumWidth(50);

    auto *detailBox = new QVBoxLayout;
    auto *presRow = new QHBoxLayout;
    presRow->addWidget(namedLabel(QStringLiteral("Label9"), QStringLiteral("Presenze effettive dei precursori"), this));
    presRow->addWidget(m_presences);
    detailBox->addLayout(presRow);
    detailBox->addWidget(m_detail, 1);

    auto *middle = new QHBoxLayout;
    middle->addWidget(m_caseGrid, 3);
    middle->addLayout(detailBox, 2);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(buildTopBand());
    layout->addLayout(middle, 3);
    layout->addWidget(buildLowerBand(), 2);
    resize(1180, 720);

    // These connections come after both bands are built, because m_bar, m_elenco and
    // m_lastDelayGrid are created there.
    connect(m_bar, &ReferenceDrawBar::drawChanged, this, &NumeriPrecursoriWindow::referenceChanged);
    connect(m_elenco, &QPushButton::clicked, this, &NumeriPrecursoriWindow::onListPrecursorCases);
    // A double-click passes only the column, which is the wheel index in this one-row strip.
    connect(m_lastDelayGrid, &FlexGrid::cellDoubleClicked, this,
            [this](int, int col) { delayStripDoubleClicked(col); });
    // The listener handle is kept so the destructor can remove it; otherwise the callback would
    // reach a destroyed window.
    m_reloadListener = m_state.addDrawsReloadedListener([this] { showLastDelays(); });
}

NumeriPrecursoriWindow::~NumeriPrecursoriWindow()
{
    m_state.removeDrawsReloadedListener(m_reloadListener);
}

QWidget *NumeriPrecursoriWindow::buildTopBand()
{
    auto *band = new QWidget(this);
    m_bar = new ReferenceDrawBar(m_state, NavPresets::numeriPrecursoriReferenceBar(), band);
    m_bar->setMinimumWidth(240);
    m_bar->label()->setAutoFillBackground(true);
    m_bar->label()->setMinimumWidth(150);
    // The reload button of the window's design does nothing.
    m_reload = iconButton(band, QStringLiteral("Command12"), QStringLiteral("Ricarica"), QStyle::SP_BrowserReload);
    m_fine = new QCheckBox(QStringLiteral("Fine ricerca"), band);
    m_fine->setObjectName(QStringLiteral("Ch_Fine"));
    m_fine->setChecked(true);

    // Both lists start empty with no current item; load fills Rilevaz, and fillCaseCounts fills
    // Presenze.
    m_presenze = pickList(QStringLiteral("ComboPresenze"), {}, -1);
    m_colpi = new PlayCountCombo(m_state, SelectionPresets::numeriPrecursoriColpi(), band);
    m_wheel = pickList(QStringLiteral("ComboR"), {}, -1);
    m_wheels = new WheelSelectionGrid(m_state, SelectionPresets::numeriPrecursoriWheels(), band);
    m_lastDelayGrid = new FlexGrid(band, QStringLiteral("FgRT"));
    // A single row with one column per wheel, which showLastDelays fills.
    shapeStrip(m_lastDelayGrid, kWheelCount);
    // No caption stands by the strip under the wheels: it is said by what it shows.
    m_lastDelayGrid->setAccessibleName(QStringLiteral("Ritardo del 90 all'ultima estrazione"));
    m_positions = new PositionToggles(SelectionPresets::positionBoxes(), band);
    m_count = namedLabel(QStringLiteral("LBL_NC"), QString(), band);
    m_count->setStyleSheet(QStringLiteral("color: rgb(255,0,0); font-weight: bold;"));
    m_count->setMinimumWidth(30);
    m_elenco = new QPushButton(QStringLiteral("ELENCO"), band);
    m_elenco->setObjectName(QStringLiteral("Command1"));
    m_elenco->setStyleSheet(QStringLiteral("background: rgb(255,255,0); font-weight: bold; padding: 6px 18px;"));
    auto *copy = iconButton(band, QStringLiteral("Command25"), QStringLiteral("Copia tabella"), kCopyPicture);
    auto *print = iconButton(band, QStringLiteral("Command37"), QStringLiteral("Stampa grid"), kPrintPicture);
    connect(copy, &QToolButton::clicked, this, [this] { copyCaseGrid(); });
    connect(print, &QToolButton::clicked, this, [this] { printCaseGrid(); });

    auto *grid = new QGridLayout(band);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *barRow = new QHBoxLayout;
    barRow->addWidget(m_bar->label());
    barRow->addWidget(m_bar, 1);
    barRow->addWidget(m_reload);
    barRow->addWidget(m_fine);
    // The date search and index choice depend on the bar's preset and are added only when the bar
    // has them.
    if (m_bar->dateSearch())
        barRow->addWidget(m_bar->dateSearch());
    if (m_bar->indexChoice())
        barRow->addWidget(m_bar->indexChoice());
    barRow->addWidget(m_bar->lastButton());
    grid->addLayout(barRow, 0, 0);

    auto *listsRow = new QHBoxLayout;
    // Each of the three label/list pairs is stacked vertically and placed side by side in the row.
    for (auto [name, text, list] : {std::tuple{"Label1", "Presenze", static_cast<QWidget *>(m_presenze)},
                                    std::tuple{"Label2", "Colpi", static_cast<QWidget *>(m_colpi)},
                                    std::tuple{"Label3", "Rilevaz", static_cast<QWidget *>(m_wheel)}}) {
        auto *box = new QVBoxLayout;
        box->addWidget(namedLabel(QLatin1String(name), QString::fromUtf8(text), band));
        box->addWidget(list);
        listsRow->addLayout(box);
    }
    auto *strips = new QVBoxLayout;
    auto *stripTop = new QHBoxLayout;
    stripTop->addWidget(namedLabel(QStringLiteral("Label4"), QStringLiteral("Ruote gioco"), band));
    stripTop->addWidget(m_wheels->selectAllLabel());
    stripTop->addWidget(m_wheels->clearLabel());
    stripTop->addStretch(1);
    strips->addLayout(stripTop);
    strips->addWidget(m_wheels);
    strips->addWidget(m_lastDelayGrid);
    listsRow->addLayout(strips);
    grid->addLayout(listsRow, 0, 1, 2, 1);

    auto *commandRow = new QHBoxLayout;
    commandRow->addWidget(namedLabel(QStringLiteral("Label5"), QStringLiteral("Posizioni"), band));
    for (int p = 1; p <= kPositions; ++p)
        commandRow->addWidget(m_positions->control(p));
    commandRow->addSpacing(12);
    commandRow->addWidget(m_elenco);
    commandRow->addWidget(m_count);
    commandRow->addWidget(copy);
    commandRow->addWidget(print);
    commandRow->addStretch(1);
    commandRow->addWidget(helpButton(band, HelpTopic::Precursors));
    grid->addLayout(commandRow, 1, 0);
    return band;
}

QWidget *NumeriPrecursoriWindow::buildLowerBand()
{
    auto *band = new QWidget(this);
    m_rankGrid = formatGrid(QStringLiteral("FgSim"), QStringLiteral("Prog  |N1 |N2 |CC   |S"), 0, band);
    m_rankRows = new RowHighlight(m_rankGrid, 1, 4);
    // Clicks on row 0, the header row, do not open a detail.
    connect(m_rankGrid, &FlexGrid::cellClicked, this, [this](int row, int) {
        if (row >= 1)
            onShowPrecursorDetail();
    });

    auto *ambate = new QGroupBox(QStringLiteral("Ambate"), band);
    ambate->setObjectName(QStringLiteral("Frame1"));
    auto *singles = commandButton(QStringLiteral("Command2"), QStringLiteral("1"));
    auto *either = commandButton(QStringLiteral("Command3"), QStringLiteral("2"));
    // "1" and "2" are read with the frame around them; alone they would sound like the
    // position labels.
    singles->setAccessibleName(QStringLiteral("1 (Ambate)"));
    either->setAccessibleName(QStringLiteral("2 (Ambate)"));
    auto *ambateRow = new QHBoxLayout(ambate);
    ambateRow->addWidget(singles);
    ambateRow->addWidget(either);
    auto *both = commandButton(QStringLiteral("Command4"), QStringLiteral("AMBI"));
    m_lamp = new ColorLabel(band);
    m_lamp->setObjectName(QStringLiteral("Label7"));
    m_lamp->setFrameShape(QFrame::Box);
    m_lamp->setMinimumSize(40, 20);
    m_lamp->setBackColor(Palette::White);
    connect(singles, &QPushButton::clicked, this, &NumeriPrecursoriWindow::onRankPrecursorSingles);
    connect(either, &QPushButton::clicked, this, &NumeriPrecursoriWindow::onRankPrecursorPairsEither);
    connect(both, &QPushButton::clicked, this, &NumeriPrecursoriWindow::onRankPrecursorPairsBoth);

    auto *rankButtons = new QVBoxLayout;
    rankButtons->addWidget(ambate);
    rankButtons->addWidget(both);
    rankButtons->addWidget(m_lamp);
    rankButtons->addStretch(1);

    auto *companionsButton = iconButton(band, QStringLiteral("Command5"), QStringLiteral("Numeri sortiti col 90"),
                                        QStyle::SP_FileDialogContentsView);
    m_companions = formatGrid(QStringLiteral("fG2"), QStringLiteral("Num|Pres"), 0, band);
    connect(companionsButton, &QToolButton::clicked, this, &NumeriPrecursoriWindow::onCountNinetyCompanions);
    auto *companionsBox = new QVBoxLayout;
    auto *companionsTop = new QHBoxLayout;
    companionsTop->addWidget(namedLabel(QStringLiteral("Label10"), QStringLiteral("Sortiti col 90"), band));
    companionsTop->addWidget(companionsButton);
    companionsBox->addLayout(companionsTop);
    companionsBox->addWidget(m_companions, 1);

    auto *delaysButton = commandButton(QStringLiteral("Command6"), QStringLiteral("RITARDI "));
    m_onDetection = new QRadioButton(QStringLiteral("R"), band);
    m_onDetection->setObjectName(QStringLiteral("OptionR"));
    m_onDetection->setChecked(true);
    m_onPlayWheels = new QRadioButton(QStringLiteral("G"), band);
    m_onPlayWheels->setObjectName(QStringLiteral("Option2"));
    m_delays = formatGrid(QStringLiteral("Fg7"), QStringLiteral("Num|Rit"), 0, band);
    connect(delaysButton, &QPushButton::clicked, this, &NumeriPrecursoriWindow::onComputeNumberDelays);
    auto *delaysBox = new QVBoxLayout;
    auto *delaysTop = new QHBoxLayout;
    delaysTop->addWidget(delaysButton);
    delaysTop->addWidget(m_onDetection);
    delaysTop->addWidget(m_onPlayWheels);
    delaysBox->addLayout(delaysTop);
    delaysBox->addWidget(m_delays, 1);

    // Row 0 holds the "90" and "Rit" titles and rows 1..kWheelCount hold the wheels;
    // referenceChanged writes column 1 at row w + 1.
    m_ninetyDelays = new FlexGrid(band, QStringLiteral("FgRit"));
    {
        FlexGridModel *m = m_ninetyDelays->grid();
        FlexGridModel::Batch batch(*m);
        m->setCols(2);
        m->setRows(kWheelCount + 1);
        m->setFixedRows(1);
        m->setFixedCols(1);
        m->setRowTexts(0, {QStringLiteral("90"), QStringLiteral("Rit")});
        for (int w = 0; w < kWheelCount; ++w)
            m->setText(w + 1, 0, wheelAbbrev(w));
        m->setColAlignment(0, Qt::AlignCenter);
        m->setColAlignment(1, Qt::AlignCenter);
    }
    auto *ninetyBox = new QVBoxLayout;
    ninetyBox->addWidget(namedLabel(QStringLiteral("Label11"), QStringLiteral("Ritardo del 90"), band));
    ninetyBox->addWidget(m_ninetyDelays, 1);

    auto *monitor =
        iconButton(band, QStringLiteral("Command27"), QStringLiteral("Monitor spaziometrico"), QStyle::SP_ComputerIcon);
    connect(monitor, &QToolButton::clicked, this, &NumeriPrecursoriWindow::onMonitorFeed);

    auto *h = new QHBoxLayout(band);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(m_rankGrid, 3);
    h->addLayout(rankButtons);
    h->addLayout(companionsBox, 1);
    h->addLayout(delaysBox, 1);
    h->addLayout(ninetyBox, 1);
    h->addWidget(monitor, 0, Qt::AlignBottom);
    return band;
}

// Hides the two internal case columns, fills Rilevaz with the wheel abbreviations starting on the
// first, loads the remaining controls, then shows the 90 delays at the last draw.
void NumeriPrecursoriWindow::load()
{
    FlexGridModel *cases = m_caseGrid->grid();
    cases->setColHidden(PrecursorColumn::HiddenFine, true);
    cases->setColHidden(PrecursorColumn::Pr, true);
    m_wheels->load();
    m_positions->load();
    m_wheel->clear();
    for (int w = 0; w < kWheelCount; ++w)
        m_wheel->addItem(wheelAbbrev(w));
    m_wheel->setCurrentIndex(0);
    m_colpi->load();
    fillCaseCounts(m_presenze, kMostCases);
    m_bar->load();
    showLastDelays();
}

void NumeriPrecursoriWindow::showLastDelays()
{
    // The current delay of the 90 per wheel, at the last draw: at load, and again whenever
    // the archive is reloaded, so a corrected or added draw shows at once.
    const DrawTable &table = m_state.draws();
    const std::array<int, kWheelCount> lastDelays = ninetyDelaysAt(ninetyIndex(), table.lastDrawIndex());
    FlexGridModel *strip = m_lastDelayGrid->grid();
    FlexGridModel::Batch batch(*strip);
    for (int w = 0; w < kWheelCount; ++w) {
        const int delay = lastDelays[static_cast<std::size_t>(w)];
        strip->setText(0, w, delay == kNeverDrawn ? QString() : QString::number(delay));
        // kNeverDrawn is shown blank, and a delay of 0 (a 90 at the last draw) is marked dark
        // orange.
        strip->setBackColor(0, w, delay == 0 ? Palette::DarkOrange : Palette::White);
    }
}

const NinetyByWheel &NumeriPrecursoriWindow::ninetyIndex()
{
    // Built once per draw table: a reload gives the window new lists on their next use.
    if (m_indexed != m_state.drawsPtr()) {
        m_indexed = m_state.drawsPtr();
        m_ninety = OccurrenceIndex(*m_indexed).listPerWheel();
    }
    return m_ninety;
}

int NumeriPrecursoriWindow::referenceDraw() const
{
    return m_bar->value();
}

unsigned NumeriPrecursoriWindow::positionBits() const
{
    return qv::positionBits(m_positions->used());
}

int NumeriPrecursoriWindow::detectionWheel() const
{
    // An empty combo reports -1, which is read as wheel 0.
    return std::max(0, m_wheel->currentIndex());
}

unsigned NumeriPrecursoriWindow::takeWheels()
{
    // Reads the strip's selection through takeStripWheels with the app state and returns it as
    // wheel bits.
    return wheelBits(takeStripWheels(m_wheels->selection(), m_state));
}

void NumeriPrecursoriWindow::referenceChanged(int draw)
{
    const DrawTable &table = m_state.draws();
    // The reference draw's display depends on the selected positions, and markStripNinety applies
    // it to the wheel selection grid.
    const ReferenceDisplay display = referenceDrawDisplay(table, draw, positionBits());
    markStripNinety(*m_wheels->grid(), display);
    const std::array<int, kWheelCount> delays = ninetyDelaysAt(ninetyIndex(), draw);
    FlexGridModel *g = m_ninetyDelays->grid();
    FlexGridModel::Batch batch(*g);
    for (int w = 0; w < kWheelCount; ++w) {
        const int delay = delays[static_cast<std::size_t>(w)];
        g->setText(w + 1, 1, delay == kNeverDrawn ? QString() : QString::number(delay));
        // A delay of 0 is shown in dark orange and other delays in yellow; a wheel whose 90 never
        // came out is left blank.
        g->setBackColor(w + 1, 1, delay == 0 ? Palette::DarkOrange : PrecursorColours::Yellow);
    }
}

void NumeriPrecursoriWindow::delayStripDoubleClicked(int col)
{
    // A column outside the wheels is ignored.
    if (col < 0 || col >= kWheelCount)
        return;
    // The bar goes to the wheel's newest 90, or stays on the last draw when it never came out.
    const int last = m_state.draws().lastDrawIndex();
    const int newest = ninetyIndex()[static_cast<std::size_t>(col)].newestAtOrBefore(last);
    // For example, with last draw 1000 and the wheel's newest 90 at 980, the bar moves to 980.
    m_bar->setValue(newest != 0 ? newest : last);
}

}  // namespace qv
