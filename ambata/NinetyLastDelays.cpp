/*
 * Builds the last-delays table. For each wheel it finds the current delay at the chosen draw, then
 * walks earlier occurrences from newest to oldest, recording up to kLastDelayCount gaps between
 * them. A second pass marks each gap as the table's largest, its wheel's largest or plain. That
 * pass needs the table-wide maximum from the first pass.
 */
#include "ambata/NinetyLastDelays.h"

#include <algorithm>

namespace qv {

LastDelays LastTenDelays(const OccurrenceIndex &index, int last, unsigned positions)
{
    LastDelays table;
    // The chosen draw is capped at the index's last draw.
    last = std::min(last, index.drawCount());
    const std::array<OccurrenceList, kWheelCount> lists = index.listPerWheel(positions);
    for (int w = 0; w < kWheelCount; ++w) {
        LastDelaysRow &row = table.wheels[static_cast<std::size_t>(w)];
        const OccurrenceList &list = lists[static_cast<std::size_t>(w)];
        // 0 means no occurrence at or before the draw; such a row keeps hasCurrent false and no
        // delays.
        int newer = list.newestAtOrBefore(last);
        if (newer == 0)
            continue;
        row.hasCurrent = true;
        row.currentDelay = delayFrom(newer, last);
        for (int k = 1; k <= kLastDelayCount; ++k) {
            const int older = list.newestAtOrBefore(newer - 1);
            if (older == 0)
                break;
            row.delays.push_back(gapBetween(older, newer));
            // The span counts the eleventh newest occurrence itself.
            if (k == kLastDelayCount)
                row.spanDraws = delayFrom(older, last) + 1;
            newer = older;
        }
        if (!row.delays.empty())
            row.wheelLargest = *std::max_element(row.delays.begin(), row.delays.end());
        table.tableLargest = std::max(table.tableLargest, row.wheelLargest);
    }
    // This runs only after every wheel is done, so tableLargest is final; a delay equal to both
    // maxima is marked as the table's largest.
    for (LastDelaysRow &row : table.wheels) {
        row.marks.reserve(row.delays.size());
        for (int d : row.delays)
            row.marks.push_back(d == table.tableLargest ? DelayCellMark::TableLargest
                                : d == row.wheelLargest ? DelayCellMark::WheelLargest
                                                        : DelayCellMark::Plain);
    }
    return table;
}

}  // namespace qv
