#pragma once

#include "core/DrawTable.h"
#include "analysis/CaseWindows.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace qv {

// What one set of numbers played with a sorte would have done on the windows: a case
// counts at the first draw of its window in which some play wheel holds at least sorte
// of the numbers; the play wheels that reach the sorte in that draw are its hits, and
// the later draws of the window are not looked at.
struct SetCoverage {
    int covered = 0;                           // cases covered ("CC")
    int hits = 0;                              // hit wheels in those first draws ("ET", "TOT")
    std::array<int, kWheelCount> wheelHits{};  // the hits by wheel 0..10 ("BA".."NZ")
    friend bool operator==(const SetCoverage &, const SetCoverage &) = default;
};

// True when at least k of the set's numbers stand in the drawn numbers. Counted without
// the popcount instruction, which the baseline instruction set lacks: the usual sortes
// of 1 and 2 need only a test, the others an inline bit count.
inline bool hasAtLeast(const NumberMask &drawn, const NumberMask &set, int k)
{
    const std::uint64_t lo = drawn.lo & set.lo, hi = drawn.hi & set.hi;
    if (k <= 1)
        return k <= 0 || (lo | hi) != 0;
    if (k == 2)
        return (lo & (lo - 1)) != 0 || (hi & (hi - 1)) != 0 || (lo != 0 && hi != 0);
    const auto bits = [](std::uint64_t x) {
        x = x - ((x >> 1) & 0x5555555555555555ULL);
        x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
        x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
        return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
    };
    return bits(lo) + bits(hi) >= k;
}

// The numbers 1..90 of a list as a set; 0 and values outside 1..90 are no number.
NumberMask maskOf(std::span<const int> numbers);

SetCoverage measureSetCoverage(const CaseWindows &windows, const NumberMask &set, int sorte);

// The case-list indices of the cases the set covers, newest first.
std::vector<int> casesCoveredBy(const CaseWindows &windows, const NumberMask &set, int sorte);

}  // namespace qv
