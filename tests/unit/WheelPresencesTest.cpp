/*
 * Checks the listing of the 90's presences on one wheel and on several wheels against the fixed
 * presence archive, along with the precursor counts, current situation and draws-to-next-90 read
 * from those listings. Each test takes a DrawTable from the fixture and builds an OccurrenceIndex
 * over it, then passes both to the listing functions. The precursor checks take their occurrences
 * from a listing through occurrencesOf, so a listing has to be made before they run. The expected
 * numbers were worked by hand on that archive.
 */
#include "workbench/WheelPresences.h"
#include "tests/support/PresenceFixtures.h"

#include <gtest/gtest.h>

#include <bit>

using namespace qv;
using namespace qv::test;

namespace {

// Every position bit of kAllPositionBits except bit 4, so a 90 drawn at the fourth position is not
// counted.
constexpr unsigned kNoFourth = kAllPositionBits & ~(1U << 4);
// Each test takes its own DrawTable from the shared presence archive, so no test sees another's
// table.
DrawTable fixture()
{
    return presenceArchive();
}

}  // namespace

TEST(WheelPresences, OneWheelListsOccurrencesWithGapsAndFigures)
{
    const DrawTable t = fixture();
    const OccurrenceIndex index(t);
    // The rows come newest first, and progr numbers them 1, 2, 3 from the newest.
    const PresenceListing l = ListWheelPresences(t, index, 20, 55, kBari, kNoFourth);
    ASSERT_EQ(l.rows.size(), 3U);
    struct Row {
        int draw, progr, gap;
    };
    // Each gap is the distance to the previous occurrence on the wheel: 52-50=2 and 50-30=20. The
    // oldest row reaches before the range start, 30-12=18.
    const Row expected[] = {{52, 1, 2}, {50, 2, 20}, {30, 3, 18}};  // 30 measures back to 12
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(l.rows[i].draw, expected[i].draw);
        EXPECT_EQ(l.rows[i].progr, expected[i].progr);
        EXPECT_EQ(l.rows[i].gap, expected[i].gap);
    }
    // The largest of the gaps 2, 20 and 18.
    EXPECT_EQ(l.largestGap, 20);
    EXPECT_EQ(l.total, 3);
    EXPECT_EQ(l.stats[kBari].presences, 3);
    // 55 - 52: measured from the range's last draw to the newest occurrence.
    EXPECT_EQ(l.stats[kBari].currentDelay, 3);
    // The draws of the range less one over the presences: (55-20)/3.
    EXPECT_DOUBLE_EQ(l.stats[kBari].spacing, 35.0 / 3.0);
    const auto &company = l.companions[kBari];
    // Numbers drawn beside the 90, counted over its occurrences. The 90 itself counts once per
    // occurrence, so it shows 3.
    EXPECT_EQ(company[90], 3);
    EXPECT_EQ(company[81], 3);
    EXPECT_EQ(company[82], 2);  // replaced by the 90 in draw 30
    EXPECT_EQ(company[84], 3);

    // One occurrence and none before it: no gap, and no division by a largest gap of 0.
    const PresenceListing lone = ListWheelPresences(t, index, 1, 20, kBari, kNoFourth);
    ASSERT_EQ(lone.rows.size(), 1U);
    // No earlier occurrence exists, so the gap is -1 and the largest gap stays 0.
    EXPECT_EQ(lone.rows[0].gap, -1);
    EXPECT_EQ(lone.largestGap, 0);
    // gapBarPercent returns 0 for a largest gap of 0; otherwise it gives the share, so 10 of 20
    // gives 50.
    EXPECT_EQ(gapBarPercent(lone.rows[0].gap, lone.largestGap), 0.0);
    EXPECT_EQ(gapBarPercent(10, 20), 50.0);

    struct Gap {
        int gap;
        GapClass cls;
    };
    // The class edges: Short below 15, Medium from 15 to 21, Long from 22 to 40, VeryLong from 41.
    for (const Gap &g : {Gap{14, GapClass::Short}, Gap{15, GapClass::Medium}, Gap{21, GapClass::Medium},
                         Gap{22, GapClass::Long}, Gap{40, GapClass::Long}, Gap{41, GapClass::VeryLong}})
        EXPECT_EQ(gapClassOf(g.gap), g.cls) << g.gap;
}

