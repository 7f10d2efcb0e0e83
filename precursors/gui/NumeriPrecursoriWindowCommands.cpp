// The commands of the precursor window: the case list, the rankings, the companions and
// delays, the detail of a ranking row and the hand-over to the space-metric monitor.
#include "precursors/gui/NumeriPrecursoriWindow.h"

#include "analysis/CaseSearch.h"
#include "analysis/gui/MonitorTarget.h"
#include "analysis/gui/PageControls.h"
#include "core/AppState.h"
#include "core/Tables.h"
#include "core/gui/ColorLabel.h"
#include "core/gui/PlayCountCombo.h"
#include "core/gui/WheelSelectionGrid.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/GridOutput.h"
#include "precursors/PrecursorCaseGrid.h"
#include "precursors/PrecursorDelays.h"
#include "precursors/PrecursorDetail.h"
#include "precursors/gui/PrecursorColours.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace qv {

void NumeriPrecursoriWindow::onListPrecursorCases()
{
    // The ranking, detail and lamp belong to the previous case list, so they are emptied before
    // the new search runs.
    clearDetail();
    m_state.playCount = m_colpi->colpi();

    // Every shared flag is cleared first, so "all wheels" ends cleared too.
    m_state.wheelSelected.fill(false);
    // takeWheels writes the strip's green wheels into the shared flags and returns them as a mask
    // with bit w for wheel w; a wheel column of the case grid stays visible only when its bit is
    // set, so mask 0b101 shows the first and third wheel columns.
    const unsigned wheels = takeWheels();
    FlexGridModel *grid = m_caseGrid->grid();
    for (int w = 0; w < kWheelCount; ++w)
        grid->setColHidden(PrecursorColumn::FirstWheel + w, !((wheels >> w) & 1U));

    CaseSearchSettings s;
    s.referenceDraw = referenceDraw();
    s.endAtReference = m_fine->isChecked();
    s.playWheels = wheels;
    s.positions = positionBits();
    // A combo text that is not a number converts to 0 requested cases.
    s.requestedCases = m_presenze->currentText().toInt();
    s.playCount = m_state.playCount;
    m_cases = qv::ListPrecursorCases(m_state.draws(), s);
    // Marks start as Pending (yellow) for pending cases and None otherwise, one per case in the
    // same order as m_cases.cases; drawCaseMarks and onMonitorFeed pair them by index.
    m_caseMarks.clear();
    for (const CaseRecord &c : m_cases.cases)
        m_caseMarks.push_back(c.pending ? MonitorCaseMark::Pending : MonitorCaseMark::None);
    drawCases();
    // With no cases the count label keeps its old text, and the companions and delays are not
    // recomputed.
    if (m_cases.empty())
        return;
    m_count->setText(QString::number(m_cases.size()));
    onCountNinetyCompanions();
    onComputeNumberDelays();
}

void NumeriPrecursoriWindow::drawCases()
{
    const DrawTable &table = m_state.draws();
    FlexGridModel *g = m_caseGrid->grid();
    FlexGridModel::Batch batch(*g);
    // Cutting back to the header row before growing drops the rows of the previous list, so the
    // new rows are written from scratch.
    g->setRows(1);
    g->setRows(m_cases.size() + 1);
    for (int i = 0; i < m_cases.size(); ++i) {
        const CaseRecord &c = m_cases.cases[static_cast<std::size_t>(i)];
        // Row 0 is the header, so case i sits on row i + 1.
        const int r = i + 1;
        for (int col = PrecursorColumn::Number; col <= PrecursorColumn::Fine; ++col)
            g->setText(r, col, precursorCaseText(m_cases, i, col, table));
        for (int w = 0; w < kWheelCount; ++w)
            if ((c.detectedWheels >> w) & 1U)
                g->setBackColor(r, PrecursorColumn::FirstWheel + w, PrecursorColours::Green);
        g->setBackColor(r, PrecursorColumn::Pr, Palette::LightCyan);
        g->setBold(r, PrecursorColumn::Pr, true);
    }
    // A list still in play marks the Draw cell of the first data row in red.
    if (m_cases.inPlay)
        g->setBackColor(1, PrecursorColumn::Draw, PrecursorColours::Red);
    // The marks go on last, over the Number column of the rows just written.
    drawCaseMarks();
}

void NumeriPrecursoriWindow::drawCaseMarks()
{
    FlexGridModel *g = m_caseGrid->grid();
    FlexGridModel::Batch batch(*g);
    // The loop stops at the shorter of the marks and the grid's data rows, so it never writes past
    // the grid; a None mark resets the cell to the grid's own colour.
    for (std::size_t i = 0; i < m_caseMarks.size() && static_cast<int>(i) + 1 < g->rows(); ++i) {
        const int r = static_cast<int>(i) + 1;
        if (const auto colour = PrecursorColours::caseMarkColor(m_caseMarks[i]))
            g->setBackColor(r, PrecursorColumn::Number, *colour);
        else
            g->resetBackColor(r, PrecursorColumn::Number);
    }
}

