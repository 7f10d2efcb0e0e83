/*
 * Builds the one-draw grids shown for a case. fill copies every wheel and position of a draw from
 * the table and marks each 90; the case view, the outcome view and the reference display then add
 * a caption and overwrite some marks. miniListDraw maps the case grid's current column to the draw
 * the mini list should move to.
 */
#include "analysis/CaseViews.h"

#include "analysis/CaseGrid.h"
#include "analysis/MethodReport.h"

namespace qv {

namespace {

// Positions 1..5 are stored at index p - 1; a wheel not drawn gives 0 there and stays Plain.
DrawView fill(const DrawTable &table, int draw)
{
    DrawView v;
    v.draw = draw;
    for (int w = 0; w < kWheelCount; ++w)
        for (int p = 1; p <= kPositions; ++p) {
            const int n = table.number(draw, w, p);
            v.numbers[w][p - 1] = n;
            v.marks[w][p - 1] = n == 90 ? DrawCellMark::Ninety : DrawCellMark::Plain;
        }
    return v;
}

}  // namespace

DrawView caseDrawView(const DrawTable &table, const CaseRecord &c)
{
    DrawView v = fill(table, c.draw);
    v.caption = QStringLiteral("Ricavo: ") + referenceCaption(table, c.draw);
    return v;
}

std::optional<DrawView> outcomeDrawView(const DrawTable &table, const CaseRecord &c)
{
    // A case without a hit gives no view at all, not an empty grid.
    if (!c.hasHit())
        return std::nullopt;
    DrawView v = fill(table, c.hitDraw);
    v.caption = QStringLiteral("Esito: ") + referenceCaption(table, c.hitDraw);
    // Hit marks are laid over fill's marks, so a 90 that belongs to the hit shows as Hit, not
    // Ninety.
    for (int w = 0; w < kWheelCount; ++w) {
        const NumberMask hit = c.hitSet(w);
        for (int p = 0; p < kPositions; ++p)
            if (hit.has(v.numbers[w][p]))
                v.marks[w][p] = DrawCellMark::Hit;
    }
    return v;
}

ReferenceDisplay referenceDrawDisplay(const DrawTable &table, int draw, unsigned positions)
{
    ReferenceDisplay r;
    r.view = fill(table, draw);
    r.view.caption = QString::number(draw) + QStringLiteral("  ") + table.date(draw);
    for (int w = 0; w < kWheelCount; ++w) {
        // A wheel holding the 90 twice is judged by the first place it stands in.
        const int p = table.positionOf(draw, w, 90);
        // A position of 0 means the wheel does not hold the 90, so its mark stays None.
        if (p == 0)
            continue;
        r.holdsNinety = true;
        // positions is a bit set indexed by position 1..5, with bit 0 unused: for example,
        // positions = 4 ticks only position 2, so a 90 at p = 2 is Ticked.
        if ((positions >> p) & 1U) {
            r.wheels[w] = WheelNinetyMark::Ticked;
            r.ninetyAtTickedPosition = true;
        } else {
            r.wheels[w] = WheelNinetyMark::Unticked;
            // Only an unticked 90 changes its cell; a ticked one keeps the Ninety mark set by
            // fill.
            r.view.marks[w][p - 1] = DrawCellMark::NinetyUnticked;
        }
    }
    return r;
}

int miniListDraw(const CaseRecord &c, int column)
{
    if (column == CaseColumn::Draw)
        return c.draw;
    if (column == CaseColumn::HitDraw && c.hitDraw > 0)
        return c.hitDraw;
    // Any other column, or the hit column of a case whose hitDraw is not above 0, leaves the list
    // where it is.
    return 0;
}

}  // namespace qv
