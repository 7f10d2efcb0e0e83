/*
 * Cuts the draws before a reference draw into fixed-length cycles, newest first, and counts the 90
 * in each draw of each cycle through the occurrence index. BuildCycles first clamps the settings
 * and stores the clamped values in the table. It then fills the cycles and passes the table to
 * markLongestRuns, which sets the cycle delay and marks the longest runs. countRunningCycle reads
 * the draw table directly to count every number drawn in the running cycle.
 */
#include "cycles/CycleAnalysis.h"

#include "core/DrawBounds.h"

#include <algorithm>
#include <bit>

namespace qv {

namespace {

int presencesIn(const OccurrenceIndex &index, int draw, unsigned wheels, unsigned positions)
{
    // Counts the selected wheels that have the 90 at an enabled position in this draw; for
    // example, mask 0b101 with wheels 0b001 gives 1.
    return std::popcount(index.wheelMask(draw, positions) & wheels);
}

// The newest cycle with the 90 sets the current run; every run of the longest length
// among the older cycles is marked.
void markLongestRuns(CycleTable &t)
{
    const int n = static_cast<int>(t.cycles.size());
    // The newest cycle that has the 90 sets cycleDelay; for example, presences 0, 0, 3 give a
    // delay of 2. With no such cycle, delay and runs stay at their defaults.
    int first = -1;
    for (int k = 0; k < n; ++k) {
        if (t.cycles[static_cast<std::size_t>(k)].presences > 0) {
            first = k;
            break;
        }
    }
    if (first < 0)
        return;
    t.cycleDelay = first;

    // A run lies between two cycles with the 90, or between the oldest of them and the
    // end of the table of cycles (as if a cycle with the 90 followed it).
    std::vector<std::pair<int, int>> runs;  // first index, length
    int newer = first;                      // the newer cycle with the 90 of the run
    // k goes up to n so that the run after the oldest cycle with the 90 is closed by an imaginary
    // cycle just past the table.
    for (int k = first + 1; k <= n; ++k) {
        if (k < n && t.cycles[static_cast<std::size_t>(k)].presences == 0)
            continue;
        if (const int length = gapBetween(newer, k); length > 0) {
            runs.emplace_back(newer + 1, length);
            t.maxCycleDelay = std::max(t.maxCycleDelay, length);
        }
        newer = k;
    }
    // When there is no run of positive length, no cycle is marked.
    if (t.maxCycleDelay == 0)
        return;
    for (const auto &[start, length] : runs)
        if (length == t.maxCycleDelay)
            for (int k = start; k < start + length; ++k)
                t.cycles[static_cast<std::size_t>(k)].inLongestRun = true;
}

}  // namespace

CycleTable BuildCycles(const OccurrenceIndex &index, const CycleSettings &s)
{
    CycleTable t;
    t.settings = s;
    // Out-of-range settings are held to their limits; for example, a cycleLength of 50 becomes 36
    // and a cycleCount of 0 becomes 1.
    const int n = std::clamp(s.cycleCount, 1, kMaxCycleCount);
    const int length = std::clamp(s.cycleLength, kMinCycleLength, kMaxCycleLength);
    t.settings.cycleCount = n;
    t.settings.cycleLength = length;
    t.settings.referenceDraw = std::clamp(s.referenceDraw, 0, index.drawCount());
    t.settings.elapsed = std::clamp(s.elapsed, 0, length);
    // For example, reference draw 1000 with 4 draws elapsed puts the end of cycle 1 at draw 996.
    t.lastEnd = t.settings.referenceDraw - t.settings.elapsed;
    t.cycles.resize(static_cast<std::size_t>(n));

    for (int k = 0; k < n; ++k) {
        const int end = t.lastEnd - k * length;
        // This test is the same as requiring the cycle's first draw to be 3 or later. With length
        // 16, end 18 is formed (start 3) but end 17 is not. Once one cycle fails, it and all older
        // cycles stay unformed with start 0.
        if (end - length - 1 < 1)
            break;
        Cycle &c = t.cycles[static_cast<std::size_t>(k)];
        c.start = end - length + 1;
        c.end = end;
        c.perDraw.assign(static_cast<std::size_t>(length), 0);
        for (int j = 0; j < length; ++j) {
            const int p = presencesIn(index, c.start + j, s.wheels, s.positions);
            c.perDraw[static_cast<std::size_t>(j)] = p;
            c.presences += p;
        }
        if (c.presences > 0)
            ++t.cyclesWithPresence;
    }
    markLongestRuns(t);
    return t;
}

std::array<int, 91> countRunningCycle(const DrawTable &table, int lastEnd, int elapsed, unsigned wheels,
                                      unsigned positions)
{
    std::array<int, 91> counts{};
    // The draws are lastEnd + 1 to lastEnd + elapsed, limited to the ones that exist in the table.
    const DrawRange running = clampForwardFrom(table, lastEnd, elapsed);
    for (int d = running.first; d <= running.last; ++d)
        for (int w = 0; w < kWheelCount; ++w) {
            if (!(wheels & (1U << w)))
                continue;
            for (int p = 1; p <= kPositions; ++p) {
                const int number = table.distinctNumber(d, w, p);
                // Positions not enabled are skipped, and so are numbers outside 1..90.
                if ((positions & (1U << p)) && number >= 1 && number <= 90)
                    ++counts[static_cast<std::size_t>(number)];
            }
        }
    return counts;
}

}  // namespace qv
