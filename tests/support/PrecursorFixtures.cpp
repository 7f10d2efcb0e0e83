/*
 * Builds the hand-worked precursor archive on SpyArchiveBuilder: 30 draws of filler numbers, with
 * the 90 placed at chosen positions on several wheels, Bari wheels carrying 7 and 12 around the
 * cases, and one wheel left undrawn in the newest draw.
 */
#include "tests/support/PrecursorFixtures.h"

#include "tests/support/SpyFixtures.h"

namespace qv::test {

DrawTable makePrecursorArchive()
{
    constexpr int BA = 0, CA = 1, MI = 4, NA = 5, RO = 7;
    return SpyArchiveBuilder(30)
        .ninety(25, BA, 2)
        .wheel(20, BA, {5, 81, 90, 84, 85})
        .ninety(20, NA, 5)
        .ninety(20, RO, 1)
        .ninety(12, BA, 1)
        .ninety(3, BA, 1)
        .ninety(28, CA, 1)
        .wheel(22, BA, {7, 12, 81, 82, 83})
        .wheel(23, BA, {7, 30, 81, 82, 83})
        .wheel(17, BA, {12, 40, 81, 82, 83})
        .wheel(16, BA, {7, 50, 81, 82, 83})
        .wheel(9, BA, {7, 12, 81, 82, 83})
        .wheel(1, BA, {12, 81, 82, 83, 84})
        .wheel(29, BA, {7, 60, 81, 82, 83})
        .wheel(30, BA, {12, 61, 81, 82, 83})
        .notDrawn(30, MI)
        .build();
}

}  // namespace qv::test
