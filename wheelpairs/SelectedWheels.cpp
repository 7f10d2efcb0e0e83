/*
 * Gathers where the 90 came out on a chosen set of wheels at chosen positions: the draws holding
 * it with their wheels and the wait to the next, counts of distances between occurrences, hits by
 * position, a strip of recent occurrences and hit counts in fixed windows set against their
 * expected value. hitsOf serves both the list pass and every window pass.
 */
#include "wheelpairs/SelectedWheels.h"

#include "analysis/OccurrenceIndex.h"
#include "analysis/SelectionBits.h"
#include "core/DrawBounds.h"

#include <algorithm>
#include <bit>

namespace qv {

namespace {

// Bit w when wheel w holds the 90 at a used position in draw d; every hit by position.
// A wheel that holds the 90 twice counts once, at the first place it stands in.
unsigned hitsOf(const DrawTable &t, int d, unsigned wheels, unsigned positions,
                std::array<int, kPositions + 1> *byPosition)
{
    unsigned hit = 0;
    for (int w = 0; w < kWheelCount; ++w) {
        if (!((wheels >> w) & 1U))
            continue;
        // A position outside the chosen set drops the wheel even though the 90 stands there.
        const int p = t.positionOf(d, w, 90);
        if (p == 0 || !((positions >> p) & 1U))
            continue;
        hit |= 1U << w;
        if (byPosition)
            ++(*byPosition)[static_cast<std::size_t>(p)];
    }
    return hit;
}

}  // namespace

SelectedWheelsAnalysis AnalyseSelectedWheels(const DrawTable &t, unsigned wheels, unsigned positions, int start,
                                             int end)
{
    SelectedWheelsAnalysis a;
    wheels = clampWheelBits(wheels);
    positions &= kAllPositionBits;
    a.wheelCount = std::popcount(wheels);
    a.positionCount = std::popcount(positions);
    // One slot per possible distance up to drawCount, so every gap between two draws of the table
    // has an index.
    a.distanceCounts.assign(static_cast<std::size_t>(std::max(t.drawCount(), 1)) + 1, 0);
    const DrawRange range = clampToTable(t, start, end);
    end = range.last;

    std::vector<OccurrenceRow> ascending;
    // A draw enters the list once however many wheels hold the 90, while positionHits and
    // totalHits count each wheel.
    for (int d = range.first; d <= range.last; ++d)
        if (const unsigned hit = hitsOf(t, d, wheels, positions, &a.positionHits))
            ascending.push_back({d, hit, 0});
    for (int p = 1; p <= kPositions; ++p)
        a.totalHits += a.positionHits[static_cast<std::size_t>(p)];
    for (std::size_t i = 0; i + 1 < ascending.size(); ++i) {
        ascending[i].rit = gapBetween(ascending[i].draw, ascending[i + 1].draw);
        ++a.distanceCounts[static_cast<std::size_t>(ascending[i + 1].draw - ascending[i].draw)];
    }
    if (!ascending.empty())
        ascending.back().rit = delayFrom(ascending.back().draw, t.lastDrawIndex());
    a.rows.assign(ascending.rbegin(), ascending.rend());

    for (const OccurrenceRow &r : a.rows)
        if (const int back = delayFrom(r.draw, end); back < kStripMarks)
            a.stripColumns.push_back(back);

    for (std::size_t i = 0; i < kStatisticWindows.size(); ++i) {
        WindowStatistic &w = a.windows[i];
        w.size = kStatisticWindows[i];
        w.last = end;
        // Windows count back from the end draw and may reach before the start: size 18 at end 10
        // covers draws 1..10.
        w.first = std::max(1, end - w.size + 1);
        std::array<int, kPositions + 1> byPosition{};
        for (int d = w.first; d <= w.last; ++d)
            hitsOf(t, d, wheels, positions, &byPosition);
        for (int h : byPosition)
            w.hits += h;
        // With 11 wheels and 5 positions the 18-draw window expects 18 x 11 x 5 / 90 = 11 hits.
        w.expected = static_cast<double>(w.size) * a.wheelCount * a.positionCount / 90.0;
    }
    return a;
}

}  // namespace qv
