#pragma once

#include "core/DrawTable.h"

namespace qv::test {

// A 30-draw archive for the workbench, worked by hand (fillers 81..85 elsewhere).
// The 90 on Bari at draws 28 (position 5), 20 (position 4), 12 (position 1) and 3
// (position 2); on Napoli at draw 15. With reference 28, Colpi 5 and Bari as play wheel
// the precursor windows are 23..27, 15..19, 7..11 and -2..2.
//   draw 24, Bari: 7 12 45 1 2    (case 28, colpo 2)
//   draw 26, Bari: 7 12 3 4 5     (case 28, a later draw of the same window)
//   draw 16, Bari: 7 6 8 9 10     (case 20: only 7)
//   draw 9,  Bari: 12 45 11 13 14 (case 12: 12 and 45)
//   draw 1,  Bari: 7 12 16 17 18  (case 3, colpo 4 counted from its Inizio -2)
//   draw 29, Bari: 7 12 19 21 22  (after the reference draw)
DrawTable makeWorkbenchArchive();

}  // namespace qv::test
