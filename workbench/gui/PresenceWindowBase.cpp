/*
 * Base of the presence windows: it builds the shared controls, namely the draw range, the
 * positions, the precursor choices and the result grids. A derived window adds its own wheel
 * selection, listing tabs and figures grid, then calls assemble to lay everything out and load the
 * saved choices. Moving the end bar refills the final draw grid with the numbers of the end draw.
 * ELABORA counts the precursors on the occurrences and wheel the derived window supplies through
 * listedOccurrences and precursorWheel. From those counts it fills the count grid, the current
 * situation, the mean and the draws to the next 90 on each wheel.
 */
#include "workbench/gui/PresenceWindowBase.h"

#include "analysis/SelectionBits.h"
#include "core/AppState.h"
#include "core/Tables.h"
#include "core/gui/DrawRangeBars.h"
#include "workbench/gui/WorkbenchPresets.h"
#include "core/gui/PositionSelectionGrid.h"
#include "core/gui/PositionToggles.h"
#include "core/gui/ColorLabel.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "analysis/gui/PageControls.h"
#include "platform/gui/ColumnsInSight.h"
#include "platform/gui/FlexGrid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace qv {

namespace {

// The large blue-on-light-yellow figure used for the total and the mean.
QLabel *bigLabel(const QString &name, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(18);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("color: #0000ff; background-color: %1;").arg(Palette::LightYellow.name()));
    l->setMinimumWidth(90);
    l->setFixedHeight(44);
    return l;
}

QLabel *caption(const QString &text, QWidget *parent)
{
    return new QLabel(text, parent);
}

// The wheels 0..10 as the headers of columns 1..11 and row 0 given.
// Columns of the companions grid "Fg3": the number, then its count on each wheel.
namespace CompanionCol {
enum : int { Number, FirstWheel };
}
// Columns of the current situation "FgSA": the draw, then the numbers at the chosen positions.
namespace SituationCol {
enum : int { Blank, Draw, Date, FirstNumber };
}

// Header list for the companions grid: the corner text, then one abbreviation per wheel.
QStringList wheelHeaders(const QString &corner)
{
    QStringList h{corner};
    for (int w = 0; w < kWheelCount; ++w)
        h << wheelAbbrev(w);
    return h;
}

}  // namespace

PresenceWindowBase::PresenceWindowBase(AppState &state, WindowRegistry *windows, QWidget *parent)
    : QWidget(parent), m_state(state), m_windows(windows)
{
    m_range = new DrawRangeBars(state, NavPresets::unaRuotaRange(), this);
    m_positions = new PositionToggles(SelectionPresets::unaRuotaPositions(), this);
    m_precursorPositions = new PositionSelectionGrid(SelectionPresets::unaRuotaPositionGrid(), this);
    // The Colpi choice offers the numbers 0..10.
    m_colpi = pickList(QStringLiteral("Combo_ColpiP"), numberItems(0, 10), 4);
    m_list = pageButton(QStringLiteral("Command1"), QStringLiteral("RICAVA PRESENZE"));
    m_total = bigLabel(QStringLiteral("Label9"), this);
    m_mean = bigLabel(QStringLiteral("Label6"), this);

    // Final draw grid: the header row, one row per wheel, and columns 1..5 for the positions;
    // showEndDraw fills it.
    m_drawn = resultGrid(QStringLiteral("FgEstratti"),
                         {QStringLiteral("RU"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                          QStringLiteral("4"), QStringLiteral("5")},
                         1, this);
    m_drawn->grid()->setRows(12);
    m_drawn->setAccessibleName(QStringLiteral("Estrazione finale"));
    for (int w = 0; w < kWheelCount; ++w)
        m_drawn->grid()->setText(w + 1, 0, wheelAbbrev(w));

    m_companions = resultGrid(QStringLiteral("Fg3"), wheelHeaders(QStringLiteral("Num")), 1, this);
    // Precursor counts: one row per number 1..90 under the header, its count beside it.
    m_precursors = resultGrid(QStringLiteral("FgPrec"), {QStringLiteral("Num"), QStringLiteral("Pres")}, 0, this);
    m_situation =
        resultGrid(QStringLiteral("FgSA"),
                   {QStringLiteral(" "), QStringLiteral("N° Est"), QStringLiteral("Data Estraz"), QStringLiteral("1"),
                    QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")},
                   1, this);
    m_next = resultGrid(QStringLiteral("FgCV"), {QStringLiteral("Ruota"), QStringLiteral("Colpi")}, 1, this);
    for (FlexGrid *g : {m_companions, m_precursors, m_situation, m_next})
        keepColumnsInSight(g);
    // Twelve rows: the header, then one row per wheel named in bold in column 0; column 1 later
    // takes the draws to the next 90.
    m_next->grid()->setRows(12);
    for (int w = 0; w < kWheelCount; ++w) {
        m_next->grid()->setText(w + 1, 0, wheelAbbrev(w));
        m_next->grid()->setBold(w + 1, 0, true);
    }
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));

    // Every change of the end draw refills the final draw grid.
    connect(m_range, &DrawRangeBars::endChanged, this, &PresenceWindowBase::showEndDraw);
}

