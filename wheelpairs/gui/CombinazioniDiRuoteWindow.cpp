/*
 * Runs the "Combinazioni di ruote" window. A shared range-and-positions header sits above two
 * tabs. The first tab has eleven buttons: button k ranks every set of k wheels through
 * RankWheelCombinations and keeps the rows in m_rows. The same call fills the per-wheel table,
 * which its own "ELABORA" can also recompute alone. "ELABORA RIGA SELEZIONATA" copies the wheels
 * of the chosen row into the "Ruote selezionate" page and switches to it. That page's "ELABORA" is
 * routed back here so it uses this window's range and positions. Every computation reads the range
 * through delayRange() at the moment it runs.
 */
#include "wheelpairs/gui/CombinazioniDiRuoteWindow.h"

#include "analysis/SelectionBits.h"
#include "analysis/gui/PageControls.h"
#include "core/AppState.h"
#include "core/Tables.h"
#include "core/gui/ColorLabel.h"
#include "wheelpairs/gui/WheelPairPresets.h"
#include "platform/gui/ColumnsInSight.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/RowHighlight.h"
#include "wheelpairs/gui/CombinazioniDiRuoteRuotePage.h"
#include "analysis/Binomial.h"
#include "analysis/gui/CaseColours.h"
#include "core/gui/HelpTopics.h"
#include "platform/gui/Help.h"
#include "platform/gui/WindowFrame.h"

#include <QCheckBox>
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

constexpr int kRankingColumns = 15;
// The ranking grid shows this many empty rows until the first ranking replaces them.
constexpr int kRowsBeforeFirstRun = 50;

// The button of each set size, "1" .. "11".
const char *const kRankButtons[] = {"Command19", "Command1",  "Command3",  "Command11", "Command6", "Command14",
                                    "Command15", "Command16", "Command17", "Command18", "Command20"};

const QColor kCountBack = Palette::Green;

// Puts the label and the stretching bar first, then the buttons in order; a null button is
// skipped.
void addBarRow(QHBoxLayout *h, QLabel *label, QScrollBar *bar, std::initializer_list<QWidget *> buttons)
{
    h->addWidget(label);
    h->addWidget(bar, 1);
    for (QWidget *b : buttons)
        if (b)
            h->addWidget(b);
}

// The "R Att" a set or wheel shows: one that never held the 90 in the range shows the
// whole archive up to the last draw.
int shownDelay(int currentDelay, int lastDrawIndex)
{
    // For example, a set never drawn in the range, with lastDrawIndex 9000, shows 9000.
    return currentDelay == kNeverDrawn ? lastDrawIndex : currentDelay;
}

}  // namespace

