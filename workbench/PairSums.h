#pragma once

#include "core/DrawTable.h"
#include "analysis/CaseRecord.h"

#include <array>
#include <vector>

namespace qv {

// The ten pairs of positions a < b of one wheel in one draw, with their sum reduced to
// 1..90 and their distance folded to 1..45. A wheel that was not drawn has no pairs.
struct PairValues {
    int count = 0;
    std::array<int, 10> sums{};
    std::array<int, 10> distances{};
};
PairValues pairValuesOf(const DrawTable &table, int draw, int wheel);

// One row of the sums or distances table: the value and the cases whose precursor
// window holds a pair with it.
struct PairValueCount {
    int value = 0;
    int cases = 0;
    friend bool operator==(const PairValueCount &, const PairValueCount &) = default;
};

// For every sum 1..90, the cases whose window ("Inizio".."End") holds on the wheel two
// numbers of one draw with that sum; a case counts once per sum. Sorted by count, most
// first, equal counts in ascending order of the sum; the first row is the chosen sum. A
// list of cases refused by CaseWindows gives no row and its reason in *refusal.
std::vector<PairValueCount> CountPairSums(const DrawTable &table, const CaseList &cases, int wheel,
                                          QString *refusal = nullptr);
// The same for the distances 1..45.
std::vector<PairValueCount> CountPairDistances(const DrawTable &table, const CaseList &cases, int wheel,
                                               QString *refusal = nullptr);

}  // namespace qv
