/*
 * Checks the precursor ranking, the companions of the 90, the number delays and the precursor
 * detail. Most tests run on test::makePrecursorArchive with the four cases handCases lists, where
 * each expected value is a fixed number for that archive. The others compare the fast computations
 * with walking references or with OccurrenceIndex on synthetic archives. The empty case list is
 * checked for each computation that takes one.
 */
#include "analysis/CaseSearch.h"
#include "analysis/OccurrenceIndex.h"
#include "core/Random.h"
#include "precursors/PrecursorDelays.h"
#include "precursors/PrecursorDetail.h"
#include "precursors/PrecursorRanking.h"
#include "tests/support/PrecursorReference.h"
#include "tests/support/PrecursorFixtures.h"
#include "tests/support/SearchFixtures.h"
#include "tests/support/SpyFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace qv;

namespace {

// Wheel indices, used directly as bit positions in wheel masks.
constexpr int BA = 0, MI = 4, NA = 5, RO = 7;
// Bits 0, 5 and 7, which is 161.
constexpr unsigned kPlayWheels = (1U << BA) | (1U << NA) | (1U << RO);

// Cases from reference draw 26 on the three play wheels; the fixture yields 4 of the 12 requested.
CaseList handCases(const DrawTable &t)
{
    CaseSearchSettings s;
    s.referenceDraw = 26;
    s.playWheels = kPlayWheels;
    s.requestedCases = 12;
    s.playCount = 5;
    return ListPrecursorCases(t, s);
}

// Returns -1 when no row has the pair, so a missing row is told apart from a count of 0.
int countOf(const std::vector<PrecursorRow> &rows, int a, int b)
{
    const auto it =
        std::find_if(rows.begin(), rows.end(), [&](const PrecursorRow &r) { return r.first == a && r.second == b; });
    return it == rows.end() ? -1 : it->cases;
}

}  // namespace

TEST(PrecursorRanking, CountsCasesWorkedByHand)
{
    const DrawTable t = test::makePrecursorArchive();
    const CaseList cases = handCases(t);
    ASSERT_EQ(cases.size(), 4);

    using K = PrecursorRankingKind;
    const std::vector<PrecursorRow> singles = rankPrecursors(t, cases, BA, K::Singles);
    const std::vector<PrecursorRow> either = rankPrecursors(t, cases, BA, K::PairsEither);
    const std::vector<PrecursorRow> both = rankPrecursors(t, cases, BA, K::PairsBoth);
    struct Row {
        K kind;
        int a, b, cases;
    };
    // 7 twice in one window counts once; 12 in the window of case 3 is read from draw 1;
    // 7 and 12 in two draws of case 20 count for "2" and not for "AMBI".
    const Row table[] = {
        {K::Singles, 7, 0, 3},     {K::Singles, 12, 0, 4},     {K::Singles, 90, 0, 1},     {K::Singles, 83, 0, 4},
        {K::Singles, 1, 0, 0},     {K::PairsEither, 7, 12, 4}, {K::PairsEither, 7, 30, 3}, {K::PairsEither, 30, 40, 2},
        {K::PairsEither, 1, 2, 0}, {K::PairsBoth, 7, 12, 2},   {K::PairsBoth, 12, 40, 1},  {K::PairsBoth, 7, 81, 3},
        {K::PairsBoth, 12, 84, 1}, {K::PairsBoth, 5, 90, 1},
    };
    for (const Row &r : table) {
        const auto &rows = r.kind == K::Singles ? singles : r.kind == K::PairsEither ? either : both;
        EXPECT_EQ(countOf(rows, r.a, r.b), r.cases) << r.a << " " << r.b;
    }

    // Every number and pair keeps its row; most cases first, equal counts by "Prog".
    ASSERT_EQ(singles.size(), 90U);
    // 90 · 89 / 2 = 4005: every unordered pair of distinct numbers keeps a row, even with zero
    // cases.
    ASSERT_EQ(either.size(), 4005U);
    ASSERT_EQ(both.size(), 4005U);
    // 12 and 81..85 share the top count of 4 and come in ascending order; 7 with 3 follows, and 1
    // with 0 comes after them.
    const int top[] = {12, 81, 82, 83, 84, 85, 7, 5, 30, 40, 50, 90, 1};
    for (std::size_t i = 0; i < std::size(top); ++i)
        EXPECT_EQ(singles[i].first, top[i]) << i;
    for (const PrecursorRow &r : singles)
        EXPECT_EQ(r.prog, r.first);
    EXPECT_EQ(either.front().sorte, 1);
    EXPECT_EQ(both.front().sorte, 2);
}

