/*
 * The "Ruote selezionate" tab shows where the 90 came out on the wheels chosen in its strip. The
 * range and positions come from the owning window through onAnalyseSelectedWheels, which runs
 * AnalyseSelectedWheels and passes the result to showAnalysis. showAnalysis fills the occurrence
 * list, the distance and position counts, the total, a two-row strip and the statistics of five
 * windows of draws. The strip's first row marks the analysis columns; its second row holds a fixed
 * ruler. selectWheels lets the owning window load a ranked set into the strip before the user
 * presses "ELABORA".
 */
#include "wheelpairs/gui/CombinazioniDiRuoteRuotePage.h"

#include "analysis/SelectionBits.h"
#include "analysis/gui/PageControls.h"
#include "core/AppState.h"
#include "core/NumberFormat.h"
#include "core/Tables.h"
#include "core/gui/ColorLabel.h"
#include "wheelpairs/gui/WheelPairPresets.h"
#include "core/gui/WheelSelectionGrid.h"
#include "platform/gui/ColumnsInSight.h"
#include "platform/gui/FlexGrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace qv {

namespace {

// Strip width in cells; each cell is 45 twips wide.
constexpr int kStripColumns = 361;
// Ruler blocks are 18 cells wide and painted every other block: cells 0..17, 36..53, and so on up
// to 324..341.
constexpr int kRulerBlock = 18;

const QColor kNinetyColor = Palette::Green;  // a hit in the occurrence list
const QColor kListedDistance = Palette::Yellow;
const QColor kUsedPosition = Palette::SelectGreen;
const QColor kMarked = Palette::Red;
const QColor kRuler = Palette::SelectGreen;
const QColor kFewer = Palette::Yellow;
const QColor kMore = Palette::Orange;
const QColor kEqual = Palette::Green;
const QColor kTotalBack = Palette::LightCyan;

// "Stat": a whole number as it is, otherwise one decimal with a comma.
QString expectedText(double v)
{
    // For example, 4.0 prints as "4"; a value with a fraction goes through the "0.0" pattern.
    return v == std::floor(v) ? QString::number(static_cast<long long>(v)) : formatNumber(v, u"0.0");
}

}  // namespace

