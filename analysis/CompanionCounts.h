#pragma once

#include "core/DrawTable.h"

#include <array>
#include <vector>

namespace qv {

// How often each number stood beside the studied number (90 unless told) on the same
// wheel in a list of draws: for every listed draw and every wheel of the set that holds
// the studied number, each other number 1..90 of that wheel counts once. A wheel not
// drawn holds nothing and adds nothing; draws outside the table are skipped.
struct CompanionCounts {
    std::array<int, 91> byNumber{};  // index 0 unused; the studied number's own entry stays 0
    int wheelDraws = 0;              // (draw, wheel) pairs that held the studied number
    int total = 0;                   // sum of byNumber

    int count(int n) const { return n >= 1 && n <= 90 ? byNumber[static_cast<std::size_t>(n)] : 0; }
};

CompanionCounts countCompanions(const DrawTable &table, const std::vector<int> &draws, unsigned wheels,
                                int number = 90);

}  // namespace qv
