#pragma once

#include "core/DrawTable.h"
#include "wheelpairs/PivotAmboCase.h"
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

// The derivation of a case step by step as the detail view explains it: sums, plain
// differences, the quadrature's four sides counted by distance, the distance counted
// most (the larger or smaller of two tied pairs as asked, the smallest of other ties).
PivotAmboDerivation referenceDerivation(int n1, int n2, int r, int s, bool majorMinor, bool largerDistance);

// A case verified draw by draw on the Colpi draws after it, every check read cell by
// cell: what the case row shows afterwards.
struct ReferenceVerification {
    bool ambataOnFirst = false, ambataOnSecond = false;
    unsigned amboV1 = 0, amboV2 = 0, terzina = 0, terno = 0;
    int colpo = 0;
    PivotAmboOutcome outcome = PivotAmboOutcome::Negative;
    int g = 0;
};
ReferenceVerification referenceVerification(const DrawTable &table, const PivotAmboCase &c, int colpi, bool ambata,
                                            bool ambi, bool terzina);

// "ELABORA" of the selected wheels: (draw, wheels, Rit) newest first, the count of each
// distance, the hits by position, the strip's columns and each window's hits.
struct ReferenceSelectedWheels {
    std::vector<std::array<int, 3>> rows;
    std::vector<std::pair<int, int>> distances;  // (distance, count) for every distance that occurs
    std::array<int, 6> positionHits{};
    std::vector<int> strip;
    std::array<int, 5> windowHits{};
    std::array<int, 5> windowFirst{};
};
ReferenceSelectedWheels referenceSelectedWheels(const DrawTable &table, unsigned wheels, unsigned positions, int start,
                                                int end);

// The delays of one set over the range, draw by draw; a draw counts once however many
// hits it holds. The range is cut as the window cuts it.
DelayStats ComputeDelayStats(const OccurrenceIndex &index, unsigned wheels, const DelayRange &range);

}  // namespace qv::test
