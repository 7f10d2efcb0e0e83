/*
 * Builds the header's 40-draw archive through the spy archive builder, with wheel 0 for Bari and
 * wheel 10 for the Nazionale.
 */
#include "tests/support/NinetyFixtures.h"

#include "tests/support/SpyFixtures.h"

namespace qv::test {

DrawTable makeNinetyArchive()
{
    SpyArchiveBuilder b(40);
    b.ninety(10, 0, 1).ninety(15, 0, 3).ninety(30, 0, 5);
    for (int d = 15; d <= 25; ++d)
        b.notDrawn(d, 1);
    b.ninety(1, 2, 1).ninety(40, 2, 2);
    b.ninety(1, 3).ninety(1, 6).ninety(30, 7);
    b.ninety(20, 8).ninety(21, 8);
    // Draws 1, 4, ..., 37 make thirteen draws, all with the 90 at position 4.
    for (int d = 1; d <= 37; d += 3)
        b.ninety(d, 9, 4);
    for (int d = 1; d <= 20; ++d)
        b.notDrawn(d, 10);
    b.ninety(25, 10, 2);
    return b.build();
}

}  // namespace qv::test
