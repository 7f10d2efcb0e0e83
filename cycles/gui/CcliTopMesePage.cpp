/*
 * Builds the "Mese" tab and runs the month analysis from it. Two MonthCellGrids choose the places
 * within the month and the days, and two lists choose the month and the number of years.
 * updateYears turns the year count and the reference draw into m_firstYear and m_lastYear. It runs
 * on every index change of the year list, including those caused by load. "ELABORA" copies all
 * choices into MonthSettings, runs AnalyseMonth and writes the results: the hidden per-number
 * grid, the stored draws per month, the 90's row per year and the hit list, in that order. A
 * failed archive read shows an error message instead. The copy button copies the hidden per-number
 * grid.
 */
#include "cycles/gui/CcliTopMesePage.h"

#include "core/AppState.h"
#include "core/MonthDrawCounts.h"
#include "core/NumberFormat.h"
#include "core/Tables.h"
#include "core/gui/ColorLabel.h"
#include "cycles/gui/CycleFrame.h"
#include "cycles/gui/MonthCellGrid.h"
#include "platform/gui/Buttons.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/SpokenNames.h"
#include "platform/gui/GridOutput.h"
#include "platform/gui/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <bit>

namespace qv {

namespace {

const QColor kPlaceColour = Palette::BrightCyan;  // a selected place within the month
const QColor &kDayColour = Palette::SelectGreen;
const QColor kNeBlue = Palette::BrightBlue;

// A boxed 18×18 coloured label, optionally with a caption, whose clicks the page connects to a
// selection command.
ColorLabel *selectLabel(const QString &name, const QString &tip, const QColor &colour, QWidget *parent,
                        const QString &caption = QString())
{
    auto *l = new ColorLabel(parent);
    l->setObjectName(name);
    // Said by its caption (the half of the month it picks), else by its tooltip.
    l->setToolTip(tip);
    l->setText(caption);
    l->setAlignment(Qt::AlignCenter);
    l->setFixedSize(18, 18);
    l->setFrameShape(QFrame::Box);
    l->setBackColor(colour);
    return l;
}

// A framed label on a coloured ground, at least 48 wide, used to show the first and last year of
// the range.
QLabel *boxLabel(const QString &name, QWidget *parent, const QColor &back)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setFrameShape(QFrame::Box);
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, back);
    l->setPalette(pal);
    l->setMinimumWidth(48);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

}  // namespace

CcliTopMesePage::CcliTopMesePage(CycleFrame &frame, int currentMonth, QWidget *parent)
    : QWidget(parent), m_frame(frame), m_currentMonth(currentMonth)
{
    buildLayout();
}

