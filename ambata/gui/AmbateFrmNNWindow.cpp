/*
 * Builds the "Tutto sul 90" window: a range area of start and end scroll bars with preset labels
 * and position toggles, above three tabs whose grids the command slots fill. The constructor
 * builds every widget first and only then calls load(), which restores wheels, positions and range
 * from the shared state, so load() depends on m_wheels, m_positions, m_range and m_wheelChoice
 * already existing. Each grid gets its headers from AmbateFrmNNGrids when its tab is built, and
 * buttons and grid clicks are wired to the slots. Presets move only the start bar; the end stays
 * where it is.
 */
#include "ambata/gui/AmbateFrmNNWindow.h"

#include "ambata/gui/AmbateFrmNNDelayChart.h"
#include "ambata/gui/AmbateFrmNNGrids.h"
#include "analysis/SelectionBits.h"
#include "core/AppState.h"
#include "core/Tables.h"
#include "core/gui/ColorLabel.h"
#include "core/gui/DrawNavigation.h"
#include "core/gui/DrawRangeBars.h"
#include "ambata/gui/AmbataPresets.h"
#include "core/gui/PositionToggles.h"
#include "core/gui/WheelSelectionGrid.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "platform/gui/Buttons.h"
#include "platform/gui/ColumnsInSight.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/GridOutput.h"
#include "platform/gui/NamedControls.h"
#include "core/gui/HelpTopics.h"
#include "platform/gui/Help.h"
#include "platform/gui/WindowFrame.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {

namespace {

// Draw indices used as preset starts; presetStartAt clamps them, so on an archive with fewer draws
// the preset lands on its last draw.
constexpr int kFirstNationalDraw = 3893;  // the preset "NAZ"
constexpr int kFirstPostwarDraw = 314;    // the preset "1945"
// Used for both print margins, in the twips that PrintGrid takes.
constexpr int kPrintMarginTwips = 450;

// A boxed, centred, clickable preset label at least 40 pixels wide; the caller connects its
// clicked signal.
ColorLabel *presetLabel(const QString &name, const QString &text, const QColor &back, QWidget *parent)
{
    auto *l = new ColorLabel(parent);
    l->setObjectName(name);
    l->setText(text);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Box);
    l->setMinimumWidth(40);
    l->setBackColor(back);
    return l;
}

// Gives a range label a bold font, centred text, a tooltip and a minimum width of 150.
void styleRangeLabel(QLabel *l, const QString &tip)
{
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    l->setToolTip(tip);
    l->setMinimumWidth(150);
}

}  // namespace

// The factory builds a new window over the context's state each time the registry asks for one,
// with no parent widget.
void registerAmbateFrmNNWindow(WindowRegistry &windows)
{
    windows.add(WindowName::AllAbout90,
                [](const WindowRegistry::Context &c) { return new AmbateFrmNNWindow(c.state); });
}

// buildLayout must run before load, because load reads and fills widgets that buildLayout creates.
AmbateFrmNNWindow::AmbateFrmNNWindow(AppState &state, QWidget *parent) : QWidget(parent), m_state(state)
{
    setObjectName(WindowName::AllAbout90);
    setWindowTitle(QStringLiteral("Tutto sul 90"));
    setHelpContext(this, HelpTopic::AllAbout90);
    setFixedBorder(this);
    buildLayout();
    load();
}

AmbateFrmNNWindow::~AmbateFrmNNWindow() = default;

// The studied number is kept in the shared window values under a key prefixed with the window
// name, so it outlives each window instance.
QString AmbateFrmNNWindow::studiedNumberKey()
{
    return WindowName::AllAbout90 + QStringLiteral("/studiedNumber");
}

// Yields 0 while the key has never been written; load turns that 0 into 1.
int AmbateFrmNNWindow::studiedNumber() const
{
    return m_state.windowValue(studiedNumberKey(), 0).toInt();
}

// The range area sits above the tabs, and the tabs get stretch factor 1 so extra height goes to
// them.
void AmbateFrmNNWindow::buildLayout()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(buildRangeArea());
    m_tabs->addTab(buildGeneralTab(), QStringLiteral("Generale"));
    m_tabs->addTab(buildListTab(), QStringLiteral("Elenco"));
    m_tabs->addTab(buildLastDelaysTab(), QStringLiteral("Ultimi ritardi"));
    layout->addWidget(m_tabs, 1);
    // The design size, grown where the grids need more room to show their columns whole.
    openAtLeastAtLayoutSize(this, 900, 640);
}

