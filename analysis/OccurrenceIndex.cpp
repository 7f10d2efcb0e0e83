/*
 * Records, in one pass over a draw table, where one number stands on each wheel of each draw, and
 * answers occurrence queries from that record. The constructor fills packed per-draw positions,
 * per-position wheel masks, per-wheel draw lists and running counts of drawn wheels. list,
 * listPerWheel and listOn turn these into OccurrenceList values sorted by draw, and each of their
 * range queries is a binary search over those draws. newestOnWheelBefore reads the table directly
 * for a single look-up when no index is at hand.
 */
#include "analysis/OccurrenceIndex.h"

#include "core/DrawBounds.h"

#include <algorithm>

namespace qv {

namespace {

// Three bits per wheel hold a position 0..5, so eleven wheels take 33 of the word's 64 bits.
constexpr int kPositionBits = 3;
// Masks one wheel's field after it is shifted down.
constexpr std::uint64_t kPositionField = 7;

}  // namespace

std::vector<int> OccurrenceList::within(int first, int last) const
{
    // Clamping to 1..drawCount keeps the search inside the table, and an inverted range yields
    // nothing.
    first = std::max(first, 1);
    last = std::min(last, m_drawCount);
    if (first > last)
        return {};
    // lower_bound finds the first occurrence at or after first and upper_bound the first after
    // last; draws {3, 8, 12} with range 4..12 give {8, 12}.
    const auto lo = std::lower_bound(m_draws.begin(), m_draws.end(), first);
    const auto hi = std::upper_bound(lo, m_draws.end(), last);
    return {lo, hi};
}

int OccurrenceList::count(int first, int last) const
{
    first = std::max(first, 1);
    last = std::min(last, m_drawCount);
    if (first > last)
        return 0;
    const auto lo = std::lower_bound(m_draws.begin(), m_draws.end(), first);
    const auto hi = std::upper_bound(lo, m_draws.end(), last);
    return static_cast<int>(hi - lo);
}

int OccurrenceList::newestAtOrBefore(int d) const
{
    // upper_bound finds the first occurrence after d, so the one before it is the newest at or
    // before d; {3, 8, 12} with d = 10 gives 8, and d = 2 gives 0.
    const auto it = std::upper_bound(m_draws.begin(), m_draws.end(), d);
    return it == m_draws.begin() ? 0 : *(it - 1);
}

LargestDelay OccurrenceList::largestDelay(int first, int last) const
{
    first = std::max(first, 1);
    last = std::min(last, m_drawCount);
    LargestDelay best;
    if (first > last)
        return best;
    auto it = std::lower_bound(m_draws.begin(), m_draws.end(), first);
    const auto end = std::upper_bound(it, m_draws.end(), last);
    if (it == end)
        return best;
    // Each consecutive pair inside the range is one gap, so a single occurrence leaves {0, 0}. The
    // strict > keeps the oldest of equal gaps, and draw == 0 takes the first pair even when its
    // gap is 0. {3, 8, 12} gives gaps 4 and 3, so {4, 8}.
    for (auto prev = it++; it != end; prev = it++) {
        const int gap = gapBetween(*prev, *it);
        if (gap > best.delay || best.draw == 0)
            best = {gap, *it};
    }
    return best;
}

OccurrenceIndex::OccurrenceIndex(const DrawTable &table, int number) : m_number(number), m_drawCount(table.drawCount())
{
    // Index 0 stays unused so draws index the vectors directly, and the running count at d = 1 can
    // read slot d - 1.
    const auto size = static_cast<std::size_t>(m_drawCount) + 1;
    m_positions.assign(size, 0);
    m_positionMasks.assign(size, {});
    m_drawn.assign(size, 0);
    m_drawnRunning.assign(kWheelCount, std::vector<int>(size, 0));
    for (int d = 1; d <= m_drawCount; ++d) {
        std::uint64_t where = 0;
        unsigned drawn = 0;
        for (int w = 0; w < kWheelCount; ++w) {
            // A number outside 1..90 is on no wheel. A wheel that holds the number twice
            // (archives written elsewhere can) has it at the first place it stands in.
            if (const int p = table.positionOf(d, w, number); p != 0) {
                where |= static_cast<std::uint64_t>(p) << (kPositionBits * w);
                // Setting bit w both at position p and at slot 0 lets wheelMask answer "any
                // position" with one read.
                auto &masks = m_positionMasks[static_cast<std::size_t>(d)];
                masks[static_cast<std::size_t>(p)] |= static_cast<std::uint16_t>(1U << w);
                masks[0] |= static_cast<std::uint16_t>(1U << w);
                // Draws arrive in ascending order, so each wheel's list is already sorted for
                // OccurrenceList's binary searches.
                m_wheelDraws[static_cast<std::size_t>(w)].push_back(d);
            }
            const bool wheelDrawn = table.wheelDrawn(d, w);
            if (wheelDrawn)
                drawn |= 1U << w;
            auto &running = m_drawnRunning[static_cast<std::size_t>(w)];
            // running[d] counts the drawn draws 1..d, so drawnCount needs only one subtraction.
            running[static_cast<std::size_t>(d)] = running[static_cast<std::size_t>(d - 1)] + (wheelDrawn ? 1 : 0);
        }
        m_positions[static_cast<std::size_t>(d)] = where;
        // Only draws that hold the number somewhere are kept, so list() skips every other draw.
        if (where != 0)
            m_anyDraws.push_back(d);
        m_drawn[static_cast<std::size_t>(d)] = static_cast<std::uint16_t>(drawn);
    }
}

int OccurrenceIndex::position(int draw, int wheel) const
{
    if (!valid(draw) || wheel < 0 || wheel >= kWheelCount)
        return 0;
    // Position 4 on wheel 2 was stored as 4 in bits 6..8; shifting right by 6 and masking with 7
    // reads it back.
    return static_cast<int>((m_positions[static_cast<std::size_t>(draw)] >> (kPositionBits * wheel)) & kPositionField);
}

unsigned OccurrenceIndex::wheelMask(int draw, unsigned positions) const
{
    if (!valid(draw))
        return 0;
    const auto &byPosition = m_positionMasks[static_cast<std::size_t>(draw)];
    // When all position bits are asked for, the any-position mask is returned without a loop.
    if ((positions & kAllPositionBits) == kAllPositionBits)
        return byPosition[0];
    unsigned mask = 0;
    // Position bits start at bit 1, one bit for each position 1..5.
    for (int p = 1; p <= kPositions; ++p)
        if ((positions >> p & 1U) != 0)
            mask |= byPosition[static_cast<std::size_t>(p)];
    return mask;
}

int OccurrenceIndex::drawnCount(int wheel, int first, int last) const
{
    if (wheel < 0 || wheel >= kWheelCount)
        return 0;
    first = std::max(first, 1);
    last = std::min(last, m_drawCount);
    if (first > last)
        return 0;
    const auto &running = m_drawnRunning[static_cast<std::size_t>(wheel)];
    // Running counts {0, 1, 1, 2, 3} with first 2 and last 4 give 3 - 1 = 2 drawn draws.
    return running[static_cast<std::size_t>(last)] - running[static_cast<std::size_t>(first - 1)];
}

OccurrenceList OccurrenceIndex::listOn(int wheel, unsigned positions) const
{
    if (wheel < 0 || wheel >= kWheelCount)
        return OccurrenceList({}, m_drawCount);
    // With all positions, the wheel's prebuilt list is copied instead of being filtered draw by
    // draw.
    if ((positions & kAllPositionBits) == kAllPositionBits)
        return OccurrenceList(m_wheelDraws[static_cast<std::size_t>(wheel)], m_drawCount);
    return list(1U << wheel, positions);
}

int OccurrenceIndex::newestBefore(int d, unsigned wheels, unsigned positions) const
{
    // The walk starts at d - 1, and the clamp makes a d beyond the table start at the last draw; a
    // d of 1 or less returns 0.
    for (int t = std::clamp(d, 1, m_drawCount + 1) - 1; t >= 1; --t)
        if ((wheelMask(t, positions) & wheels) != 0)
            return t;
    return 0;
}

int OccurrenceIndex::drawnAnyCount(unsigned wheels, int first, int last) const
{
    wheels = clampWheelBits(wheels);
    if (wheels == 0)
        return 0;
    // One wheel is answered from its running count; a set needs a look at each draw.
    if ((wheels & (wheels - 1)) == 0)
        return drawnCount(__builtin_ctz(wheels), first, last);
    // After clamping, an empty range leaves the loop unrun and returns 0.
    first = std::max(first, 1);
    last = std::min(last, m_drawCount);
    int n = 0;
    for (int d = first; d <= last; ++d)
        n += (m_drawn[static_cast<std::size_t>(d)] & wheels) != 0 ? 1 : 0;
    return n;
}

OccurrenceList OccurrenceIndex::list(unsigned wheels, unsigned positions) const
{
    std::vector<int> draws;
    wheels = clampWheelBits(wheels);
    // With no wheel or no position selected, the list is empty.
    if (wheels != 0 && (positions & kAllPositionBits) != 0) {
        for (const int d : m_anyDraws)
            if ((wheelMask(d, positions) & wheels) != 0)
                draws.push_back(d);
    }
    return OccurrenceList(std::move(draws), m_drawCount);
}

std::array<OccurrenceList, kWheelCount> OccurrenceIndex::listPerWheel(unsigned positions) const
{
    std::array<std::vector<int>, kWheelCount> draws;
    if ((positions & kAllPositionBits) != 0) {
        for (int d = 1; d <= m_drawCount; ++d) {
            // A packed word of 0 means no wheel holds the number in that draw.
            if (m_positions[static_cast<std::size_t>(d)] == 0)
                continue;
            // Each set bit adds the draw to that wheel's list, lowest wheel first, which keeps
            // every list in draw order.
            for (unsigned mask = wheelMask(d, positions); mask != 0; mask &= mask - 1)
                draws[static_cast<std::size_t>(__builtin_ctz(mask))].push_back(d);
        }
    }
    std::array<OccurrenceList, kWheelCount> lists;
    for (int w = 0; w < kWheelCount; ++w)
        lists[static_cast<std::size_t>(w)] = OccurrenceList(std::move(draws[static_cast<std::size_t>(w)]), m_drawCount);
    return lists;
}

int newestOnWheelBefore(const DrawTable &table, int number, int wheel, int d)
{
    // This is the same backward walk as newestBefore, with positionOf read from the table for each
    // draw.
    for (int t = std::clamp(d, 1, table.drawCount() + 1) - 1; t >= 1; --t)
        if (table.positionOf(t, wheel, number) != 0)
            return t;
    return 0;
}

}  // namespace qv
