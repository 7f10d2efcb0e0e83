/*
 * Gives the design format of the precursor case grid and the text of each of its cells, read from
 * the case list and from the draw table's dates.
 */
#include "precursors/PrecursorCaseGrid.h"

namespace qv {

QString precursorCaseFormat()
{
    return QStringLiteral("N°   |N° Estr  |Data Estraz    |Inizio   |Fine    |Fine    |Pr   |"
                          "BA|CA|FI|GE|MI|NA|PA|RO|TO|VE|NZ");
}

QString precursorCaseText(const CaseList &cases, int caseIndex, int column, const DrawTable &table)
{
    // An index outside the list gives empty text instead of reading past the end.
    if (caseIndex < 0 || caseIndex >= cases.size())
        return {};
    const CaseRecord &c = cases.cases[static_cast<std::size_t>(caseIndex)];
    switch (column) {
    case PrecursorColumn::Number:
        // The row number is 1-based: case index 0 shows 1.
        return QString::number(caseIndex + 1);
    case PrecursorColumn::Draw:
        return QString::number(c.draw);
    case PrecursorColumn::Date:
        return table.date(c.draw);
    case PrecursorColumn::Start:
        return QString::number(c.start);
    case PrecursorColumn::HiddenFine:
    // The hidden and the visible Fine columns show the same value.
    case PrecursorColumn::Fine:
        return QString::number(c.fine);
    // "Pr", the wheel columns and any unknown column are empty.
    default:
        return {};
    }
}

}  // namespace qv
