#pragma once

#include "core/DrawTable.h"
#include "spy/CaseWindows.h"

#include <array>
#include <span>
#include <vector>

namespace qv {

// What one set of numbers played with a sorte would have done on the windows: a case
// counts at the first draw of its window in which some play wheel holds at least sorte
// of the numbers; the play wheels that reach the sorte in that draw are its hits, and
// the later draws of the window are not looked at.
struct SetCoverage {
    int covered = 0;                          // cases covered ("CC")
    int hits = 0;                             // hit wheels in those first draws ("ET", "TOT")
    std::array<int, kWheelCount> wheelHits{};  // the hits by wheel 0..10
};

// The numbers 1..90 of a list as a set; 0 and values outside 1..90 are no number.
NumberMask maskOf(std::span<const int> numbers);

SetCoverage measureSetCoverage(const CaseWindows &windows, const NumberMask &set, int sorte);

// The case-list indices of the cases the set covers, newest first.
std::vector<int> casesCoveredBy(const CaseWindows &windows, const NumberMask &set, int sorte);

}  // namespace qv