CombinazioniDiRuoteRuotePage::CombinazioniDiRuoteRuotePage(AppState &state, QWidget *parent)
    : QWidget(parent), m_state(state)
{
    m_wheels = new WheelSelectionGrid(state, SelectionPresets::combinazioniDiRuoteWheels(), this);
    m_run = pageButton(QStringLiteral("Command2"), QStringLiteral("ELABORA"));
    // The header cells line up with OccurrenceCol: blank, draw number, date, one column per wheel,
    // then "Rit".
    m_occurrences = resultGrid(
        QStringLiteral("Fg1"),
        QStringLiteral("  |N° Estr|Data Estraz  |BA|CA|FI|GE|MI|NA|PA|RO|TO|VE|NZ|Rit  ").split(QLatin1Char('|')), 1,
        this);
    m_distances = resultGrid(QStringLiteral("FgQR"), {QStringLiteral("Rit  "), QStringLiteral("QU  ")}, 0, this);
    m_positions = resultGrid(QStringLiteral("FgQP"), {QStringLiteral("P "), QStringLiteral("QU")}, 0, this);
    // Row p holds position p in column 0 and, after a run, its hit count in column 1.
    m_positions->grid()->setRows(6);
    for (int p = 1; p <= kPositions; ++p)
        m_positions->grid()->setText(p, 0, QString::number(p));
    m_total = new QLabel(this);
    m_total->setObjectName(QStringLiteral("Label7"));
    m_total->setAlignment(Qt::AlignCenter);
    m_total->setAutoFillBackground(true);
    QPalette back = m_total->palette();
    back.setColor(QPalette::Window, kTotalBack);
    m_total->setPalette(back);
    QFont large = m_total->font();
    large.setPointSizeF(14);
    large.setBold(true);
    m_total->setFont(large);

    m_strip = new FlexGrid(this, QStringLiteral("FgG"));
    {
        FlexGridModel *g = m_strip->grid();
        FlexGridModel::Batch batch(*g);
        // No fixed rows or columns, so every cell of both strip rows can be painted.
        g->setFixedRows(0);
        g->setFixedCols(0);
        g->setRows(2);
        g->setCols(kStripColumns);
        for (int c = 0; c < kStripColumns; ++c)
            g->setColWidthTwips(c, 45);
    }
    m_strip->setFixedHeight(48);
    keepColumnsInSight(m_strip);

    // The columns are the five window sizes, 18, 36, 90, 180 and 360 draws. Row labels 1..5 follow
    // StatRow: Hits, Expected, Comparison, First, Last.
    m_stats = resultGrid(QStringLiteral("FgStat"),
                         {QString(), QStringLiteral("18"), QStringLiteral("36"), QStringLiteral("90"),
                          QStringLiteral("180"), QStringLiteral("360")},
                         1, this);
    m_stats->grid()->setRows(6);
    const char *rows[] = {"FRE", "Stat", "+ -", "Inizio", "Fine"};
    for (int r = 1; r <= 5; ++r)
        m_stats->grid()->setText(r, 0, QString::fromLatin1(rows[r - 1]));

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Ruote"), this));
    top->addWidget(m_wheels);
    top->addWidget(m_wheels->selectAllLabel());
    top->addWidget(m_wheels->clearLabel());
    top->addSpacing(12);
    top->addWidget(m_run);
    top->addStretch(1);

    auto *counts = new QGridLayout;
    counts->addWidget(new QLabel(QStringLiteral("Quantità ritardi     Posizioni"), this), 0, 0, 1, 2);
    counts->addWidget(m_distances, 1, 0, 2, 1);
    counts->addWidget(m_positions, 1, 1);
    counts->addWidget(m_total, 2, 1);
    m_distances->setFixedWidth(120);
    // One caption heads both columns: each grid is said by its half, the positions' with the
    // count it shows, since the window's position choice is "Posizioni" too.
    m_distances->setAccessibleName(QStringLiteral("Quantità ritardi"));
    m_positions->setAccessibleName(QStringLiteral("Quantità posizioni"));
    m_positions->setFixedWidth(100);

    auto *middle = new QHBoxLayout;
    middle->addWidget(m_occurrences, 1);
    middle->addLayout(counts);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addWidget(m_strip);
    layout->addWidget(m_stats);
    m_stats->setFixedHeight(150);
}

void CombinazioniDiRuoteRuotePage::load()
{
    m_wheels->load();
}

// Every wheel is cleared first, so the strip ends with exactly the set's wheels; bits at or above
// kWheelCount are ignored.
void CombinazioniDiRuoteRuotePage::selectWheels(unsigned wheels)
{
    m_wheels->clearAll();
    for (int w = 0; w < kWheelCount; ++w)
        if ((wheels >> w) & 1U)
            m_wheels->clickWheel(w);
}

void CombinazioniDiRuoteRuotePage::onAnalyseSelectedWheels(int start, int end, unsigned positions)
{
    // Only the wheels are read here; the range and the positions come from the owning window.
    const unsigned wheels = wheelBits(m_wheels->selection());
    showAnalysis(qv::AnalyseSelectedWheels(m_state.draws(), wheels, positions, start, end));
    // The position labels show the positions used, whatever came out.
    FlexGridModel *qp = m_positions->grid();
    // Bit p stands for position p, and bit 0 is never read: positions = 0b110 paints positions 1
    // and 2 green.
    for (int p = 1; p <= kPositions; ++p)
        qp->setBackColor(p, 0, (positions >> p) & 1U ? kUsedPosition : QColor(Qt::white));
}

