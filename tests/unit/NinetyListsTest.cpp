/*
 * Checks four per-wheel readings of the 90 on the fixture archive: the delay distribution
 * (occurrences with their gaps, histogram, longest bar, chart scale), the newest-first list of
 * draws holding a 90, the per-position count over every draw, and the last ten delays with their
 * marks. Each test builds a fresh Fixture, whose OccurrenceIndex is read together with the
 * DrawTable it was made from. The helpers reduce results to (draw, delay) pairs, so one comparison
 * checks a whole list.
 */
#include "ambata/NinetyDelayDistribution.h"
#include "ambata/NinetyLastDelays.h"
#include "ambata/NinetyStats.h"
#include "ambata/NinetyWheelList.h"
#include "tests/support/NinetyFixtures.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

// Position masks use bit n for position n, so this selects positions 3, 4 and 5 and leaves out 1
// and 2.
constexpr unsigned kPositions345 = (1U << 3) | (1U << 4) | (1U << 5);

struct Fixture {
    DrawTable table = test::makeNinetyArchive();
    // Members are initialized in declaration order, so table is built before index reads it;
    // swapping the two lines would index a table not yet built.
    OccurrenceIndex index{table};
};

// Pairs print in full on failure, so a wrong list shows every entry at once.
std::vector<std::pair<int, int>> drawsAndDelays(const std::vector<DelayOccurrence> &list)
{
    std::vector<std::pair<int, int>> out;
    for (const DelayOccurrence &o : list)
        out.emplace_back(o.draw, o.delay);
    return out;
}

std::vector<std::pair<int, int>> drawsAndDelays(const NinetyWheelList &list)
{
    std::vector<std::pair<int, int>> out;
    for (const NinetyDrawRow &r : list.rows)
        out.emplace_back(r.draw, r.delay);
    return out;
}

}  // namespace

TEST(NinetyDistributionTest, OccurrencesHistogramAndLongest)
{
    const Fixture f;
    const DelayDistribution bari = ninetyDelayDistribution(f.index, f.table, 0, 1, 40, kAllPositionBits);
    // The first 90 in the range has no earlier one and gets delay -1; the others count the draws
    // in between: 15 - 10 - 1 = 4 and 30 - 15 - 1 = 14.
    EXPECT_EQ(drawsAndDelays(bari.occurrences), (std::vector<std::pair<int, int>>{{10, -1}, {15, 4}, {30, 14}}));
    EXPECT_EQ(bari.maxDelay, 14);
    // Histogram rows are (delay, number of gaps), without the -1 of the first occurrence.
    EXPECT_EQ(bari.histogram, (std::vector<std::pair<int, int>>{{4, 1}, {14, 1}}));
    EXPECT_EQ(bari.occurrences[2].longest, true);
    EXPECT_EQ(bari.occurrences[1].longest, false);
    EXPECT_EQ(bari.axisEnd, 40);

    // Only delays of 0: no histogram row and no longest bar.
    const DelayDistribution torino = ninetyDelayDistribution(f.index, f.table, 8, 1, 40, kAllPositionBits);
    EXPECT_EQ(drawsAndDelays(torino.occurrences), (std::vector<std::pair<int, int>>{{20, -1}, {21, 0}}));
    EXPECT_TRUE(torino.histogram.empty());
    EXPECT_FALSE(torino.occurrences[1].longest);

    const DelayDistribution venezia = ninetyDelayDistribution(f.index, f.table, 9, 1, 40, kAllPositionBits);
    // Venezia's 90s at 1, 4, .., 37 leave twelve gaps of 4 - 1 - 1 = 2 draws each.
    EXPECT_EQ(venezia.histogram, (std::vector<std::pair<int, int>>{{2, 12}}));
}

// The chart's scale comes from the occurrences it shows: after the range is widened
// past the one the main table was computed on, the longest bar is the top, not above it.
TEST(NinetyDistributionTest, ScaleFollowsTheRangeShown)
{
    const Fixture f;
    const NinetyStats table = ComputeNinetyStats(f.index, f.table, {35, 40, kAllPositionBits, kAllWheelBits});
    // Over 35..40 Firenze's only 90 is in draw 40, so the main table has no gap and a largest
    // delay of 0.
    ASSERT_EQ(table.wheels[2].maxDelay, 0);
    const DelayDistribution wide = ninetyDelayDistribution(f.index, f.table, 2, 1, 40, kAllPositionBits);
    // Over 1..40 the 90s in draws 1 and 40 give 40 - 1 - 1 = 38, which becomes the chart's top.
    EXPECT_EQ(wide.maxDelay, 38);
    EXPECT_EQ(wide.presences(), 2);
    for (const DelayOccurrence &o : wide.occurrences)
        EXPECT_LE(o.delay, wide.maxDelay);
    EXPECT_TRUE(wide.occurrences.back().longest);
    EXPECT_EQ(wide.firstDate(), f.table.date(1));
    EXPECT_EQ(wide.lastDate(), f.table.date(40));
}

