#include "wheelpairs/WheelSetDelays.h"

#include <algorithm>
#include <bit>

namespace qv {

namespace {

int firstDraw(const DelayRange &r)
{
    return std::max(1, r.start);
}
int lastDraw(const OccurrenceIndex &index, const DelayRange &r)
{
    return std::min(index.drawCount(), r.end);
}

}  // namespace

DelayStats ComputeDelayStats(const OccurrenceIndex &index, unsigned wheels, const DelayRange &range)
{
    DelayStats s;
    const int last = lastDraw(index, range);
    for (int d = firstDraw(range); d <= last; ++d)
        if (index.wheelMask(d, range.positions) & wheels) {
            if (!s.occurrences.empty())
                s.maxDelay = std::max(s.maxDelay, d - s.occurrences.back() - 1);
            s.occurrences.push_back(d);
        }
    s.currentDelay = range.lastDrawIndex - (s.occurrences.empty() ? 0 : s.occurrences.back());
    return s;
}

PerWheelDelays computePerWheelDelays(const OccurrenceIndex &index, const DelayRange &range)
{
    PerWheelDelays t;
    std::array<int, kWheelCount> newest{};
    const int last = lastDraw(index, range);
    for (int d = firstDraw(range); d <= last; ++d) {
        for (unsigned m = index.wheelMask(d, range.positions); m; m &= m - 1) {
            const auto w = static_cast<std::size_t>(std::countr_zero(m));
            ++t.presences[w];
            if (newest[w] != 0)
                t.maxDelay[w] = std::max(t.maxDelay[w], d - newest[w] - 1);
            newest[w] = d;
        }
    }
    for (std::size_t w = 0; w < kWheelCount; ++w)
        t.currentDelay[w] = range.lastDrawIndex - newest[w];
    return t;
}

std::vector<unsigned> wheelSetsOfSize(int k)
{
    std::vector<unsigned> sets;
    if (k < 1 || k > kWheelCount)
        return sets;
    std::array<int, kWheelCount> c{};
    for (int i = 0; i < k; ++i)
        c[static_cast<std::size_t>(i)] = i;
    while (true) {
        unsigned s = 0;
        for (int i = 0; i < k; ++i)
            s |= 1U << c[static_cast<std::size_t>(i)];
        sets.push_back(s);
        // Advance the rightmost wheel that can still move, then reset the ones after it.
        int i = k - 1;
        while (i >= 0 && c[static_cast<std::size_t>(i)] == kWheelCount - k + i)
            --i;
        if (i < 0)
            break;
        ++c[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < k; ++j)
            c[static_cast<std::size_t>(j)] = c[static_cast<std::size_t>(j - 1)] + 1;
    }
    return sets;
}

std::vector<WheelSetRow> delaysOfWheelSets(const OccurrenceIndex &index, const std::vector<unsigned> &sets,
                                           const DelayRange &range, PerWheelDelays *perWheel)
{
    const std::size_t n = sets.size();
    std::vector<int> newest(n, 0);
    std::vector<int> maxDelay(n, 0);
    const int last = lastDraw(index, range);
    for (int d = firstDraw(range); d <= last; ++d) {
        const unsigned m = index.wheelMask(d, range.positions);
        if (m == 0)
            continue;
        for (std::size_t i = 0; i < n; ++i) {
            if ((sets[i] & m) == 0)
                continue;
            // The first occurrence opens no gap: the stretch before it is not a delay.
            if (newest[i] != 0)
                maxDelay[i] = std::max(maxDelay[i], d - newest[i] - 1);
            newest[i] = d;
        }
    }
    const PerWheelDelays perWheelDelays = computePerWheelDelays(index, range);
    std::vector<WheelSetRow> rows(n);
    for (std::size_t i = 0; i < n; ++i) {
        WheelSetRow &r = rows[i];
        r.wheels = sets[i];
        r.maxDelay = maxDelay[i];
        r.currentDelay = range.lastDrawIndex - newest[i];
        for (unsigned s = sets[i]; s; s &= s - 1)
            r.presence += perWheelDelays.presences[static_cast<std::size_t>(std::countr_zero(s))];
    }
    if (perWheel)
        *perWheel = perWheelDelays;
    return rows;
}

std::vector<WheelSetRow> RankWheelCombinations(const OccurrenceIndex &index, int k, const DelayRange &range,
                                               bool byCurrentDelay, PerWheelDelays *perWheel)
{
    std::vector<WheelSetRow> rows = delaysOfWheelSets(index, wheelSetsOfSize(k), range, perWheel);
    if (byCurrentDelay)
        std::stable_sort(rows.begin(), rows.end(),
                         [](const WheelSetRow &a, const WheelSetRow &b) { return a.currentDelay > b.currentDelay; });
    return rows;
}

}  // namespace qv