QWidget *AmbateFrmNNWindow::buildRangeArea()
{
    auto *area = new QWidget(this);
    // The range bars own the scroll bars, labels, index and date fields and first/last buttons
    // that this area only places and styles.
    m_range = new DrawRangeBars(m_state, NavPresets::ambateFrmNNRange(), area);
    styleRangeLabel(m_range->startLabel(), QStringLiteral("Estrazione iniziale"));
    styleRangeLabel(m_range->endLabel(), QStringLiteral("Estrazione finale"));
    QLabel *count = m_range->countLabel();
    count->setText(QStringLiteral("Inizio"));
    count->setToolTip(QStringLiteral("N° di estrazioni coinvolte"));
    count->setAlignment(Qt::AlignCenter);
    count->setStyleSheet(QStringLiteral("QLabel { color: rgb(0,0,255); background: white; font-weight: bold; }"));
    count->setMinimumWidth(60);

    auto *grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    // Lays out one range end per row: caption in column 0, bar in 1, label in 2, and in column 3
    // the index field, date field, first and last buttons, skipping any that are null.
    const auto side = [&](int row, const QString &name, const QString &caption, QScrollBar *bar, QLabel *label,
                          FirstLastButtons *ends, QWidget *index, QWidget *date) {
        grid->addWidget(namedLabel(name, caption, area), row, 0);
        grid->addWidget(bar, row, 1);
        grid->addWidget(label, row, 2);
        auto *buttons = new QHBoxLayout;
        for (QWidget *b :
             {index, date, static_cast<QWidget *>(ends->firstButton()), static_cast<QWidget *>(ends->lastButton())})
            if (b)
                buttons->addWidget(b);
        grid->addLayout(buttons, row, 3);
    };
    side(0, QStringLiteral("LabelXinizio"), QStringLiteral("Inizio"), m_range->startBar(), m_range->startLabel(),
         m_range->startButtons(), m_range->startIndex(), m_range->startDate());
    side(1, QStringLiteral("LabelXFine"), QStringLiteral("Fine"), m_range->endBar(), m_range->endLabel(),
         m_range->endButtons(), m_range->endIndex(), m_range->endDate());
    // The count label spans both bar rows in column 4, and column 1 stretches so the bars take the
    // spare width.
    grid->addWidget(count, 0, 4, 2, 1);
    grid->setColumnStretch(1, 1);

    auto *presets = new QHBoxLayout;
    // A fixed preset is a yellow label that moves the start to one draw; a counted preset is a
    // green label captioned n that moves the start so the range holds the last n draws up to the
    // end.
    const auto fixed = [&](const char *name, const char *caption, int draw) {
        ColorLabel *l = presetLabel(QLatin1String(name), QLatin1String(caption), Palette::Yellow, area);
        connect(l, &ColorLabel::clicked, this, [this, draw] { presetStartAt(draw); });
        presets->addWidget(l);
    };
    const auto counted = [&](const char *name, int n) {
        ColorLabel *l = presetLabel(QLatin1String(name), QString::number(n), Palette::Green, area);
        connect(l, &ColorLabel::clicked, this, [this, n] { presetLastDraws(n); });
        presets->addWidget(l);
    };
    fixed("Label4", "1945", kFirstPostwarDraw);
    fixed("Label5", "NAZ", kFirstNationalDraw);
    counted("Label6", 360);
    counted("Label7", 720);
    counted("Label8", 1800);
    presets->addSpacing(20);
    presets->addWidget(namedLabel(QStringLiteral("Label3"), QStringLiteral("POSIZIONI RILEVAZIONE "), area));
    // One toggle per position, 1 to kPositions, added in order after the caption.
    m_positions = new PositionToggles(SelectionPresets::positionBoxes(), area);
    for (int p = 1; p <= kPositions; ++p)
        presets->addWidget(m_positions->control(p));
    presets->addStretch(1);
    presets->addWidget(helpButton(area, HelpTopic::AllAbout90));
    // The preset row is row 2, spanning all five grid columns.
    grid->addLayout(presets, 2, 0, 1, 5);
    return area;
}

