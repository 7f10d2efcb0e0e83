#pragma once

#include "analysis/CaseRecord.h"
#include "core/DrawTable.h"

namespace qv {

// What "CERCA 90" reads from the window.
struct WorkbenchSearch {
    int detectionWheel = 0;  // W
    int referenceDraw = 0;   // RE
    int requestedCases = 0;  // N
    int playCount = 5;       // C
    unsigned positions = 0;  // bit p for an enabled position p (1..5)
};

// The cases of the 90 on W at an enabled position, from RE back to draw 1, newest
// first, at most N; each with its precursor window e - C .. e - 1, neither cut nor
// marked. A window may begin below draw 1: its "Inizio" is kept as computed and no
// computation reads a draw below 1. W is cut to 0..10 and C to 0..drawCount; the list
// carries the values used.
CaseList listWorkbenchCases(const DrawTable &table, const WorkbenchSearch &search);

}  // namespace qv
