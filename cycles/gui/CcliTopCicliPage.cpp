/*
 * Builds the "Cicli" tab's controls and its two grids, then runs the cycle analysis from them.
 * load fills the lists, and their index changes resize the cycle grid and refill "Attuale".
 * "ELABORA" reads the positions, wheels and three lists into CycleSettings, runs BuildCycles on
 * the frame's 90 index, writes the table and keeps lastEnd, elapsed and positions in m_lastRun.
 * "IN CORSO" counts only from m_lastRun, so it shows nothing until an analysis has run with an
 * elapsed above 0. It takes its wheels from the frame at the moment it is pressed. Both buttons
 * first clear the running column.
 */
#include "cycles/gui/CcliTopCicliPage.h"

#include "analysis/SelectionBits.h"
#include "core/AppState.h"
#include "platform/gui/NamedControls.h"
#include "core/Tables.h"
#include "core/gui/ColorLabel.h"
#include "core/gui/PositionToggles.h"
#include "cycles/gui/CyclePresets.h"
#include "cycles/gui/CycleFrame.h"
#include "platform/gui/Buttons.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/GridOutput.h"
#include "analysis/gui/CaseColours.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace qv {

namespace {

// Stacks a caption over a control in a box with no margins, so each list shows its name directly
// above it.
QWidget *captioned(const QString &caption, QWidget *control, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *l = new QVBoxLayout(box);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    l->addWidget(new QLabel(caption, box));
    l->addWidget(control);
    return box;
}

// Zero and negative counts give an empty cell, so only real presences are written.
QString countText(int n)
{
    return n > 0 ? QString::number(n) : QString();
}

}  // namespace

CcliTopCicliPage::CcliTopCicliPage(CycleFrame &frame, QWidget *parent) : QWidget(parent), m_frame(frame)
{
    auto *positionsCaption = new QLabel(QStringLiteral("POSIZIONI ABILITATE"), this);
    positionsCaption->setObjectName(QStringLiteral("Label22"));
    positionsCaption->setAutoFillBackground(true);
    QPalette pal = positionsCaption->palette();
    pal.setColor(QPalette::Window, Palette::LightGreen);
    positionsCaption->setPalette(pal);
    m_positions = new PositionToggles(SelectionPresets::ccliTopPositions(), this);

    m_count = namedList(QStringLiteral("ComboCicli"), this);
    m_length = namedList(QStringLiteral("ComboDurata"), this);
    m_elapsed = namedList(QStringLiteral("ComboAttuale"), this);
    m_build =
        commandButton(QStringLiteral("Command3"), QStringLiteral("ELABORA"), QString(), QStyle::SP_ArrowRight, this);
    m_runningButton =
        commandButton(QStringLiteral("Command20"), QStringLiteral("IN CORSO"), QString(), QStyle::SP_ArrowRight, this);
    auto *copyCycles = iconButton(this, QStringLiteral("Command7"), QStringLiteral("Copia tabella"), kCopyPicture);
    auto *copyRunning = iconButton(this, QStringLiteral("Command19"), QStringLiteral("Copia tabella"), kCopyPicture);
    // Two copy buttons on one page: each is said with the table it takes, the cycles or the
    // one "IN CORSO" fills.
    copyCycles->setAccessibleName(QStringLiteral("Copia tabella (Cicli)"));
    copyRunning->setAccessibleName(QStringLiteral("Copia tabella (In corso)"));

    m_cycles = new FlexGrid(this, QStringLiteral("FgCN22"));
    m_running = new FlexGrid(this, QStringLiteral("FgZ"));
    {
        // The six fixed headers match CycleCol in order, so the column for draw j of a cycle is
        // FirstDraw + j - 1.
        FlexGridModel *g = m_cycles->grid();
        QString format = QStringLiteral("NC |Inizio|Data inizio   |Fine  |Data Fine     |PrT");
        for (int j = 1; j <= kMaxCycleLength; ++j)
            format += QLatin1Char('|') + QString::number(j);
        g->setHeaderFormat(format, 1);
    }
    {
        FlexGridModel *g = m_running->grid();
        g->setFormatString(QStringLiteral("N°|Pr"));
        g->setFixedRows(1);
        g->setFixedCols(1);
        // Row 0 is the header and rows 1..90 hold the numbers, so a number's row index equals the
        // number itself.
        g->setRows(91);
    }

    auto *toggles = new QHBoxLayout;
    toggles->setSpacing(2);
    for (int p = 1; p <= kPositions; ++p)
        toggles->addWidget(m_positions->label(p));
    auto *positionsBox = new QVBoxLayout;
    positionsBox->addWidget(positionsCaption);
    positionsBox->addLayout(toggles);

    auto *controls = new QHBoxLayout;
    controls->addLayout(positionsBox);
    controls->addWidget(captioned(QStringLiteral("N° Cicli"), m_count, this));
    controls->addWidget(captioned(QStringLiteral("Durata"), m_length, this));
    controls->addWidget(captioned(QStringLiteral("Attuale"), m_elapsed, this));
    controls->addWidget(m_build);
    controls->addStretch(1);
    controls->addWidget(copyCycles);

    auto *right = new QVBoxLayout;
    right->addWidget(m_runningButton);
    right->addWidget(m_running, 1);
    right->addWidget(copyRunning);

    auto *left = new QVBoxLayout;
    left->addLayout(controls);
    left->addWidget(m_cycles, 1);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);
    m_running->setFixedWidth(130);

    connect(m_build, &QPushButton::clicked, this, &CcliTopCicliPage::onBuildCycles);
    connect(m_runningButton, &QPushButton::clicked, this, &CcliTopCicliPage::onCountRunningCycle);
    connect(copyCycles, &QToolButton::clicked, this, [this] { CopyGridToClipboard(*m_cycles); });
    connect(copyRunning, &QToolButton::clicked, this, [this] { CopyGridToClipboard(*m_running); });
    // These connections are made before load, so filling the lists there already sizes the cycle
    // grid and fills "Attuale". In Qt, adding the first item to an empty combo box emits
    // currentIndexChanged.
    connect(m_count, &QComboBox::currentIndexChanged, this, &CcliTopCicliPage::cycleCountChosen);
    connect(m_length, &QComboBox::currentIndexChanged, this, &CcliTopCicliPage::cycleLengthChosen);
}

