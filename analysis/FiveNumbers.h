#pragma once

#include "core/DrawTable.h"

#include <cstdint>

namespace qv {

// The numbers of a wheel draw's set in ascending order when it holds exactly five (the
// usual draw); false for a wheel not drawn or one with a number repeated. Written with no
// branch on where the numbers lie, which loops over tens of thousands of wheel draws
// would otherwise mispredict.
inline bool fiveNumbersOf(const NumberMask &m, int *v)
{
    std::uint64_t lo = m.lo, hi = m.hi;
    for (int i = 0; i < kPositions; ++i) {
        if ((lo | hi) == 0)
            return false;
        const std::uint64_t inLo = lo != 0;
        const std::uint64_t x = inLo ? lo : hi;
        v[i] = __builtin_ctzll(x) + static_cast<int>((1 - inLo) * 64);
        lo &= lo - inLo;
        hi &= hi - (1 - inLo);
    }
    return (lo | hi) == 0;
}

}  // namespace qv