TEST(PrecursorRanking, FastCountsEqualTheWalkOnAFullArchive)
{
    Random random;
    const DrawTable t = test::syntheticArchive(600, random);
    CaseSearchSettings s;
    s.referenceDraw = 160;
    s.playWheels = 0x7FF;
    // The reference draw is 160.
    s.requestedCases = 100;  // the 90s of all wheels reach back to the first draws
    s.playCount = 20;
    const CaseList cases = ListPrecursorCases(t, s);
    ASSERT_GE(cases.size(), 50);
    // An oldest window starting before draw 1 makes the comparison cover windows clipped at the
    // archive's start.
    ASSERT_LT(cases.cases.back().start, 1);

    using K = PrecursorRankingKind;
    for (K kind : {K::Singles, K::PairsEither, K::PairsBoth})
        EXPECT_EQ(rankPrecursors(t, cases, 3, kind), test::rankPrecursorsByWalking(t, cases, 3, kind));

    // "2" lies between the larger single count and their sum; "AMBI" under the smaller.
    const auto singles = rankPrecursors(t, cases, 3, K::Singles);
    const auto either = rankPrecursors(t, cases, 3, K::PairsEither);
    const auto both = rankPrecursors(t, cases, 3, K::PairsBoth);
    // Single counts indexed by number 1..90; index 0 stays unused.
    std::array<int, 91> one{};
    for (const PrecursorRow &r : singles)
        one[static_cast<std::size_t>(r.first)] = r.cases;
    for (const PrecursorRow &r : either) {
        const int a = one[static_cast<std::size_t>(r.first)], b = one[static_cast<std::size_t>(r.second)];
        // For single counts 5 and 3 the "2" count must lie in 5..8 and the "AMBI" count must not
        // exceed 3.
        EXPECT_GE(r.cases, std::max(a, b));
        EXPECT_LE(r.cases, a + b);
        EXPECT_LE(countOf(both, r.first, r.second), std::min(a, b));
    }
}

TEST(PrecursorRanking, CompanionsOfTheNinetyOnTheDetectionWheel)
{
    const DrawTable t = test::makePrecursorArchive();
    const std::vector<NinetyCompanionRow> rows = CountNinetyCompanions(t, handCases(t), BA);
    ASSERT_EQ(rows.size(), 89U);  // never a row for the 90
    // 84 and 85 tie at 4 and keep ascending order; {1, 0} as the seventh row shows zero-count
    // numbers follow in number order.
    const std::vector<NinetyCompanionRow> top{{84, 4}, {85, 4}, {83, 3}, {81, 2}, {82, 2}, {5, 1}, {1, 0}};
    EXPECT_EQ(std::vector<NinetyCompanionRow>(rows.begin(), rows.begin() + 7), top);

    // The empty case list gives no rows, unlike the 89 rows above.
    EXPECT_TRUE(CountNinetyCompanions(t, CaseList(), BA).empty());
}

