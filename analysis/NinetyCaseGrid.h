#pragma once

#include "core/DrawTable.h"
#include "analysis/CaseRecord.h"

#include <QString>
#include <QStringList>

namespace qv {

// Columns of the 28-column case grid "FgV" of the followers window and the workbench.
namespace NinetyCaseColumn {
enum : int {
    Number = 0,          // "N°": the case's rank, 1 for the newest
    Draw = 1,            // "Estr": the case draw
    Date = 2,            // "Data Estraz"
    Start = 3,           // "Inizio"
    Fine = 4,            // "Fine"
    End = 5,             // "End" (hidden): the last window draw the rankings and verification read
    Pr = 6,              // "Pr": ids of the forecasts that cover the case
    FirstWheel = 7,      // "BA" .. "NZ" (hidden): column 7 + w, the numbers of the hit on wheel w
    Colpo = 18,          // "C" (hidden)
    HitDraw = 19,        // "N° Est" (hidden)
    HitDate = 20,        // "Data Esito" (hidden)
    HitCount = 21,       // "S" (hidden): numbers hit, one figure per hit event
    HitIds = 22,         // "Ge" (hidden): ids of the forecasts that hit
    FirstPosition = 23,  // "1" .. "5": the detection wheel's numbers in the case draw
    Count = 28
};
}

// The grid's design format (trailing blanks included).
QString ninetyCaseGridFormat();
// Whether a column is hidden in both windows (End, the wheel and outcome columns).
bool ninetyCaseColumnHidden(int column);

// Text of a cell of case row caseIndex + 1. The case-draw columns "1".."5" read the
// numbers of the list's detection wheel; a list whose detectionWheel is below 0 (cases
// handed over from another window) leaves them empty. Empty outside the list.
QString ninetyCaseCellText(const CaseList &cases, int caseIndex, int column, const DrawTable &table);

// The state a cell's back colour shows.
enum class NinetyCaseMark {
    None,     // the grid's own colour
    Covered,  // "N°" green (&HFF00): a forecast hit the case at the last verification
    Ninety,   // a case-draw cell holding the 90: green (&HFF00) with bold text
    Hits1,    // a wheel cell whose largest hit has 1 .. 5 numbers
    Hits2,
    Hits3,
    Hits4,
    Hits5
};
NinetyCaseMark ninetyCaseMarkAt(const CaseList &cases, int caseIndex, int column);

}  // namespace qv
