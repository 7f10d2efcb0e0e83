#pragma once

#include "core/Progress.h"

namespace qv {

// The pairs a < b of the numbers 1..90.
inline constexpr int kNumberPairCount = 4005;

// Visits every pair a < b of 1..90 in the order (1, 2), (1, 3) .. (89, 90): the order
// of the pair rankings' "Prog". With a progress sink, its maximum is 89 and its value
// the first number of the pairs under way.
template <class Visit> void forEveryPair(ProgressSink *progress, Visit visit)
{
    if (progress)
        progress->setMaximum(89);
    for (int a = 1; a <= 89; ++a) {
        if (progress)
            progress->setValue(a);
        for (int b = a + 1; b <= 90; ++b)
            visit(a, b);
    }
}

}  // namespace qv
