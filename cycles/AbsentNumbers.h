#pragma once

#include "core/DrawTable.h"

#include <array>
#include <vector>

namespace qv {

inline constexpr int kAbsentDepths = 21;  // depths 0..20

// The numbers absent at one depth i: from every draw end - i .. end.
struct AbsentRow {
    bool listed = false;       // false when the depth would reach before the draw table
    std::vector<int> numbers;  // ascending
};

// For each depth i = 0..20, the numbers 1..90 that stand at no position of the selected
// wheels (bit w for wheel w) in any of the draws end - i .. end. Slot 0 of the table holds
// no draw, so a depth that reaches it repeats the row above; deeper rows are not listed.
// An end past the table ends at its last draw.
std::array<AbsentRow, kAbsentDepths> ListAbsentNumbers(const DrawTable &table, int endDraw, unsigned wheels);

}  // namespace qv