TEST(PrecursorDelays, HandWorkedDelaysAndTickedPositions)
{
    const DrawTable t = test::makePrecursorArchive();
    struct Row {
        int reference;
        unsigned wheels, positions;
        int number, delay;
    };
    // A delay is the reference minus the newest matching draw. 12 with delay 4 from draw 26 was
    // last seen at 22; without position 2 it goes back to 17. A zero wheel or position mask never
    // finds anything.
    const Row table[] = {
        {26, 1U << BA, kAllPositionBits, 12, 4},
        {26, 1U << BA, kAllPositionBits, 60, kNeverDrawn},
        {26, 1U << BA, kAllPositionBits, 81, 0},
        {22, 1U << BA, kAllPositionBits, 12, 0},
        {22, 1U << BA, kAllPositionBits & ~(1U << 2), 12, 5},  // 12 at position 2 in draw 22 is skipped
        {26, kPlayWheels, kAllPositionBits, 90, 1},
        {26, 1U << NA, kAllPositionBits, 90, 6},
        {26, 1U << BA, 0, 81, kNeverDrawn},
        {26, 0, kAllPositionBits, 81, kNeverDrawn},
    };
    for (const Row &r : table)
        EXPECT_EQ(ComputeNumberDelays(t, r.reference, r.wheels, r.positions)[static_cast<std::size_t>(r.number)],
                  r.delay)
            << r.reference << " " << r.number;
}

TEST(PrecursorDelays, AgreeWithTheOccurrenceIndex)
{
    Random random;
    const DrawTable t = test::syntheticArchive(500, random, 300);
    struct Setting {
        int reference;
        unsigned wheels, positions;
    };
    // 0x0F0 selects wheels 4..7 and 0x0A selects positions 1 and 3.
    for (const Setting s : {Setting{500, 1U << 10, kAllPositionBits}, Setting{420, 0x0F0, 0x0A},
                            Setting{250, 1U << 10, kAllPositionBits}}) {
        const auto delays = ComputeNumberDelays(t, s.reference, s.wheels, s.positions);
        for (int n = 1; n <= 90; ++n) {
            // newestAtOrBefore returns 0 when there is no occurrence, which maps to kNeverDrawn.
            const int last = OccurrenceIndex(t, n).list(s.wheels, s.positions).newestAtOrBefore(s.reference);
            EXPECT_EQ(delays[static_cast<std::size_t>(n)], last ? s.reference - last : kNeverDrawn) << n;
        }
    }

    const NinetyByWheel ninety = OccurrenceIndex(test::makePrecursorArchive()).listPerWheel();
    // The play-wheel 90 at draw 25 gives BA a delay of 1, and NA's 90 at 20 gives 6.
    const auto at26 = ninetyDelaysAt(ninety, 26);
    EXPECT_EQ(at26[BA], 1);
    EXPECT_EQ(at26[NA], 6);
    EXPECT_EQ(at26[1], kNeverDrawn);  // Cagliari's 90 comes at 28
    EXPECT_EQ(ninetyDelaysAt(ninety, 28)[1], 0);
}

TEST(PrecursorDetail, PresencesAlertAndCaseMarks)
{
    const DrawTable t = test::makePrecursorArchive();
    const CaseList cases = handCases(t);
    const PlayWheels wheels = playWheelsOf(kPlayWheels);
    struct Row {
        PrecursorChoice choice;
        int wheel;
        int presences;
        bool alert;
        std::vector<bool> marks;
    };
    // Each row gives the choice {first, second, sorte}, the detection wheel, and the expected
    // presences, alert and case marks, all with Colpi 5. The singles 7 and 12 have 4 presences
    // each, so together under sorte 1 they make 8.
    const Row table[] = {
        {{12, 0, 1}, BA, 4, true, {true, true, true, true}},
        {{7, 0, 1}, BA, 4, true, {true, true, true, false}},
        {{40, 0, 1}, BA, 1, false, {false, true, false, false}},
        {{7, 12, 1}, BA, 8, true, {true, true, true, true}},     // a draw with both counts two
        {{7, 12, 2}, BA, 2, false, {true, false, true, false}},  // both in one draw only
        {{7, 12, 3}, BA, 0, false, {false, false, false, false}},
        {{7, 0, 1}, MI, 0, false, {false, false, false, false}},  // Milano not drawn in 30: 0 is no precursor
    };
    for (const Row &r : table) {
        const PrecursorDetail d = ShowPrecursorDetail(t, cases, r.choice, r.wheel, 5, wheels);
        EXPECT_EQ(d.presences, r.presences) << r.choice.first << " " << r.choice.second << " " << r.choice.sorte;
        EXPECT_EQ(d.alert, r.alert) << r.choice.first << " " << r.choice.sorte;
        EXPECT_EQ(d.caseMarks, r.marks) << r.choice.first << " " << r.choice.sorte;
    }

    // With no cases the detail has no rows.
    EXPECT_TRUE(ShowPrecursorDetail(t, CaseList(), {12, 0, 1}, BA, 5, wheels).rows.empty());
}

