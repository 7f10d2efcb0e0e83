#pragma once

#include "analysis/OccurrenceIndex.h"
#include "core/DrawTable.h"

#include <array>

namespace qv {

// The delay of every number 1..90 at a reference draw: the reference draw minus the
// newest draw at or before it in which the number stands on one of the wheels (bit w)
// at one of the positions (bit p); 0 when it stands in the reference draw itself,
// kNeverDrawn when it never came out there. Index 0 is unused. One pass walks back
// from the reference draw and stops once every number is found.
std::array<int, 91> ComputeNumberDelays(const DrawTable &table, int referenceDraw, unsigned wheels, unsigned positions);

// The occurrences of the 90 on each wheel at any position (OccurrenceIndex::listPerWheel()),
// made once per draw table.
using NinetyByWheel = std::array<OccurrenceList, kWheelCount>;

// The delay of the 90 on each wheel at a draw: the draw minus the newest draw at or
// before it with the 90 on that wheel; kNeverDrawn when none.
std::array<int, kWheelCount> ninetyDelaysAt(const NinetyByWheel &ninety, int draw);

}  // namespace qv
