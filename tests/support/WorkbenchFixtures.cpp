/*
 * Builds the 30-draw archive the header lays out: the 90 placed on wheels 0 and 5 at the listed
 * draws and positions, then six rows of wheel 0 filled by hand.
 */
#include "tests/support/WorkbenchFixtures.h"

#include "tests/support/SpyFixtures.h"

namespace qv::test {

DrawTable makeWorkbenchArchive()
{
    enum { BA = 0, NA = 5 };
    SpyArchiveBuilder b(30);
    b.ninety(28, BA, 5).ninety(20, BA, 4).ninety(12, BA, 1).ninety(3, BA, 2).ninety(15, NA, 1);
    b.wheel(24, BA, {7, 12, 45, 1, 2});
    b.wheel(26, BA, {7, 12, 3, 4, 5});
    b.wheel(16, BA, {7, 6, 8, 9, 10});
    b.wheel(9, BA, {12, 45, 11, 13, 14});
    b.wheel(1, BA, {7, 12, 16, 17, 18});
    b.wheel(29, BA, {7, 12, 19, 21, 22});
    return b.build();
}

}  // namespace qv::test