void CcliTopCicliPage::load()
{
    FlexGridModel *running = m_running->grid();
    for (int n = 1; n <= 90; ++n)
        running->setNumber(n, 0, n);
    running->setColAlignment(0, Qt::AlignCenter);
    running->setColAlignment(1, Qt::AlignCenter);
    m_positions->load();

    for (int n = 1; n <= kMaxCycleCount; ++n)
        m_count->addItem(QString::number(n));
    // The items start at 1, so index 19 selects 20 cycles and resizes the grid to 21 rows.
    m_count->setCurrentIndex(19);
    for (int d = kMinCycleLength; d <= kMaxCycleLength; ++d)
        m_length->addItem(QString::number(d));
    // The items start at kMinCycleLength, so this index selects a length of 16, and the connection
    // then refills "Attuale" with 0..16.
    m_length->setCurrentIndex(16 - kMinCycleLength);

    FlexGridModel *g = m_cycles->grid();
    // Wide enough for four-digit draws, full dates and two-digit places in the grid's font.
    const int widths[CycleCol::FirstDraw] = {450, 700, 1300, 700, 1300, 500};
    for (int c = 0; c < g->cols(); ++c) {
        g->setColWidthTwips(c, c < CycleCol::FirstDraw ? widths[c] : 360);
        g->setColAlignment(c, Qt::AlignCenter);
    }
}

void CcliTopCicliPage::cycleCountChosen()
{
    sizeCycleGrid(m_count->currentText().toInt());
}

void CcliTopCicliPage::cycleLengthChosen()
{
    // "Attuale" offers 0..length, so a length of 16 gives 17 entries. It is reset to 0, which
    // makes "IN CORSO" do nothing until a larger value is chosen.
    const int length = m_length->currentText().toInt();
    m_elapsed->clear();
    for (int a = 0; a <= length; ++a)
        m_elapsed->addItem(QString::number(a));
    m_elapsed->setCurrentIndex(0);
}

void CcliTopCicliPage::sizeCycleGrid(int rows)
{
    FlexGridModel *g = m_cycles->grid();
    FlexGridModel::Batch batch(*g);
    // Shrinking to the header row first drops every old row with its text and colours, so the
    // regrown rows start blank.
    g->setRows(1);
    g->setRows(rows + 1);
    for (int k = 1; k <= rows; ++k)
        g->setNumber(k, CycleCol::Cycle, k);
}

