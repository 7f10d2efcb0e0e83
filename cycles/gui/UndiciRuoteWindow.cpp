/*
 * Builds the last-360-draws window from the shared end draw. A wheel map shows the 90's hits per
 * wheel across the map columns, with a table of delay and presences per wheel; a one-row strip
 * counts coincidences among wheels chosen in that table; a detail map shows the positions for one
 * wheel. The wheel map is kept in m_map, so choosing wheels only recounts the strip from it, while
 * the detail map is computed on demand and not kept. m_chosenWheels is a bit set, bit w for wheel
 * w, that drives the table's colours, its choice cells and the coincidence count.
 */
#include "cycles/gui/UndiciRuoteWindow.h"

#include "analysis/SelectionBits.h"
#include "core/AppState.h"
#include "core/Tables.h"
#include "core/gui/ColorLabel.h"
#include "cycles/gui/CyclePresets.h"
#include "core/gui/PositionToggles.h"
#include "platform/gui/Buttons.h"
#include "platform/gui/FlexGrid.h"
#include "core/gui/HelpTopics.h"
#include "platform/gui/Help.h"
#include "platform/gui/WindowFrame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QToolButton>

namespace qv {

namespace {

// This is the colour of a map cell in which the 90 hit.
const QColor kHit = Palette::BrightBlue;

// A map has no fixed rows. Row 0 is an ordinary row that drawMap fills with the block labels, and
// rows 1.. hold one wheel or position each.
FlexGrid *mapGrid(const QString &name, int rows, QWidget *parent)
{
    auto *grid = new FlexGrid(parent, name);
    FlexGridModel *g = grid->grid();
    g->setRows(rows);
    g->setCols(kMapColumns);
    g->setFixedRows(0);
    g->setFixedCols(0);
    for (int c = 0; c < kMapColumns; ++c) {
        g->setColAlignment(c, Qt::AlignCenter);
        g->setColWidthTwips(c, 300);
    }
    return grid;
}

// A three-column table whose header is the fixed row 0: name or position, delay, presences.
FlexGrid *delayTable(const QString &name, const QStringList &header, int rows, QWidget *parent)
{
    auto *grid = new FlexGrid(parent, name);
    FlexGridModel *g = grid->grid();
    g->setCols(3);
    g->setRows(rows);
    g->setFixedRows(1);
    g->setFixedCols(0);
    g->setRowTexts(0, header);
    for (int c = 0; c < 3; ++c) {
        g->setColAlignment(c, Qt::AlignCenter);
        g->setColWidthTwips(c, 600);
    }
    return grid;
}

}  // namespace

UndiciRuoteWindow::UndiciRuoteWindow(AppState &state, QWidget *parent)
    : QWidget(parent), m_state(state), m_ninety(state)
{
    setObjectName(QStringLiteral("UndiciRuote"));
    setWindowTitle(QStringLiteral("Ultime 360 estrazioni"));
    setHelpContext(this, HelpTopic::Last360);
    setFixedBorder(this);
    buildLayout();
    load();
}

void UndiciRuoteWindow::buildLayout()
{
    m_bar = new ReferenceDrawBar(m_state, NavPresets::undiciRuoteReferenceBar(), this);
    m_positions = new PositionToggles(SelectionPresets::undiciRuotePositions(), this);
    auto *positionsCaption = new QLabel(QStringLiteral("Posizioni"), this);
    positionsCaption->setObjectName(QStringLiteral("Label7"));
    auto *buildMap =
        commandButton(QStringLiteral("Command1"), QStringLiteral("ELABORA"), QString(), QStyle::SP_ArrowRight, this);
    buildMap->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 0); font-weight: bold;"));

    // The header row plus one row per wheel; load writes wheel w into row w+1.
    m_wheelTable = delayTable(QStringLiteral("Fg2"),
                              {QStringLiteral("RU "), QStringLiteral("RIT"), QStringLiteral("PR ")}, 12, this);
    auto *reset = new ColorLabel(this);
    reset->setObjectName(QStringLiteral("Label1"));
    reset->setToolTip(QStringLiteral("Resetta ruote"));
    reset->setAccessibleName(QStringLiteral("Resetta ruote"));
    reset->setFrameShape(QFrame::Box);
    reset->setFixedSize(14, 14);
    // This map has the same 12 rows as the wheel table, so each wheel's hits line up with its
    // table row.
    m_wheelMap = mapGrid(QStringLiteral("fg1"), 12, this);
    // The strip is a single row with one cell per map column, coloured by the coincidence count.
    m_strip = mapGrid(QStringLiteral("Fg3"), 1, this);
    // No caption stands by the maps: each is said by what it shows.
    m_wheelMap->setAccessibleName(QStringLiteral("Mappa delle ruote"));
    m_strip->setAccessibleName(QStringLiteral("Coincidenze delle ruote selezionate"));
    auto *marks = commandButton(QStringLiteral("Command2"), QString(), QStringLiteral("Evidenzia su ruote selezionate"),
                                QStyle::SP_ArrowRight, this);
    marks->hide();

