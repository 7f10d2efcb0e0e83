/*
 * Checks the group families' shapes, then RankGroupCoverage on small hand-made archives whose
 * counts can be traced by hand, then AddGroupForecast. The family test reads BuildNumberGroups
 * through a per-family row count, row size, and first and last rows. It also checks that every
 * family except the radicals splits 1..90. The coverage tests show several rules: covered cases
 * are skipped, wheels that are left out or read 0 never hit, and each case adds only the wheels of
 * its first hitting draw.
 */
#include "analysis/SelectionBits.h"
#include "spy/NumberGroups.h"
#include "tests/support/CandidateNumbers.h"
#include "tests/support/SearchFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace qv;
using namespace qv::test;

TEST(NumberGroups, FamiliesHoldTheirRows)
{
    struct Case {
        GroupFamily family;
        const char16_t *name;
        std::size_t rows;
        std::size_t size;  // numbers of every row
        NumberGroup first, last;
    };
    const Case cases[] = {
        {GroupFamily::Decades,
         u"Decine",
         9,
         10,
         {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 90}},
         {8, {80, 81, 82, 83, 84, 85, 86, 87, 88, 89}}},
        {GroupFamily::Figures,
         u"Figure",
         9,
         10,
         {1, {1, 10, 19, 28, 37, 46, 55, 64, 73, 82}},
         {9, {9, 18, 27, 36, 45, 54, 63, 72, 81, 90}}},
        {GroupFamily::Cadences,
         u"Cadenze",
         10,
         9,
         {0, {10, 20, 30, 40, 50, 60, 70, 80, 90}},
         {9, {9, 19, 29, 39, 49, 59, 69, 79, 89}}},
        {GroupFamily::SymmetricTriplets, u"Terzine simmetriche", 30, 3, {1, {1, 31, 61}}, {30, {30, 60, 90}}},
        {GroupFamily::Radicals, u"Radicali", 8, 4, {1, {1, 10, 11, 19}}, {8, {8, 80, 88, 89}}},
        {GroupFamily::PentagonalQuintets,
         u"Cinquine pentagonali",
         18,
         5,
         {1, {1, 19, 37, 55, 73}},
         {18, {18, 36, 54, 72, 90}}},
        {GroupFamily::HexagonalSextets,
         u"Sestine esagonali",
         15,
         6,
         {1, {1, 16, 31, 46, 61, 76}},
         {15, {15, 30, 45, 60, 75, 90}}},
    };
    // cases is walked in step with kGroupFamilies, so it must list the families in that order.
    ASSERT_EQ(std::size(cases), kGroupFamilies.size());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        EXPECT_EQ(kGroupFamilies[i], c.family);
        EXPECT_EQ(groupFamilyName(c.family), QString::fromUtf16(c.name));
        const std::vector<NumberGroup> rows = BuildNumberGroups(c.family);
        ASSERT_EQ(rows.size(), c.rows);
        EXPECT_EQ(rows.front(), c.first);
        EXPECT_EQ(rows.back(), c.last);
        // seen is indexed by number, with slot 0 unused, and counts how many rows hold each
        // number.
        std::array<int, 91> seen{};
        for (const NumberGroup &g : rows) {
            EXPECT_EQ(g.numbers.size(), c.size);
            for (int n : g.numbers)
                ++seen[static_cast<std::size_t>(n)];
        }
        // Every family but the radicals holds each number exactly once.
        if (c.family != GroupFamily::Radicals) {
            for (int n = 1; n <= 90; ++n)
                EXPECT_EQ(seen[static_cast<std::size_t>(n)], 1) << n;
        }
    }
}

