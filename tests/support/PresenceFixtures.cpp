/*
 * Builds the 60-draw presence archive on SpyArchiveBuilder: it places the 90 on Bari, Napoli and
 * the Nazionale, clears the Nazionale in draws 1..40 and gives Firenze its precursor numbers.
 */
#include "tests/support/PresenceFixtures.h"

#include "tests/support/SpyFixtures.h"

namespace qv::test {

DrawTable presenceArchive()
{
    SpyArchiveBuilder b(60);
    b.ninety(12, kBari, 1).ninety(30, kBari, 2).ninety(40, kBari, 4).ninety(50, kBari, 3).ninety(52, kBari, 5);
    b.ninety(58, kBari, 4).ninety(45, kNapoli, 1).ninety(50, kNapoli, 1).ninety(52, kNazionale, 2);
    for (int d = 1; d <= 40; ++d)
        b.notDrawn(d, kNazionale);
    b.wheel(49, kFirenze, {1, 2, 3, 4, 5})
        .wheel(47, kFirenze, {6, 7, 8, 9, 10})
        .wheel(51, kFirenze, {11, 12, 13, 14, 15});
    b.notDrawn(27, kFirenze);
    return b.build();
}

}  // namespace qv::test
