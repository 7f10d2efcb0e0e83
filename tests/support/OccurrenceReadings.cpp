/*
 * Derives these readings from the OccurrenceList and OccurrenceIndex queries alone, keeping no
 * state.
 */
#include "tests/support/OccurrenceReadings.h"

#include <algorithm>

namespace qv::test {

int delayOrDrawsLooked(const OccurrenceList &list, int d, int first)
{
    first = std::max(first, 1);
    // With no occurrence, d = 10 and first = 3 give 8, and a d before first gives 0.
    return list.currentDelay(d, first).value_or(std::max(0, d - first + 1));
}

int oldestAfter(const OccurrenceList &list, int d)
{
    const std::vector<int> &draws = list.draws();
    // upper_bound needs draws() in ascending order; it finds the first draw above d.
    const auto it = std::upper_bound(draws.begin(), draws.end(), d);
    return it == draws.end() ? 0 : *it;
}

std::vector<int> gapsWithin(const OccurrenceList &list, int first, int last)
{
    const std::vector<int> in = list.within(first, last);
    std::vector<int> out;
    for (std::size_t i = 1; i < in.size(); ++i)
        out.push_back(gapBetween(in[i - 1], in[i]));
    return out;
}

unsigned drawnWheels(const OccurrenceIndex &index, int d)
{
    unsigned bits = 0;
    for (int w = 0; w < kWheelCount; ++w)
        if (index.drawnCount(w, d, d) == 1)
            bits |= 1U << w;
    return bits;
}

}  // namespace qv::test
