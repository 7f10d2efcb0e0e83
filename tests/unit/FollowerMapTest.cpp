/*
 * Tests FollowerMap, the pair counts and ranking built on it, and the follower verification
 * against a small fixture archive with hand-counted results. Cases are listed once from wheel BA
 * at reference draw 40. Each map then reads the draws after every case over its own Colpi and a
 * bitmask of play wheels. The expected figures depend on where the fixture puts 7, 8, 9 and 81.
 */
#include "analysis/CaseHandOver.h"
#include "analysis/CaseSearch.h"
#include "precursors/FollowerForecasts.h"
#include "precursors/FollowerMap.h"
#include "tests/support/FollowerFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qv;

namespace {

constexpr int BA = 0;
constexpr int CA = 1;
constexpr int FI = 2;
// Bits 0 and 1 give the value 3: Bari and Cagliari played, Firenze not.
constexpr unsigned kBariCagliari = (1U << BA) | (1U << CA);

DrawTable followerArchive()
{
    return qv::test::makeFollowerArchive();
}

// Lists up to 12 cases found on wheel BA at reference draw 40. Here colpi sets only the listed
// windows, since each map takes its own Colpi.
CaseList followerCases(const DrawTable &table, int colpi)
{
    CaseSearchSettings s;
    s.referenceDraw = 40;
    s.playCount = colpi;
    s.requestedCases = 12;
    s.detectionWheel = BA;
    return ListFollowerCases(table, s);
}

struct CountCase {
    std::string name;
    int colpi;
    unsigned wheels;
    int number;
    int cases;
};

TEST(FollowerMap, EachCaseCountsOnceOverThePlayWheelsAndTheColpiGivenNow)
{
    const DrawTable table = followerArchive();
    const CaseList listed = followerCases(table, 5);
    ASSERT_EQ(listed.size(), 3);
    const std::vector<CountCase> cases{
        {"two wheels and two draws count one case", 5, kBariCagliari, 7, 2},
        {"a wheel not played is not read", 5, kBariCagliari, 8, 2},
        {"the same with Firenze played", 5, kBariCagliari | (1U << FI), 8, 3},
        {"Colpi read now, not the listed window", 6, kBariCagliari, 9, 2},
        {"inside the listed Colpi", 5, kBariCagliari, 9, 1},
        {"no play wheel counts nothing", 5, 0, 7, 0},
        {"the filler follows every case", 5, 1U << BA, 81, 3},
    };
    for (const CountCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each row builds a fresh map. cases() yields an optional that compares equal to the plain
        // count.
        EXPECT_EQ(FollowerMap(table, listed, c.colpi, c.wheels).cases(c.number), c.cases);
    }
    // followed takes a number and a case index in listing order.
    const FollowerMap map(table, listed, 5, kBariCagliari);
    EXPECT_TRUE(map.followed(8, 0));   // case 37, draw 39 within the archive
    EXPECT_FALSE(map.followed(8, 2));  // Firenze only
    EXPECT_TRUE(map.followed(7, 2));
}

TEST(FollowerMap, PairsCountTheCasesEitherNumberFollowedInPairOrder)
{
    const DrawTable table = followerArchive();
    const FollowerMap map(table, followerCases(table, 5), 5, kBariCagliari);
    const auto pairs = countFollowerPairs(map);
    // There is one entry per pair a < b, so 90 * 89 / 2 = 4005, ordered by first then second. The
    // 89 pairs starting with 1 fill indices 0 to 88, so 88 is 1-90 and 89 is 2-3.
    ASSERT_EQ(pairs.size(), 4005U);
    EXPECT_EQ(pairs.front(), (FollowerPairCount{1, 2, 0}));
    EXPECT_EQ(pairs[88], (FollowerPairCount{1, 90, 0}));
    EXPECT_EQ(pairs[89], (FollowerPairCount{2, 3, 0}));
    EXPECT_EQ(pairs.back(), (FollowerPairCount{89, 90, 0}));
    // 7 and 8 both followed case 20: counted once; 7 alone case 10, 8 alone case 37.
    const auto at = [&](int a, int b) {
        for (const FollowerPairCount &p : pairs)
            if (p.first == a && p.second == b)
                return p.cases;
        return -1;
    };
    // These are union counts: 9 adds no case beyond 7's two, and 1 follows none, so 1-7 is just
    // 7's two.
    EXPECT_EQ(at(7, 8), 3);
    EXPECT_EQ(at(7, 9), 2);
    EXPECT_EQ(at(1, 7), 2);

    // Handed cases are counted like listed ones, over every handed row.
    const FollowerMap handed(table, handedCaseList({{20, 10}, 5}), 5, kBariCagliari);
    // Two handed rows, draws 20 and 10, each followed by 7 or 8.
    EXPECT_EQ(handed.caseCount(), 2);
    EXPECT_EQ(handed.casesEither(7, 8), 2);
}

TEST(FollowerRanking, UncoveredCasesOverTheirListedWindows)
{
    const DrawTable table = followerArchive();
    CaseList listed = followerCases(table, 5);
    auto ccOf = [](const std::vector<FollowerRankRow> &rows, int n) {
        for (const FollowerRankRow &r : rows)
            if (r.number == n)
                return r.cases;
        return -1;
    };
    auto rows = RankFollowers(table, listed, kBariCagliari);
    // One row per number, non-increasing by cases; 81 follows all three cases and comes first.
    ASSERT_EQ(rows.size(), 90U);
    EXPECT_EQ(ccOf(rows, 7), 2);
    EXPECT_EQ(ccOf(rows, 1), 0);
    EXPECT_EQ(rows.front().number, 81);
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](auto a, auto b) { return a.cases > b.cases; }));

    // A case whose Pr names a forecast is left out.
    listed.cases[1].coveredBy = QStringLiteral("1");
    // Listed case 1 is the one both 7 and 8 followed, so each falls from 2 to 1.
    rows = RankFollowers(table, listed, kBariCagliari);
    EXPECT_EQ(ccOf(rows, 7), 1);
    EXPECT_EQ(ccOf(rows, 8), 1);
}

