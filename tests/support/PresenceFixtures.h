#pragma once

#include "core/DrawTable.h"

namespace qv::test {

inline constexpr int kBari = 0, kFirenze = 2, kNapoli = 5, kNazionale = 10;

// 60 draws of filler numbers 81..85. The 90 on Bari in draws 12, 30, 40 (at position 4),
// 50, 52 and 58 (position 4); on Napoli in 45 and 50; on the Nazionale, not drawn up to
// draw 40, in 52. Firenze, a precursor wheel, holds 1..5 in draw 49, 6..10 in 47, 11..15
// in 51 and was not drawn in 27. Tests of the presences leave position 4 off.
DrawTable presenceArchive();

}  // namespace qv::test
