/*
 * Writes pivot-ambo case records into the result grid and the seven-row tally grid.
 * setUpResultGrid prepares the header and hidden columns; showCases rebuilds the data rows through
 * writeRow, which lays out each case's cells and its own marks, then applies bold, fore colours
 * and column fills across all rows. The tally grid takes its captions from setUpTallyGrid and its
 * counts from showTallies, in the same row order; clearTallies blanks only the counts.
 */
#include "wheelpairs/gui/PivotAmboGrids.h"

#include "core/DrawTable.h"
#include "core/Tables.h"
#include "platform/gui/FlexGridModel.h"
#include "analysis/gui/CaseColours.h"

namespace qv::PivotAmboGrids {

namespace {

const QColor kColpoColor = Palette::Yellow;

// Bit w of the mask stands for wheel w, and initials follow wheel order: a mask of 0b101 gives the
// initials of wheels 0 and 2, and an empty mask gives an empty cell.
QString initials(unsigned wheels)
{
    QString s;
    for (int w = 0; w < kWheelCount; ++w)
        if ((wheels >> w) & 1U)
            s += wheelInitial(w);
    return s;
}

// The five numbers of a wheel with its pair marked; the others only on request.
void writeWheel(FlexGridModel &g, int r, int firstCol, const std::array<int, kPositions> &numbers, int pa, int pb,
                const QColor &mark, bool allNumbers)
{
    // Positions run 1..kPositions while the array is 0-based and the cells start at firstCol: with
    // firstCol 9 and a pair at positions 2 and 4, columns 10 and 12 get the numbers and the mark.
    for (int p = 1; p <= kPositions; ++p) {
        const bool pair = p == pa || p == pb;
        if (pair || allNumbers)
            g.setNumber(r, firstCol + p - 1, numbers[static_cast<std::size_t>(p - 1)]);
        if (pair)
            g.setBackColor(r, firstCol + p - 1, mark);
    }
}

void paintColumns(FlexGridModel &g, int c1, int c2, const QColor &color)
{
    // Starting at row 1 leaves the header uncoloured; it needs at least one data row, or the span
    // would run from row 1 back to row 0.
    g.setBackColor(1, c1, g.rows() - 1, c2, color);
}

void writeRow(FlexGridModel &g, int r, const PivotAmboCase &c, const DrawTable &table, bool allNumbers)
{
    const PivotAmboDerivation &v = c.values;
    g.setNumber(r, Number, c.number);
    g.setNumber(r, Draw, c.draw);
    g.setText(r, Date, table.date(c.draw));
    // The play span: a case on draw 100 with 9 colpi starts at 101 and ends at 109.
    g.setNumber(r, Start, c.draw + 1);
    g.setNumber(r, End, c.draw + c.colpi);
    g.setNumber(r, FirstCode, c.firstWheel);
    g.setText(r, FirstWheel, wheelAbbrev(c.firstWheel));
    writeWheel(g, r, FirstNumbers, table.wheel(c.draw, c.firstWheel), c.p1, c.p2, GeneratingColor, allNumbers);
    // The second wheel is read from the same draw as the first, so its draw and date repeat the
    // case's.
    g.setNumber(r, SecondDraw, c.draw);
    g.setText(r, SecondDate, table.date(c.draw));
    g.setNumber(r, SecondCode, c.secondWheel);
    g.setText(r, SecondWheel, wheelAbbrev(c.secondWheel));
    writeWheel(g, r, SecondNumbers, table.wheel(c.draw, c.secondWheel), c.q1, c.q2, DerivedColor, allNumbers);
    // Written into consecutive columns from N5, so this order must follow the column enum: the 19
    // values land on N5 through V2, columns 23 to 41.
    const int values[] = {v.n5,  v.n6,  v.n7,   v.n8,   v.n9,   v.n10,  v.a,  v.b,  v.c, v.d,
                          v.n11, v.n12, v.e[0], v.e[1], v.e[2], v.e[3], v.aa, v.v1, v.v2};
    int col = N5;
    for (int x : values)
        g.setNumber(r, col++, x);
    if (v.v1 == v.v2)
        g.setBackColor(r, V2, Palette::Salmon);
    if (c.ambataOnFirst)
        g.setText(r, AmbataFirst, wheelAbbrev(c.firstWheel));
    if (c.ambataOnSecond)
        g.setText(r, AmbataSecond, wheelAbbrev(c.secondWheel));
    g.setText(r, AmboV1, initials(c.amboV1Wheels));
    g.setText(r, AmboV2, initials(c.amboV2Wheels));
    g.setText(r, Terzina, initials(c.terzinaWheels));
    if (c.colpo > 0)
        g.setNumber(r, Colpo, c.colpo);
    // Only the number cell shows the outcome; any other outcome leaves it uncoloured and G empty.
    if (c.outcome == PivotAmboOutcome::Positive)
        g.setBackColor(r, Number, PositiveColor);
    else if (c.outcome == PivotAmboOutcome::Pending) {
        g.setNumber(r, G, c.g);
        g.setBackColor(r, Number, PendingColor);
    }
}

}  // namespace

void setUpResultGrid(FlexGridModel &g)
{
    FlexGridModel::Batch batch(g);
    g.setHeaderFormat(
        QStringLiteral(
            "     |N° Estr|Data Estraz  |DEP |Inizio |Fine  |Fine A|r1|R1 |1|2|3|4|5|N° Estr|Data Estraz  |r2|R2 "
            "|1|2 |3|4|5|N5|N6|N7|N8|N9|N10|A|B|C|D|N11|N12|E1|E2|E3|E4|AA|V1|V2|A1|A2|V1|V2|Terz  |Co|G "),
        1);
    for (int c = 0; c < g.cols(); ++c)
        g.setColAlignment(c, Qt::AlignCenter);
    // Hidden columns still receive values from writeRow, so they stay readable from the grid.
    for (int c : {FirstCode, SecondCode, Dep, Start, End, EndA, SecondDraw, SecondDate})
        g.setColHidden(c, true);
}

void showCases(FlexGridModel &g, const std::vector<PivotAmboCase> &cases, const DrawTable &table, bool allNumbers)
{
    FlexGridModel::Batch batch(g);
    // Cutting to the header before growing gives every case a new row; writeRow leaves some cells
    // unwritten (numbers beside the pair without allNumbers, ambate, Colpo, G) and relies on them
    // starting empty.
    g.setRows(1);
    g.setRows(1 + static_cast<int>(cases.size()));
    for (std::size_t i = 0; i < cases.size(); ++i)
        writeRow(g, static_cast<int>(i) + 1, cases[i], table, allNumbers);
    // With no cases there is no data row to style, and each paintColumns span would be empty.
    if (cases.empty())
        return;
    const int last = g.rows() - 1;
    for (int r = 1; r <= last; ++r) {
        g.setBold(r, N7, true);
        for (int c : {FirstWheel, SecondWheel})
            g.setBold(r, c, true);
        for (int c = AA; c <= Terzina; ++c)
            g.setBold(r, c, true);
        g.setForeColor(r, AA, CaseColours::Red);
        g.setForeColor(r, V1, CaseColours::Blue);
        g.setForeColor(r, V2, CaseColours::Blue);
    }
    // Later fills win: N10 is painted light cyan with N8..N10, then light blue. None of these
    // spans reaches Number, the wheel-number cells or V2, so writeRow's per-case marks survive.
    paintColumns(g, N5, N6, Palette::LightCyan);
    paintColumns(g, N8, N10, Palette::LightCyan);
    paintColumns(g, N11, N12, Palette::LightCyan);
    paintColumns(g, AmboV1, AmboV2, Palette::LightCyan);
    paintColumns(g, A, D, Palette::LightYellow);
    paintColumns(g, E1, E4, Palette::Orange);
    paintColumns(g, N7, N7, Palette::Orange);
    paintColumns(g, AmbataFirst, AmbataSecond, Palette::LightOrange);
    paintColumns(g, Terzina, Terzina, Palette::LightBlue);
    paintColumns(g, N10, N10, Palette::LightBlue);
    paintColumns(g, FirstWheel, FirstWheel, CaseColours::Cyan);
    paintColumns(g, SecondWheel, SecondWheel, CaseColours::Cyan);
    paintColumns(g, Colpo, Colpo, kColpoColor);
}

void setUpTallyGrid(FlexGridModel &g)
{
    FlexGridModel::Batch batch(g);
    g.setFixedRows(0);
    g.setFixedCols(0);
    g.setRows(7);
    g.setCols(2);
    g.setColWidthTwips(0, 1100);
    g.setColWidthTwips(1, 400);
    // Row order here must match the counts array in showTallies.
    const char *captions[] = {"Ambate", "Ambi secchi", "Ambi in 3", "Terni in 3", "Positivi", "Negativi", "In corso"};
    for (int r = 0; r < 7; ++r)
        g.setText(r, 0, QString::fromLatin1(captions[r]));
}

void showTallies(FlexGridModel &g, const PivotAmboTallies &t)
{
    const int counts[] = {t.ambate, t.ambiSecchi, t.ambiIn3, t.terniIn3, t.positives, t.negatives, t.pending};
    for (int r = 0; r < 7; ++r)
        g.setText(r, 1, QString::number(counts[r]));
}

void clearTallies(FlexGridModel &g)
{
    // Only the count column is blanked; the captions stay.
    for (int r = 0; r < 7; ++r)
        g.setText(r, 1, QString());
}

}  // namespace qv::PivotAmboGrids