QWidget *AmbateFrmNNWindow::buildGeneralTab()
{
    auto *page = new QWidget(m_tabs);
    // Autosized here to the headers; onComputeNinetyStats autosizes again once dates and names
    // fill the cells.
    m_main = new FlexGrid(page, QStringLiteral("fg2"));
    AmbateFrmNNGrids::setUpMainTable(*m_main->grid());
    m_main->autoSizeColumns();
    // Every click passes its row and drops the column; the slot itself ignores the header, the
    // combined rows and a table not yet computed.
    connect(m_main, &FlexGrid::cellClicked, this, [this](int row, int) { onNinetyDelayDistribution(row); });
    m_occurrences = new FlexGrid(page, QStringLiteral("FG1"));
    m_histogram = new FlexGrid(page, QStringLiteral("fg3"));
    AmbateFrmNNGrids::setUpDistributionGrids(*m_occurrences->grid(), *m_histogram->grid());
    for (FlexGrid *g : {m_main, m_occurrences, m_histogram})
        keepColumnsInSight(g);
    m_chart = new AmbateFrmNNDelayChart(page);

    m_wheels = new WheelSelectionGrid(m_state, SelectionPresets::ambateFrmNNWheels(), page);
    // The tab's "ELABORA" is bold on a yellow background and runs onComputeNinetyStats.
    auto *elabora = commandButton(QStringLiteral("Command9"), QStringLiteral("ELABORA"), {}, {}, page);
    QFont bold = elabora->font();
    bold.setBold(true);
    elabora->setFont(bold);
    elabora->setStyleSheet(QStringLiteral("QPushButton { background: rgb(255,255,128); }"));
    connect(elabora, &QPushButton::clicked, this, &AmbateFrmNNWindow::onComputeNinetyStats);
    auto *copy = iconButton(page, QStringLiteral("Command20"), QStringLiteral("Copia grid principale"), kCopyPicture);
    connect(copy, &QToolButton::clicked, this, [this] { copyGrid(m_main); });
    auto *print = iconButton(page, QStringLiteral("Command1"), QStringLiteral("Stampa videata"), kPrintPicture);
    // The title reads the end label when the button is clicked, so it follows the range as it is
    // at print time.
    connect(print, &QToolButton::clicked, this,
            [this] { printGrid(m_main, QStringLiteral("Numero 90 al ") + m_range->labelText(m_range->end())); });

    auto *strip = new QHBoxLayout;
    strip->addWidget(m_wheels);
    strip->addWidget(m_wheels->selectAllLabel());
    strip->addWidget(m_wheels->clearLabel());
    strip->addStretch(1);
    strip->addWidget(elabora);
    strip->addWidget(copy);
    strip->addWidget(print);

    // The main table and its button strip take 3 parts of the width and the occurrence and
    // histogram grids 1 each; below them the chart takes 2 of 5 height parts.
    auto *left = new QVBoxLayout;
    left->addWidget(m_main, 1);
    left->addLayout(strip);
    auto *upper = new QHBoxLayout;
    upper->addLayout(left, 3);
    upper->addWidget(m_occurrences, 1);
    upper->addWidget(m_histogram, 1);

    auto *layout = new QVBoxLayout(page);
    layout->addLayout(upper, 3);
    layout->addWidget(m_chart, 2);
    return page;
}

QWidget *AmbateFrmNNWindow::buildListTab()
{
    auto *page = new QWidget(m_tabs);
    m_wheelList = new FlexGrid(page, QStringLiteral("FgUna"));
    AmbateFrmNNGrids::setUpWheelList(*m_wheelList->grid());
    // load fills this list with one row per wheel in wheel order, so chosenWheel can use the row
    // index as the wheel index.
    m_wheelChoice = new QListWidget(page);
    m_wheelChoice->setObjectName(QStringLiteral("List1"));
    m_wheelChoice->setAccessibleName(QStringLiteral("Ruota"));
    m_wheelChoice->setMaximumWidth(140);
    auto *list90 = commandButton(QStringLiteral("Command2"), QStringLiteral("ELENCO 90"), {}, {}, page);
    connect(list90, &QPushButton::clicked, this, &AmbateFrmNNWindow::onListNinetyOnWheel);

    // Groups the "ELENCO" button, the position grid "Fg5" and the total; that one button fills
    // both "Fg5" and the wheel list beside it.
    auto *frame = new QGroupBox(QStringLiteral("Il 90 nelle 5 posizioni"), page);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *count = commandButton(QStringLiteral("Command4"), QStringLiteral("ELENCO"), {}, {}, frame);
    connect(count, &QPushButton::clicked, this, &AmbateFrmNNWindow::onCountNinetyByPosition);
    m_positionCounts = new FlexGrid(frame, QStringLiteral("Fg5"));
    AmbateFrmNNGrids::setUpPositionCounts(*m_positionCounts->grid());
    m_positionCounts->autoSizeColumns();
    m_total = new QLabel(frame);
    m_total->setObjectName(QStringLiteral("Label2"));
    m_total->setStyleSheet(
        QStringLiteral("QLabel { color: rgb(255,0,0); background: white; font-weight: bold; font-size: 14pt; }"));
    m_total->setAlignment(Qt::AlignCenter);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(count);
    frameLayout->addWidget(m_positionCounts, 1);
    auto *totalRow = new QHBoxLayout;
    totalRow->addWidget(namedLabel(QStringLiteral("Label1"), QStringLiteral("Presenze totali"), frame));
    totalRow->addWidget(m_total, 1);
    frameLayout->addLayout(totalRow);

    auto *side = new QVBoxLayout;
    side->addWidget(m_wheelChoice, 1);
    side->addWidget(list90);
    side->addWidget(frame, 1);
    // The wheel choice and the frame form a column on the left; the wheel list takes the remaining
    // width.
    auto *layout = new QHBoxLayout(page);
    layout->addLayout(side);
    layout->addWidget(m_wheelList, 1);
    return page;
}