void CcliTopMesePage::buildLayout()
{
    m_places = new MonthCellGrid(QStringLiteral("FgEM"), kPlaceColour, this);
    m_days = new MonthCellGrid(QStringLiteral("FgD"), kDayColour, this);
    auto *allPlaces = selectLabel(QStringLiteral("Label10"), QStringLiteral("Seleziona tutti"), kPlaceColour, this);
    auto *noPlaces = selectLabel(QStringLiteral("Label8"), QStringLiteral("Deseleziona"), Palette::White, this);
    // "P" and "D" are connected below to selectEven and selectOdd on the place grid.
    auto *even = selectLabel(QStringLiteral("Label14"), QStringLiteral("Seleziona tutti"), Palette::SelectYellow, this,
                             QStringLiteral("P"));
    auto *odd = selectLabel(QStringLiteral("Label17"), QStringLiteral("Seleziona tutti"), Palette::SelectYellow, this,
                            QStringLiteral("D"));
    auto *allDays = selectLabel(QStringLiteral("Label18"), QStringLiteral("Seleziona tutti"), kDayColour, this);
    auto *noDays = selectLabel(QStringLiteral("Label19"), QStringLiteral("Deseleziona"), Palette::White, this);
    // Its state is passed to clickCell with each click on the place grid; clicks on the day grid
    // always pass false.
    m_firstN = new QCheckBox(QStringLiteral("Prime N estrazioni"), this);
    m_firstN->setObjectName(QStringLiteral("Check2"));

    m_month = new QComboBox(this);
    m_month->setObjectName(QStringLiteral("ComboMese"));
    m_yearCount = new QComboBox(this);
    m_yearCount->setObjectName(QStringLiteral("ComboAnni"));
    m_start = boxLabel(QStringLiteral("Lbl_start"), this, Palette::LightGreen);
    m_end = boxLabel(QStringLiteral("LblEnd"), this, Palette::LightGreen);
    auto *analyse =
        commandButton(QStringLiteral("Command12"), QStringLiteral("ELABORA"), QString(), QStyle::SP_ArrowRight, this);
    analyse->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 0); font-weight: bold;"));

    m_perYear = new FlexGrid(this, QStringLiteral("FgM3"));
    m_perYear->grid()->setFormatString(QStringLiteral("Anno|PR  |Pec"));
    m_perYear->grid()->setFixedCols(1);
    m_perYear->grid()->setRows(1);
    m_drawCounts = new FlexGrid(this, QStringLiteral("FgQ"));
    m_drawCounts->grid()->setFormatString(QStringLiteral("|Anno|Mese|NE"));
    m_drawCounts->grid()->setFixedCols(1);
    m_drawCounts->grid()->setRows(1);
    m_numbers = new FlexGrid(this, QStringLiteral("FgM"));
    m_numbers->grid()->setFixedCols(1);
    m_numbers->grid()->setRows(1);
    m_numbers->grid()->setCols(1);
    // Kept hidden: it is only filled by showResults and read by the copy button.
    m_numbers->hide();

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("Label13"));
    m_summary->setAutoFillBackground(true);
    QPalette pal = m_summary->palette();
    pal.setColor(QPalette::Window, Palette::LightYellow);
    m_summary->setPalette(pal);
    QFont bold = m_summary->font();
    bold.setBold(true);
    m_summary->setFont(bold);
    m_allYears = new QCheckBox(QStringLiteral("Tutto"), this);
    m_allYears->setObjectName(QStringLiteral("Check1"));
    m_excluded = new QCheckBox(QStringLiteral("Evidenzia escluse"), this);
    m_excluded->setObjectName(QStringLiteral("Check3"));
    // Checked by default, like listExcluded in MonthSettings.
    m_excluded->setChecked(true);
    auto *copy = iconButton(this, QStringLiteral("Command8"), QStringLiteral("Copia tabella"), kCopyPicture);
    m_hits = new FlexGrid(this, QStringLiteral("FgE"));
    m_hits->grid()->setFormatString(QStringLiteral("N°Est|Data estraz  |PM |Rit"));
    m_hits->grid()->setFixedCols(0);
    m_hits->grid()->setRows(1);
    // The flood shows each gap as a bar relative to the longest gap.
    m_hits->grid()->setGridFloodColor(Palette::Green);  // light enough to read the gap over it

    auto *placeLabels = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(allPlaces), static_cast<QWidget *>(noPlaces),
                       static_cast<QWidget *>(even), static_cast<QWidget *>(odd), static_cast<QWidget *>(m_firstN)})
        placeLabels->addWidget(w);
    placeLabels->addStretch(1);
    auto *dayLabels = new QHBoxLayout;
    dayLabels->addWidget(allDays);
    dayLabels->addWidget(noDays);
    dayLabels->addStretch(1);
    auto *selections = new QVBoxLayout;
    auto *placesCaption = new QLabel(QStringLiteral("Estrazioni del mese da considerare"), this);
    placesCaption->setObjectName(QStringLiteral("Label11"));
    auto *daysCaption = new QLabel(QStringLiteral("Giorni del mese da considerare"), this);
    daysCaption->setObjectName(QStringLiteral("Label20"));
    selections->addWidget(placesCaption);
    selections->addWidget(m_places);
    selections->addLayout(placeLabels);
    selections->addWidget(daysCaption);
    selections->addWidget(m_days);
    selections->addLayout(dayLabels);
    selections->addStretch(1);
    m_places->setFixedHeight(110);
    m_days->setFixedHeight(110);

    auto *choices = new QGridLayout;
    choices->addWidget(new QLabel(QStringLiteral("Mese"), this), 0, 0);
    choices->addWidget(m_month, 1, 0);
    choices->addWidget(new QLabel(QStringLiteral("Anni"), this), 0, 1);
    choices->addWidget(m_yearCount, 1, 1);
    choices->addWidget(m_start, 1, 2);
    choices->addWidget(m_end, 1, 3);
    choices->addWidget(analyse, 1, 4);
    auto *middle = new QVBoxLayout;
    middle->addLayout(choices);
    middle->addWidget(m_perYear, 2);
    middle->addWidget(new QLabel(QStringLiteral("Estrazioni per mese"), this));
    middle->addWidget(m_drawCounts, 1);

    auto *hitsHead = new QHBoxLayout;
    hitsHead->addWidget(m_summary, 1);
    hitsHead->addWidget(copy);
    auto *right = new QVBoxLayout;
    right->addLayout(hitsHead);
    right->addWidget(m_allYears);
    right->addWidget(m_excluded);
    right->addWidget(m_hits, 1);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(selections);
    layout->addLayout(middle, 1);
    layout->addLayout(right, 1);

    connect(m_places, &FlexGrid::cellClicked, this,
            [this](int row, int col) { m_places->clickCell(row, col, m_firstN->isChecked()); });
    connect(m_days, &FlexGrid::cellClicked, this, [this](int row, int col) { m_days->clickCell(row, col, false); });
    // Each selection label is paired through setWorksOn with the grid its click changes.
    for (ColorLabel *l : {allPlaces, noPlaces, even, odd})
        setWorksOn(l, m_places);
    for (ColorLabel *l : {allDays, noDays})
        setWorksOn(l, m_days);
    connect(allPlaces, &ColorLabel::clicked, m_places, &MonthCellGrid::selectAll);
    connect(noPlaces, &ColorLabel::clicked, m_places, &MonthCellGrid::clearAll);
    connect(even, &ColorLabel::clicked, m_places, &MonthCellGrid::selectEven);
    connect(odd, &ColorLabel::clicked, m_places, &MonthCellGrid::selectOdd);
    connect(allDays, &ColorLabel::clicked, m_days, &MonthCellGrid::selectAll);
    connect(noDays, &ColorLabel::clicked, m_days, &MonthCellGrid::clearAll);
    // Every change of the year count recomputes the range from the reference draw current at that
    // moment.
    connect(m_yearCount, &QComboBox::currentIndexChanged, this, &CcliTopMesePage::updateYears);
    connect(analyse, &QPushButton::clicked, this, &CcliTopMesePage::onAnalyseMonth);
    // The copy takes the hidden per-number grid, not any of the visible ones.
    connect(copy, &QToolButton::clicked, this, [this] { CopyGridToClipboard(*m_numbers); });
}

