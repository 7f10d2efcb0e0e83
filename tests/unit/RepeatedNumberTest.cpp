#include "ambata/NinetyWheelList.h"
#include "analysis/CaseViews.h"
#include "analysis/OccurrenceIndex.h"
#include "tests/support/SearchFixtures.h"
#include "wheelpairs/SelectedWheels.h"

#include <gtest/gtest.h>

using namespace qv;

// Archives written by other programs can hold a wheel with a number twice. It loads as
// stored, and every reading of the 90's position answers the first place it stands in.

namespace {

constexpr int BA = 0, CA = 1, FI = 2;
constexpr unsigned kPos3 = 1U << 3, kPos4 = 1U << 4;

// Draw 2: Bari 05-11-90-90-12 (first 90 at 3), Cagliari 90-05-90-11-12 (at 1), Firenze
// 05-11-12-13-90 (at 5, the usual wheel beside them).
DrawTable repeatedNinety()
{
    test::ArchiveBuilder b(3);
    for (int d = 1; d <= 3; ++d)
        for (int w = 0; w < kWheelCount; ++w)
            b.set(d, w, {1, 2, 3, 4, 5});
    b.set(2, BA, {5, 11, 90, 90, 12});
    b.set(2, CA, {90, 5, 90, 11, 12});
    b.set(2, FI, {5, 11, 12, 13, 90});
    return b.build();
}

}  // namespace

TEST(RepeatedNumber, TheNinetyStandsAtItsFirstPlace)
{
    const DrawTable t = repeatedNinety();
    const OccurrenceIndex index(t);
    const struct {
        int wheel, position;
    } cases[] = {{BA, 3}, {CA, 1}, {FI, 5}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.wheel);
        EXPECT_EQ(t.positionOf(2, c.wheel, 90), c.position);
        EXPECT_EQ(index.position(2, c.wheel), c.position);
        // One occurrence per wheel, however often the wheel holds the number.
        EXPECT_EQ(index.listOn(c.wheel).draws(), std::vector<int>{2});
        const NinetyWheelList byPosition = CountNinetyByPosition(index, t, c.wheel, 1, 3, kAllPositionBits);
        EXPECT_EQ(byPosition.total, 1);
        EXPECT_EQ(byPosition.positionCounts[static_cast<std::size_t>(c.position)], 1);
    }
    // Bari's second 90 stands at position 4 but is not the 90's position there.
    EXPECT_EQ(index.wheelMask(2, kPos4), 0U);
    EXPECT_EQ(index.wheelMask(2, kPos3), 1U << BA);
    EXPECT_FALSE(t.numberAt(2, BA, 90, kPos4));
}

TEST(RepeatedNumber, SelectedWheelsCountAWheelOnce)
{
    const DrawTable t = repeatedNinety();
    const SelectedWheelsAnalysis all = AnalyseSelectedWheels(t, (1U << BA) | (1U << CA), kAllPositionBits, 1, 3);
    EXPECT_EQ(all.totalHits, 2);
    EXPECT_EQ(all.positionHits, (std::array<int, kPositions + 1>{0, 1, 0, 1, 0, 0}));
    ASSERT_EQ(all.rows.size(), 1U);
    EXPECT_EQ(all.rows[0].wheels, (1U << BA) | (1U << CA));

    const SelectedWheelsAnalysis fourth = AnalyseSelectedWheels(t, 1U << BA, kPos4, 1, 3);
    EXPECT_TRUE(fourth.empty());
    EXPECT_EQ(fourth.totalHits, 0);
}

TEST(RepeatedNumber, TheReferenceStripJudgesTheFirstPlace)
{
    const DrawTable t = repeatedNinety();
    // Bari's first 90 is at an unticked position, its second at a ticked one.
    const ReferenceDisplay r = referenceDrawDisplay(t, 2, kAllPositionBits & ~kPos3);
    EXPECT_EQ(r.wheels[BA], WheelNinetyMark::Unticked);
    EXPECT_EQ(r.view.marks[BA][2], DrawCellMark::NinetyUnticked);
    EXPECT_EQ(r.wheels[CA], WheelNinetyMark::Ticked);
}