// The alert looks at the archive's newest Colpi + 1 draws: with Colpi 5 a precursor in
// draw 25 of 30 lights it, one in draw 24 does not.
TEST(PrecursorDetail, AlertReachesBackColpiDrawsBeforeTheLastOne)
{
    // 33 is placed on BA in one draw of a 30-draw archive. With Colpi 5 the alert spans draws
    // 25..30.
    for (const auto &[draw, alert] : {std::pair{25, true}, std::pair{24, false}}) {
        const DrawTable t = test::SpyArchiveBuilder(30).wheel(draw, BA, {33, 1, 2, 3, 4}).build();
        const CaseList cases = test::caseList({test::windowCase(10, 14)});
        EXPECT_EQ(ShowPrecursorDetail(t, cases, {33, 0, 1}, BA, 5, playWheelsOf(1U)).alert, alert) << draw;
    }
}

TEST(PrecursorDetail, SpanRowsNumberTheNinetyAndFollowThePrecursor)
{
    const DrawTable t = test::makePrecursorArchive();
    const PrecursorDetail d = ShowPrecursorDetail(t, handCases(t), {7, 12, 1}, BA, 5, playWheelsOf(kPlayWheels));
    // The span ends at the newest case's draw, 25.
    ASSERT_EQ(d.rows.size(), 25U);  // draws 1..25: the oldest window would start at -2
    EXPECT_EQ(d.rows.front().draw, 1);
    struct Row {
        int draw, rank, wheels;
        QString found;
        int follow;
    };
    // Ranks count the draws with the 90 from the newest: 25 is 1, 20 is 2, 12 is 3 and 3 is 4.
    // Draw 1's "12" follows through draw 3 within 1..6; draw 24 finds nothing, so its follow count
    // stays 0.
    const Row expected[] = {
        {1, 0, 0, QStringLiteral("12"), 1},
        {3, 4, 1, QString(), 0},
        {9, 0, 0, QStringLiteral("7  12"), 1},
        {12, 3, 1, QString(), 0},
        {16, 0, 0, QStringLiteral("7"), 1},
        {20, 2, 3, QString(), 0},
        {22, 0, 0, QStringLiteral("7  12"), 1},
        {23, 0, 0, QStringLiteral("7"), 1},
        {25, 1, 1, QString(), 0},
        {24, 0, 0, QString(), 0},
    };
    for (const Row &e : expected) {
        const PrecursorDetailRow &r = d.rows[static_cast<std::size_t>(e.draw - 1)];
        EXPECT_EQ(r.draw, e.draw);
        EXPECT_EQ(r.ninetyRank, e.rank) << e.draw;
        EXPECT_EQ(r.ninetyWheels, e.wheels) << e.draw;
        EXPECT_EQ(r.found, e.found) << e.draw;
        EXPECT_EQ(r.followHits, e.follow) << e.draw;
    }
    // A precursor draw that holds the 90 on a play wheel follows itself.
    const PrecursorDetail self = ShowPrecursorDetail(t, handCases(t), {5, 0, 1}, BA, 5, playWheelsOf(kPlayWheels));
    EXPECT_EQ(self.rows[19].followHits, 2);  // draw 20 holds 5 and the 90; so does 25, Colpi draws on
}
