/*
 * Fills the followers' case grid. It shares its first columns with the spy grid and adds five
 * columns showing the case draw's numbers on the detection wheel. Cell text for shared columns is
 * handed to caseCellText, except the rank, which stays blank for handed cases. Position cells are
 * read here from the draw table. Marks are worked out here for every column. The static_assert
 * keeps the two column enumerations lined up, so that handing text over by column index stays
 * meaningful.
 */
#include "analysis/NinetyCaseGrid.h"

#include "analysis/CaseGrid.h"

#include <algorithm>

namespace qv {

QString ninetyCaseGridFormat()
{
    return QStringLiteral("N°   |Estr     |Data Estraz    |Inizio  |Fine   |End   |Pr   |"
                          "BA|CA|FI|GE|MI|NA|PA|RO|TO|VE|NZ|C  |N° Est  |Data Esito     |S    |Ge   |1|2|3|4|5");
}

bool ninetyCaseColumnHidden(int column)
{
    // Hides End and every column from the first wheel up to, but not including, the first
    // case-draw position; the position columns stay visible.
    return column == NinetyCaseColumn::End ||
           (column >= NinetyCaseColumn::FirstWheel && column < NinetyCaseColumn::FirstPosition);
}

namespace {
constexpr bool sameColumn(int ninety, int spy)
{
    return ninety == spy;
}
}  // namespace

// Columns 0 .. 22 are the spy grid's own; only the case-draw positions are the followers' grid's.
static_assert(sameColumn(NinetyCaseColumn::Number, CaseColumn::Number) &&
              sameColumn(NinetyCaseColumn::Draw, CaseColumn::Draw) &&
              sameColumn(NinetyCaseColumn::Date, CaseColumn::Date) &&
              sameColumn(NinetyCaseColumn::Start, CaseColumn::Start) &&
              sameColumn(NinetyCaseColumn::Fine, CaseColumn::Fine) &&
              sameColumn(NinetyCaseColumn::End, CaseColumn::End) && sameColumn(NinetyCaseColumn::Pr, CaseColumn::Pr) &&
              sameColumn(NinetyCaseColumn::FirstWheel, CaseColumn::FirstWheel) &&
              sameColumn(NinetyCaseColumn::Colpo, CaseColumn::Colpo) &&
              sameColumn(NinetyCaseColumn::HitDraw, CaseColumn::HitDraw) &&
              sameColumn(NinetyCaseColumn::HitDate, CaseColumn::HitDate) &&
              sameColumn(NinetyCaseColumn::HitCount, CaseColumn::HitCount) &&
              sameColumn(NinetyCaseColumn::HitIds, CaseColumn::HitIds) &&
              sameColumn(NinetyCaseColumn::FirstPosition, CaseColumn::Count));

namespace {
// The position 1..5 a case-draw column shows; 0 for any other column.
int positionOfColumn(int column)
{
    // Count lies just past the last position column and gives 0; FirstPosition + 2 gives position
    // 3.
    const bool inside = column >= NinetyCaseColumn::FirstPosition && column < NinetyCaseColumn::Count;
    return inside ? column - NinetyCaseColumn::FirstPosition + 1 : 0;
}
}  // namespace

QString ninetyCaseCellText(const CaseList &list, int caseIndex, int column, const DrawTable &table)
{
    if (const int p = positionOfColumn(column); p != 0) {
        // A negative detection wheel leaves no wheel to read, so the cell stays empty, as it does
        // for an index outside the list.
        if (caseIndex < 0 || caseIndex >= list.size() || list.detectionWheel < 0)
            return {};
        const CaseRecord &c = list.cases[static_cast<std::size_t>(caseIndex)];
        return QString::number(table.number(c.draw, list.detectionWheel, p));
    }
    // Handed cases arrive as draws alone: the sending window writes no rank, so "N°" stays blank.
    if (column == NinetyCaseColumn::Number && list.detectionWheel < 0)
        return {};
    return caseCellText(list, caseIndex, column, table);
}

NinetyCaseMark ninetyCaseMarkAt(const CaseList &list, int caseIndex, int column)
{
    if (caseIndex < 0 || caseIndex >= list.size())
        return NinetyCaseMark::None;
    const CaseRecord &c = list.cases[static_cast<std::size_t>(caseIndex)];
    if (column == NinetyCaseColumn::Number)
        return c.covered ? NinetyCaseMark::Covered : NinetyCaseMark::None;
    if (column >= NinetyCaseColumn::FirstWheel && column < NinetyCaseColumn::FirstWheel + kWheelCount) {
        // The largest hit is capped at five, and k picks the mark k - 1 places after Hits1, so a
        // largest hit of 3 gives the third hit mark.
        const int k = std::min(c.largestHit(column - NinetyCaseColumn::FirstWheel), kPositions);
        return k > 0 ? static_cast<NinetyCaseMark>(static_cast<int>(NinetyCaseMark::Hits1) + k - 1)
                     : NinetyCaseMark::None;
    }
    const int p = positionOfColumn(column);
    // Only the position column that matches the case's own position gets the Ninety mark, and only
    // when a detection wheel is set.
    if (p != 0 && list.detectionWheel >= 0 && c.position == p)
        return NinetyCaseMark::Ninety;
    return NinetyCaseMark::None;
}

}  // namespace qv
