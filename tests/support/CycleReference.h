#pragma once

#include "core/DrawTable.h"

#include <array>
#include <optional>
#include <vector>

// The cycle and absence computations read the plain way, field by field, as the
// yardstick of the computations in the tests and the benchmarks.
namespace qv::test {

// The cycles of a reference draw: each formed cycle's draws, its presences in total
// and draw by draw, the cycles without the 90 before the newest one with it (nullopt
// when none has it), the longest older run of empty cycles and its cycles, the cycles
// with the 90.
struct ReferenceCycle {
    int start = 0, end = 0;  // 0 when not formed
    int presences = 0;
    std::vector<int> perDraw;
    bool highlighted = false;
};
struct ReferenceCycles {
    int lastEnd = 0;
    std::vector<ReferenceCycle> cycles;
    std::optional<int> cycleDelay;
    int maxCycleDelay = 0;
    int withPresence = 0;
};
ReferenceCycles referenceCycles(const DrawTable &t, int reference, int count, int length, int elapsed, unsigned wheels,
                                unsigned positions);
// "IN CORSO": how often each number stood in draws lastEnd + 1 .. lastEnd + elapsed.
std::array<int, 91> referenceRunningCycle(const DrawTable &t, int lastEnd, int elapsed, unsigned wheels,
                                          unsigned positions);

// The month page: per year first..last the counts of every number in the counted draws
// of the month, the numbers drawn in every year but the last, and the hit list
// (draw, gap, place excluded, day excluded) with its largest gap.
struct ReferenceMonthHit {
    int draw = 0, gap = 0;
    bool placeOut = false, dayOut = false;
    friend bool operator==(const ReferenceMonthHit &, const ReferenceMonthHit &) = default;
};
struct ReferenceMonth {
    std::vector<std::array<int, 91>> counts;
    std::array<bool, 91> everyEarlierYear{};
    std::vector<ReferenceMonthHit> hits;
    int maxGap = 0;
};
ReferenceMonth referenceMonth(const DrawTable &t, int reference, int month, int firstYear, int lastYear,
                              const std::array<bool, 32> &places, const std::array<bool, 32> &days, unsigned wheels,
                              bool allYears, bool listExcluded);

// The absent numbers of depths 0..20 back from the end draw; nullopt for a depth not listed.
std::array<std::optional<std::vector<int>>, 21> referenceAbsent(const DrawTable &t, int end, unsigned wheels);

// The map of the 360 draws ending at end: per row (a wheel at the positions, or a
// position of one wheel) the columns holding the 90, the presences and the delay to the
// newest (nullopt when none).
struct ReferenceMapRow {
    std::vector<int> columns;
    int presences = 0;
    std::optional<int> delay;
};
std::array<ReferenceMapRow, kWheelCount> referenceWheelMap(const DrawTable &t, int end, unsigned positions);
std::array<ReferenceMapRow, kPositions> referencePositionMap(const DrawTable &t, int end, int wheel);

}  // namespace qv::test
