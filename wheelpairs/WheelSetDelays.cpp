/*
 * Measures how long wheels, alone and in sets, went without a hit, from an index of which wheels
 * held one at each draw. Each wheel's or set's run records the draws with a hit, and the largest
 * gap and the current delay are read from it. delaysOfWheelSets adds the per-wheel counts to give
 * each set's presence, and RankWheelCombinations feeds it every set of k wheels and may order the
 * rows by current delay.
 */
#include "wheelpairs/WheelSetDelays.h"

#include "core/DrawBounds.h"

#include <algorithm>
#include <bit>

namespace qv {

namespace {

// The range cut to the index's draws, the positions to 1..5 and the draw the current
// delays count to kept within what an archive can hold, whatever a caller passes.
DelayRange bounded(const OccurrenceIndex &index, const DelayRange &r)
{
    const DrawRange draws = clampToDraws(index.drawCount(), r.start, r.end);
    return {draws.first, draws.last, r.positions & kAllPositionBits, clampCount(r.lastDrawIndex)};
}

int currentDelayOf(const OccurrenceRun &run, const DelayRange &range)
{
    // When the run gives no delay at that draw the value is kNeverDrawn.
    return run.delayAt(range.lastDrawIndex).value_or(kNeverDrawn);
}

}  // namespace

PerWheelDelays computePerWheelDelays(const OccurrenceIndex &index, const DelayRange &range)
{
    PerWheelDelays t;
    std::array<OccurrenceRun, kWheelCount> runs{};
    const DelayRange r = bounded(index, range);
    for (int d = r.start; d <= r.end; ++d) {
        // Each set bit of the draw's mask is one wheel with a hit there; clearing the lowest bit
        // walks them in order.
        for (unsigned m = index.wheelMask(d, r.positions); m; m &= m - 1) {
            const auto w = static_cast<std::size_t>(std::countr_zero(m));
            ++t.presences[w];
            runs[w].add(d);
        }
    }
    for (std::size_t w = 0; w < kWheelCount; ++w) {
        t.maxDelay[w] = runs[w].largestGap;
        t.currentDelay[w] = currentDelayOf(runs[w], r);
    }
    return t;
}

std::vector<unsigned> wheelSetsOfSize(int k)
{
    std::vector<unsigned> sets;
    if (k < 1 || k > kWheelCount)
        return sets;
    std::array<int, kWheelCount> c{};
    // Indices start at 0..k-1 and advance in lexicographic order: k 2 gives 0b11, 0b101, and so
    // on, 55 sets in all.
    for (int i = 0; i < k; ++i)
        c[static_cast<std::size_t>(i)] = i;
    while (true) {
        unsigned s = 0;
        for (int i = 0; i < k; ++i)
            s |= 1U << c[static_cast<std::size_t>(i)];
        sets.push_back(s);
        // Advance the rightmost wheel that can still move, then reset the ones after it.
        int i = k - 1;
        // Index i can rise no higher than kWheelCount - k + i: with k 2, {0, 10} moves the first
        // to 1 and resets the second to 2.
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
    // Bits above wheel 10 name no wheel: each set is read without them.
    std::vector<unsigned> wheelSets(sets.size());
    std::transform(sets.begin(), sets.end(), wheelSets.begin(), clampWheelBits);
    const std::size_t n = wheelSets.size();
    std::vector<OccurrenceRun> runs(n);
    const DelayRange r = bounded(index, range);
    for (int d = r.start; d <= r.end; ++d) {
        const unsigned m = index.wheelMask(d, r.positions);
        if (m == 0)
            continue;
        // A set is present at a draw when any one of its wheels is.
        for (std::size_t i = 0; i < n; ++i)
            if ((wheelSets[i] & m) != 0)
                runs[i].add(d);
    }
    const PerWheelDelays perWheelDelays = computePerWheelDelays(index, range);
    std::vector<WheelSetRow> rows(n);
    for (std::size_t i = 0; i < n; ++i) {
        WheelSetRow &row = rows[i];
        row.wheels = wheelSets[i];
        row.maxDelay = runs[i].largestGap;
        row.currentDelay = currentDelayOf(runs[i], r);
        // Presence adds each wheel's count, so a draw where two wheels of the set hit counts twice
        // here, though the set's run records it once.
        for (unsigned s = wheelSets[i]; s; s &= s - 1)
            row.presence += perWheelDelays.presences[static_cast<std::size_t>(std::countr_zero(s))];
    }
    if (perWheel)
        *perWheel = perWheelDelays;
    return rows;
}

std::vector<WheelSetRow> RankWheelCombinations(const OccurrenceIndex &index, int k, const DelayRange &range,
                                               bool byCurrentDelay, PerWheelDelays *perWheel)
{
    std::vector<WheelSetRow> rows = delaysOfWheelSets(index, wheelSetsOfSize(k), range, perWheel);
    if (byCurrentDelay) {
        // A set never drawn has waited longer than any drawn one.
        std::stable_sort(rows.begin(), rows.end(), [](const WheelSetRow &a, const WheelSetRow &b) {
            // Never-drawn sets go first and keep their given order among themselves; the stable
            // sort keeps combination order for equal delays.
            if (a.currentDelay == kNeverDrawn || b.currentDelay == kNeverDrawn)
                return a.currentDelay == kNeverDrawn && b.currentDelay != kNeverDrawn;
            return a.currentDelay > b.currentDelay;
        });
    }
    return rows;
}

}  // namespace qv