PresenceWindowBase::~PresenceWindowBase() = default;

// Called once by the derived constructor after its own widgets exist: it places them, puts the
// derived listing tabs before the "Precursori" page, and ends by loading the saved choices.
void PresenceWindowBase::assemble(QWidget *mainWheels, const std::vector<std::pair<QString, QWidget *>> &listTabs,
                                  QWidget *precursorWheel, FlexGrid *stats)
{
    auto *rangeBox = new QGridLayout;
    const auto addSide = [&](int row, const QString &title, QScrollBar *bar, QLabel *label, FirstLastButtons *b,
                             QToolButton *index, QToolButton *date) {
        rangeBox->addWidget(caption(title, this), row, 0);
        rangeBox->addWidget(bar, row, 1);
        rangeBox->addWidget(label, row, 2);
        // Buttons the range bars do not provide are skipped, and the rest pack from column 3
        // without gaps.
        int c = 3;
        for (QToolButton *button : {index, date, b->firstButton(), b->lastButton()})
            if (button)
                rangeBox->addWidget(button, row, c++);
    };
    addSide(0, QStringLiteral("Inizio"), m_range->startBar(), m_range->startLabel(), m_range->startButtons(),
            m_range->startIndex(), m_range->startDate());
    addSide(1, QStringLiteral("Fine"), m_range->endBar(), m_range->endLabel(), m_range->endButtons(),
            m_range->endIndex(), m_range->endDate());
    // The "Ultime" row appears only when the range bars offer a last-N box.
    if (LastNDraws *last = m_range->lastN()) {
        rangeBox->addWidget(caption(QStringLiteral("Ultime"), this), 2, 0);
        rangeBox->addWidget(last->box(), 2, 1);
        rangeBox->addWidget(last->button(), 2, 3);
    }
    rangeBox->setColumnStretch(1, 1);

    auto *choices = new QHBoxLayout;
    choices->addWidget(caption(QStringLiteral("Posizioni"), this));
    for (int p = 1; p <= kPositions; ++p)
        choices->addWidget(m_positions->label(p));
    choices->addSpacing(12);
    choices->addWidget(mainWheels);
    choices->addStretch(1);
    auto *simpatici = pageButton(QStringLiteral("Command2"), QStringLiteral("SIMPATICI"));
    choices->addWidget(simpatici);

    auto *listing = new QVBoxLayout;
    listing->addWidget(m_list);
    listing->addWidget(m_total);
    listing->addWidget(stats, 1);
    stats->setMinimumWidth(300);
    stats->setAccessibleName(QStringLiteral("Ritardi, presenze e frequenze"));

    // The derived tabs come first, so "Precursori" is the last tab, as load expects.
    for (const auto &[title, page] : listTabs)
        m_tabs->addTab(page, title);
    auto *precursorPage = new QWidget(m_tabs);
    auto *elabora = pageButton(QStringLiteral("Command6"), QStringLiteral("ELABORA"));
    auto *precursorChoices = new QGridLayout;
    precursorChoices->addWidget(caption(QStringLiteral("Ruota precursori"), precursorPage), 0, 0);
    precursorChoices->addWidget(precursorWheel, 0, 1);
    precursorChoices->addWidget(caption(QStringLiteral("Posizioni precursori"), precursorPage), 1, 0);
    precursorChoices->addWidget(m_precursorPositions, 1, 1);
    precursorChoices->addWidget(caption(QStringLiteral("Colpi"), precursorPage), 2, 0);
    precursorChoices->addWidget(m_colpi, 2, 1);
    precursorChoices->addWidget(elabora, 3, 0, 1, 2);
    precursorChoices->setRowStretch(4, 1);
    auto *pg = new QGridLayout(precursorPage);
    pg->addLayout(precursorChoices, 0, 0, 4, 1);
    pg->addWidget(caption(QStringLiteral("Precursori"), precursorPage), 0, 1);
    pg->addWidget(m_precursors, 1, 1, 3, 1);
    pg->addWidget(caption(QStringLiteral("Situazione attuale"), precursorPage), 0, 2);
    pg->addWidget(m_situation, 1, 2);
    pg->addWidget(caption(QStringLiteral("Valore medio"), precursorPage), 2, 2);
    pg->addWidget(m_mean, 3, 2);
    pg->addWidget(m_next, 1, 3, 3, 1);
    pg->setRowStretch(1, 1);
    pg->setColumnStretch(2, 1);
    m_tabs->addTab(precursorPage, QStringLiteral("Precursori"));

    auto *upper = new QHBoxLayout;
    upper->addLayout(rangeBox, 2);
    upper->addWidget(m_drawn, 1);
    auto *lower = new QHBoxLayout;
    lower->addWidget(m_tabs, 3);
    lower->addLayout(listing, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(upper);
    layout->addLayout(choices);
    layout->addLayout(lower, 1);
    openAtLeastAtLayoutSize(this, 1100, 680);

    connect(elabora, &QPushButton::clicked, this, &PresenceWindowBase::onCountWheelPrecursors);
    // SIMPATICI opens the companions window only when a registry was given.
    connect(simpatici, &QPushButton::clicked, this, [this] {
        if (m_windows)
            m_windows->show(WindowName::Companions);
    });
    // Loaded after every tab is added, so that index count - 1 falls on "Precursori".
    load();
}

void PresenceWindowBase::load()
{
    m_positions->load();
    m_precursorPositions->load();
    m_range->load();
    m_tabs->setCurrentIndex(m_tabs->count() - 1);  // "Precursori"
    // The last-N choice is loaded and applied after the range itself has loaded.
    if (LastNDraws *last = m_range->lastN()) {
        last->load();
        last->apply();
    }
}

// Row w + 1, column p gets the number drawn at position p on wheel w in draw end.
void PresenceWindowBase::showEndDraw(int end)
{
    const DrawTable &t = m_state.draws();
    FlexGridModel *m = m_drawn->grid();
    FlexGridModel::Batch batch(*m);
    for (int w = 0; w < kWheelCount; ++w)
        for (int p = 1; p <= kPositions; ++p)
            m->setNumber(w + 1, p, t.number(end, w, p));
}

const OccurrenceIndex &PresenceWindowBase::occurrences()
{
    return m_index.get();
}

// Qualified call: an unqualified positionBits would name this member itself.
unsigned PresenceWindowBase::positionBits() const
{
    return qv::positionBits(m_positions->used());
}

void PresenceWindowBase::showTotal(int total)
{
    m_total->setText(QString::number(total));
}

void PresenceWindowBase::showCompanions(const PresenceListing &listing, unsigned wheels, bool zeroElsewhere)
{
    FlexGridModel *m = m_companions->grid();
    FlexGridModel::Batch batch(*m);
    // setRows(1) drops the previous rows, then 90 gives rows 1..89, one per number other than 90.
    m->setRows(1);
    m->setRows(90);
    for (int n = 1; n <= 89; ++n) {
        m->setNumber(n, CompanionCol::Number, n);
        for (int w = 0; w < kWheelCount; ++w) {
            // Only wheels in the mask get counts: with bit 3 set, column 4 takes companions[3][n];
            // the other wheel columns take 0 when zeroElsewhere, else stay empty.
            if ((wheels >> w) & 1U)
                m->setNumber(n, CompanionCol::FirstWheel + w,
                             listing.companions[static_cast<std::size_t>(w)][static_cast<std::size_t>(n)]);
            else if (zeroElsewhere)
                m->setNumber(n, CompanionCol::FirstWheel + w, 0);
        }
    }
}

void PresenceWindowBase::onCountWheelPrecursors()
{
    const DrawTable &t = m_state.draws();
    PrecursorSettings s;
    s.wheel = precursorWheel();
    // The Colpi count is read from the combo's text.
    s.colpi = m_colpi->currentText().toInt();
    s.positions = qv::positionBits(m_precursorPositions->used());
    // The occurrences come from the derived window's last listing; counts is read by number,
    // 1..90.
    const PrecursorCounts counts = CountWheelPrecursors(t, listedOccurrences(), s);
    const int end = m_range->end();

    FlexGridModel *prec = m_precursors->grid();
    {
        FlexGridModel::Batch batch(*prec);
        // Shrinking to the header drops the old rows, and the header cell loses the colour an
        // earlier empty-cell mark gave it before the new rows go in.
        prec->setRows(1);
        prec->resetBackColor(0, 0);
        prec->setRows(91);
        for (int n = 1; n <= 90; ++n) {
            prec->setNumber(n, 0, n);
            prec->setNumber(n, 1, counts[static_cast<std::size_t>(n)]);
            prec->setBold(n, 0, true);
        }
    }

    const CurrentSituation now = currentSituationOf(t, counts, end, s);
    FlexGridModel *sa = m_situation->grid();
    {
        FlexGridModel::Batch batch(*sa);
        sa->setRows(1);
        // One grid row per situation row, below the header.
        sa->setRows(1 + static_cast<int>(now.rows.size()));
        for (int i = 0; i < static_cast<int>(now.rows.size()); ++i) {
            const SituationRow &row = now.rows[static_cast<std::size_t>(i)];
            sa->setNumber(i + 1, SituationCol::Draw, row.draw);
            sa->setText(i + 1, SituationCol::Date, t.date(row.draw));
            // Only the chosen precursor positions get numbers; position p goes to column p + 2, so
            // position 1 lands in column 3.
            for (int p = 1; p <= kPositions; ++p)
                if ((s.positions >> p) & 1U)
                    sa->setNumber(i + 1, SituationCol::FirstNumber + p - 1,
                                  row.numbers[static_cast<std::size_t>(p - 1)]);
        }
    }
    {
        // The numbers of the current situation stand out in the counts; an empty cell
        // marks the header cell, as row 0 stands for the number 0.
        FlexGridModel::Batch batch(*prec);
        for (int n = 1; n <= 90; ++n)
            if (now.marked.has(n))
                prec->setBackColor(n, 0, Palette::SelectYellow);
        if (now.emptyMarked)
            prec->setBackColor(0, 0, Palette::SelectYellow);
    }
    // The mean label is written only when a mean was computed.
    if (now.mean)
        m_mean->setText(QString::number(*now.mean));

    // Draws to the next 90 on each wheel, reckoned from the end draw with the archive's last draw
    // as the limit; a value of 0 or less leaves the cell empty.
    const std::array<int, kWheelCount> next = drawsToNextNinety(occurrences(), end, t.lastDrawIndex());
    FlexGridModel *cv = m_next->grid();
    FlexGridModel::Batch batch(*cv);
    for (int w = 0; w < kWheelCount; ++w) {
        const int n = next[static_cast<std::size_t>(w)];
        cv->setText(w + 1, 1, n > 0 ? QString::number(n) : QString());
    }
}

}  // namespace qv
