#include "analysis/NinetyCaseGrid.h"

#include <algorithm>

namespace qv {

QString ninetyCaseGridFormat()
{
    return QStringLiteral("N°   |Estr     |Data Estraz    |Inizio  |Fine   |End   |Pr   |"
                          "BA|CA|FI|GE|MI|NA|PA|RO|TO|VE|NZ|C  |N° Est  |Data Esito     |S    |Ge   |1|2|3|4|5");
}

QStringList ninetyCaseGridHeaders()
{
    QStringList headers = ninetyCaseGridFormat().split(QLatin1Char('|'));
    for (QString &h : headers)
        h = h.trimmed();
    return headers;
}

bool ninetyCaseColumnHidden(int column)
{
    return column == NinetyCaseColumn::End ||
           (column >= NinetyCaseColumn::FirstWheel && column < NinetyCaseColumn::FirstPosition);
}

QString ninetyCaseCellText(const CaseList &list, int caseIndex, int column, const DrawTable &table)
{
    if (caseIndex < 0 || caseIndex >= list.size())
        return {};
    const CaseRecord &c = list.cases[static_cast<std::size_t>(caseIndex)];
    const auto number = [](int v) { return QString::number(v); };
    switch (column) {
    case NinetyCaseColumn::Number:
        return number(caseIndex + 1);
    case NinetyCaseColumn::Draw:
        return number(c.draw);
    case NinetyCaseColumn::Date:
        return table.date(c.draw);
    case NinetyCaseColumn::Start:
        return number(c.start);
    case NinetyCaseColumn::Fine:
        return number(c.fine);
    case NinetyCaseColumn::End:
        return number(c.end);
    case NinetyCaseColumn::Pr:
        return c.coveredBy;
    case NinetyCaseColumn::Colpo:
        return c.hasHit() ? number(c.hitColpo) : QString();
    case NinetyCaseColumn::HitDraw:
        return c.hasHit() ? number(c.hitDraw) : QString();
    case NinetyCaseColumn::HitDate:
        return c.hasHit() ? table.date(c.hitDraw) : QString();
    case NinetyCaseColumn::HitCount:
        return c.hitCounts;
    case NinetyCaseColumn::HitIds:
        return c.hitIds;
    default:
        break;
    }
    if (column >= NinetyCaseColumn::FirstWheel && column < NinetyCaseColumn::FirstWheel + kWheelCount)
        return c.hitNumbers[static_cast<std::size_t>(column - NinetyCaseColumn::FirstWheel)];
    const int p = column - NinetyCaseColumn::FirstPosition + 1;
    if (p >= 1 && p <= kPositions && list.detectionWheel >= 0)
        return number(table.number(c.draw, list.detectionWheel, p));
    return {};
}

NinetyCaseMark ninetyCaseMarkAt(const CaseList &list, int caseIndex, int column)
{
    if (caseIndex < 0 || caseIndex >= list.size())
        return NinetyCaseMark::None;
    const CaseRecord &c = list.cases[static_cast<std::size_t>(caseIndex)];
    if (column == NinetyCaseColumn::Number)
        return c.covered ? NinetyCaseMark::Covered : NinetyCaseMark::None;
    const int w = column - NinetyCaseColumn::FirstWheel;
    if (w >= 0 && w < kWheelCount) {
        const int k = std::min(c.largestHit(w), kPositions);
        return k > 0 ? static_cast<NinetyCaseMark>(static_cast<int>(NinetyCaseMark::Hits1) + k - 1)
                     : NinetyCaseMark::None;
    }
    const int p = column - NinetyCaseColumn::FirstPosition + 1;
    if (p >= 1 && p <= kPositions && list.detectionWheel >= 0 && c.position == p)
        return NinetyCaseMark::Ninety;
    return NinetyCaseMark::None;
}

}  // namespace qv