void CcliTopCicliPage::clearRunningColumn()
{
    // Only column 1 is wiped; the number column written by load stays.
    FlexGridModel *g = m_running->grid();
    FlexGridModel::Batch batch(*g);
    for (int n = 1; n <= 90; ++n) {
        g->setText(n, 1, QString());
        g->setBackColor(n, 1, Palette::White);
    }
}

void CcliTopCicliPage::onBuildCycles()
{
    clearRunningColumn();
    CycleSettings s;
    s.positions = positionBits(m_positions->used());
    s.wheels = m_frame.readWheels();
    s.cycleCount = m_count->currentText().toInt();
    s.cycleLength = m_length->currentText().toInt();
    s.elapsed = m_elapsed->currentText().toInt();
    s.referenceDraw = m_frame.referenceDraw();

    // The settings are taken from the controls at click time, so list changes made later do not
    // alter this table.
    const CycleTable table = qv::BuildCycles(m_frame.ninety(), s);
    // m_lastRun is replaced on every build, so "IN CORSO" always counts from the most recent
    // analysis.
    m_lastRun = RunningCycle{table.lastEnd, s.elapsed, s.positions};
    fillCycleGrid(table);
}

void CcliTopCicliPage::fillCycleGrid(const CycleTable &t)
{
    const DrawTable &draws = m_frame.appState().draws();
    FlexGridModel *g = m_cycles->grid();
    FlexGridModel::Batch batch(*g);
    // The grid is sized to the cycles the table returned, not to the count chosen in the list.
    sizeCycleGrid(static_cast<int>(t.cycles.size()));
    for (int k = 1; k <= static_cast<int>(t.cycles.size()); ++k) {
        const Cycle &c = t.cycles[static_cast<std::size_t>(k - 1)];
        // The orange mark is set before the formed check, so an unformed cycle in the longest run
        // is still coloured.
        if (c.inLongestRun)
            g->setBackColor(k, CycleCol::Presences, Palette::Orange);
        // A cycle that is not formed keeps only its number and the column colours set below.
        if (c.formed()) {
            g->setNumber(k, CycleCol::Start, c.start);
            g->setText(k, CycleCol::StartDate, draws.date(c.start));
            g->setNumber(k, CycleCol::End, c.end);
            g->setText(k, CycleCol::EndDate, draws.date(c.end));
            g->setText(k, CycleCol::Presences, countText(c.presences));
            for (std::size_t j = 0; j < c.perDraw.size(); ++j)
                g->setText(k, CycleCol::FirstDraw + static_cast<int>(j), countText(c.perDraw[j]));
        }
        g->setBackColor(k, CycleCol::Start, k, CycleCol::StartDate, Palette::LightYellow);
        g->setBackColor(k, CycleCol::End, k, CycleCol::EndDate, Palette::LightGreen);
        g->setBold(k, CycleCol::Presences, true);
        g->setForeColor(k, CycleCol::Presences, Palette::Red);
    }
    // The draw-column headers show the length chosen now. For example, with a length of 16 the
    // headers for draws 1..16 are cyan and the rest take the button face colour.
    const QColor face = QApplication::palette().color(QPalette::Button);
    const int length = m_length->currentText().toInt();
    for (int j = 1; j <= kMaxCycleLength; ++j)
        g->setBackColor(0, CycleCol::FirstDraw + j - 1, j <= length ? CaseColours::Cyan : face);
}

void CcliTopCicliPage::onCountRunningCycle()
{
    clearRunningColumn();
    // Without a run, or with 0 elapsed draws, the column stays cleared.
    if (!m_lastRun || m_lastRun->elapsed == 0)
        return;
    const auto counts = countRunningCycle(m_frame.appState().draws(), m_lastRun->lastEnd, m_lastRun->elapsed,
                                          m_frame.wheelsRead(), m_lastRun->positions);
    FlexGridModel *g = m_running->grid();
    FlexGridModel::Batch batch(*g);
    for (int n = 1; n <= 90; ++n) {
        // Numbers with no count keep the empty white cell left by clearRunningColumn.
        if (counts[static_cast<std::size_t>(n)] == 0)
            continue;
        g->setNumber(n, 1, counts[static_cast<std::size_t>(n)]);
        g->setBackColor(n, 1, Palette::SelectGreen);
    }
}

}  // namespace qv
