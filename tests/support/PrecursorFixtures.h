#pragma once

#include "core/DrawTable.h"

namespace qv::test {

// The precursor archive worked by hand, 30 draws of filler numbers 81..85 (see
// SpyArchiveBuilder) with:
//   the 90 on Bari at 25 (position 2), 20 (3), 12 (1) and 3 (1); on Napoli at 20 (5) and
//   on Roma at 20 (1); on Cagliari at 28 (1), a wheel the tests leave unselected;
//   Bari: 22 {7 12 81 82 83}, 23 {7 30 81 82 83}, 17 {12 40 81 82 83}, 16 {7 50 81 82 83},
//   9 {7 12 81 82 83}, 1 {12 81 82 83 84}; the case draw 20 {5 81 90 84 85};
//   the newest draws: Bari 29 {7 60 81 82 83}, 30 {12 61 81 82 83}; Milano 30 not drawn.
// With Bari, Napoli and Roma as play wheels, reference 26 and Colpi 5, the cases are 25,
// 20 (three wheels), 12 and 3, windows 20..24, 15..19, 7..11 and -2..2.
DrawTable makePrecursorArchive();

}  // namespace qv::test
