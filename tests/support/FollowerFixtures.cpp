/*
 * Builds the followers' 40-draw archive with SpyArchiveBuilder: three 90s on wheel 0 and the
 * numbers 7, 8 and 9 placed at chosen draws. BA, CA and FI are wheel indexes 0, 1 and 2.
 */
#include "tests/support/FollowerFixtures.h"

#include "tests/support/SpyFixtures.h"

namespace qv::test {

DrawTable makeFollowerArchive()
{
    constexpr int BA = 0;
    constexpr int CA = 1;
    constexpr int FI = 2;
    return SpyArchiveBuilder(40)
        .ninety(10, BA)
        .ninety(20, BA)
        .ninety(37, BA)
        .wheel(11, BA, {7, 81, 82, 83, 84})
        .wheel(12, CA, {81, 7, 82, 83, 84})
        .wheel(11, FI, {8, 81, 82, 83, 84})
        .wheel(16, BA, {9, 81, 82, 83, 84})
        .wheel(22, BA, {7, 8, 82, 83, 84})
        .wheel(25, CA, {9, 81, 82, 83, 84})
        .wheel(39, BA, {8, 81, 82, 83, 84})
        .build();
}

}  // namespace qv::test
