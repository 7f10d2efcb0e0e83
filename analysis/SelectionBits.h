#pragma once

#include "core/DrawTable.h"

#include <array>

namespace qv {

// Bit sets of the selections the case searches and verifications read:
// bit w for wheel w (0..10), bit p for position p (1..5).
inline constexpr unsigned kAllWheelBits = 0x7FF;
inline constexpr unsigned kAllPositionBits = 0x3E;

// Wheels 0..10 of a shared selection (index 11, "all wheels", is not a wheel).
template <std::size_t N> unsigned wheelBits(const std::array<bool, N> &flags)
{
    unsigned bits = 0;
    for (std::size_t w = 0; w < N && w < kWheelCount; ++w)
        if (flags[w])
            bits |= 1U << w;
    return bits;
}

// Positions 1..5 of a selection kept by position ([0] is no position).
inline unsigned positionBits(const std::array<bool, kPositions + 1> &used)
{
    unsigned bits = 0;
    for (int p = 1; p <= kPositions; ++p)
        if (used[static_cast<std::size_t>(p)])
            bits |= 1U << p;
    return bits;
}

}  // namespace qv
