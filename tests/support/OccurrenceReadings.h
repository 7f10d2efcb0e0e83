#pragma once

#include "analysis/OccurrenceIndex.h"

#include <vector>

// Readings of the occurrence index that only the tests and benchmarks take, written over
// its public queries.
namespace qv::test {

// The delay at draw d (1..drawCount): d minus the newest occurrence at or before it, 0
// when the number came out in d; with no occurrence in first..d, the draws looked at,
// d - first + 1.
int delayOrDrawsLooked(const OccurrenceList &list, int d, int first = 1);
// The oldest occurrence after draw d; 0 when none.
int oldestAfter(const OccurrenceList &list, int d);
// The gaps between consecutive occurrences inside first..last, oldest first (one fewer
// than the occurrences).
std::vector<int> gapsWithin(const OccurrenceList &list, int first, int last);
// Bit w set when wheel w was drawn in draw d.
unsigned drawnWheels(const OccurrenceIndex &index, int d);

}  // namespace qv::test
