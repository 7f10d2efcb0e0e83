/*
 * Sets up and fills the grids of the Metodino view: the case list with its per-wheel outcome
 * columns, an editable formula row, the last five draws of a wheel, the totals with percentage
 * bars, a companion ranking and the formula and fixed-number lists. Each setUp applies a header
 * format string, one fixed header row, a row count that includes that header and centres every
 * column. The draw functions wrap their writes in a Batch, and most set the row count to 1 and
 * then to the needed size before writing, so each fill starts from a bare header. markCompanion
 * and drawTotals instead rewrite rows already in place.
 */
#include "ambata/gui/MetodinoGrids.h"

#include "analysis/gui/CaseColours.h"
#include "core/NumberFormat.h"
#include "core/Tables.h"
#include "platform/gui/FlexGridModel.h"

#include <algorithm>

namespace qv::MetodinoGrids {

namespace {

// Centres the columns that exist now, so it must follow setFormatString, which creates them.
void centreColumns(FlexGridModel &g)
{
    for (int c = 0; c < g.cols(); ++c)
        g.setColAlignment(c, Qt::AlignCenter);
}

// rows counts the header row; fixedCols is 1 for grids with a leading label column and 0 for the
// companion grid.
void setUp(FlexGridModel &g, const QString &format, int rows, int fixedCols)
{
    g.setFormatString(format);
    g.setFixedRows(1);
    g.setFixedCols(fixedCols);
    g.setRows(rows);
    centreColumns(g);
}

}  // namespace

void setUpCaseGrid(FlexGridModel &g)
{
    // The case grid starts with the header only; drawCases still writes c.fine into the column at
    // CaseCol::Fine that is hidden here.
    setUp(g,
          QStringLiteral("N°   |Estr     |Data Estraz    |Inizio   |Fine    |Fine    |AA  |BA|CA|FI|GE|MI|NA|PA|"
                         "RO|TO|VE|NZ|C  |N° Est  |Data Esito     "),
          1, 1);
    g.setColHidden(CaseCol::Fine, true);
}

void setUpFormulaGrid(FlexGridModel &g)
{
    using namespace FormulaCol;
    // Two rows: the header and one editable formula row offering offsets 0 to 4 for E1 and E2,
    // positions 1 to 5 for P1 and P2, and +, - or X as operator, preset to 0, 1, 0, 2, +.
    setUp(g, QStringLiteral("   |E1     |P1     |E2     |P2     |Oper |N1 |N2 |Ris "), 2, 1);
    const QStringList offsets{u"0"_qs, u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs};
    const QStringList positions{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs};
    g.setColEditable(E1, offsets);
    g.setColEditable(P1, positions);
    g.setColEditable(E2, offsets);
    g.setColEditable(P2, positions);
    g.setColEditable(Oper, {u"+"_qs, u"-"_qs, u"X"_qs});
    g.setRowTexts(1, {QString(), u"0"_qs, u"1"_qs, u"0"_qs, u"2"_qs, u"+"_qs});
    g.setBackColor(1, E1, 1, P1, Palette::Green);
    g.setBackColor(1, E2, 1, P2, Palette::Cyan);
    g.setBackColor(1, Ris, CaseColours::Yellow);
}

void setUpFiveDrawGrid(FlexGridModel &g)
{
    // A header and five rows, one per back draw.
    setUp(g, QStringLiteral("P|N° Estr|Data Estraz   |1|2|3|4|5"), 6, 1);
}

void setUpTotalsGrid(FlexGridModel &g)
{
    // Row 1 holds the counts and row 2 the percentages, labelled "Perc" under the case count.
    setUp(g, QStringLiteral("N° C|CC|POS|NEG|IG"), 3, 1);
    const int widths[TotalsCol::Count] = {615, 750, 825, 825, 690};
    for (int c = 0; c < TotalsCol::Count; ++c)
        g.setColWidthTwips(c, widths[c]);
    g.setText(2, TotalsCol::Cases, QStringLiteral("Perc"));
    g.setBackColor(1, TotalsCol::Hits, Palette::Green);
    g.setBackColor(1, TotalsCol::Negative, Palette::LightRed);
    g.setForeColor(1, TotalsCol::Negative, CaseColours::Red);
}

void setUpCompanionGrid(FlexGridModel &g)
{
    setUp(g, QStringLiteral("N°  |Esiti"), 50, 0);
}

void setUpFormulaList(FlexGridModel &g)
{
    setUp(g, QStringLiteral("Oper|E1 |P1 |E2 |P2 |Fix |Esiti"), 50, 1);
}

void setUpFixedList(FlexGridModel &g)
{
    setUp(g, QStringLiteral(" |Num|Esiti"), 50, 1);
}

// Writes one row per case, numbered from 1, and pairs verification outcomes with cases by index,
// so outcomes past the last case are ignored and cases past the last outcome stay unverified.
void drawCases(FlexGridModel &g, const CaseList &cases, const DrawTable &table, const AmbataVerification *verification,
               bool drawRepainted)
{
    using namespace CaseCol;
    FlexGridModel::Batch batch(g);
    g.setRows(1);
    g.setRows(cases.size() + 1);
    for (int i = 0; i < cases.size(); ++i) {
        const CaseRecord &c = cases.cases[static_cast<std::size_t>(i)];
        const int r = i + 1;
        g.setRowTexts(r, {QString::number(r), QString::number(c.draw), table.date(c.draw), QString::number(c.start),
                          QString::number(c.fine), QString::number(c.end)});
        if (c.pending)
            g.setBackColor(r, Number, CaseColours::Yellow);
        if (c.startsInOlder)
            g.setBackColor(r, Start, CaseColours::Green);
        if (c.cut)
            g.setBackColor(r, End, CaseColours::Yellow);
        g.setBackColor(r, Ambata, Palette::LightCyan);
        g.setBold(r, Ambata, true);
        g.setBackColor(r, Colpo, Palette::LightOrange);
        g.setBold(r, Colpo, true);
        g.setBackColor(r, HitDraw, r, HitDate, Palette::LightCyan);

        const AmbataCaseOutcome *out = verification && i < static_cast<int>(verification->outcomes.size())
                                           ? &verification->outcomes[static_cast<std::size_t>(i)]
                                           : nullptr;
        if (!out) {
            // An unverified row keeps its default "Estr" colour, except the first case, which
            // turns red when the list is in play and drawRepainted is false.
            if (i == 0 && cases.inPlay && !drawRepainted)
                g.setBackColor(r, Draw, CaseColours::Red);
            continue;
        }
        // A verification repaints "Estr": green when positive, else white.
        g.setBackColor(r, Draw, out->positive() ? CaseColours::Green : Palette::White);
        g.setNumber(r, Ambata, out->ambata);
        g.setForeColor(r, Ambata, CaseColours::Red);
        // Only wheels with a positive colpo get a number and a yellow tint; a zero leaves the cell
        // as drawCases left it.
        for (int w = 0; w < kWheelCount; ++w) {
            const int colpo = out->wheelColpo[static_cast<std::size_t>(w)];
            if (colpo > 0) {
                g.setNumber(r, FirstWheel + w, colpo);
                g.setBackColor(r, FirstWheel + w, CaseColours::Yellow);
            }
        }
        // The colpo, the hit draw and its date are written only for positive outcomes.
        if (out->positive()) {
            g.setNumber(r, Colpo, out->colpo);
            g.setNumber(r, HitDraw, out->hitDraw);
            g.setText(r, HitDate, table.date(out->hitDraw));
        }
    }
}

// Bit w of marks[r-1] marks wheel w of row r in red bold; rows beyond marks get 0 and turn black
// and plain. For bits 0b101 wheels 0 and 2 are marked.
void markCompanion(FlexGridModel &g, const std::vector<unsigned> &marks)
{
    FlexGridModel::Batch batch(g);
    for (int r = 1; r < g.rows(); ++r) {
        const unsigned bits = r - 1 < static_cast<int>(marks.size()) ? marks[static_cast<std::size_t>(r - 1)] : 0U;
        for (int w = 0; w < kWheelCount; ++w) {
            const bool marked = (bits >> w) & 1U;
            g.setForeColor(r, CaseCol::FirstWheel + w, marked ? CaseColours::Red : CaseColours::Black);
            g.setBold(r, CaseCol::FirstWheel + w, marked);
        }
    }
}

void drawTotals(FlexGridModel &g, const AmbataTotals &t)
{
    FlexGridModel::Batch batch(g);
    // Row 1 takes the five counts in column order; row 2 takes four percentages in the columns
    // from Positive onward.
    const int counts[TotalsCol::Count] = {t.cases, t.positive, t.hits, t.negative, t.pending};
    for (int c = 0; c < TotalsCol::Count; ++c)
        g.setNumber(1, c, counts[c]);
    const QColor floods[] = {Palette::DarkOrange, CaseColours::Green, CaseColours::Red, CaseColours::Cyan};
    for (int k = 0; k < 4; ++k) {
        const std::optional<double> &p = t.percents[static_cast<std::size_t>(k)];
        // The bar is full above 100 while the text keeps the true figure.
        g.setFlood(2, TotalsCol::Positive + k, p ? std::clamp(*p, 0.0, 100.0) : 0.0, floods[k]);
        g.setText(2, TotalsCol::Positive + k, p ? formatNumber(*p, u"###") : QString());
    }
}

// Lays out 90 body rows and fills them in the order rankCompanions returns, number in column 0 and
// count in column 1.
void drawCompanions(FlexGridModel &g, const std::array<int, 91> &companions)
{
    FlexGridModel::Batch batch(g);
    g.setRows(1);
    g.setRows(91);
    int r = 1;
    for (const auto &[n, count] : rankCompanions(companions)) {
        g.setNumber(r, 0, n);
        g.setNumber(r, 1, count);
        g.setBackColor(r, 1, Palette::LightYellow);
        ++r;
    }
}

// Row k shows the draw rangeEnd-5+k and its back offset 5-k, from 4 down to 0. Draws below 1 keep
// only the offset: with rangeEnd 3, rows 1 and 2 hold offsets only and row 3 holds draw 1.
void drawFiveDraws(FlexGridModel &g, const DrawTable &table, int rangeEnd, int wheel)
{
    FlexGridModel::Batch batch(g);
    g.setRows(1);
    g.setRows(6);
    for (int k = 1; k <= 5; ++k) {
        const int t = rangeEnd - 5 + k;
        g.setNumber(k, FiveDrawCol::Back, 5 - k);
        if (t < 1)
            continue;
        g.setNumber(k, FiveDrawCol::Draw, t);
        g.setText(k, FiveDrawCol::Date, table.date(t));
        for (int p = 1; p <= kPositions; ++p)
            g.setNumber(k, FiveDrawCol::FirstNumber + p - 1, table.number(t, wheel, p));
    }
}

// Writes at most kKeptFormulas rows, but tints the E and P columns of all kKeptFormulas rows even
// when fewer formulas are given.
void drawFormulaList(FlexGridModel &g, const std::vector<FormulaRow> &rows)
{
    FlexGridModel::Batch batch(g);
    g.setRows(1);
    g.setRows(kKeptFormulas + 1);
    int r = 1;
    for (const FormulaRow &row : rows) {
        if (r > kKeptFormulas)
            break;
        const AmbataFormula &f = row.formula;
        g.setRowTexts(r++, {operatorText(f.op), QString::number(f.e1), QString::number(f.p1), QString::number(f.e2),
                            QString::number(f.p2), QString::number(row.fixedNumber), QString::number(row.score)});
    }
    g.setBackColor(1, FormulaListCol::E1, kKeptFormulas, FormulaListCol::P1, Palette::Green);
    g.setBackColor(1, FormulaListCol::E2, kKeptFormulas, FormulaListCol::P2, Palette::Cyan);
}

// Column 0 stays blank; column 1 takes the fixed number and column 2 its positive count, one row
// per entry from row 1.
void drawFixedList(FlexGridModel &g, const std::vector<FixedNumberRow> &rows)
{
    FlexGridModel::Batch batch(g);
    g.setRows(1);
    g.setRows(kFixedNumbers + 1);
    int r = 1;
    for (const FixedNumberRow &row : rows) {
        g.setNumber(r, 1, row.fixedNumber);
        g.setNumber(r, 2, row.positive);
        ++r;
    }
}

}  // namespace qv::MetodinoGrids
