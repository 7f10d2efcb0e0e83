#pragma once

#include "analysis/OccurrenceIndex.h"
#include "core/DrawTable.h"

#include <vector>

// The occurrences of a number found the plain way, by reading every cell of every draw:
// the yardstick of the occurrence index in the tests and the benchmarks, and the reading
// the other references of the 90's occurrences and delays build on.
namespace qv::test {

// Whether the number stands in draw d on one of the wheels (bit w) at one of the positions
// (bit p). A wheel that holds it twice holds it at its first place.
bool scanHolds(const DrawTable &t, int d, unsigned wheels, unsigned positions, int number = 90);

// The draws of first..last (cut to the table) in which it does, oldest first.
std::vector<int> scanOccurrences(const DrawTable &t, unsigned wheels, unsigned positions, int number = 90,
                                 int first = 1, int last = kMaxDraws);

// The largest gap between consecutive occurrences (draws strictly between them) and the
// occurrence that closed it, the oldest of equal gaps; zeros with fewer than two.
LargestDelay scanLargestGap(const std::vector<int> &occurrences);

}  // namespace qv::test
