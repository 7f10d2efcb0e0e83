/*
 * Checks the wheel-set delay code against straightforward reference loops and against small
 * hand-built archives, then checks the selected-wheels analysis on the same kind of archive. Wheel
 * sets are 11-bit masks indexed by the enum below, and position sets are masks where bit p stands
 * for position p, so 0x3E means positions 1 to 5. The rankings and one-pass delay rows are
 * compared with the reference after plain() converts kNeverDrawn to the value the window shows.
 */
#include "core/SyntheticDraws.h"
#include "tests/support/SpyFixtures.h"
#include "tests/support/WheelPairReference.h"
#include "wheelpairs/SelectedWheels.h"
#include "wheelpairs/WheelSetDelays.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <tuple>

using namespace qv;

namespace {

// Bit index of each wheel in a set mask. NZ is bit 10, so a set of all eleven wheels is 0x7FF.
enum { BA, CA, FI, GE, MI, NA, PA, RO, TO, VE, NZ };

DelayRange rangeOf(const DrawTable &t, int start, int end, unsigned positions)
{
    return {start, end, positions, t.lastDrawIndex()};
}

// The reference writes a set never drawn as the whole archive up to the last draw, as
// the window shows it; the computation keeps kNeverDrawn.
int shownDelay(int currentDelay, const DelayRange &range)
{
    // With 2500 draws, a set that never held the 90 shows a current delay of 2500, while the
    // computed row still holds kNeverDrawn.
    return currentDelay == kNeverDrawn ? range.lastDrawIndex : currentDelay;
}

// The rows as the window shows them.
std::vector<test::ReferenceSetRow> plain(const std::vector<WheelSetRow> &rows, const DelayRange &range)
{
    // Rows keep their order, so comparing the converted rows with the reference also checks the
    // ranking order.
    std::vector<test::ReferenceSetRow> out;
    for (const WheelSetRow &r : rows)
        out.push_back({r.wheels, r.maxDelay, shownDelay(r.currentDelay, range), r.presence});
    return out;
}

TEST(WheelCombinations, SetsComeInLexicographicOrder)
{
    const std::vector<unsigned> pairs = wheelSetsOfSize(2);
    // 55 is C(11,2). pairs[10] is the first pair without BA, because BA pairs with each of the
    // other ten wheels before it.
    ASSERT_EQ(pairs.size(), 55U);
    EXPECT_EQ(pairs[0], (1U << BA) | (1U << CA));
    EXPECT_EQ(pairs[1], (1U << BA) | (1U << FI));
    EXPECT_EQ(pairs[10], (1U << CA) | (1U << FI));
    EXPECT_EQ(pairs.back(), (1U << VE) | (1U << NZ));
    // The counts are C(11,k) for k from 1 to 11.
    const std::size_t counts[] = {11, 55, 165, 330, 462, 462, 330, 165, 55, 11, 1};
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(wheelSetsOfSize(k).size(), counts[k - 1]);
    EXPECT_EQ(wheelSetsOfSize(11).front(), 0x7FFU);
}

TEST(WheelCombinations, RankingsMatchTheStraightforwardLoops)
{
    const DrawTable t(syntheticDraws(2500, 11));
    const OccurrenceIndex index(t);
    // k, start, end, positions, sorted
    const std::tuple<int, int, int, unsigned, bool> table[] = {
        {1, 2141, 2500, 0x3E, true}, {2, 1, 2500, 0x3E, true},    {3, 1800, 2300, 0x0A, false},
        {5, 1, 2500, 0x04, true},    {6, 2141, 2500, 0x3E, true}, {6, 100, 100, 0x3E, true},
        {8, 500, 2000, 0x30, false}, {11, 1, 2500, 0x3E, true},   {4, 1, 2500, 0, true},
    };
    // The rows cover a single-draw range (100..100), a mask with no position (0), a mask without
    // every position (0x0A, 0x30, 0x04), and both sorted and unsorted output.
    for (const auto &[k, start, end, positions, sorted] : table) {
        SCOPED_TRACE(testing::Message() << "k " << k << " range " << start << ".." << end);
        const DelayRange range = rangeOf(t, start, end, positions);
        const auto fast = RankWheelCombinations(index, k, range, sorted);
        EXPECT_EQ(plain(fast, range), test::referenceRanking(t, k, start, end, positions, sorted));
    }
}

TEST(WheelCombinations, AllSetsInOnePassMatchTheirOwnScans)
{
    const DrawTable t(syntheticDraws(1200, 5));
    const OccurrenceIndex index(t);
    std::vector<unsigned> all;
    // Every non-empty set of the eleven wheels, 2^11 - 1 = 2047 masks, all computed in one call.
    for (unsigned s = 1; s <= 0x7FF; ++s)
        all.push_back(s);
    // 0x36 holds positions 1, 2, 4 and 5 and leaves out position 3.
    const DelayRange range = rangeOf(t, 301, 1150, 0x36);
    const std::vector<WheelSetRow> rows = delaysOfWheelSets(index, all, range);
    ASSERT_EQ(rows.size(), 2047U);
    for (const WheelSetRow &r : rows) {
        const test::ReferenceDelays ref = test::referenceDelayStats(t, r.wheels, 301, 1150, 0x36);
        ASSERT_EQ(std::make_pair(r.maxDelay, shownDelay(r.currentDelay, range)),
                  std::make_pair(ref.maxDelay, ref.currentDelay))
            << "set " << r.wheels;
        // The per-set scan is also checked against the reference, including its occurrence count.
        const DelayStats one = test::ComputeDelayStats(index, r.wheels, range);
        ASSERT_EQ(one.occurrences, ref.occurrences);
        ASSERT_EQ(one.maxDelay, ref.maxDelay);
    }
}

// 40 draws: the 90 on Bari at 5 and 20, on Cagliari at 20 (same draw), on Firenze at
// position 3 in draw 38 and on Genova in draw 12.
DrawTable smallArchive()
{
    test::SpyArchiveBuilder b(40);
    // The second argument after the draw is the wheel; the optional third is the position the 90
    // takes.
    b.ninety(5, BA).ninety(20, BA, 2).ninety(20, CA, 4).ninety(38, FI, 3).ninety(12, GE, 5);
    return b.build();
}

TEST(WheelCombinations, DelaysOnHandMadeDraws)
{
    const DrawTable t = smallArchive();
    const OccurrenceIndex index(t);
    struct Row {
        const char *name;
        unsigned wheels;
        int start, end;
        unsigned positions;
        int maxDelay, currentDelay, presence;
    };
    const unsigned baCa = (1U << BA) | (1U << CA);
    // For example, BA holds the 90 at draws 5 and 20. The 14 draws 6..19 between them give the max
    // delay, and 40 - 20 = 20 gives the current delay. Adding CA brings draw 20 in a second time,
    // so Pres is 3.
    const Row table[] = {
        {"two occurrences", 1U << BA, 1, 40, 0x3E, 14, 20, 2},
        {"one draw for two wheels, counted twice in Pres", baCa, 1, 40, 0x3E, 14, 20, 3},
        {"no position used", baCa, 1, 40, 0, 0, kNeverDrawn, 0},
        {"one occurrence", 1U << GE, 1, 40, 0x3E, 0, 28, 1},
        {"end before a later 90: never drawn in the range", 1U << FI, 1, 37, 0x3E, 0, kNeverDrawn, 0},
        {"at the last draw's position only", 1U << FI, 1, 40, 1U << 3, 0, 2, 1},
        {"one-draw range", baCa, 20, 20, 0x3E, 0, 20, 2},
    };
    for (const Row &r : table) {
        SCOPED_TRACE(r.name);
        const auto sets = std::vector<unsigned>{r.wheels};
        const DelayRange range = rangeOf(t, r.start, r.end, r.positions);
        const WheelSetRow row = delaysOfWheelSets(index, sets, range).front();
        EXPECT_EQ(std::make_tuple(row.maxDelay, row.currentDelay, row.presence),
                  std::make_tuple(r.maxDelay, r.currentDelay, r.presence));
    }
    // Across draws 1..40, BA has 2 presences and a max delay of 14, matching the single-wheel row
    // above.
    const PerWheelDelays perWheel = computePerWheelDelays(index, rangeOf(t, 1, 40, 0x3E));
    EXPECT_EQ(perWheel.presences[BA], 2);
    EXPECT_EQ(perWheel.maxDelay[BA], 14);
    // Nazionale never held the 90: no delay.
    EXPECT_EQ(perWheel.currentDelay[NZ], kNeverDrawn);
}

// Ranked by current delay, the wheels never drawn in the range come first, in wheel
// order, before the longest real delay.
TEST(WheelCombinations, NeverDrawnSetsRankAsTheLongestDelay)
{
    const DrawTable t = smallArchive();
    const OccurrenceIndex index(t);
    // The range ends at 37, before FI's 90 at draw 38, so FI counts as never drawn.
    const std::vector<WheelSetRow> rows = RankWheelCombinations(index, 1, rangeOf(t, 1, 37, 0x3E), true);
    std::vector<unsigned> order;
    for (const WheelSetRow &r : rows)
        order.push_back(r.wheels);
    std::vector<unsigned> expected;
    // Sets never drawn come first in wheel order. Next is GE, last drawn at 12, then BA and CA,
    // both last drawn at 20. BA comes before CA on the tie.
    for (int w : {FI, MI, NA, PA, RO, TO, VE, NZ, GE, BA, CA})
        expected.push_back(1U << w);
    EXPECT_EQ(order, expected);
    EXPECT_EQ(rows.front().currentDelay, kNeverDrawn);
    // 28 is 40 - 12, even though the range ends at 37, so the current delay is counted up to the
    // archive's last draw.
    EXPECT_EQ(rows[8].currentDelay, 28);
}

// ---------------------------------------------------------------- selected wheels

TEST(SelectedWheels, OccurrencesDistancesAndPositions)
{
    test::SpyArchiveBuilder b(700);
    b.ninety(500, BA, 3).ninety(501, BA, 1).ninety(501, CA, 3).ninety(50, BA, 3).ninety(650, CA, 2);
    const DrawTable t = b.build();
    const unsigned baCa = (1U << BA) | (1U << CA);
    // The wheels are BA and CA, the positions are 1 and 3, and the range is draws 1..690.
    const SelectedWheelsAnalysis a = AnalyseSelectedWheels(t, baCa, (1U << 1) | (1U << 3), 1, 690);
    // 650 holds the 90 at position 2, which is not used.
    ASSERT_EQ(a.rows.size(), 3U);
    // Draw 501 joins both wheels in one row. Its rit is 199 = 700 - 501, counted to the archive's
    // last draw and not to the range end of 690.
    EXPECT_EQ(std::make_tuple(a.rows[0].draw, a.rows[0].wheels, a.rows[0].rit), std::make_tuple(501, baCa, 199));
    EXPECT_EQ(std::make_tuple(a.rows[1].draw, a.rows[1].rit), std::make_tuple(500, 0));
    // The rit is the number of draws strictly between two rows. For example, 500 - 50 - 1 = 449
    // gives a distance of 450 and adds 1 to distanceCounts[450].
    EXPECT_EQ(std::make_tuple(a.rows[2].draw, a.rows[2].rit), std::make_tuple(50, 449));
    EXPECT_EQ(a.distanceCounts[1], 1);
    EXPECT_EQ(a.distanceCounts[450], 1);  // counted, beyond the listed distances
    EXPECT_EQ(a.positionHits[1], 1);
    // Position 3 is hit at 50 and 500 on BA and at 501 on CA. Position 1 is hit at 501 on BA,
    // which gives the total of 4.
    EXPECT_EQ(a.positionHits[3], 3);
    EXPECT_EQ(a.positionHits[2], 0);
    EXPECT_EQ(a.totalHits, 4);
    EXPECT_EQ(std::make_pair(a.wheelCount, a.positionCount), std::make_pair(2, 2));
}

TEST(SelectedWheels, AGapOfMoreThan3000DrawsIsCounted)
{
    test::SpyArchiveBuilder b(3200);
    b.ninety(100, NZ).ninety(3102, NZ);
    const SelectedWheelsAnalysis a = AnalyseSelectedWheels(b.build(), 1U << NZ, 0x3E, 1, 3200);
    ASSERT_EQ(a.rows.size(), 2U);
    // 3102 - 100 - 1 = 3001 draws between the two, so the distance is 3002.
    EXPECT_EQ(a.rows[1].rit, 3001);
    EXPECT_EQ(a.distanceCounts[3002], 1);
}

TEST(SelectedWheels, StripAndWindowStatistics)
{
    test::SpyArchiveBuilder b(800);
    b.ninety(441, BA).ninety(442, BA).ninety(795, BA).ninety(795, TO, 5);
    const DrawTable t = b.build();
    const SelectedWheelsAnalysis a = AnalyseSelectedWheels(t, 0x7FF, 0x3E, 1, 800);
    // 800 - 359 = 441 is not marked; 442 is, in column 358.
    EXPECT_EQ(a.stripColumns, (std::vector<int>{5, 358}));
    const std::array<double, 5> expected{11, 22, 55, 110, 220};  // W 11, P 5
    // Windows that end at 800 catch only the two 90s at draw 795 until the 360-draw window, which
    // starts at 800 - 360 + 1 = 441 and adds 441 and 442. Its expected count is 11 wheels × 5
    // positions × 360 / 90 = 220.
    const std::array<int, 5> hits{2, 2, 2, 2, 4};                // the 360 window starts at 441
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(a.windows[i].expected, expected[i]);
        EXPECT_EQ(a.windows[i].hits, hits[i]);
        EXPECT_EQ(a.windows[i].first, 800 - kStatisticWindows[i] + 1);
        // Every window holds fewer hits than expected, so each compares as -1.
        EXPECT_EQ(a.windows[i].comparison(), -1);
    }

