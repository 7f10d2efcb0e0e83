#pragma once

#include "analysis/CaseWindows.h"
#include "analysis/FiveNumberLists.h"
#include "analysis/NumberSlotRows.h"
#include "analysis/SetCoverage.h"

#include <cstdint>
#include <span>
#include <vector>

namespace qv {

// The case windows as one bit row per number: bit s of number n's row is set when n
// stands in window slot s (one slot per window, draw and play wheel, in the order of
// CaseWindows::masks()). The slots where a set reaches its sorte then come out of
// bit-sliced counting over the rows of its numbers, 64 slots at a time, which is what
// makes evaluating thousands of sets on the same windows cheap. The windows must outlive
// this object.
class WindowBitRows {
public:
    explicit WindowBitRows(const CaseWindows &windows);

    // Adds the coverage of a set at the sorte to out, exactly as measureSetCoverage
    // counts it: a case at the first draw of its window in which a play wheel holds at
    // least sorte of the numbers, every such wheel of that draw a hit.
    void addCoverage(const NumberMask &set, int sorte, SetCoverage &out);

private:
    std::size_t firstSet(std::size_t from, std::size_t to) const;
    // At sorte 5 a slot counts only when its five numbers all belong to the set: the
    // slots of five numbers by their two smallest numbers, built on first need. The set's
    // numbers are those in m_numbers.
    void addFiveCoverage(SetCoverage &out);
    // Counts the first draw with a hit of every window, the hits given as ascending slots.
    void countFirstDraws(const std::vector<std::uint32_t> &hitSlots, SetCoverage &out) const;

    FiveNumberLists m_fives;
    bool m_fivesBuilt = false;
    std::vector<std::uint32_t> m_hitSlots;

    const CaseWindows &m_windows;
    NumberSlotRows m_bits;  // made on the first sorte that counts over them
    bool m_bitsBuilt = false;
    std::vector<std::uint64_t> m_hit;  // one spare word for reading a draw across a word end
    std::vector<const std::uint64_t *> m_rows;
    std::vector<int> m_numbers;  // the numbers of the set being counted, ascending
};

}  // namespace qv