void CombinazioniDiRuoteRuotePage::showAnalysis(const SelectedWheelsAnalysis &a)
{
    FlexGridModel *st = m_stats->grid();
    FlexGridModel *qp = m_positions->grid();
    {
        // Rows 1..5 are cleared first, then every window's First and Last are written, so "Inizio"
        // and "Fine" show even when nothing came out.
        FlexGridModel::Batch batch(*st);
        for (int r = 1; r <= 5; ++r)
            for (int c = 1; c <= 5; ++c) {
                st->setText(r, c, QString());
                st->resetBackColor(r, c);
            }
        for (int c = 1; c <= 5; ++c) {
            const WindowStatistic &w = a.windows[static_cast<std::size_t>(c - 1)];
            st->setNumber(StatRow::Last, c, w.last);
            st->setNumber(StatRow::First, c, w.first);
        }
    }
    for (int p = 1; p <= kPositions; ++p)
        qp->setText(p, 1, QString());
    keepHeaderOnly(m_distances);

    FlexGridModel *g = m_occurrences->grid();
    {
        FlexGridModel::Batch batch(*g);
        keepHeaderOnly(m_occurrences);
        // The list is sized once for every occurrence row before it is filled.
        g->setRows(1 + static_cast<int>(a.rows.size()));
        int r = 1;
        for (const OccurrenceRow &o : a.rows) {
            g->setNumber(r, OccurrenceCol::Draw, o.draw);
            g->setText(r, OccurrenceCol::Date, m_state.draws().date(o.draw));
            for (int w = 0; w < kWheelCount; ++w)
                if ((o.wheels >> w) & 1U) {
                    g->setText(r, OccurrenceCol::FirstWheel + w, QStringLiteral("90"));
                    g->setBackColor(r, OccurrenceCol::FirstWheel + w, kNinetyColor);
                }
            g->setNumber(r, OccurrenceCol::Rit, o.rit);
            ++r;
        }
    }
    // Nothing of an earlier analysis stays beside an empty list.
    if (a.empty()) {
        clearMarks();
        return;
    }

    FlexGridModel *qr = m_distances->grid();
    {
        FlexGridModel::Batch batch(*qr);
        // The cap keeps d inside distanceCounts: with five counts, d runs 0..4 at most. With no
        // counts, listed is -1 and nothing is listed.
        const int listed = std::min<int>(kListedDistances, static_cast<int>(a.distanceCounts.size()) - 1);
        for (int d = 0; d <= listed; ++d) {
            const int n = a.distanceCounts[static_cast<std::size_t>(d)];
            // Distances with no occurrences add no row. Rows are appended after the header that
            // keepHeaderOnly left.
            if (n <= 0)
                continue;
            const int row = qr->rows();
            qr->setRows(row + 1);
            qr->setNumber(row, 0, d);
            qr->setNumber(row, 1, n);
            qr->setBackColor(row, 0, kListedDistance);
            qr->setBold(row, 0, true);
        }
    }
    for (int p = 1; p <= kPositions; ++p)
        if (const int n = a.positionHits[static_cast<std::size_t>(p)]; n > 0)
            qp->setNumber(p, 1, n);

    FlexGridModel *s = m_strip->grid();
    {
        FlexGridModel::Batch batch(*s);
        // The mark row is whitened across all 361 cells before the new columns are painted red;
        // the ruler is repainted within the same batch.
        s->setBackColor(0, 0, 0, kStripColumns - 1, Qt::white);
        for (int c : a.stripColumns)
            s->setBackColor(0, c, kMarked);
        paintRuler();
    }
    {
        FlexGridModel::Batch batch(*st);
        for (int c = 1; c <= 5; ++c) {
            const WindowStatistic &w = a.windows[static_cast<std::size_t>(c - 1)];
            st->setNumber(StatRow::Hits, c, w.hits);
            st->setText(StatRow::Expected, c, expectedText(w.expected));
            // A negative comparison shows "--" on yellow, a positive one "++" on orange, and zero
            // "==" on green.
            const int cmp = w.comparison();
            st->setText(StatRow::Comparison, c,
                        cmp < 0   ? QStringLiteral("--")
                        : cmp > 0 ? QStringLiteral("++")
                                  : QStringLiteral("=="));
            st->setBackColor(StatRow::Comparison, c, cmp < 0 ? kFewer : cmp > 0 ? kMore : kEqual);
        }
    }
    m_total->setText(QString::number(a.totalHits));
}

// Only the mark row and the total are reset; the ruler row is left as it is, and the statistics
// were already cleared by showAnalysis.
void CombinazioniDiRuoteRuotePage::clearMarks()
{
    m_strip->grid()->setBackColor(0, 0, 0, kStripColumns - 1, Qt::white);
    m_total->clear();
}

void CombinazioniDiRuoteRuotePage::paintRuler()
{
    FlexGridModel *s = m_strip->grid();
    // Ten blocks, each starting at 2 * block * 18; the last covers cells 324..341, so cells
    // 342..360 never get ruler colour.
    for (int block = 0; block < 10; ++block)
        s->setBackColor(1, 2 * block * kRulerBlock, 1, 2 * block * kRulerBlock + kRulerBlock - 1, kRuler);
}

}  // namespace qv