void CcliTopMesePage::load()
{
    for (int m = 1; m <= 12; ++m)
        m_month->addItem(QString::number(m));
    // Clamping maps any month outside 1..12 to the nearest end; for example, 0 selects January and
    // 13 December.
    m_month->setCurrentIndex(std::clamp(m_currentMonth, 1, 12) - 1);
    // The offered 2..30 years match kMaxMonthYears; index 6 selects 8 years.
    for (int y = 2; y <= 30; ++y)
        m_yearCount->addItem(QString::number(y));
    m_yearCount->setCurrentIndex(8 - 2);
    for (FlexGrid *grid : {m_perYear, m_drawCounts, m_hits})
        for (int c = 0; c < grid->grid()->cols(); ++c)
            grid->grid()->setColAlignment(c, Qt::AlignCenter);
    // Every place and every day starts out selected, so a first analysis counts every draw of the
    // month.
    m_places->selectAll();
    m_days->selectAll();
}

void CcliTopMesePage::updateYears()
{
    // The items start at 2, so the index adds 2; with no current item the range is a single year.
    // For example, 8 years with a reference draw in 2020 gives 2013..2020.
    const int years = m_yearCount->currentIndex() >= 0 ? m_yearCount->currentIndex() + 2 : 1;
    m_lastYear = m_frame.appState().draws().year(m_frame.referenceDraw());
    m_firstYear = m_lastYear - years + 1;
    m_start->setText(QString::number(m_firstYear));
    m_end->setText(QString::number(m_lastYear));
}

void CcliTopMesePage::onAnalyseMonth()
{
    MonthSettings s;
    s.places = m_places->selection();
    s.days = m_days->selection();
    s.wheels = m_frame.readWheels();
    // The month list holds 1..12 in order, so index + 1 is the month.
    s.month = m_month->currentIndex() + 1;
    s.referenceDraw = m_frame.referenceDraw();
    s.firstYear = m_firstYear;
    s.lastYear = m_lastYear;
    s.allYears = m_allYears->isChecked();
    s.listExcluded = m_excluded->isChecked();
    // showResults returns false only when reading the archive fails.
    if (!showResults(s))
        Prompter::instance().message(QStringLiteral("Errore"), QStringLiteral("Avviso"), MsgIcon::Critical);
}

