#pragma once

#include "core/DrawTable.h"

namespace qv::test {

// The statistics-of-the-90 archive, 40 draws worked by hand (filler numbers elsewhere):
//   Bari      90 at 10 (position 1), 15 (position 3), 30 (position 5)
//   Cagliari  no 90; not drawn in 15..25
//   Firenze   90 at 1 (position 1) and 40 (position 2)
//   Genova    90 at 1        Palermo 90 at 1        Roma 90 at 30
//   Torino    90 at 20 and 21 (consecutive)
//   Venezia   90 every third draw 1, 4, .. 37 (13 times)
//   Nazionale not drawn in 1..20; 90 at 25
//   Milano and Napoli: no 90.
DrawTable makeNinetyArchive();

}  // namespace qv::test
