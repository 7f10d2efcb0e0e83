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

// A set or wheel that never held the 90 in the range shows the whole archive as its delay.
int shownCurrentDelay(const OccurrenceRun &run, const DelayRange &r)
{
    return run.delayAt(r.lastDrawIndex).value_or(r.lastDrawIndex);
}

}  // namespace

DelayStats ComputeDelayStats(const OccurrenceIndex &index, unsigned wheels, const DelayRange &range)
{
    DelayStats s;
    OccurrenceRun run;
    const int last = lastDraw(index, range);
    for (int d = firstDraw(range); d <= last; ++d)
        if (index.wheelMask(d, range.positions) & wheels) {
            run.add(d);
            s.occurrences.push_back(d);
        }
    s.maxDelay = run.largestGap;
    s.currentDelay = shownCurrentDelay(run, range);
    return s;
}

PerWheelDelays computePerWheelDelays(const OccurrenceIndex &index, const DelayRange &range)
{
    PerWheelDelays t;
    std::array<OccurrenceRun, kWheelCount> runs{};
    const int last = lastDraw(index, range);
    for (int d = firstDraw(range); d <= last; ++d) {
        for (unsigned m = index.wheelMask(d, range.positions); m; m &= m - 1) {
            const auto w = static_cast<std::size_t>(std::countr_zero(m));
            ++t.presences[w];
            runs[w].add(d);
        }
    }
    for (std::size_t w = 0; w < kWheelCount; ++w) {
        t.maxDelay[w] = runs[w].largestGap;
        t.currentDelay[w] = shownCurrentDelay(runs[w], range);
    }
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
    std::vector<OccurrenceRun> runs(n);
    const int last = lastDraw(index, range);
    for (int d = firstDraw(range); d <= last; ++d) {
        const unsigned m = index.wheelMask(d, range.positions);
        if (m == 0)
            continue;
        for (std::size_t i = 0; i < n; ++i)
            if ((sets[i] & m) != 0)
                runs[i].add(d);
    }
    const PerWheelDelays perWheelDelays = computePerWheelDelays(index, range);
    std::vector<WheelSetRow> rows(n);
    for (std::size_t i = 0; i < n; ++i) {
        WheelSetRow &r = rows[i];
        r.wheels = sets[i];
        r.maxDelay = runs[i].largestGap;
        r.currentDelay = shownCurrentDelay(runs[i], range);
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