    // An end draw near the start: windows start at draw 1.
    const SelectedWheelsAnalysis early = AnalyseSelectedWheels(t, 1U << BA, 1U << 1, 1, 10);
    // With one wheel and position 1 only, BA's 90s at 441 and later fall outside 1..10, so no rows
    // are found.
    EXPECT_TRUE(early.empty());
    for (const WindowStatistic &w : early.windows)
        EXPECT_EQ(std::make_pair(w.first, w.last), std::make_pair(1, 10));
    EXPECT_NEAR(early.windows[0].expected, 0.2, 1e-12);
}

// A range reaching past either end of the archive reads as the archive itself.
TEST(SelectedWheels, ARangeBeyondTheArchiveIsCutToIt)
{
    test::SpyArchiveBuilder b(400);
    b.ninety(30, BA).ninety(390, BA, 2).ninety(390, TO, 5);
    const DrawTable t = b.build();
    const SelectedWheelsAnalysis inside = AnalyseSelectedWheels(t, 0x7FF, 0x3E, 1, 400);
    // INT_MIN and INT_MAX are cut to draws 1..400, so both analyses must agree. The strip column
    // 10 is 400 - 390.
    const SelectedWheelsAnalysis beyond = AnalyseSelectedWheels(t, 0x7FF, 0x3E, INT_MIN, INT_MAX);
    ASSERT_EQ(beyond.rows.size(), inside.rows.size());
    EXPECT_EQ(beyond.rows[0].draw, 390);
    EXPECT_EQ(beyond.positionHits, inside.positionHits);
    EXPECT_EQ(beyond.stripColumns, (std::vector<int>{10}));
    for (std::size_t i = 0; i < beyond.windows.size(); ++i)
        EXPECT_EQ(std::tie(beyond.windows[i].first, beyond.windows[i].last, beyond.windows[i].hits),
                  std::tie(inside.windows[i].first, inside.windows[i].last, inside.windows[i].hits));
}

}  // namespace