void NumeriPrecursoriWindow::clearDetail()
{
    m_presences->clear();
    setAlert(false);
    m_ranking.clear();
    keepHeaderOnly(m_rankGrid);
    keepHeaderOnly(m_detail);
}

void NumeriPrecursoriWindow::setAlert(bool lit)
{
    m_lamp->setBackColor(lit ? PrecursorColours::Red : Palette::White);
}

void NumeriPrecursoriWindow::onRankPrecursorSingles()
{
    rank(PrecursorRankingKind::Singles);
}
void NumeriPrecursoriWindow::onRankPrecursorPairsEither()
{
    rank(PrecursorRankingKind::PairsEither);
}
void NumeriPrecursoriWindow::onRankPrecursorPairsBoth()
{
    rank(PrecursorRankingKind::PairsBoth);
}

void NumeriPrecursoriWindow::rank(PrecursorRankingKind kind)
{
    // Case marks turn from Marked to Cleared (button-face colour), not None, so a case still shows
    // that an earlier detail marked it.
    setAlert(false);
    // The precursor marks of the last detail belong to the ranking it came from.
    for (MonitorCaseMark &m : m_caseMarks)
        if (m == MonitorCaseMark::Marked)
            m = MonitorCaseMark::Cleared;
    drawCaseMarks();
    // Only the singles ranking rewrites the shared wheel flags from the strip before ranking; the
    // pair rankings leave them as they are.
    if (kind == PrecursorRankingKind::Singles)
        takeWheels();
    // The pair rankings report their progress on the shared bar pb1, while singles report none.
    ProgressSink *progress = kind == PrecursorRankingKind::Singles ? nullptr : &m_state.pb1();
    QString refusal;
    m_ranking = rankPrecursors(m_state.draws(), m_cases, detectionWheel(), kind, progress, &refusal);
    drawRanking();
    // The grid is drawn from whatever rankPrecursors returned before its refusal reason, if any,
    // is handed to tellCaseListRefusal.
    tellCaseListRefusal(refusal);
}

void NumeriPrecursoriWindow::drawRanking()
{
    fillRows(m_rankGrid, m_ranking, [](FlexGridModel &g, int r, const PrecursorRow &row) {
        g.setNumber(r, RankCol::Prog, row.prog);
        g.setNumber(r, RankCol::N1, row.first);
        // A single-number row has second 0, and its N2 cell stays blank.
        g.setText(r, RankCol::N2, row.second ? QString::number(row.second) : QString());
        g.setNumber(r, RankCol::Cases, row.cases);
        g.setNumber(r, RankCol::Sorte, row.sorte);
        g.setBackColor(r, RankCol::Prog, Palette::LightCyan);
        for (int c = RankCol::N1; c <= RankCol::Cases; ++c)
            g.setBold(r, c, true);
        g.setForeColor(r, RankCol::N1, PrecursorColours::Blue);
        g.setForeColor(r, RankCol::N2, PrecursorColours::Blue);
        g.setForeColor(r, RankCol::Cases, PrecursorColours::Red);
    });
}

void NumeriPrecursoriWindow::onCountNinetyCompanions()
{
    // The returned mask is not needed here; the call refreshes the shared wheel flags from the
    // strip.
    takeWheels();
    const std::vector<NinetyCompanionRow> rows = qv::CountNinetyCompanions(m_state.draws(), m_cases, detectionWheel());
    fillRows(m_companions, rows, [](FlexGridModel &g, int r, const NinetyCompanionRow &row) {
        g.setNumber(r, CompanionCol::Number, row.number);
        g.setNumber(r, CompanionCol::Cases, row.cases);
        g.setBackColor(r, CompanionCol::Number, Palette::LightCyan);
        g.setBold(r, CompanionCol::Number, true);
        g.setBold(r, CompanionCol::Cases, true);
        g.setForeColor(r, CompanionCol::Number, PrecursorColours::Blue);
        g.setForeColor(r, CompanionCol::Cases, PrecursorColours::Red);
    });
}

void NumeriPrecursoriWindow::onComputeNumberDelays()
{
    const unsigned playWheels = takeWheels();
    // "Play wheels" uses the strip's mask, otherwise only the detection wheel's bit: detection
    // wheel 3 gives mask 1 << 3 = 8.
    const unsigned wheels = m_onPlayWheels->isChecked() ? playWheels : 1U << detectionWheel();
    // The array is indexed by number, so index 0 is not read and n = 1..90 maps straight to its
    // delay.
    const std::array<int, 91> delays =
        qv::ComputeNumberDelays(m_state.draws(), referenceDraw(), wheels, positionBits());
    FlexGridModel *g = m_delays->grid();
    FlexGridModel::Batch batch(*g);
    g->setRows(1);
    // Header plus 90 rows, so grid row n holds number n.
    g->setRows(91);
    for (int n = 1; n <= 90; ++n) {
        const int delay = delays[static_cast<std::size_t>(n)];
        g->setNumber(n, 0, n);
        // A number never drawn in the searched span shows an empty delay cell.
        g->setText(n, 1, delay == kNeverDrawn ? QString() : QString::number(delay));
        g->setBackColor(n, 1, PrecursorColours::Yellow);
    }
    paintPairAlert();
}