TEST(NinetyWheelListTest, ListNinetyWithDelaysNewestFirst)
{
    const Fixture f;
    const NinetyWheelList all = ListNinetyOnWheel(f.index, f.table, 0, 1, 40, kAllPositionBits);
    // Each row's delay counts the draws after it without a 90: up to the next 90 (30 - 15 - 1 =
    // 14), or to the range's end for the newest (40 - 30 = 10).
    EXPECT_EQ(drawsAndDelays(all), (std::vector<std::pair<int, int>>{{30, 10}, {15, 14}, {10, 4}}));
    EXPECT_EQ(all.maxDelay, 14);
    EXPECT_EQ(all.rows[0].numbers, (std::array<int, kPositions>{81, 82, 83, 84, 90}));
    EXPECT_EQ(all.rows[0].ninetyPosition, 5);

    // Positions 1 and 2 left out: the 90 of draw 10 (position 1) is not listed.
    const NinetyWheelList late = ListNinetyOnWheel(f.index, f.table, 0, 1, 40, kPositions345);
    EXPECT_EQ(drawsAndDelays(late), (std::vector<std::pair<int, int>>{{30, 10}, {15, 14}}));

    // The 90 in the end draw: current delay 0.
    const NinetyWheelList firenze = ListNinetyOnWheel(f.index, f.table, 2, 1, 40, kAllPositionBits);
    // The 90 in draw 40 has no draw after it, so its delay is 0.
    EXPECT_EQ(drawsAndDelays(firenze), (std::vector<std::pair<int, int>>{{40, 0}, {1, 38}}));
}

// Every draw is listed and every position counted; the chosen positions only decide
// whether a 90 is shown as counted.
TEST(NinetyWheelListTest, CountByPositionCountsAllFive)
{
    const Fixture f;
    const NinetyWheelList list = CountNinetyByPosition(f.index, f.table, 0, 1, 40, kPositions345);
    // One row per draw of 1..40, with or without a 90, newest first, so rows[i] is draw 40 - i.
    ASSERT_EQ(list.rows.size(), 40U);
    EXPECT_EQ(list.rows.front().draw, 40);
    // Slot 0 is unused; positions 1, 3 and 5 each count one 90 (draws 10, 15 and 30) though the
    // mask covers only 3 to 5.
    EXPECT_EQ(list.positionCounts, (std::array<int, kPositions + 1>{0, 1, 0, 1, 0, 1}));
    EXPECT_EQ(list.total, 3);
    const NinetyDrawRow &draw10 = list.rows[30];
    EXPECT_EQ(draw10.draw, 10);
    EXPECT_EQ(draw10.ninetyPosition, 1);
    EXPECT_FALSE(draw10.positionCounted);
    EXPECT_TRUE(list.rows[10].positionCounted);  // draw 30, position 5
    EXPECT_NEAR(list.share(1), 100.0 / 3, 1e-9);
    // Cagliari has no 90, and a zero total gives a share of 0.
    EXPECT_EQ(CountNinetyByPosition(f.index, f.table, 1, 1, 40, kAllPositionBits).share(1), 0.0);
}

TEST(NinetyLastDelaysTest, TenNewestDelaysAndTheirMarks)
{
    const Fixture f;
    const LastDelays t = LastTenDelays(f.index, 40, kAllPositionBits);
    EXPECT_EQ(t.tableLargest, 38);

    const LastDelaysRow &venezia = t.wheels[9];  // 90 at 1, 4, .. 37: eleventh newest is 7
    // 40 - 37 = 3 draws since the newest 90.
    EXPECT_EQ(venezia.currentDelay, 3);
    EXPECT_EQ(venezia.delays, std::vector<int>(10, 2));
    // Worked: 3 + 10 x 2 + 11 = 34, the draws 7 through 40.
    EXPECT_EQ(venezia.spanDraws, 34);  // R.Att + ten delays + 11
    // Each of the ten delays ties with Venezia's own largest, 2, so every one is marked.
    EXPECT_EQ(venezia.marks, std::vector<DelayCellMark>(10, DelayCellMark::WheelLargest));
    EXPECT_TRUE(venezia.currentAtLeastLargest());

    const LastDelaysRow &bari = t.wheels[0];
    EXPECT_EQ(bari.delays, (std::vector<int>{14, 4}));
    EXPECT_EQ(bari.marks, (std::vector<DelayCellMark>{DelayCellMark::WheelLargest, DelayCellMark::Plain}));
    // Bari has only two gaps, fewer than ten, and its span stays 0.
    EXPECT_EQ(bari.spanDraws, 0);
    // The current delay 10 is below the wheel's largest, 14.
    EXPECT_FALSE(bari.currentAtLeastLargest());

    // Firenze's single delay 38 is also the table's largest, and that is the mark it gets.
    EXPECT_EQ(t.wheels[2].marks, std::vector<DelayCellMark>{DelayCellMark::TableLargest});
    EXPECT_FALSE(t.wheels[1].hasCurrent);
    // 19 is half of the table's largest delay, 38.
    EXPECT_DOUBLE_EQ(t.barPercent(19), 50.0);

    // Looking back from draw 39 Firenze's newest 90 is draw 1.
    const LastDelays earlier = LastTenDelays(f.index, 39, kAllPositionBits);
    // 39 - 1 = 38; with no 90 before draw 1 there is no gap to list.
    EXPECT_EQ(earlier.wheels[2].currentDelay, 38);
    EXPECT_TRUE(earlier.wheels[2].delays.empty());
}
