#pragma once

#include "analysis/OccurrenceIndex.h"
#include "analysis/SelectionBits.h"
#include "core/DrawTable.h"

#include <array>
#include <vector>

namespace qv {

inline constexpr int kMaxCycleCount = 100;
inline constexpr int kMinCycleLength = 3;
inline constexpr int kMaxCycleLength = 36;

// What one run of the cycle analysis reads when it starts.
struct CycleSettings {
    int referenceDraw = 0;
    int cycleCount = 20;                    // cycles asked for, 1..100
    int cycleLength = 16;                   // draws per cycle, 3..36
    int elapsed = 0;                        // draws of the running cycle already drawn, 0..cycleLength
    unsigned wheels = 1;                    // bit w for wheel w
    unsigned positions = kAllPositionBits;  // bit p for position p
};

// One block of consecutive draws. Cycle 1 is the newest.
struct Cycle {
    int start = 0;              // first draw; 0 when the cycle could not be formed
    int end = 0;                // last draw
    int presences = 0;          // (draw, wheel) pairs with the 90 at an enabled position
    std::vector<int> perDraw;   // presences on the j-th draw of the cycle at index j - 1
    bool inLongestRun = false;  // belongs to a longest run of cycles without the 90
    bool formed() const { return start > 0; }
};

struct CycleTable {
    CycleSettings settings;
    int lastEnd = 0;            // the last draw of cycle 1: referenceDraw - elapsed
    std::vector<Cycle> cycles;  // cycle k at index k - 1, always cycleCount entries
    // Cycles without the 90 before the newest cycle that holds it; kNeverDrawn when no
    // cycle does.
    int cycleDelay = kNeverDrawn;
    // The longest run of cycles without the 90 older than that cycle; 0 when none.
    int maxCycleDelay = 0;
    int cyclesWithPresence = 0;
};

// Cuts the draws before the reference draw into cycles, newest first, and counts the 90
// in each of them. A cycle is formed only while its first draw is 3 or later, so the
// first two draws of the archive never belong to a cycle; unformed cycles count as
// cycles without the 90 in the runs. The settings are held to their ranges (the
// reference draw to the index's draws, elapsed to 0..cycleLength) and kept so in the
// table.
CycleTable BuildCycles(const OccurrenceIndex &index, const CycleSettings &settings);

// How often each number 1..90 came out in draws lastEnd + 1 .. lastEnd + elapsed on the
// wheels and positions given (index 0 is unused: empty fields count for no number); the
// draws outside the table count nothing.
std::array<int, 91> countRunningCycle(const DrawTable &table, int lastEnd, int elapsed, unsigned wheels,
                                      unsigned positions);

}  // namespace qv