    m_detailWheel = new QComboBox(this);
    m_detailWheel->setObjectName(QStringLiteral("Combo1"));
    auto *detailCaption = new QLabel(QStringLiteral("Dettaglio per posizione"), this);
    detailCaption->setObjectName(QStringLiteral("Label2"));
    auto *buildDetail =
        commandButton(QStringLiteral("Command3"), QStringLiteral("ELABORA"), QString(), QStyle::SP_ArrowRight, this);
    buildDetail->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192); font-weight: bold;"));
    // Said with the caption above it, unlike the window's first "ELABORA".
    buildDetail->setAccessibleName(QStringLiteral("ELABORA (Dettaglio per posizione)"));
    // The header row plus one row per position; load numbers positions 1..kPositions in column 0.
    m_positionTable =
        delayTable(QStringLiteral("Fg12"), {QStringLiteral("P"), QStringLiteral("RIT"), QStringLiteral("PR")}, 6, this);
    m_positionMap = mapGrid(QStringLiteral("Fg11"), 6, this);
    m_positionMap->setAccessibleName(QStringLiteral("Mappa delle posizioni"));

    auto *top = new QHBoxLayout;
    top->addWidget(m_bar, 2);
    top->addWidget(m_bar->label(), 1);
    top->addWidget(m_bar->dateSearch());
    top->addWidget(m_bar->indexChoice());
    top->addWidget(m_bar->lastButton());
    top->addWidget(positionsCaption);
    for (int p = 1; p <= kPositions; ++p)
        top->addWidget(m_positions->label(p));
    top->addWidget(buildMap);
    top->addWidget(helpButton(this, HelpTopic::Last360));

    auto *wheelSide = new QVBoxLayout;
    wheelSide->addWidget(m_wheelTable, 1);
    wheelSide->addWidget(reset);
    auto *maps = new QVBoxLayout;
    maps->addWidget(m_wheelMap, 1);
    maps->addWidget(m_strip);
    m_strip->setFixedHeight(24);
    // The strip scrolls with the map so that each cell stays under its draw.
    m_strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Only the horizontal scroll is mirrored, and only from the map to the strip. The strip has no
    // scroll bars of its own.
    connect(m_wheelMap->horizontalScrollBar(), &QScrollBar::valueChanged, m_strip->horizontalScrollBar(),
            &QScrollBar::setValue);
    auto *upper = new QHBoxLayout;
    upper->addLayout(wheelSide);
    upper->addLayout(maps, 1);
    m_wheelTable->setFixedWidth(140);

    auto *detailSide = new QVBoxLayout;
    detailSide->addWidget(detailCaption);
    detailSide->addWidget(m_detailWheel);
    detailSide->addWidget(buildDetail);
    detailSide->addWidget(m_positionTable, 1);
    m_positionTable->setFixedWidth(140);
    auto *lower = new QHBoxLayout;
    lower->addLayout(detailSide);
    lower->addWidget(m_positionMap, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addLayout(upper, 3);
    layout->addLayout(lower, 2);
    resize(1000, 620);

    connect(buildMap, &QPushButton::clicked, this, &UndiciRuoteWindow::onBuildLast360Map);
    connect(marks, &QPushButton::clicked, this, &UndiciRuoteWindow::onCountCoincidences);
    connect(buildDetail, &QPushButton::clicked, this, &UndiciRuoteWindow::onBuildPositionDetail);
    connect(reset, &ColorLabel::clicked, this, &UndiciRuoteWindow::resetWheels);
    // The table's row is passed on as is: row w+1 stands for wheel w, and clicks on the header are
    // ignored downstream.
    connect(m_wheelTable, &FlexGrid::cellClicked, this, [this](int row, int) { wheelRowClicked(row); });
    // A wheel's name cell stands for its choice, to the keyboard and to a screen reader.
    m_wheelTable->setChoiceCells([this](int row, int col) -> std::optional<bool> {
        // Only the name cells in column 0 of the wheel rows are choices. Their state is bit row-1
        // of m_chosenWheels.
        if (col != 0 || row < 1 || row > kWheelCount)
            return std::nullopt;
        return (m_chosenWheels >> (row - 1) & 1U) != 0;
    });
}

