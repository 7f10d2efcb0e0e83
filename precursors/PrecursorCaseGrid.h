#pragma once

#include "analysis/CaseRecord.h"
#include "core/DrawTable.h"

#include <QString>

namespace qv {

// Columns of the precursor window's case grid "Fg1".
namespace PrecursorColumn {
enum : int {
    Number = 0,      // "N°"
    Draw = 1,        // "N° Estr"
    Date = 2,        // "Data Estraz"
    Start = 3,       // "Inizio": d - Colpi, as computed
    HiddenFine = 4,  // "Fine" (always hidden)
    Fine = 5,        // "Fine"
    Pr = 6,          // "Pr" (always hidden)
    FirstWheel = 7,  // "BA" .. "NZ": green where the case's 90 stands on the wheel
    Count = 18
};
}

// The grid's design format; its trailing blanks set the column widths.
QString precursorCaseFormat();

// The text of a case cell (case index 0 = grid row 1); the wheel columns and "Pr" are empty.
QString precursorCaseText(const CaseList &cases, int caseIndex, int column, const DrawTable &table);

}  // namespace qv
