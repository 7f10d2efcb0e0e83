#pragma once

#include "analysis/CaseRecord.h"
#include "analysis/CaseWindows.h"
#include "analysis/SetCoverage.h"
#include "core/DrawTable.h"

#include <utility>
#include <vector>

// The reading every coverage count of the spy, the workbench and the followers shares,
// written as plain loops over the case rows, their window draws, the play wheels and the
// five positions: the yardstick of the fast counts.
namespace qv::test {

// Whether a computation that reads the cases of a filter reads this one.
bool chosenCase(const CaseRecord &c, CaseFilter filter);

// The draws of a case's window a computation reads: from Inizio (draw 1 at the earliest)
// to End, and no later than lastDraw or the archive's last draw; first > last when none.
std::pair<int, int> windowDraws(const DrawTable &t, const CaseRecord &c, int lastDraw);

// How many of the numbers stand on a wheel of a draw, a number standing twice counted once.
int numbersOnWheel(const DrawTable &t, int draw, int wheel, const NumberMask &set);

// A set played with a sorte on the chosen cases: a case counts at the first draw of its
// window in which a play wheel holds at least sorte of the numbers, and every play wheel
// that does in that draw is a hit. The covered cases come back by list index, newest first.
struct ReferenceCoverage {
    SetCoverage counts;
    std::vector<int> coveredCases;
};
ReferenceCoverage referenceCoverage(const DrawTable &t, const CaseList &cases, const PlayWheels &wheels,
                                    const WindowScope &scope, const NumberMask &set, int sorte);

}  // namespace qv::test
