#pragma once

#include "core/DrawTable.h"

namespace qv::test {

// The followers' fixture: 40 draws, the 90 on Bari (position 1) at draws 10, 20 and 37,
// so the cases from draw 40 back are 37, 20 and 10.
//   after case 10: 7 on Bari in 11 and on Cagliari in 12 (one case), 8 on Firenze in 11,
//                  9 on Bari in 16 (beyond Colpi 5, inside Colpi 6)
//   after case 20: 7 and 8 together on Bari in 22; 9 on Cagliari in 25
//   after case 37: 8 on Bari in 39; the window 38..42 passes the last draw
// Every other field holds the filler numbers 81..85.
DrawTable makeFollowerArchive();

}  // namespace qv::test