QWidget *AmbateFrmNNWindow::buildLastDelaysTab()
{
    auto *page = new QWidget(m_tabs);
    m_lastDelays = new FlexGrid(page, QStringLiteral("FgZ"));
    AmbateFrmNNGrids::setUpLastDelays(*m_lastDelays->grid());
    // This tab's "ELABORA", copy and print act only on "FgZ".
    auto *elabora = commandButton(QStringLiteral("Command3"), QStringLiteral("ELABORA"), {}, {}, page);
    connect(elabora, &QPushButton::clicked, this, &AmbateFrmNNWindow::onLastTenDelays);
    auto *copy = iconButton(page, QStringLiteral("Command5"), QStringLiteral("Copia grid principale"), kCopyPicture);
    connect(copy, &QToolButton::clicked, this, [this] { copyGrid(m_lastDelays); });
    auto *print = iconButton(page, QStringLiteral("Command6"), QStringLiteral("Stampa videata"), kPrintPicture);
    connect(print, &QToolButton::clicked, this, [this] {
        printGrid(m_lastDelays,
                  QStringLiteral("Ultimi ritardi del numero 90 al ") + m_range->labelText(m_range->end()));
    });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(elabora);
    buttons->addWidget(copy);
    buttons->addWidget(print);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(buttons);
    layout->addWidget(m_lastDelays, 1);
    return page;
}

// Restores the wheel selection, then writes 1 as the studied number if it is unset or 0, then
// restores positions and range; the wheel list is rebuilt and its first row selected so a wheel is
// always chosen.
void AmbateFrmNNWindow::load()
{
    m_wheels->load();
    if (studiedNumber() == 0)
        m_state.setWindowValue(studiedNumberKey(), 1);
    m_positions->load();
    m_range->load();
    m_wheelChoice->clear();
    for (int w = 0; w < kWheelCount; ++w)
        m_wheelChoice->addItem(wheelName(w));
    m_wheelChoice->setCurrentRow(0);
}

// Clamping needs a lower bound no greater than the upper, hence the max with 1 even for an empty
// archive; with 3000 draws, 3893 goes to 3000 and 314 stays 314.
void AmbateFrmNNWindow::presetStartAt(int draw)
{
    // A start beyond a short archive goes to its last draw.
    const int last = std::max(1, m_state.draws().lastDrawIndex());
    moveBarTo(m_range->startBar(), std::clamp(draw, 1, last));
}

// With the end at 5000 and n = 360 the start becomes 4641, so 4641..5000 holds 360 draws; with the
// end at 100 the value -259 is raised to 1.
void AmbateFrmNNWindow::presetLastDraws(int n)
{
    presetStartAt(std::max(1, m_range->end() - n + 1));
}

// The qualified name reaches the free function that turns the used positions into a bit mask,
// instead of this member.
unsigned AmbateFrmNNWindow::positionBits() const
{
    return qv::positionBits(m_positions->used());
}

// A list with no selected row gives -1, which the clamp turns into wheel 0; rows past the last
// wheel give the last wheel.
int AmbateFrmNNWindow::chosenWheel() const
{
    return std::clamp(m_wheelChoice->currentRow(), 0, kWheelCount - 1);
}

// Delegates to the cache, which builds the index for the number when it is first needed.
const OccurrenceIndex &AmbateFrmNNWindow::index(int number)
{
    return m_index.get(number);
}

void AmbateFrmNNWindow::copyGrid(FlexGrid *grid)
{
    CopyGridToClipboard(*grid);
}

void AmbateFrmNNWindow::printGrid(FlexGrid *grid, const QString &title)
{
    // Prints in portrait with the same margin on both sides.
    PrintGrid(*grid, title, true, Orientation::Portrait, kPrintMarginTwips, kPrintMarginTwips);
}

}  // namespace qv
