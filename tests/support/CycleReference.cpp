/*
 * Recomputes cycles, the running cycle, the month page, absences and the 360-draw maps with direct
 * loops over draws, wheels and positions. Wheel and position choices arrive as bit masks read by
 * on(): bit w is wheel w (0-based) and bit p is position p (1-based). Each function reads only the
 * DrawTable, and none depends on another's result.
 */
#include "tests/support/CycleReference.h"

#include <algorithm>

namespace qv::test {

namespace {

bool on(unsigned bits, int i)
{
    // Bit 0 of a position mask is never read, because positions start at 1.
    return (bits >> i) & 1U;
}

// Counts the 90s in draw d over the selected wheels and positions, so a draw holding the 90 on two
// wheels gives 2.
int ninetiesIn(const DrawTable &t, int d, unsigned wheels, unsigned positions)
{
    int n = 0;
    for (int w = 0; w < kWheelCount; ++w)
        for (int p = 1; p <= kPositions; ++p)
            n += on(wheels, w) && on(positions, p) && t.number(d, w, p) == 90 ? 1 : 0;
    return n;
}

}  // namespace

ReferenceCycles referenceCycles(const DrawTable &t, int reference, int count, int length, int elapsed, unsigned wheels,
                                unsigned positions)
{
    ReferenceCycles r;
    r.lastEnd = reference - elapsed;
    // The vector always holds count entries; cycles past the break below keep start and end at 0
    // and no presences.
    r.cycles.resize(static_cast<std::size_t>(count));
    for (int k = 1; k <= count; ++k) {
        // Cycle 1 is the newest. Example: reference 100, elapsed 3, length 10 gives lastEnd 97,
        // cycle 1 = 88..97 and cycle 2 = 78..87.
        const int end = r.lastEnd - (k - 1) * length;
        // Stops forming once end < length + 2; with length 10, an end of 11 already breaks.
        if (end - length - 1 < 1)
            break;
        ReferenceCycle &c = r.cycles[static_cast<std::size_t>(k - 1)];
        c.start = end - length + 1;
        c.end = end;
        for (int d = c.start; d <= c.end; ++d) {
            c.perDraw.push_back(ninetiesIn(t, d, wheels, positions));
            c.presences += c.perDraw.back();
        }
    }
    // f is the 1-based index of the newest cycle with a 90, or 0 when none has one, in which case
    // cycleDelay stays nullopt.
    int f = 0;
    for (int k = 1; k <= count && f == 0; ++k)
        if (r.cycles[static_cast<std::size_t>(k - 1)].presences > 0)
            f = k;
    for (const ReferenceCycle &c : r.cycles)
        r.withPresence += c.presences > 0 ? 1 : 0;
    if (f == 0)
        return r;
    // The number of empty cycles newer than f.
    r.cycleDelay = f - 1;
    // Runs of empty cycles among f + 1 .. count, as (first, length).
    std::vector<std::pair<int, int>> runs;
    // Groups consecutive empty cycles older than f. Example: presences [0, 2, 0, 0, 3, 0] give f =
    // 2 and runs (3, 2) and (6, 1), so maxCycleDelay is 2 and cycles 3 and 4 are highlighted.
    for (int k = f + 1; k <= count; ++k) {
        if (r.cycles[static_cast<std::size_t>(k - 1)].presences > 0)
            continue;
        if (!runs.empty() && runs.back().first + runs.back().second == k)
            ++runs.back().second;
        else
            runs.emplace_back(k, 1);
    }
    for (const auto &run : runs)
        r.maxCycleDelay = std::max(r.maxCycleDelay, run.second);
    // Every run that ties the longest is highlighted; with no runs, maxCycleDelay stays 0 and
    // nothing is marked.
    for (const auto &run : runs)
        if (run.second == r.maxCycleDelay)
            for (int k = run.first; k < run.first + run.second; ++k)
                r.cycles[static_cast<std::size_t>(k - 1)].highlighted = true;
    return r;
}

std::array<int, 91> referenceRunningCycle(const DrawTable &t, int lastEnd, int elapsed, unsigned wheels,
                                          unsigned positions)
{
    std::array<int, 91> counts{};
    // Index 0 of counts is never incremented because empty fields (0) are skipped; each number is
    // counted once per selected field it stands in.
    for (int d = lastEnd + 1; d <= lastEnd + elapsed; ++d)
        for (int w = 0; w < kWheelCount; ++w)
            for (int p = 1; p <= kPositions; ++p)
                if (on(wheels, w) && on(positions, p) && t.number(d, w, p) > 0)
                    ++counts[static_cast<std::size_t>(t.number(d, w, p))];
    return counts;
}

ReferenceMonth referenceMonth(const DrawTable &t, int reference, int month, int firstYear, int lastYear,
                              const std::array<bool, 32> &places, const std::array<bool, 32> &days, unsigned wheels,
                              bool allYears, bool listExcluded)
{
    ReferenceMonth r;
    // One row per year firstYear..lastYear, each indexed by number 1..90.
    r.counts.resize(static_cast<std::size_t>(lastYear - firstYear + 1));
    for (int i = 1; i <= reference; ++i) {
        const int year = t.year(i);
        // places is indexed by the draw's progressive within its month and days by its calendar
        // day, both 1..31.
        if (t.month(i) != month || year < firstYear || year > lastYear || !days[static_cast<std::size_t>(t.day(i))] ||
            !places[static_cast<std::size_t>(t.monthProgressive(i))])
            continue;
        for (int w = 0; w < kWheelCount; ++w)
            for (int p = 1; p <= kPositions; ++p)
                if (on(wheels, w) && t.number(i, w, p) > 0)
                    ++r.counts[static_cast<std::size_t>(year - firstYear)][static_cast<std::size_t>(t.number(i, w, p))];
    }
    for (int n = 1; n <= 90; ++n) {
        // Needs at least two years, and ignores the last year. Example: for years 2021..2024 a
        // number is marked when it was drawn in 2021, 2022 and 2023, whatever 2024 holds.
        bool every = r.counts.size() > 1;
        for (std::size_t y = 0; y + 1 < r.counts.size(); ++y)
            every = every && r.counts[y][static_cast<std::size_t>(n)] > 0;
        r.everyEarlierYear[static_cast<std::size_t>(n)] = every;
    }
    // Walks from the reference draw back, so hits come out newest first.
    for (int a = reference; a >= 1; --a) {
        const bool placeOut = !places[static_cast<std::size_t>(t.monthProgressive(a))];
        const bool dayOut = !days[static_cast<std::size_t>(t.day(a))];
        // allYears lifts only the lower year bound. Draws outside the places or days are kept when
        // listExcluded is set, and their placeOut and dayOut flags are recorded.
        if ((!allYears && t.year(a) < firstYear) || ((placeOut || dayOut) && !listExcluded))
            continue;
        for (int w = 0; w < kWheelCount; ++w) {
            if (!on(wheels, w) || t.positionOf(a, w, 90) == 0)
                continue;
            // The first gap is measured to the reference draw and each later one to the previous
            // hit. The 90 on two wheels of one draw gives two hits, the second with gap 0.
            const int gap = r.hits.empty() ? reference - a : r.hits.back().draw - a;
            r.hits.push_back({a, gap, placeOut, dayOut});
            r.maxGap = std::max(r.maxGap, gap);
        }
    }
    return r;
}

std::array<std::optional<std::vector<int>>, 21> referenceAbsent(const DrawTable &t, int end, unsigned wheels)
{
    end = std::min(end, t.drawCount());
    std::array<std::optional<std::vector<int>>, 21> rows;
    // Depth i reads the i + 1 draws end - i .. end. Depths with end - i < 0 stay nullopt. At end -
    // i == 0 the range starts at draw 1, so with end 3 depth 3 repeats depth 2.
    for (int i = 0; i <= 20 && end - i >= 0; ++i) {
        std::vector<int> absent;
        for (int n = 1; n <= 90; ++n) {
            bool seen = false;
            for (int d = std::max(end - i, 1); d <= end; ++d)
                for (int w = 0; w < kWheelCount; ++w)
                    seen = seen || (on(wheels, w) && t.numberAt(d, w, n));
            if (!seen)
                absent.push_back(n);
        }
        rows[static_cast<std::size_t>(i)] = absent;
    }
    return rows;
}

std::array<ReferenceMapRow, kWheelCount> referenceWheelMap(const DrawTable &t, int end, unsigned positions)
{
    end = std::min(end, t.drawCount());
    std::array<ReferenceMapRow, kWheelCount> rows;
    // Column 0 is the end draw and column c is c draws back, down to column 359 or draw 1. Columns
    // grow with c, so the first hit found is the smallest delay.
    for (int w = 0; w < kWheelCount; ++w)
        for (int c = 0; c < 360 && end - c >= 1; ++c)
            if (ninetiesIn(t, end - c, 1U << w, positions) > 0) {
                ReferenceMapRow &r = rows[static_cast<std::size_t>(w)];
                r.columns.push_back(c);
                ++r.presences;
                // Set only while the optional is still empty, so it keeps the first (newest)
                // column.
                if (!r.delay)
                    r.delay = c;
            }
    return rows;
}

std::array<ReferenceMapRow, kPositions> referencePositionMap(const DrawTable &t, int end, int wheel)
{
    end = std::min(end, t.drawCount());
    std::array<ReferenceMapRow, kPositions> rows;
    for (int p = 1; p <= kPositions; ++p)
        for (int c = 0; c < 360 && end - c >= 1; ++c)
            if (t.number(end - c, wheel, p) == 90) {
                ReferenceMapRow &r = rows[static_cast<std::size_t>(p - 1)];
                r.columns.push_back(c);
                ++r.presences;
                if (!r.delay)
                    r.delay = c;
            }
    return rows;
}

}  // namespace qv::test
