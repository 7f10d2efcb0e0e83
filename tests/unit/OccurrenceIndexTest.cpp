/*
 * Checks OccurrenceIndex and OccurrenceList against straightforward scans of the table. Most
 * checks use a 12-draw hand-built archive where every answer for the 90 can be traced. They cover
 * occurrence lists by wheel and position masks, delays, largest delays, the "never drawn" answer,
 * queries outside the table and undrawn wheels. The last test repeats the list, count, delay and
 * largest-delay checks on a large synthetic archive with masks and ranges picked at random.
 */
#include "analysis/OccurrenceIndex.h"
#include "core/Random.h"
#include "tests/support/OccurrenceReadings.h"
#include "tests/support/OccurrenceScan.h"
#include "tests/support/SearchFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace qv;

namespace {

using test::scanHolds;
using test::scanOccurrences;

// Walks back from d to first and returns the draws since the newest holding draw. With none, it
// returns d - first + 1, the number of draws looked at; for example, d = 12 and first = 3 give 10.
// This is the reading delayOrDrawsLooked is compared to.
int scanDelayAt(const DrawTable &t, unsigned wheels, unsigned positions, int d, int first)
{
    for (int i = d; i >= first; --i)
        if (scanHolds(t, i, wheels, positions))
            return d - i;
    return d - first + 1;
}

LargestDelay scanLargest(const DrawTable &t, unsigned wheels, unsigned positions, int first, int last)
{
    // Only the 90's occurrences within first..last reach the gap scan.
    return test::scanLargestGap(scanOccurrences(t, wheels, positions, 90, first, last));
}

// Draws 1..12, Bari (0) and Napoli (5): a 90 on the first and the last draw, positions
// 1, 3 and 5, Napoli not drawn in draw 4, Roma (7) never holds the 90.
DrawTable smallArchive()
{
    test::ArchiveBuilder b(12);
    // Every wheel is first filled with 1..5 so that no 90 appears. The overrides after the fill
    // then place each 90. Napoli's zeros in draw 4 must also come after the fill, or the fill
    // would overwrite them.
    for (int d = 1; d <= 12; ++d)
        for (int w = 0; w < kWheelCount; ++w)
            b.set(d, w, {1, 2, 3, 4, 5});
    b.set(1, 0, {90, 2, 3, 4, 5});
    b.set(5, 0, {1, 2, 90, 4, 5});
    b.set(6, 5, {1, 2, 3, 4, 90});
    b.set(4, 5, {0, 0, 0, 0, 0});
    b.set(12, 0, {1, 2, 3, 4, 90});
    b.set(9, 5, {90, 2, 3, 4, 5});
    return b.build();
}

TEST(OccurrenceIndex, AnswersLikeTheStraightforwardScan)
{
    const DrawTable t = smallArchive();
    const OccurrenceIndex index(t);
    struct Row {
        const char *what;
        unsigned wheels;
        unsigned positions;
        std::vector<int> occurrences;
    };
    // Bit p stands for position p, so 1U << 1 is position 1 and bit 0 is unused. Bari holds the 90
    // in draws 1, 5 and 12 at positions 1, 3 and 5. Napoli holds it in draw 6 at position 5 and in
    // draw 9 at position 1.
    const std::vector<Row> rows{
        {"Bari, every position", 1U << 0, kAllPositionBits, {1, 5, 12}},
        {"Bari, position 1 only", 1U << 0, 1U << 1, {1}},
        {"Bari and Napoli", 1U << 0 | 1U << 5, kAllPositionBits, {1, 5, 6, 9, 12}},
        {"Napoli, positions 1 and 5", 1U << 5, 1U << 1 | 1U << 5, {6, 9}},
        {"Roma never holds it", 1U << 7, kAllPositionBits, {}},
        {"no position", kAllWheelBits, 0, {}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        const OccurrenceList list = index.list(r.wheels, r.positions);
        EXPECT_EQ(list.draws(), r.occurrences);
        EXPECT_EQ(list.draws(), scanOccurrences(t, r.wheels, r.positions));
        for (int d = 1; d <= 12; ++d) {
            for (int first : {1, 3}) {
                // A start of 3 is only asked from draw 3 on, so d never falls before first.
                if (first <= d) {
                    EXPECT_EQ(test::delayOrDrawsLooked(list, d, first), scanDelayAt(t, r.wheels, r.positions, d, first))
                        << d;
                }
            }
        }
        const LargestDelay got = list.largestDelay(1, 12);
        const LargestDelay want = scanLargest(t, r.wheels, r.positions, 1, 12);
        EXPECT_EQ(got.delay, want.delay);
        EXPECT_EQ(got.draw, want.draw);
    }
}

// Every way of asking for a delay answers "never drawn" the same way and agrees with the
// scan: the list, the walk back on the index, the walk back on the table and a run fed
// one occurrence at a time.
TEST(OccurrenceIndex, EveryDelayQueryAgreesOnTheScanAndOnNeverDrawn)
{
    const DrawTable t = smallArchive();
    const OccurrenceIndex index(t);
    struct Row {
        unsigned wheels;
        unsigned positions;
    };
    // The third row holds the 90 only in draw 5, on Bari at position 3. Roma never holds it, which
    // gives the never-drawn case.
    const Row rows[] = {{1U << 0, kAllPositionBits},
                        {1U << 5, 1U << 1 | 1U << 5},
                        {1U << 0 | 1U << 5, 1U << 3},
                        {1U << 7, kAllPositionBits}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.wheels);
        const OccurrenceList list = index.list(r.wheels, r.positions);
        const std::vector<int> all = scanOccurrences(t, r.wheels, r.positions);
        OccurrenceRun run;
        // d = 13 is one draw past the table.
        for (int d = 1; d <= 13; ++d) {
            int before = 0;
            for (int o : all)
                if (o < d)
                    before = o;
            EXPECT_EQ(index.newestBefore(d, r.wheels, r.positions), before) << d;
            for (int first : {1, 4}) {
                const int newest = list.newestAtOrBefore(d);
                // newestAtOrBefore returns 0 when there is no occurrence, which is below any
                // first, so "never drawn" reads as no value.
                const std::optional<int> want = newest >= first ? std::optional<int>(d - newest) : std::optional<int>();
                EXPECT_EQ(list.currentDelay(d, first), want) << d << " from " << first;
            }
            // The run is fed only the draws that hold an occurrence, in draw order.
            if (d <= 12 && std::find(all.begin(), all.end(), d) != all.end())
                run.add(d);
        }
        EXPECT_EQ(run.largestGap, list.largestDelay(1, 12).delay);
        EXPECT_EQ(run.delayAt(12), list.currentDelay(12));
    }
    // The table walk of one wheel, where no index is at hand.
    for (int d = 0; d <= 14; ++d)
        EXPECT_EQ(newestOnWheelBefore(t, 90, 5, d), d > 9 ? 9 : d > 6 ? 6 : 0) << d;
    EXPECT_EQ(newestOnWheelBefore(t, 90, 7, 12), 0);
}

TEST(OccurrenceIndex, QueriesOutsideTheTableAndUndrawnWheels)
{
    const DrawTable t = smallArchive();
    const OccurrenceIndex index(t);
    const OccurrenceList bari = index.listOn(0);
    // Bari's 90s are in draws 1, 5 and 12, so nothing lies at or before 0 and the newest at or
    // before 4 is draw 1.
    EXPECT_EQ(bari.newestAtOrBefore(0), 0);
    EXPECT_EQ(bari.newestAtOrBefore(4), 1);
    EXPECT_EQ(bari.newestAtOrBefore(5), 5);
    EXPECT_EQ(test::oldestAfter(bari, 5), 12);
    EXPECT_EQ(test::oldestAfter(bari, 12), 0);
    // The two occurrences counted are draws 5 and 12.
    EXPECT_EQ(bari.count(2, 12), 2);
    EXPECT_EQ(bari.count(13, 20), 0);
    EXPECT_EQ(bari.currentDelay(12), 0);
    // A draw past the table is not cut back to it: the delay keeps counting.
    EXPECT_EQ(bari.currentDelay(13), 1);
    // Gaps count the draws strictly between occurrences: 2..4 makes 3 and 6..11 makes 6.
    EXPECT_EQ(test::gapsWithin(bari, 1, 12), (std::vector<int>{3, 6}));
    // Wheel 11 only ever holds 1..5.
    EXPECT_EQ(index.listOn(11).size(), 0);

    // Draws 0 and 13 lie outside the table, so no wheel holds the number there.
    EXPECT_EQ(index.wheelMask(0), 0U);
    EXPECT_EQ(index.wheelMask(13), 0U);
    EXPECT_EQ(index.wheelMask(6), 1U << 5);
    EXPECT_EQ(index.position(5, 0), 3);
    // Napoli was not drawn in draw 4: it holds nothing and is not counted as drawn.
    EXPECT_EQ(test::drawnWheels(index, 4), kAllWheelBits & ~(1U << 5));
    // Napoli is undrawn in draw 4, giving 11 of 12. The range 5..40 reaches past the table and
    // counts only draws 5..12, which makes 8.
    EXPECT_EQ(index.drawnCount(5, 1, 12), 11);
    EXPECT_EQ(index.drawnCount(0, 1, 12), 12);
    EXPECT_EQ(index.drawnCount(0, 5, 40), 8);
    // A number that is never drawn.
    EXPECT_TRUE(OccurrenceIndex(t, 77).list().empty());
}

TEST(OccurrenceIndex, AgreesWithTheScanOnAFullArchive)
{
    Random random;
    const DrawTable t = test::syntheticArchive(kMaxDraws, random, 4000);
    const OccurrenceIndex index(t);
    // Masks and ranges come from pick, which is seeded with 7.
    Random pick(7);
    for (int round = 0; round < 20; ++round) {
        // Adding 1 keeps the wheel mask non-empty. Shifting the positions left by one keeps bit 0
        // clear, since bit 0 stands for no position.
        const auto wheels = 1U + static_cast<unsigned>(pick.next() * kAllWheelBits);
        const auto positions = (1U + static_cast<unsigned>(pick.next() * 31)) << 1;
        const int first = 1 + static_cast<int>(pick.next() * 5000);
        // first and last may run past the end of the table.
        const int last = first + static_cast<int>(pick.next() * 4999);
        const OccurrenceList list = index.list(wheels, positions);
        const std::vector<int> all = scanOccurrences(t, wheels, positions);
        ASSERT_EQ(list.draws(), all);
        const auto n = std::count_if(all.begin(), all.end(), [&](int d) { return d >= first && d <= last; });
        EXPECT_EQ(list.count(first, last), n);
        EXPECT_EQ(test::delayOrDrawsLooked(list, last, first), scanDelayAt(t, wheels, positions, last, first));
        const LargestDelay want = scanLargest(t, wheels, positions, first, last);
        EXPECT_EQ(list.largestDelay(first, last).delay, want.delay);
        EXPECT_EQ(list.largestDelay(first, last).draw, want.draw);
    }
}

}  // namespace
