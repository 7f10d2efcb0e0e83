#pragma once

#include "analysis/OccurrenceIndex.h"
#include "core/DrawTable.h"

#include <QString>

#include <vector>

namespace qv {

// One occurrence of the studied number on a wheel, with the delay before it.
struct DelayOccurrence {
    int draw = 0;
    QString date;
    int delay = kNeverDrawn;  // draws without it since the previous occurrence; kNeverDrawn for the first
    bool longest = false;     // its delay is the largest of the list (never for a largest of 0)
};

// The occurrences of one wheel over a range with the count of each delay: the list,
// the histogram and the chart of the wheel. The largest delay and the presences are
// taken from these occurrences, so no bar can stand above the chart's top whatever
// the range or positions were when the main table was computed.
struct DelayDistribution {
    int number = 90;
    int wheel = 0;
    int axisEnd = 0;                           // the chart's horizontal axis spans draws 1..axisEnd
    int maxDelay = 0;                          // the largest delay of the list, 0 with fewer than two
    std::vector<DelayOccurrence> occurrences;  // oldest first
    // (delay, how many occurrences had it) for every delay 1..maxDelay that occurred,
    // in ascending delay.
    std::vector<std::pair<int, int>> histogram;

    int presences() const { return static_cast<int>(occurrences.size()); }
    QString firstDate() const { return occurrences.empty() ? QString() : occurrences.front().date; }
    QString lastDate() const { return occurrences.empty() ? QString() : occurrences.back().date; }
};

// The distribution of the index's number on a wheel over first..last (clamped to the
// table) at the positions given as bits; the chart's axis ends at the table's last
// draw index.
DelayDistribution ninetyDelayDistribution(const OccurrenceIndex &index, const DrawTable &table, int wheel, int first,
                                          int last, unsigned positions);

}  // namespace qv