TEST(FollowerVerification, PlaysTheChosenWheelsUpToSearchEndAndKeepsTheCaseDraw)
{
    const DrawTable table = followerArchive();
    ForecastList forecasts(50, 7);
    ForecastCandidate blank;
    blank.numbers = {81};
    ASSERT_EQ(forecasts.append(blank, 0), AddRefusal::None);  // a blank row: never played
    ForecastCandidate seven;
    seven.numbers = {7};
    ASSERT_EQ(forecasts.append(seven, 1), AddRefusal::None);

    CaseList handed = handedCaseList({{37, 20, 10}, 5});
    // Only Cagliari is played, up to draw 40, over handed cases at draws 37, 20 and 10.
    auto coverage = VerifyFollowerForecasts(handed, forecasts, table, 40, 1U << CA);
    ASSERT_TRUE(coverage.has_value());
    EXPECT_FALSE(handed.cases[0].hasHit());
    EXPECT_FALSE(handed.cases[1].hasHit());  // 7 of draw 22 is on Bari, not played
    // 7 on Cagliari at draw 12 is the second colpo after case 10; hitIds holds the forecast's
    // 1-based id.
    EXPECT_EQ(handed.cases[2].hitDraw, 12);
    EXPECT_EQ(handed.cases[2].hitColpo, 2);
    EXPECT_EQ(handed.cases[2].hitNumbers[CA], QStringLiteral("7"));
    EXPECT_EQ(handed.cases[2].hitIds, QStringLiteral("2"));
    EXPECT_EQ(handed.cases[2].draw, 10);
    // Coverage is what "Pr" names: nothing here.
    EXPECT_EQ(coverage->covered, 0);
    EXPECT_EQ(coverage->uncovered, 3);
    EXPECT_FALSE(coverage->allCovered);

    // Before any ranking searchEnd is 0: nothing is examined, earlier results are cleared.
    handed.cases[2].coveredBy = QStringLiteral("2");
    coverage = VerifyFollowerForecasts(handed, forecasts, table, 0, kBariCagliari);
    EXPECT_FALSE(handed.cases[2].hasHit());
    EXPECT_EQ(coverage->covered, 1);
    EXPECT_EQ(coverage->uncovered, 2);

    CaseList none;
    // An empty case list yields no coverage.
    EXPECT_FALSE(VerifyFollowerForecasts(none, forecasts, table, 40, kBariCagliari).has_value());
}

}  // namespace
