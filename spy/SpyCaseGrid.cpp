/*
 * Gives the case grid of the spy window its column headers, the text of each cell and the colour
 * mark of each cell, all read from the case list. The headers come from one format string. The
 * cell text and the cell marks are two separate lookups keyed by case index and column.
 */
#include "spy/SpyCaseGrid.h"

namespace qv {

QString SpyCaseGridFormat()
{
    return QStringLiteral("N°   |Estr     |Data Estraz    |Inizio   |Fine    |End    |Pr   |"
                          "BA|CA|FI|GE|MI|NA|PA|RO|TO|VE|NZ|C  |N° Est  |Data Esito     |S |NP");
}

QStringList SpyCaseGridHeaders()
{
    // Splitting and trimming the format string gives the header list, so the header order always
    // matches the format string.
    QStringList headers = SpyCaseGridFormat().split(QLatin1Char('|'));
    for (QString &h : headers)
        h = h.trimmed();
    return headers;
}

QString SpyCaseCellText(const SpyCaseList &list, int caseIndex, int column, const DrawTable &table)
{
    // A row outside the list gives an empty cell.
    if (caseIndex < 0 || caseIndex >= list.size())
        return {};
    const SpyCase &c = list.cases[static_cast<std::size_t>(caseIndex)];
    const auto number = [](int v) { return QString::number(v); };
    switch (column) {
    case SpyCaseColumn::Number:
        return number(caseIndex + 1);
    case SpyCaseColumn::Draw:
        return number(c.draw);
    case SpyCaseColumn::Date:
        return table.date(c.draw);
    case SpyCaseColumn::Start:
        return number(c.start);
    case SpyCaseColumn::Fine:
        return number(c.fine);
    case SpyCaseColumn::End:
        return number(c.end);
    case SpyCaseColumn::Pr:
        return c.coveredBy;
    case SpyCaseColumn::Colpo:
        // The outcome columns stay empty for a case without a hit.
        return c.hasHit() ? number(c.hitColpo) : QString();
    case SpyCaseColumn::HitDraw:
        return c.hasHit() ? number(c.hitDraw) : QString();
    case SpyCaseColumn::HitDate:
        return c.hasHit() ? table.date(c.hitDraw) : QString();
    case SpyCaseColumn::HitCount:
        return c.hitCounts;
    case SpyCaseColumn::HitIds:
        return c.hitIds;
    default:
        break;
    }
    // Columns from `FirstWheel` on hold one wheel each, so column `FirstWheel` + w shows the hit
    // numbers of wheel w; any column past the wheels is empty.
    const int w = column - SpyCaseColumn::FirstWheel;
    if (w >= 0 && w < kWheelCount)
        return c.hitNumbers[static_cast<std::size_t>(w)];
    return {};
}

CaseCellMark SpyCaseCellMark(const SpyCaseList &list, int caseIndex, int column)
{
    if (caseIndex < 0 || caseIndex >= list.size())
        return CaseCellMark::None;
    const SpyCase &c = list.cases[static_cast<std::size_t>(caseIndex)];
    switch (column) {
    case SpyCaseColumn::Number:
        // A covered case shows as covered even if it is also pending.
        return c.covered ? CaseCellMark::Covered : c.pending ? CaseCellMark::Pending : CaseCellMark::None;
    case SpyCaseColumn::Draw:
        // Only the first row can show as in play, because the newest case is at index 0.
        return caseIndex == 0 && list.inPlay ? CaseCellMark::InPlay : CaseCellMark::None;
    case SpyCaseColumn::Start:
        return c.startsInOlder ? CaseCellMark::StartsInOlder : CaseCellMark::None;
    case SpyCaseColumn::End:
        return c.cut ? CaseCellMark::Cut : CaseCellMark::None;
    default:
        return CaseCellMark::None;
    }
}

}  // namespace qv