TEST(NumberGroups, ElaboraCountsCasesAndTheWheelsOfTheirFirstHit)
{
    const DrawTable t = ArchiveBuilder(30)
                            // case 0: decade 0 twice in draw 22 on wheels 0 and 4, again in draw 23
                            .set(22, 0, {1, 2, 40, 50, 60})
                            .set(22, 4, {3, 9, 41, 51, 61})
                            .set(23, 1, {4, 5, 6, 52, 62})
                            // case 1: decade 0 only one number a draw; wheel 7 not played
                            .set(16, 0, {7, 42, 53, 63, 70})
                            .set(17, 2, {8, 43, 54, 64, 71})
                            .set(16, 7, {1, 2, 3, 4, 5})
                            // case 2: covered
                            .set(11, 0, {1, 2, 3, 4, 5})
                            .build();
    const CaseList cases =
        caseList({windowCase(21, 24), windowCase(15, 18), windowCase(10, 12, true), windowCase(5, 7)});
    PlayWheels wheels = playWheelsOf(kAllWheelBits);
    // Wheel 7 is left out of play, so its 1..5 in draw 16 must not count for case 1.
    wheels[7] = false;
    const std::vector<NumberGroup> groups = {
        {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 90}}, {1, {1, 31, 61}}, {2, {40, 41, 42, 43}}};
    struct Case {
        int sorte;
        std::vector<GroupCoverage> expected;
    };
    // Trace for the decade row under sorte 1. Case 0 first hits in draw 22 on wheels 0 and 4,
    // giving 2 hits. Case 1 first hits in draw 16 on wheel 0 alone, giving 1. Case 2 is covered
    // and case 3 draws nothing, so the row reads 3 hits over 2 cases. Under sorte 3 only draw 23,
    // wheel 1 holds three of the numbers (4, 5, 6), giving 1 hit in 1 case.
    const Case table[] = {
        {1, {{1, 3, 2}, {1, 2, 1}, {1, 3, 2}}},  // draw 23 of case 0 adds nothing
        {2, {{2, 2, 1}, {2, 0, 0}, {2, 0, 0}}},
        {3, {{3, 1, 1}, {3, 0, 0}, {3, 0, 0}}},
        {4, {{4, 0, 0}, {4, 0, 0}, {4, 0, 0}}},
    };
    for (const Case &c : table) {
        SCOPED_TRACE(c.sorte);
        EXPECT_EQ(RankGroupCoverage(groups, t, cases, wheels, c.sorte), c.expected);
    }
    // Sortes outside 1..5 give an empty result rather than zero rows.
    for (int refused : {0, 6, -1})
        EXPECT_TRUE(RankGroupCoverage(groups, t, cases, wheels, refused).empty());
    // With no cases, every group still gets a row with zero counts and the sorte asked for.
    const std::vector<GroupCoverage> none = RankGroupCoverage(groups, t, CaseList{}, wheels, 2);
    EXPECT_EQ(none, (std::vector<GroupCoverage>(3, GroupCoverage{2, 0, 0})));
}

TEST(NumberGroups, AnEmptyWheelNeverHits)
{
    // Draw 3 has only Bari; every other wheel reads 0 in all five positions.
    const DrawTable t = ArchiveBuilder(5).set(3, 0, {11, 12, 13, 14, 15}).build();
    const CaseList cases = caseList({windowCase(2, 4)});
    for (GroupFamily f : kGroupFamilies)
        for (int sorte = 1; sorte <= 5; ++sorte) {
            const std::vector<NumberGroup> groups = BuildNumberGroups(f);
            const std::vector<GroupCoverage> counts =
                RankGroupCoverage(groups, t, cases, playWheelsOf(kAllWheelBits), sorte);
            ASSERT_EQ(counts.size(), groups.size());
            for (std::size_t i = 0; i < groups.size(); ++i) {
                // k is how many of the group's numbers Bari drew in draw 3. For example, triplet
                // row 11 {11, 41, 71} has k = 1, so it hits only under sorte 1.
                const auto k = std::count_if(groups[i].numbers.begin(), groups[i].numbers.end(),
                                             [](int n) { return n >= 11 && n <= 15; });
                const int hit = k >= sorte ? 1 : 0;  // Bari of draw 3 is the only wheel that can
                EXPECT_EQ(counts[i], (GroupCoverage{sorte, hit, hit})) << groups[i].label << " sorte " << sorte;
            }
        }
}

TEST(NumberGroups, AddTakesTheChosenSorteAndTheLastCounts)
{
    const NumberGroup g{3, {3, 33, 63}};
    // The candidate takes its sorte from the last argument (3), not from the coverage (2). Hits
    // and covered are copied from the coverage.
    const ForecastCandidate counted = AddGroupForecast(g, GroupCoverage{2, 5, 4}, 3);
    EXPECT_EQ(counted.sorte, 3);
    EXPECT_EQ(test::numbersOf(counted), g.numbers);
    EXPECT_EQ(counted.covered, 4);
    EXPECT_EQ(counted.hits, 5);
    EXPECT_FALSE(counted.uncounted);
    // Without coverage, the counts read as zero and the candidate is marked uncounted.
    const ForecastCandidate fresh = AddGroupForecast(g, std::nullopt, 2);
    EXPECT_FALSE(fresh.covered);
    EXPECT_FALSE(fresh.hits);
    EXPECT_TRUE(fresh.uncounted);
}