void NumeriPrecursoriWindow::paintPairAlert()
{
    if (!m_pairAlert)
        return;
    FlexGridModel *g = m_delays->grid();
    FlexGridModel::Batch batch(*g);
    // Only column 0, the number cells, is painted, from row 1 down.
    for (int r = 1; r < g->rows(); ++r)
        g->setBackColor(r, 0, PrecursorColours::Red);
}

void NumeriPrecursoriWindow::onShowPrecursorDetail()
{
    // Rank grid row r shows m_ranking[r - 1]; the header row or a row past the ranking does
    // nothing.
    const int row = m_rankGrid->row();
    if (row < 1 || row > static_cast<int>(m_ranking.size()))
        return;
    const PrecursorRow &chosen = m_ranking[static_cast<std::size_t>(row - 1)];
    // The play wheels come from the shared flags, which the last takeWheels call wrote, not from
    // the strip directly.
    const PrecursorDetail detail =
        qv::ShowPrecursorDetail(m_state.draws(), m_cases, {chosen.first, chosen.second, chosen.sorte}, detectionWheel(),
                                m_state.playCount, playWheelsOf(m_state.wheelSelected));

    {
        FlexGridModel *g = m_detail->grid();
        FlexGridModel::Batch batch(*g);
        g->setRows(1);
        g->setRows(static_cast<int>(detail.rows.size()) + 1);
        for (std::size_t i = 0; i < detail.rows.size(); ++i) {
            const PrecursorDetailRow &d = detail.rows[i];
            const int r = static_cast<int>(i) + 1;
            // Zero counts and ranks are shown as blank cells rather than 0.
            g->setText(r, DetailCol::NinetyRank, d.ninetyRank ? QString::number(d.ninetyRank) : QString());
            g->setNumber(r, DetailCol::Draw, d.draw);
            g->setText(r, DetailCol::Date, m_state.draws().date(d.draw));
            g->setText(r, DetailCol::Found, d.found);
            g->setText(r, DetailCol::FollowHits, d.followHits ? QString::number(d.followHits) : QString());
            g->setText(r, DetailCol::NinetyWheels, d.ninetyWheels ? QString::number(d.ninetyWheels) : QString());
            // A draw in which the 90 came out on some wheel is green; a followed row gets a red
            // rank cell and a green found cell.
            if (d.ninetyWheels > 0)
                g->setBackColor(r, DetailCol::Draw, PrecursorColours::Green);
            if (d.followed()) {
                g->setBackColor(r, DetailCol::NinetyRank, PrecursorColours::Red);
                g->setBackColor(r, DetailCol::Found, PrecursorColours::Green);
            }
        }
    }
    m_presences->setText(QString::number(detail.presences));
    // A single number lights the lamp; a pair that came out whole in the newest draws
    // turns the delays grid red instead.
    const bool pair = chosen.sorte == 2;
    setAlert(detail.alert && !pair);
    if (detail.alert && pair) {
        m_pairAlert = true;
        paintPairAlert();
    }
    // Every case is rewritten to Marked or Cleared, Pending included; cases past the end of
    // detail.caseMarks become Cleared.
    for (std::size_t i = 0; i < m_caseMarks.size(); ++i)
        m_caseMarks[i] =
            i < detail.caseMarks.size() && detail.caseMarks[i] ? MonitorCaseMark::Marked : MonitorCaseMark::Cleared;
    drawCaseMarks();
}

void NumeriPrecursoriWindow::onMonitorFeed()
{
    const int row = m_rankGrid->row();
    // Without a registry, or with no valid ranking row selected, nothing is sent.
    if (!m_windows || row < 1 || row > static_cast<int>(m_ranking.size()))
        return;
    const PrecursorRow &chosen = m_ranking[static_cast<std::size_t>(row - 1)];
    qv::MonitorFeed feed;
    for (std::size_t i = 0; i < m_cases.cases.size(); ++i)
        feed.cases.push_back({m_cases.cases[i].draw, m_cases.cases[i].start, m_caseMarks[i]});
    feed.wheel = detectionWheel();
    feed.referenceDraw = referenceDraw();
    feed.playCount = m_state.playCount;
    // The chosen row is sent as one marker with its sorte; for a single, second is 0.
    feed.markers = {{{chosen.first, chosen.second}, chosen.sorte}};
    // The wheels come from the strip's current selection, which may differ from the shared flags
    // written by the last command.
    feed.playWheels = m_wheels->selection();
    feed.shownMarkers = std::array<int, 2>{chosen.first, chosen.second};
    feedMonitor(*m_windows, feed);
}

void NumeriPrecursoriWindow::copyCaseGrid()
{
    CopyGridToClipboard(*m_caseGrid);
}

void NumeriPrecursoriWindow::printCaseGrid()
{
    PrintGrid(*m_caseGrid, QString(), true, Orientation::Printer, 350, 350);
}

}  // namespace qv
