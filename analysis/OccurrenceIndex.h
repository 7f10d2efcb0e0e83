#pragma once

#include "analysis/SelectionBits.h"
#include "core/DrawTable.h"

#include <array>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace qv {

// The program's one rule for measuring a number's occurrences; every delay and gap shown
// anywhere is computed through these, and every window only decides how it shows a
// number that never came out.

// The delay at draw d of an occurrence in draw `occurrence` (at or before d): the draws
// after it up to d, 0 when d is the occurrence itself.
constexpr int delayFrom(int occurrence, int d)
{
    return d - occurrence;
}

// The gap between two occurrences older < newer: the draws strictly between them.
constexpr int gapBetween(int older, int newer)
{
    return newer - older - 1;
}

// How the delay tables store "never came out" when they keep a plain number.
inline constexpr int kNeverDrawn = -1;

// Occurrences met one at a time in draw order, for scans that follow many series at once:
// the newest so far and the largest gap between consecutive ones (the stretch before the
// first occurrence is no gap).
struct OccurrenceRun {
    int newest = 0;  // 0 before the first occurrence
    int largestGap = 0;

    void add(int draw)
    {
        if (newest != 0)
            largestGap = std::max(largestGap, gapBetween(newest, draw));
        newest = draw;
    }
    // The delay at draw d of the newest occurrence; empty before the first one.
    std::optional<int> delayAt(int d) const
    {
        return newest != 0 ? std::optional<int>(delayFrom(newest, d)) : std::nullopt;
    }
};

// The largest gap between two consecutive occurrences of a range.
struct LargestDelay {
    int delay = 0;  // j - i - 1 for consecutive occurrences i < j; 0 with fewer than two
    int draw = 0;   // j, the occurrence that closed the gap (the oldest of equal gaps); 0 when none
};

// The occurrences of one number on a set of wheels at a set of positions, in draw
// order: the draws in which the number stands on at least one of the wheels at a
// chosen position. Made by OccurrenceIndex::list(); every query is a binary search.
class OccurrenceList {
public:
    OccurrenceList() = default;
    explicit OccurrenceList(std::vector<int> draws, int drawCount) : m_draws(std::move(draws)), m_drawCount(drawCount)
    {
    }

    // Every occurrence, oldest first.
    const std::vector<int> &draws() const { return m_draws; }
    bool empty() const { return m_draws.empty(); }
    int size() const { return static_cast<int>(m_draws.size()); }

    // The occurrences within first..last (clamped to 1..drawCount), oldest first.
    std::vector<int> within(int first, int last) const;
    // How many occurrences lie within first..last.
    int count(int first, int last) const;
    // The newest occurrence at or before draw d; 0 when none.
    int newestAtOrBefore(int d) const;
    // The delay at draw d of the newest occurrence within first..d; empty when the
    // number never came out there. d is not clamped to the table.
    std::optional<int> currentDelay(int d, int first = 1) const
    {
        const int newest = newestAtOrBefore(d);
        return newest >= std::max(first, 1) ? std::optional<int>(delayFrom(newest, d)) : std::nullopt;
    }
    // The largest gap between consecutive occurrences inside first..last, without the
    // stretch before the first occurrence and without the delay at last.
    LargestDelay largestDelay(int first, int last) const;

private:
    std::vector<int> m_draws;
    int m_drawCount = 0;
};

// Where one number (90 unless told) stands in every draw of a draw table: built once
// per table in one pass, it answers any set of wheels and positions. Draws outside
// 1..drawCount hold nothing. A wheel that was not drawn (all five numbers 0) never
// holds the number, and is told apart from a drawn wheel that did not hold it.
class OccurrenceIndex {
public:
    explicit OccurrenceIndex(const DrawTable &table, int number = 90);

    int number() const { return m_number; }
    int drawCount() const { return m_drawCount; }

    // The position 1..5 of the number on a wheel in draw d, 0 when absent.
    int position(int draw, int wheel) const;
    // Bit w set when wheel w holds the number in draw d at one of the positions.
    unsigned wheelMask(int draw, unsigned positions = kAllPositionBits) const;
    // Draws within first..last in which the wheel was drawn.
    int drawnCount(int wheel, int first, int last) const;
    // Draws within first..last in which at least one of the wheels (bit w) was drawn.
    int drawnAnyCount(unsigned wheels, int first, int last) const;

    // The occurrences on any of the wheels at any of the positions.
    OccurrenceList list(unsigned wheels = kAllWheelBits, unsigned positions = kAllPositionBits) const;
    // The occurrences on each wheel 0..10 alone, made in one pass over the draws (eleven
    // list() calls read every draw eleven times).
    std::array<OccurrenceList, kWheelCount> listPerWheel(unsigned positions = kAllPositionBits) const;
    // The same for one wheel.
    OccurrenceList listOn(int wheel, unsigned positions = kAllPositionBits) const;
    // The newest draw before d in which one of the wheels holds the number at one of the
    // positions, walked back from d (cheap when it is near); 0 when none.
    int newestBefore(int d, unsigned wheels, unsigned positions = kAllPositionBits) const;

private:
    bool valid(int d) const { return d >= 1 && d <= m_drawCount; }

    int m_number = 90;
    int m_drawCount = 0;
    // Per draw (index 0 unused): 3 bits per wheel, the position of the number (0 absent).
    std::vector<std::uint64_t> m_positions;
    // Per draw and position 1..5: the wheels holding the number there (index 0: at any position).
    std::vector<std::array<std::uint16_t, kPositions + 1>> m_positionMasks;
    // The draws in which the number stands on some wheel, oldest first.
    std::vector<int> m_anyDraws;
    // Per wheel, the draws holding the number at any position.
    std::array<std::vector<int>, kWheelCount> m_wheelDraws;
    std::vector<std::uint16_t> m_drawn;
    // Per wheel, running count of drawn draws 0..d (index 0 = 0).
    std::vector<std::vector<int>> m_drawnRunning;
};

// The newest draw before d in which the wheel holds the number, read straight from the
// table for a single look-up where no index is at hand; 0 when none.
int newestOnWheelBefore(const DrawTable &table, int number, int wheel, int d);

}  // namespace qv
