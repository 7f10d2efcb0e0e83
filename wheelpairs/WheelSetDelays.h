#pragma once

#include "analysis/OccurrenceIndex.h"

#include <array>
#include <vector>

namespace qv {

// The range and positions every delay of the wheel-combinations window is measured on.
// The computations cut start..end to the table and lastDrawIndex to 0..9999.
struct DelayRange {
    int start = 1;
    int end = 0;
    unsigned positions = kAllPositionBits;  // bit p: position p used
    int lastDrawIndex = 0;                  // current delays count to this draw
};

// The delays of the 90 on one set of wheels over a range.
struct DelayStats {
    std::vector<int> occurrences;    // the draws holding the 90 on a wheel of the set, oldest first
    int maxDelay = 0;                // draws strictly between two consecutive occurrences, at most
    int currentDelay = kNeverDrawn;  // the delay at lastDrawIndex; kNeverDrawn when none
};

// One ranked set of wheels.
struct WheelSetRow {
    unsigned wheels = 0;             // bit w: wheel w belongs to the set
    int maxDelay = 0;                // "R Max"
    int currentDelay = kNeverDrawn;  // "R Att"; kNeverDrawn when the set never held the 90 in the range
    int presence = 0;                // "Pres": the sum of the wheels' presences
};

// Each wheel alone: the draws holding the 90 at a used position, and its delays.
struct PerWheelDelays {
    std::array<int, kWheelCount> presences{};
    std::array<int, kWheelCount> maxDelay{};
    // kNeverDrawn for a wheel without the 90.
    std::array<int, kWheelCount> currentDelay = [] {
        std::array<int, kWheelCount> never{};
        never.fill(kNeverDrawn);
        return never;
    }();
};

PerWheelDelays computePerWheelDelays(const OccurrenceIndex &index, const DelayRange &range);

// Every set of k wheels (1..11) in lexicographic order, the lowest wheel varying slowest.
std::vector<unsigned> wheelSetsOfSize(int k);

// The delays of many sets at once, in one pass over the per-draw wheel masks: a set
// has an occurrence in a draw when the draw's mask meets it. Rows follow the order of
// sets; presences come from the per-wheel table, handed to perWheel when given. A set's
// bits above wheel 10 are dropped, in its row too.
std::vector<WheelSetRow> delaysOfWheelSets(const OccurrenceIndex &index, const std::vector<unsigned> &sets,
                                           const DelayRange &range, PerWheelDelays *perWheel = nullptr);

// The ranking of one button: the sets of k wheels, sorted by current delay when
// byCurrentDelay (largest first, a set never drawn in the range before every drawn one,
// equal ones in enumeration order); perWheel, when given,
// receives the per-wheel table of the same range.
std::vector<WheelSetRow> RankWheelCombinations(const OccurrenceIndex &index, int k, const DelayRange &range,
                                               bool byCurrentDelay, PerWheelDelays *perWheel = nullptr);

}  // namespace qv
