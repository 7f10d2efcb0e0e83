#pragma once

#include "core/DrawTable.h"
#include "wheelpairs/WheelSetDelays.h"

#include <array>
#include <vector>

namespace qv::test {

// The straightforward loops that the wheel-pair computations replace with faster
// searches; tests check that both agree and the benchmarks set them side by side.

// One pivot-ambo match: draw, first wheel and positions, second wheel and positions.
struct PivotMatch {
    int draw = 0, g = 0, p1 = 0, p2 = 0, w = 0, q1 = 0, q2 = 0;
    friend bool operator==(const PivotMatch &, const PivotMatch &) = default;
};

// The options of the scan as plain values: relation(g, w) says whether w may follow g.
struct PivotScanSetup {
    bool even = true, odd = true, mixed = true;
    bool consecutiveFirst = false, consecutiveSecond = false;
    int isotopy = 0;  // 0 off, 1 one position, 2 both
    unsigned wheels = 0x7FF, positions = 0x3E;
    int quota = 20;
    std::array<std::array<bool, kWheelCount>, kWheelCount> related{};
};

// Every draw from endDraw down, all six loops in full, each number read from the table.
std::vector<PivotMatch> referencePivotScan(const DrawTable &table, const PivotScanSetup &setup, int endDraw);

// The delays of the 90 on one set of wheels, each draw's cells read one by one.
struct ReferenceDelays {
    std::vector<int> occurrences;
    int maxDelay = 0;
    int currentDelay = 0;
};
ReferenceDelays referenceDelayStats(const DrawTable &table, unsigned wheels, int start, int end, unsigned positions);

// One row of the wheel-set ranking as the straightforward loops make it.
struct ReferenceSetRow {
    unsigned wheels = 0;
    int maxDelay = 0;
    int currentDelay = 0;
    int presence = 0;
    friend bool operator==(const ReferenceSetRow &, const ReferenceSetRow &) = default;
};
// Every set of k wheels in lexicographic order, each by its own scan of the range;
// sorted by current delay, largest first (a stable sort), when byCurrentDelay.
std::vector<ReferenceSetRow> referenceRanking(const DrawTable &table, int k, int start, int end, unsigned positions,
                                              bool byCurrentDelay);

// The delays of one set over the range, draw by draw; a draw counts once however many
// hits it holds. The range is cut as the window cuts it.
DelayStats ComputeDelayStats(const OccurrenceIndex &index, unsigned wheels, const DelayRange &range);

}  // namespace qv::test
