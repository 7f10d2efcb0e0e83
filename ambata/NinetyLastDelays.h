#pragma once

#include "analysis/OccurrenceIndex.h"

#include <array>
#include <vector>

namespace qv {

inline constexpr int kLastDelayCount = 10;

// How a delay cell of the last-delays table is shown: its bar in dark orange for the
// largest delay of the whole table, light blue for the largest of its wheel, green
// otherwise.
enum class DelayCellMark { Plain, WheelLargest, TableLargest };

// One wheel of the last-delays table.
struct LastDelaysRow {
    bool hasCurrent = false;           // the 90 came out on the wheel up to the end draw
    int currentDelay = 0;              // "R.Att": the end draw minus the newest occurrence
    int spanDraws = 0;                 // "N° Est": draws from the eleventh newest occurrence to the end; 0 when fewer
    std::vector<int> delays;           // up to ten gaps between consecutive occurrences, newest first
    std::vector<DelayCellMark> marks;  // one per delay
    int wheelLargest = 0;              // the largest of delays, 0 when none
    // The current delay is at least as long as every listed delay.
    bool currentAtLeastLargest() const { return hasCurrent && currentDelay >= wheelLargest; }
};

struct LastDelays {
    std::array<LastDelaysRow, kWheelCount> wheels;
    int tableLargest = 0;  // the scale of the bars; 0 when no wheel shows a delay

    // A bar's length in percent of the largest delay of the table (0 without a scale).
    double barPercent(int delay) const { return tableLargest > 0 ? delay * 100.0 / tableLargest : 0; }
};

// For each wheel the current delay at the end draw and the ten newest delays of the
// index's number at the positions (bits), looking back from the end draw to draw 1:
// the start of the range plays no part.
LastDelays LastTenDelays(const OccurrenceIndex &index, int last, unsigned positions);

}  // namespace qv
