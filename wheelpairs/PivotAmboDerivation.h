#pragma once

#include "wheelpairs/PivotAmboCase.h"

#include <array>

namespace qv {

// The repeated distance of the four sides of a quadrature: sides of distance 0 do not
// count; one distinct distance is taken as it is; two distinct distances with equal
// counts give the larger or the smaller as asked; otherwise the distance counted most
// wins, the smallest of those tied. 0 when every side is 0.
int repeatedDistance(const std::array<int, 4> &sides, bool larger);

// The chain of arithmetic from a generating ambo n1, n2 and the numbers r, s of the
// derived ambo to the ambata and its two companions. Numbers outside 0..90 are cut to it.
PivotAmboDerivation derivePivotAmbo(int n1, int n2, int r, int s, bool majorMinor, bool largerDistance);

}  // namespace qv
