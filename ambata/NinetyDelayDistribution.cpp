/*
 * Builds a number's delay distribution on one wheel. It walks the occurrences within the range,
 * oldest first, and records each one's gap from the previous occurrence. It then marks the longest
 * gaps and tallies the gaps into a histogram.
 */
#include "ambata/NinetyDelayDistribution.h"

#include <algorithm>

namespace qv {

DelayDistribution ninetyDelayDistribution(const OccurrenceIndex &index, const DrawTable &table, int wheel, int first,
                                          int last, unsigned positions)
{
    DelayDistribution dist;
    dist.number = index.number();
    dist.wheel = wheel;
    dist.axisEnd = std::max(table.lastDrawIndex(), 1);
    const std::vector<int> draws = index.listOn(wheel, positions).within(first, last);
    dist.occurrences.reserve(draws.size());
    // Draw 0 stands for no previous occurrence, so the first occurrence keeps its default delay
    // and does not enter maxDelay.
    int previous = 0;
    for (int d : draws) {
        DelayOccurrence o;
        o.draw = d;
        o.date = table.date(d);
        if (previous != 0) {
            o.delay = gapBetween(previous, d);
            dist.maxDelay = std::max(dist.maxDelay, o.delay);
        }
        previous = d;
        dist.occurrences.push_back(std::move(o));
    }
    // With maxDelay 0, no occurrence is marked longest and the histogram stays empty.
    if (dist.maxDelay == 0)
        return dist;

    std::vector<int> counts(static_cast<std::size_t>(dist.maxDelay) + 1, 0);
    for (DelayOccurrence &o : dist.occurrences) {
        if (o.delay >= 1)
            ++counts[static_cast<std::size_t>(o.delay)];
        o.longest = o.delay == dist.maxDelay;
    }
    for (int d = 1; d <= dist.maxDelay; ++d)
        if (counts[static_cast<std::size_t>(d)] > 0)
            dist.histogram.emplace_back(d, counts[static_cast<std::size_t>(d)]);
    return dist;
}

}  // namespace qv