CombinazioniDiRuoteWindow::CombinazioniDiRuoteWindow(AppState &state, QWidget *parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("CombinazioniDiRuote"));
    setWindowTitle(QStringLiteral("Combinazioni di ruote"));
    setHelpContext(this, HelpTopic::WheelCombinations);
    setFixedBorder(this);

    // The ranking tab is index 0, which load() selects; the selected-wheels page is the second
    // tab.
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->addTab(buildRankingTab(), QStringLiteral("Combinazioni di ruote"));
    m_selected = new CombinazioniDiRuoteRuotePage(state, m_tabs);
    m_tabs->addTab(m_selected, QStringLiteral("Ruote selezionate"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(buildRangeRows());
    layout->addWidget(m_tabs, 1);
    openAtLeastAtLayoutSize(this, 980, 620);

    // The page's "ELABORA" is handled here because the range bars and the position strip belong to
    // this window, not to the page.
    connect(m_selected->elaboraButton(), &QPushButton::clicked, this,
            &CombinazioniDiRuoteWindow::onAnalyseSelectedWheels);
    load();
}

CombinazioniDiRuoteWindow::~CombinazioniDiRuoteWindow() = default;

QWidget *CombinazioniDiRuoteWindow::buildRangeRows()
{
    auto *box = new QWidget(this);
    m_range = new DrawRangeBars(m_state, NavPresets::combinazioniDiRuoteRange(), box);
    m_positions = new PositionSelectionGrid(SelectionPresets::combinazioniDiRuotePositionGrid(), box);
    for (QLabel *l : {m_range->startLabel(), m_range->endLabel()})
        l->setMinimumWidth(130);

    auto *startRow = new QHBoxLayout;
    startRow->addWidget(new QLabel(QStringLiteral("Inizio"), box));
    addBarRow(startRow, m_range->startLabel(), m_range->startBar(),
              {m_range->startIndex(), m_range->startDate(), m_range->startButtons()->firstButton(),
               m_range->startButtons()->lastButton()});
    auto *endRow = new QHBoxLayout;
    endRow->addWidget(new QLabel(QStringLiteral("Fine"), box));
    addBarRow(endRow, m_range->endLabel(), m_range->endBar(),
              {m_range->endIndex(), m_range->endDate(), m_range->endButtons()->firstButton(),
               m_range->endButtons()->lastButton()});
    auto *bars = new QVBoxLayout;
    bars->addLayout(startRow);
    bars->addLayout(endRow);

    auto *h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    h->addLayout(bars, 1);
    // The "Ultime" controls are added only when the range preset provides them.
    if (LastNDraws *n = m_range->lastN()) {
        h->addWidget(new QLabel(QStringLiteral("Ultime"), box));
        h->addWidget(n->box());
        h->addWidget(n->button());
    }
    h->addSpacing(12);
    h->addWidget(new QLabel(QStringLiteral("Posizioni"), box));
    h->addWidget(m_positions);
    h->addWidget(m_positions->selectAllLabel());
    h->addWidget(m_positions->clearLabel());
    h->addWidget(helpButton(box, HelpTopic::WheelCombinations));
    return box;
}

QWidget *CombinazioniDiRuoteWindow::buildRankingTab()
{
    auto *page = new QWidget(this);
    auto *buttons = new QVBoxLayout;
    // Button k carries the object name kRankButtons[k - 1] and the caption k; each lambda captures
    // its own k.
    for (int k = 1; k <= kWheelCount; ++k) {
        QPushButton *b = pageButton(QString::fromLatin1(kRankButtons[k - 1]), QString::number(k));
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, k] { onRankWheelCombinations(k); });
    }
    m_byCurrent = new QCheckBox(QStringLiteral("Ritardo attuale decrescente"), page);
    m_byCurrent->setObjectName(QStringLiteral("Check1"));
    // New rankings start sorted by current delay, largest first.
    m_byCurrent->setChecked(true);
    buttons->addWidget(m_byCurrent);
    QPushButton *hand = pageButton(QStringLiteral("Command21"), QStringLiteral("ELABORA RIGA SELEZIONATA"),
                                   QStringLiteral("Elabora ruote selezionate"));
    buttons->addWidget(hand);
    buttons->addStretch(1);
    connect(hand, &QPushButton::clicked, this, &CombinazioniDiRuoteWindow::onLoadCombinationRow);

    QStringList headers{QStringLiteral("  ")};
    for (int c = 1; c <= kWheelCount; ++c)
        headers << QString::number(c);
    headers << QStringLiteral("R Max") << QStringLiteral("R Att") << QStringLiteral("Pres");
    // Column 0 is blank, columns 1..11 take the set's wheels packed to the left, then come "R
    // Max", "R Att" and "Pres".
    m_ranking = resultGrid(QStringLiteral("Fg2"), headers, 1, page);
    m_ranking->grid()->setRows(kRowsBeforeFirstRun);
    new RowHighlight(m_ranking, SelectionPresets::combinazioniDiRuoteRows());
    m_rowCount = new QLabel(page);
    m_rowCount->setObjectName(QStringLiteral("Label1"));
    m_rowCount->setAutoFillBackground(true);
    QPalette p = m_rowCount->palette();
    p.setColor(QPalette::Window, kCountBack);
    m_rowCount->setPalette(p);
    QFont bold = m_rowCount->font();
    bold.setBold(true);
    m_rowCount->setFont(bold);

    m_perWheel = resultGrid(
        QStringLiteral("FgRu"),
        {QStringLiteral("Ruota"), QStringLiteral("Pres"), QStringLiteral("RM   "), QStringLiteral("RA   ")}, 0, page);
    // One header row plus one row for each wheel.
    m_perWheel->grid()->setRows(kWheelCount + 1);
    m_perWheel->setFixedWidth(220);
    QPushButton *perWheel = pageButton(QStringLiteral("Command23"), QStringLiteral("ELABORA"));
    connect(perWheel, &QPushButton::clicked, this, &CombinazioniDiRuoteWindow::onComputePerWheelDelays);

    auto *rankingColumn = new QVBoxLayout;
    rankingColumn->addWidget(m_rowCount);
    rankingColumn->addWidget(m_ranking, 1);
    auto *perWheelColumn = new QVBoxLayout;
    perWheelColumn->addWidget(new QLabel(QStringLiteral("Dati generali"), page));
    perWheelColumn->addWidget(m_perWheel, 1);
    perWheelColumn->addWidget(perWheel);

    auto *h = new QHBoxLayout(page);
    h->addLayout(buttons);
    h->addLayout(rankingColumn, 1);
    h->addLayout(perWheelColumn);
    return page;
}

void CombinazioniDiRuoteWindow::load()
{
    m_range->load();
    m_selected->load();
    m_positions->load();
    // Wheel names are written once here; showPerWheelDelays writes only the number columns.
    FlexGridModel *g = m_perWheel->grid();
    for (int w = 0; w < kWheelCount; ++w) {
        g->setText(w + 1, WheelCol::Wheel, wheelAbbrev(w));
        g->setBold(w + 1, WheelCol::Wheel, true);
        g->setForeColor(w + 1, WheelCol::Wheel, CaseColours::Blue);
    }
    m_tabs->setCurrentIndex(0);
}