TEST(WheelPresences, SeveralWheelsListEveryDrawAndCountEachWheel)
{
    const DrawTable t = fixture();
    const OccurrenceIndex index(t);
    PresenceSettings s;
    s.first = 20;
    s.last = 55;
    s.wheels = 1U << kBari | 1U << kNapoli | 1U << kNazionale;
    s.positions = kNoFourth;
    // everyDraw lists every draw of the range, including those with no 90 on the selected wheels.
    s.everyDraw = true;
    const PresenceListing l = listPresences(t, index, s);
    // 55 - 20 + 1 = 36 draws, one row each.
    ASSERT_EQ(l.rows.size(), 36U);
    EXPECT_EQ(l.rows[0].draw, 55);
    // Draw 55 holds no 90, so its progr is 0.
    EXPECT_EQ(l.rows[0].progr, 0);
    // Rows run from 55 downward, so index 5 is draw 50.
    const PresenceRow &r50 = l.rows[5];
    EXPECT_EQ(r50.draw, 50);
    EXPECT_EQ(std::popcount(r50.wheels), 2);
    // progr counts draws holding a 90 (52 is 1, 50 is 2), not wheels.
    EXPECT_EQ(r50.progr, 2);
    // total counts one per wheel per draw: draw 50 adds 2.
    EXPECT_EQ(l.total, 6);
    EXPECT_EQ(l.stats[kNazionale].presences, 1);
    // Nazionale's only 90 is in draw 52 (55-52=3); Napoli's delay 5 places its newest 90 at draw
    // 50.
    EXPECT_EQ(l.stats[kNazionale].currentDelay, 3);
    EXPECT_EQ(l.stats[kNapoli].currentDelay, 5);
    // Wheel 3 is outside the mask, so it reports no presences and -1 for both delay and spacing.
    EXPECT_EQ(l.stats[3].presences, 0);
    EXPECT_EQ(l.stats[3].currentDelay, -1);
    EXPECT_EQ(l.stats[3].spacing, -1.0);
    EXPECT_EQ(l.companions[kNazionale][81], 1);

    // A long range where the Nazionale was not drawn holds none of its 90s.
    s.first = 1;
    s.last = 40;
    s.wheels = 1U << kNazionale;
    // With everyDraw off, only draws holding a 90 are listed.
    s.everyDraw = false;
    EXPECT_TRUE(listPresences(t, index, s).rows.empty());
}

TEST(WheelPresences, PrecursorsCountTheDrawsBeforeEachOccurrenceOncePerWheel)
{
    const DrawTable t = fixture();
    const OccurrenceIndex index(t);
    PresenceSettings s;
    s.first = 20;
    s.last = 55;
    s.wheels = 1U << kBari | 1U << kNapoli | 1U << kNazionale;
    s.positions = kNoFourth;
    const PresenceListing many = listPresences(t, index, s);
    // Precursors are read on Firenze with the same position mask, 4 draws before each occurrence.
    const PrecursorSettings p{kFirenze, kNoFourth, 4};
    // Nazionale left out now: 52 counts once, 50 (Bari and Napoli) twice.
    const PrecursorCounts c = CountWheelPrecursors(t, occurrencesOf(many, 1U << kBari | 1U << kNapoli), p);
    struct Expect {
        int n, count;
    };
    // Counts are indexed by number, and index 0 counts fields left empty.
    for (const Expect &e : {Expect{1, 3}, Expect{5, 3}, Expect{4, 0} /* position off */, Expect{6, 2}, Expect{11, 1},
                            Expect{0, 4} /* Firenze not drawn in 27 */})
        EXPECT_EQ(c[static_cast<std::size_t>(e.n)], e.count) << e.n;

    // Near the archive's start no draw below 1 is read.
    const PrecursorCounts early = CountWheelPrecursors(t, {{2, 1}}, {kFirenze, kAllPositionBits, 4});
    int total = 0;
    for (int v : early)
        total += v;
    // One draw of five positions, with no empty field.
    EXPECT_EQ(total, 5);
    EXPECT_EQ(early[0], 0);

    // The current situation: draws 55..52 of Firenze against the counts of Bari's
    // occurrences 52, 50 and 30 (81, 82, 83, 85 counted 7 times each, empty fields 4).
    const PresenceListing one = ListWheelPresences(t, index, 20, 55, kBari, kNoFourth);
    const PrecursorCounts bari = CountWheelPrecursors(t, occurrencesOf(one, 1U << kBari), p);
    ASSERT_EQ(bari[81], 7);
    const CurrentSituation now = currentSituationOf(t, bari, 55, p);
    ASSERT_EQ(now.rows.size(), 4U);
    EXPECT_EQ(now.rows[0].draw, 55);
    // The excluded fourth position shows as 0.
    EXPECT_EQ(now.rows[3].numbers, (std::array<int, kPositions>{81, 82, 83, 0, 85}));
    EXPECT_EQ(now.mean, 6);  // 4 x 32 / 20, truncated
    EXPECT_TRUE(now.emptyMarked);
    EXPECT_TRUE(now.marked.has(85));
    EXPECT_FALSE(now.marked.has(84));
    // With 0 colpi no draw is read and no mean exists.
    EXPECT_FALSE(currentSituationOf(t, bari, 55, {kFirenze, kNoFourth, 0}).mean.has_value());

    // For each wheel, the distance from draw 55 to the first later draw up to 60 that holds a 90,
    // or 0 if none does.
    const std::array<int, kWheelCount> next = drawsToNextNinety(index, 55, 60);
    EXPECT_EQ(next[kBari], 3);  // the 90 of draw 58 counts at any position
    EXPECT_EQ(next[kNapoli], 0);
    // The end is already reached, so nothing lies after it.
    EXPECT_EQ(drawsToNextNinety(index, 60, 60)[kBari], 0);
}
