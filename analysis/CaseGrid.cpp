/*
 * Serves the spy window's case grid from a CaseList: the format string that fixes its columns, the
 * text of each cell and the state its colour shows. Both cell functions take a case index (0 =
 * newest case, grid row 1) and a CaseColumn value. They answer empty text or None outside the
 * list, so the grid may ask for any cell in any order.
 */
#include "analysis/CaseGrid.h"

namespace qv {

QString caseGridFormat()
{
    // The 23 labels follow the CaseColumn values 0..22 in order, the eleven wheels "BA".."NZ"
    // filling columns 7..17.
    return QStringLiteral("N°   |Estr     |Data Estraz    |Inizio   |Fine    |End    |Pr   |"
                          "BA|CA|FI|GE|MI|NA|PA|RO|TO|VE|NZ|C  |N° Est  |Data Esito     |S |NP");
}

QString caseCellText(const CaseList &list, int caseIndex, int column, const DrawTable &table)
{
    if (caseIndex < 0 || caseIndex >= list.size())
        return {};
    const CaseRecord &c = list.cases[static_cast<std::size_t>(caseIndex)];
    const auto number = [](int v) { return QString::number(v); };
    switch (column) {
    case CaseColumn::Number:
        // The row's rank, not its draw: case index 0 shows "1".
        return number(caseIndex + 1);
    case CaseColumn::Draw:
        return number(c.draw);
    case CaseColumn::Date:
        return table.date(c.draw);
    case CaseColumn::Start:
        return number(c.start);
    case CaseColumn::Fine:
        return number(c.fine);
    case CaseColumn::End:
        return number(c.end);
    case CaseColumn::Pr:
        return c.coveredBy;
    case CaseColumn::Colpo:
        // A case with no hit (hitDraw 0, also before any verification) leaves the three hit
        // columns blank rather than showing 0.
        return c.hasHit() ? number(c.hitColpo) : QString();
    case CaseColumn::HitDraw:
        return c.hasHit() ? number(c.hitDraw) : QString();
    case CaseColumn::HitDate:
        return c.hasHit() ? table.date(c.hitDraw) : QString();
    case CaseColumn::HitCount:
        return c.hitCounts;
    case CaseColumn::HitIds:
        return c.hitIds;
    default:
        break;
    }
    // Column 7 + w shows wheel w's hit numbers; e.g. column 9 reads hitNumbers[2].
    if (column >= CaseColumn::FirstWheel && column < CaseColumn::FirstWheel + kWheelCount)
        return c.hitNumbers[static_cast<std::size_t>(column - CaseColumn::FirstWheel)];
    return {};
}

CaseCellMark caseCellMarkAt(const CaseList &list, int caseIndex, int column)
{
    if (caseIndex < 0 || caseIndex >= list.size())
        return CaseCellMark::None;
    const CaseRecord &c = list.cases[static_cast<std::size_t>(caseIndex)];
    switch (column) {
    case CaseColumn::Number:
        // Covered wins over pending when a case is both.
        return c.covered ? CaseCellMark::Covered : c.pending ? CaseCellMark::Pending : CaseCellMark::None;
    case CaseColumn::Draw:
        // Only the first row can be marked in play.
        return caseIndex == 0 && list.inPlay ? CaseCellMark::InPlay : CaseCellMark::None;
    case CaseColumn::Start:
        return c.startsInOlder ? CaseCellMark::StartsInOlder : CaseCellMark::None;
    case CaseColumn::End:
        return c.cut ? CaseCellMark::Cut : CaseCellMark::None;
    default:
        return CaseCellMark::None;
    }
}

}  // namespace qv