unsigned CombinazioniDiRuoteWindow::positionBits() const
{
    return qv::positionBits(m_positions->used());
}

DelayRange CombinazioniDiRuoteWindow::delayRange() const
{
    // The fields go in DelayRange's declared order: start, end, position mask, then the archive's
    // last draw index for current delays.
    return {m_range->start(), m_range->end(), positionBits(), m_state.draws().lastDrawIndex()};
}

const OccurrenceIndex &CombinazioniDiRuoteWindow::occurrenceIndex()
{
    return m_index.get();
}

void CombinazioniDiRuoteWindow::onRankWheelCombinations(int k)
{
    // The number of sets of k wheels out of 11; for k = 5 that is 462.
    const int sets = static_cast<int>(binomial(kWheelCount, k));
    // The progress bar is used only for k from 3 to 8. Its maximum is set before the ranking and
    // it is filled to that maximum once the ranking returns.
    const bool showsProgress = k >= 3 && k <= 8;
    if (showsProgress)
        m_state.pb1().setMaximum(sets);
    qv::PerWheelDelays perWheel;
    // The per-wheel table comes from the same call and the same range, so both tables always match
    // after a ranking.
    m_rows = qv::RankWheelCombinations(occurrenceIndex(), k, delayRange(), m_byCurrent->isChecked(), &perWheel);
    if (showsProgress)
        m_state.pb1().setValue(sets);
    showRanking(perWheel);
}

void CombinazioniDiRuoteWindow::showRanking(const qv::PerWheelDelays &perWheel)
{
    FlexGridModel *g = m_ranking->grid();
    {
        FlexGridModel::Batch batch(*g);
        keepHeaderOnly(m_ranking);
        // The grid is sized to one row per ranked set below the header.
        g->setRows(1 + static_cast<int>(m_rows.size()));
        for (std::size_t i = 0; i < m_rows.size(); ++i) {
            const WheelSetRow &row = m_rows[i];
            const int r = static_cast<int>(i) + 1;
            int col = 1;
            // Wheels go into consecutive columns from 1 in wheel order: a set of wheels 0 and 3
            // fills column 1 with wheel 0 and column 2 with wheel 3.
            for (int w = 0; w < kWheelCount; ++w)
                if ((row.wheels >> w) & 1U)
                    g->setText(r, col++, wheelAbbrev(w));
            g->setNumber(r, RMax, row.maxDelay);
            // shownDelay turns kNeverDrawn into the last draw index, as the per-wheel table does.
            g->setNumber(r, RAtt, shownDelay(row.currentDelay, m_state.draws().lastDrawIndex()));
            g->setNumber(r, Pres, row.presence);
            g->setForeColor(r, RMax, CaseColours::Blue);
            g->setForeColor(r, RAtt, CaseColours::Red);
            g->setBold(r, RMax, true);
            g->setBold(r, RAtt, true);
        }
    }
    m_rowCount->setText(QString::number(m_rows.size()));
    showPerWheelDelays(perWheel);
}

void CombinazioniDiRuoteWindow::onComputePerWheelDelays()
{
    // Recomputes only the per-wheel table, with the current range; the ranking grid and m_rows
    // stay as they were.
    showPerWheelDelays(computePerWheelDelays(occurrenceIndex(), delayRange()));
}

void CombinazioniDiRuoteWindow::showPerWheelDelays(const qv::PerWheelDelays &t)
{
    FlexGridModel *g = m_perWheel->grid();
    FlexGridModel::Batch batch(*g);
    for (int w = 0; w < kWheelCount; ++w) {
        const auto i = static_cast<std::size_t>(w);
        g->setNumber(w + 1, WheelCol::Presences, t.presences[i]);
        g->setNumber(w + 1, WheelCol::MaxDelay, t.maxDelay[i]);
        g->setNumber(w + 1, WheelCol::CurrentDelay, shownDelay(t.currentDelay[i], m_state.draws().lastDrawIndex()));
        g->setBold(w + 1, WheelCol::CurrentDelay, true);
        g->setBackColor(w + 1, WheelCol::MaxDelay, Palette::LightOrange);
    }
}

void CombinazioniDiRuoteWindow::onLoadCombinationRow()
{
    // Grid row 0 is the header, so row r maps to m_rows[r - 1]; the header or a row beyond the
    // last ranking does nothing.
    const int row = m_ranking->row();
    if (row < 1 || row > static_cast<int>(m_rows.size()))
        return;
    // The wheels come from the last ranking even when the range has changed since; the page only
    // gets its selection, and no analysis runs until its "ELABORA" is pressed.
    m_selected->selectWheels(m_rows[static_cast<std::size_t>(row - 1)].wheels);
    m_tabs->setCurrentWidget(m_selected);
}

void CombinazioniDiRuoteWindow::onAnalyseSelectedWheels()
{
    // Only start, end and positions are passed on; the page does not use the last draw index.
    const DelayRange r = delayRange();
    m_selected->onAnalyseSelectedWheels(r.start, r.end, r.positions);
}

}  // namespace qv
