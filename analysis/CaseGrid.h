#pragma once

#include "core/DrawTable.h"
#include "analysis/CaseRecord.h"

#include <QString>
#include <QStringList>

namespace qv {

// Columns of the spy window's case grid "Fg1".
namespace CaseColumn {
enum : int {
    Number = 0,      // "N°"
    Draw = 1,        // "Estr"
    Date = 2,        // "Data Estraz"
    Start = 3,       // "Inizio"
    Fine = 4,        // "Fine" (always hidden)
    End = 5,         // "End"
    Pr = 6,          // "Pr" (always hidden)
    FirstWheel = 7,  // "BA" .. "NZ": column 7 + w, shown while wheel w is a play wheel
    Colpo = 18,      // "C"
    HitDraw = 19,    // "N° Est"
    HitDate = 20,    // "Data Esito"
    HitCount = 21,   // "S"
    HitIds = 22,     // "NP"
    Count = 23
};
}

// The grid's format string; its trailing blanks set the column widths.
QString caseGridFormat();

// Text of a case cell (case index 0 = grid row 1); empty outside the list.
QString caseCellText(const CaseList &cases, int caseIndex, int column, const DrawTable &table);

// The state a case cell's back colour shows.
enum class CaseCellMark {
    None,           // the grid's own colour
    Pending,        // "N°" yellow (&HFFFF): window not complete before searchEnd, until a verification
    Covered,        // "N°" green (&HFF00): covered by an active forecast
    InPlay,         // "Estr" of the newest case red (&HFF): it stands on searchEnd
    StartsInOlder,  // "Inizio" green (&HFF00): the window starts inside the next older case's window
    Cut             // "End" yellow (&HFFFF): the window reaches the next newer case
};
CaseCellMark caseCellMarkAt(const CaseList &cases, int caseIndex, int column);

}  // namespace qv
