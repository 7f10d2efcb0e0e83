#pragma once

#include "core/DrawTable.h"

#include <array>
#include <vector>

namespace qv {

// One draw holding the 90 on a selected wheel at a used position.
struct OccurrenceRow {
    int draw = 0;
    unsigned wheels = 0;  // bit w: the 90 on wheel w
    int rit = 0;          // draws strictly before the next occurrence; for the newest, to the last draw
};

// The hits of one window of the last N draws up to the end draw.
struct WindowStatistic {
    int size = 0;         // N
    int first = 0;        // end - N + 1, never before draw 1
    int last = 0;         // the end draw
    int hits = 0;         // "FRE": every hit counts
    double expected = 0;  // "Stat": N x W x P / 90
    // -1 fewer hits than expected, 0 as many, 1 more.
    int comparison() const { return hits < expected ? -1 : hits > expected ? 1 : 0; }
};

inline constexpr std::array<int, 5> kStatisticWindows{18, 36, 90, 180, 360};
// The strip marks the occurrences of this many draws up to the end draw.
inline constexpr int kStripMarks = 359;
// The distances listed; longer ones are counted all the same.
inline constexpr int kListedDistances = 300;

// The 90 on a chosen set of wheels at the used positions over start..end.
struct SelectedWheelsAnalysis {
    int wheelCount = 0;               // W
    int positionCount = 0;            // P
    std::vector<OccurrenceRow> rows;  // newest first
    // Count by distance between consecutive occurrences, for every distance the
    // archive allows.
    std::vector<int> distanceCounts;
    std::array<int, kPositions + 1> positionHits{};  // by position 1..5
    int totalHits = 0;
    std::vector<int> stripColumns;  // end - draw for the occurrences of the last 359 draws
    std::array<WindowStatistic, 5> windows{};

    bool empty() const { return rows.empty(); }
};

// start..end is cut to 1..drawCount first; the end draw of the strip and of the windows
// is the end of that cut range. A wheel holding the 90 twice counts at its first place.
SelectedWheelsAnalysis AnalyseSelectedWheels(const DrawTable &table, unsigned wheels, unsigned positions, int start,
                                             int end);

}  // namespace qv