void UndiciRuoteWindow::load()
{
    m_bar->load();
    FlexGridModel *wheels = m_wheelTable->grid();
    for (int w = 0; w < kWheelCount; ++w) {
        wheels->setText(w + 1, 0, wheelAbbrev(w));
        wheels->setBold(w + 1, 0, true);
        // The presences column is tinted light yellow on every wheel row.
        wheels->setBackColor(w + 1, 2, Palette::LightYellow);
        // Combo index w is wheel w, which is what onBuildPositionDetail passes on.
        m_detailWheel->addItem(wheelAbbrev(w));
    }
    m_detailWheel->setCurrentIndex(0);
    for (int p = 1; p <= kPositions; ++p)
        m_positionTable->grid()->setNumber(p, 0, p);
    m_positions->load();
}

// Paints one map and its table from count rows of results. The map and the table each need at
// least count+1 rows, because result i goes to row i+1 under row 0.
void UndiciRuoteWindow::drawMap(FlexGrid *map, FlexGrid *table, const MapRow *rows, int count, const QColor &oddRows)
{
    FlexGridModel *g = map->grid();
    FlexGridModel *t = table->grid();
    FlexGridModel::Batch batch(*g);
    FlexGridModel::Batch tableBatch(*t);
    // Striping every row first also erases the hits of the previous drawing. Even rows are white
    // and odd rows take the given colour.
    for (int r = 0; r < g->rows(); ++r)
        g->setBackColor(r, 0, r, kMapColumns - 1, r % 2 == 0 ? Palette::White : oddRows);
    for (int i = 0; i < count; ++i) {
        const MapRow &row = rows[i];
        for (int c = 0; c < kMapColumns; ++c)
            if (row.hits.test(static_cast<std::size_t>(c)))
                g->setBackColor(i + 1, c, kHit);
        // A negative delay leaves the cell empty rather than showing a number.
        t->setText(i + 1, 1, row.delay >= 0 ? QString::number(row.delay) : QString());
        t->setNumber(i + 1, 2, row.presences);
    }
    for (int c = 0; c < kMapColumns; ++c) {
        if (mapBlockPainted(c))
            g->setBackColor(0, c, Palette::Orange);
        // Row 0 carries each column's block label, in orange where mapBlockPainted holds, and the
        // row is then set to merge.
        g->setNumber(0, c, mapBlockLabel(c));
    }
    g->setMergeRow(0, true);
}

void UndiciRuoteWindow::onBuildLast360Map()
{
    // The map uses the shared end draw and the positions currently on. It is kept so that later
    // wheel choices can recount the strip without rebuilding it.
    m_map = qv::BuildLast360Map(m_ninety.get(), m_state.rangeEnd, positionBits(m_positions->used()));
    drawMap(m_wheelMap, m_wheelTable, m_map->data(), kWheelCount, Palette::LightGreen);
    // The strip is recounted at once, so it never shows counts from an older map.
    onCountCoincidences();
}

void UndiciRuoteWindow::onBuildPositionDetail()
{
    // This uses the wheel chosen in the combo, with the same end draw. The result is drawn and
    // then dropped.
    const auto map = qv::BuildPositionDetail(m_ninety.get(), m_state.rangeEnd, m_detailWheel->currentIndex());
    drawMap(m_positionMap, m_positionTable, map.data(), kPositions, Palette::LightCyan);
}

void UndiciRuoteWindow::onCountCoincidences()
{
    FlexGridModel *strip = m_strip->grid();
    FlexGridModel::Batch batch(*strip);
    // The strip is reset before the check, so it ends up blank when no map has been built yet.
    for (int c = 0; c < kMapColumns; ++c)
        strip->resetBackColor(0, c);
    if (!m_map)
        return;
    const auto counts = countCoincidences(*m_map, m_chosenWheels);
    for (int c = 0; c < kMapColumns; ++c) {
        const int n = counts[static_cast<std::size_t>(c)];
        // Odd counts show yellow and even non-zero counts green. For example, 3 gives yellow, 2
        // gives green and 0 keeps the default colour.
        if (n > 0)
            strip->setBackColor(0, c, n % 2 == 1 ? Palette::SelectYellow : Palette::SelectGreen);
    }
}

void UndiciRuoteWindow::wheelRowClicked(int row)
{
    if (row < 1 || row > kWheelCount)
        return;
    // Each click flips one wheel. Row 3 toggles bit 2, which is wheel 2.
    m_chosenWheels ^= 1U << (row - 1);
    paintChosenWheels();
    onCountCoincidences();
}

void UndiciRuoteWindow::resetWheels()
{
    // All wheels are cleared, and the table and the strip are repainted to match.
    m_chosenWheels = 0;
    paintChosenWheels();
    onCountCoincidences();
}

void UndiciRuoteWindow::paintChosenWheels()
{
    FlexGridModel *g = m_wheelTable->grid();
    FlexGridModel::Batch batch(*g);
    for (int w = 0; w < kWheelCount; ++w)
        g->setBackColor(w + 1, 0, (m_chosenWheels >> w & 1U) != 0 ? Palette::SelectGreen : Palette::White);
}

}  // namespace qv