// Fills the grids in the order the analysis runs; false when the archive could not be
// read, leaving what was already written.
bool CcliTopMesePage::showResults(const MonthSettings &s)
{
    // The grids follow the years the analysis counted, which it holds to the archive.
    const MonthAnalysis a = qv::AnalyseMonth(m_frame.appState().draws(), m_frame.ninety(), s);
    const int years = a.years();
    FlexGridModel *numbers = m_numbers->grid();
    FlexGridModel::Batch numbersBatch(*numbers);
    // Shrinking to one cell and clearing it drops every old text and colour before the grid is
    // regrown to 90 rows and one column per year.
    numbers->setRows(1);
    numbers->setCols(1);
    numbers->clearAll();
    numbers->setRows(91);
    numbers->setCols(years + 1);
    // Column j shows year firstYear + j - 1; column 0 holds the numbers.
    for (int j = 1; j <= years; ++j)
        numbers->setNumber(0, j, a.firstYear + j - 1);

    std::vector<MonthDrawCount> stored;
    try {
        // The archive connection always holds the file whose draws are loaded.
        stored = drawsPerMonth(m_frame.appState().archiveDb, s.firstYear - 1, s.month);
    } catch (const db::DbError &) {
        return false;
    }
    FlexGridModel *counts = m_drawCounts->grid();
    {
        FlexGridModel::Batch batch(*counts);
        counts->setRows(1);
        // One row per (year, month) entry that the archive returned, below the header.
        counts->setRows(static_cast<int>(stored.size()) + 1);
        for (int r = 1; r <= static_cast<int>(stored.size()); ++r) {
            const MonthDrawCount &row = stored[static_cast<std::size_t>(r - 1)];
            counts->setNumber(r, CountCol::Year, row.year);
            counts->setNumber(r, CountCol::Month, row.month);
            counts->setNumber(r, CountCol::Draws, row.draws);
            counts->setBackColor(r, CountCol::Month, Palette::LightYellow);
            counts->setForeColor(r, CountCol::Draws, kNeBlue);
            counts->setBold(r, CountCol::Draws, true);
        }
    }

    // A year the archive holds no draw of shows its count, and a zero count nothing.
    const std::vector<MonthPercentageRow> percentages = MonthPercentages(a, stored);
    // For number n in year column j: an empty cell for a zero count, one decimal when a percentage
    // exists, else the raw count. For example, 3 hits in a month with 8 draws on 2 wheels gives 3
    // / 16 = 18.75 percent.
    auto cellText = [&](int n, int j) {
        const int c = a.count(j - 1, n);
        if (c == 0)
            return QString();
        if (const auto pct = percentages[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(n)])
            return formatNumber(*pct, u"###.0");
        return QString::number(c);
    };
    for (int n = 1; n <= 90; ++n) {
        numbers->setNumber(n, 0, n);
        numbers->setBold(n, 0, true);
        for (int j = 1; j <= years; ++j)
            numbers->setText(n, j, cellText(n, j));
        // The green band covers columns 1 to years - 1: every year but the last, the one the flag
        // is about.
        if (a.everyEarlierYear[static_cast<std::size_t>(n)])
            numbers->setBackColor(n, 1, n, years - 1, Palette::SelectGreen);
    }
    for (int c = 0; c <= years; ++c)
        numbers->setColAlignment(c, Qt::AlignCenter);

    FlexGridModel *perYear = m_perYear->grid();
    FlexGridModel::Batch perYearBatch(*perYear);
    perYear->setRows(1);
    perYear->setRows(years + 1);
    for (int j = 1; j <= years; ++j) {
        // The 90's row per year shows its raw count in column 1 and the same text as the number
        // grid in column 2.
        const int c = a.count(j - 1, 90);
        perYear->setNumber(j, 0, a.firstYear + j - 1);
        perYear->setText(j, 1, c > 0 ? QString::number(c) : QString());
        // The same rule as the number grid: every year but the last turns green when the 90 came
        // out in all of them.
        if (a.everyEarlierYear[90] && j < years)
            perYear->setBackColor(j, 1, Palette::SelectGreen);
        perYear->setText(j, 2, cellText(90, j));
    }
    m_perYear->autoSizeColumns();
    // The hit list is written last and reads only the analysis, not the archive.
    listHits(a);
    return true;
}

void CcliTopMesePage::listHits(const MonthAnalysis &a)
{
    const DrawTable &draws = m_frame.appState().draws();
    FlexGridModel *g = m_hits->grid();
    FlexGridModel::Batch batch(*g);
    g->setRows(1);
    g->setRows(static_cast<int>(a.hits.size()) + 1);
    for (int r = 1; r <= static_cast<int>(a.hits.size()); ++r) {
        const MonthHit &h = a.hits[static_cast<std::size_t>(r - 1)];
        g->setNumber(r, HitCol::Draw, h.draw);
        g->setText(r, HitCol::Date, draws.date(h.draw));
        // The draw's place within its month, checked against the place selection through
        // placeExcluded.
        g->setNumber(r, HitCol::MonthPlace, draws.monthProgressive(h.draw));
        g->setNumber(r, HitCol::Gap, h.gap);
        // Light blue marks the filter that excludes the draw: its place, or its day shown in the
        // date column.
        if (h.placeExcluded)
            g->setBackColor(r, HitCol::MonthPlace, Palette::LightBlue);
        if (h.dayExcluded)
            g->setBackColor(r, HitCol::Date, Palette::LightBlue);
        // Every hit on the reference draw leaves the bars empty.
        g->setFlood(r, HitCol::Gap, a.maxGap > 0 ? h.gap * 100.0 / a.maxGap : 0.0);
    }
    m_hits->autoSizeColumns();
    // Set after autoSizeColumns, which would otherwise size the gap column to its digits only.
    m_hits->grid()->setColWidthTwips(HitCol::Gap, 1200);  // room for the gap's bar
    m_summary->setText(QStringLiteral("N° 90  R.Max=") + QString::number(a.maxGap));
}

}  // namespace qv
