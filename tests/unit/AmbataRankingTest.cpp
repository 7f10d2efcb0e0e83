/*
 * Checks the ambata rankings, the forecasts built from a ranking row or from numbers typed on the
 * board, and the count of positive presences, mostly on one small hand-built archive. The shared
 * Fixture sets up four cases so that each window, covered flag and unplayed wheel exercises one
 * rule: pending cases still count, covered cases drop out under the default filter, and wheel 2 is
 * never read. Single rankings keep only numbers that are held somewhere, while pair rankings list
 * all 4005 pairs. Descending order keeps ascending number or pair order among equal counts.
 */
#include "analysis/SelectionBits.h"
#include "analysis/AmbataRanking.h"
#include "spy/BoardForecast.h"
#include "spy/PositivePresences.h"
#include "tests/support/CandidateNumbers.h"
#include "tests/support/SearchFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace qv;
using namespace qv::test;

namespace {

// Case 0 (pending): 7 on two wheels and in two draws. Case 1: 7 and 8. Case 2: covered,
// holds 9. Case 3: 8 on wheel 2, which is not played.
struct Fixture {
    // Thirty draws with six wheel rows set by hand: draws 22 and 23 fall in case 0's window, 16 in
    // case 1's, 11 in case 2's and 6 in case 3's.
    DrawTable table = ArchiveBuilder(30)
                          .set(22, 0, {7, 40, 41, 42, 43})
                          .set(22, 1, {7, 44, 45, 46, 47})
                          .set(23, 0, {48, 7, 49, 50, 51})
                          .set(16, 3, {52, 53, 8, 54, 7})
                          .set(11, 0, {9, 55, 56, 57, 58})
                          .set(6, 2, {8, 59, 60, 61, 62})
                          .build();
    CaseList cases = [] {
        CaseRecord pending = windowCase(21, 24);
        pending.pending = true;
        return caseList({pending, windowCase(15, 18), windowCase(10, 12, true), windowCase(5, 7)});
    }();
    // Every wheel is played except wheel 2, which hides the 8 of draw 6 from case 3.
    PlayWheels wheels = [] {
        PlayWheels w = playWheelsOf(kAllWheelBits);
        w[2] = false;
        return w;
    }();
};

}  // namespace

TEST(AmbataRanking, SingleNumbersCountEachUncoveredCaseOnce)
{
    const Fixture f;
    // In descending order, 7 is held by cases 0 and 1 and so counts 2; 8 is held only by case 1
    // and 40 only by case 0, so each counts 1, with the lower number first.
    const std::vector<AmbataRow> sorted = RankSingleNumbers(f.table, f.cases, f.wheels, true);
    ASSERT_GE(sorted.size(), 2U);
    EXPECT_EQ(sorted[0], (AmbataRow{7, 7, 0, 2}));
    EXPECT_EQ(sorted[1], (AmbataRow{8, 8, 0, 1}));  // equal counts in ascending order
    EXPECT_EQ(sorted[2], (AmbataRow{40, 40, 0, 1}));
    const auto has = [&](int n) {
        return std::any_of(sorted.begin(), sorted.end(), [n](const AmbataRow &r) { return r.first == n; });
    };
    EXPECT_FALSE(has(9));   // only in a covered case
    EXPECT_FALSE(has(59));  // only on a wheel not played
    EXPECT_FALSE(has(1));   // in no window

    // Without sorting, the same rows come in ascending number order.
    const std::vector<AmbataRow> plain = RankSingleNumbers(f.table, f.cases, f.wheels, false);
    EXPECT_EQ(plain.size(), sorted.size());
    EXPECT_TRUE(std::is_sorted(plain.begin(), plain.end(),
                               [](const AmbataRow &a, const AmbataRow &b) { return a.first < b.first; }));
    EXPECT_EQ(plain.front(), (AmbataRow{7, 7, 0, 2}));
}

TEST(AmbataRanking, PairsCountTheUnionOfTheirCases)
{
    const Fixture f;
    const std::vector<AmbataRow> plain = RankNumberPairsEither(f.table, f.cases, f.wheels, false);
    ASSERT_EQ(plain.size(), 4005U);
    // Pair serials run 1..4005 in (a, b) order even when no case holds either number.
    EXPECT_EQ(plain[0], (AmbataRow{1, 1, 2, 0}));
    EXPECT_EQ(plain[4004], (AmbataRow{4005, 89, 90, 0}));
    const auto row = [&](int a, int b) {
        return *std::find_if(plain.begin(), plain.end(),
                             [&](const AmbataRow &r) { return r.first == a && r.second == b; });
    };
    EXPECT_EQ(row(7, 8).covered, 2);   // both in case 1: once
    EXPECT_EQ(row(8, 40).covered, 2);  // one case each
    EXPECT_EQ(row(8, 9).covered, 1);
    const std::vector<AmbataRow> sorted = RankNumberPairsEither(f.table, f.cases, f.wheels, true);
    // 7 is held by both uncovered cases, so every pair with 7 reaches the top count of 2; pairs
    // (1, 2) to (1, 6) count 0, so (1, 7) leads.
    EXPECT_EQ(sorted[0], row(1, 7));  // the first pair, in pair order, of the highest count
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(),
                               [](const AmbataRow &a, const AmbataRow &b) { return a.covered > b.covered; }));
}

TEST(AmbataRanking, PairCountLiesBetweenTheLargerSingleAndTheSum)
{
    // A seeded random archive of 400 draws and 40 spread cases with two played wheels; each union
    // count must lie between the larger single count and the sum of the two.
    Random r(5);
    const DrawTable t = syntheticArchive(400, r);
    const CaseList cases = spreadCases(400, 40, 6, r, 0.3);
    PlayWheels wheels{};
    wheels[0] = wheels[6] = true;
    // Numbers missing from the single ranking keep count 0, because only held numbers are ranked.
    std::array<int, 91> single{};
    for (const AmbataRow &a : RankSingleNumbers(t, cases, wheels, true))
        single[static_cast<std::size_t>(a.first)] = a.covered;
    for (const AmbataRow &p : RankNumberPairsEither(t, cases, wheels, true)) {
        const int a = single[static_cast<std::size_t>(p.first)], b = single[static_cast<std::size_t>(p.second)];
        ASSERT_GE(p.covered, std::max(a, b));
        ASSERT_LE(p.covered, a + b);
    }
}

TEST(AmbataRanking, WithoutUncoveredCasesNothingRanksAndEveryPairIsZero)
{
    const Fixture f;
    // An empty list and a list whose one case is covered both leave no uncovered case under the
    // default filter.
    for (const CaseList &cases : {CaseList{}, caseList({windowCase(21, 24, true)})}) {
        EXPECT_TRUE(RankSingleNumbers(f.table, cases, f.wheels, true).empty());
        const std::vector<AmbataRow> pairs = RankNumberPairsEither(f.table, cases, f.wheels, true);
        ASSERT_EQ(pairs.size(), 4005U);
        EXPECT_TRUE(std::all_of(pairs.begin(), pairs.end(), [](const AmbataRow &r) { return r.covered == 0; }));
        EXPECT_EQ(pairs[0], (AmbataRow{1, 1, 2, 0}));
    }
}

TEST(AmbataRanking, AddGivesSorteOneAndTheRowsCount)
{
    // A single row, with second field 0, gives a one-number forecast with the row's count as
    // covered; a pair row gives its two numbers, and sorte stays 1 in both.
    const ForecastCandidate one = AddAmbataForecast({7, 7, 0, 2});
    EXPECT_EQ(one.sorte, 1);
    EXPECT_EQ(test::numbersOf(one), (std::vector<int>{7}));
    EXPECT_EQ(one.covered, 2);
    const ForecastCandidate two = AddAmbataForecast({12, 7, 8, 3});
    EXPECT_EQ(test::numbersOf(two), (std::vector<int>{7, 8}));
    EXPECT_EQ(two.sorte, 1);
}

TEST(BoardForecast, SorteCountAndCasesWithoutARecordedHit)
{
    const Fixture f;
    CaseList cases = f.cases;
    // The hit colpo is what excludes case 1; case 2 is covered with no hit colpo and stays
    // countable, as the {9, 1, 2} row shows.
    cases.cases[1].hitColpo = 2;  // case 1 has a recorded hit: left out of the count
    cases.cases[1].covered = true;
    struct Case {
        std::vector<int> board;
        int sorte;
        int expectedSorte;
        std::vector<int> covered;
    };
    // Each row gives the board, the sorte asked, the sorte expected back and the cases whose
    // window holds at least that many board numbers together in a draw on a played wheel. A lone
    // number forces sorte 1, while three numbers keep sorte 4 and match nothing. In the {7, 8, 40}
    // row, case 3's 8 is on unplayed wheel 2.
    const Case table[] = {
        {{7}, 4, 1, {0}},      // one number: sorte 1 whatever is chosen
        {{7, 40}, 2, 2, {0}},  // 7 and 40 together in draw 22
        {{7, 8}, 2, 2, {}},    // together only in the case with a hit
        {{7, 8, 40}, 1, 1, {0}},
        {{9, 1, 2}, 1, 1, {2}},       // covered but without a recorded hit: counted
        {{7, 40, 41}, 4, 4, {}},      // three numbers cannot make a quaterna
        {{0, 95, 7, 40}, 2, 2, {0}},  // no number outside 1..90
    };
    for (const Case &c : table) {
        const std::optional<ForecastCandidate> fc = AddBoardNumbersForecast(f.table, cases, f.wheels, c.board, c.sorte);
        ASSERT_TRUE(fc);
        EXPECT_EQ(fc->sorte, c.expectedSorte);
        EXPECT_EQ(fc->coveredCases, c.covered);
        EXPECT_EQ(fc->covered, static_cast<int>(c.covered.size()));
    }
    // The numbers keep the order in which they were typed; they are not sorted.
    EXPECT_EQ(test::numbersOf(*AddBoardNumbersForecast(f.table, cases, f.wheels, {3, 5, 1}, 2)),
              (std::vector<int>{3, 5, 1}));
    // An empty board, or one with no number in 1..90, gives no forecast.
    EXPECT_FALSE(AddBoardNumbersForecast(f.table, cases, f.wheels, {}, 2));
    EXPECT_FALSE(AddBoardNumbersForecast(f.table, cases, f.wheels, {0, 91}, 2));
}

// The board's list names a set of numbers: a repeated number is held once, in the place
// of its first listing, and leaves its place among the ten to the numbers after it.
TEST(BoardForecast, RepeatedNumbersAreOneNumber)
{
    const Fixture f;
    struct Case {
        std::vector<int> board;
        int sorte;
        std::vector<int> numbers;
        int expectedSorte;
    };
    // Ten fives fill ten listing slots but make one number, so the 7 listed eleventh is still
    // kept.
    const std::vector<int> tenFives(10, 5);
    std::vector<int> tenFivesThen7 = tenFives;
    tenFivesThen7.push_back(7);
    // In the last row 1 and 2 repeat, so 10 becomes the tenth distinct number and 11, the
    // eleventh, is dropped.
    const Case table[] = {
        {{5, 5}, 2, {5}, 1},
        {tenFivesThen7, 2, {5, 7}, 2},
        {{3, 5, 3, 1, 5}, 3, {3, 5, 1}, 3},
        {{7, 0, 7, 91, 40}, 2, {7, 40}, 2},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 10, 11}, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 2},
    };
    for (const Case &c : table) {
        const std::optional<ForecastCandidate> fc =
            AddBoardNumbersForecast(f.table, f.cases, f.wheels, c.board, c.sorte);
        ASSERT_TRUE(fc);
        EXPECT_EQ(test::numbersOf(*fc), c.numbers);
        EXPECT_EQ(fc->sorte, c.expectedSorte);
        // The cases counted are those of the set itself.
        const std::optional<ForecastCandidate> plain =
            AddBoardNumbersForecast(f.table, f.cases, f.wheels, c.numbers, c.sorte);
        EXPECT_EQ(fc->coveredCases, plain->coveredCases);
    }
}

TEST(PositivePresences, CountTheOutcomeDrawOnPlayAndHitWheels)
{
    // Draw 12 holds 5 on wheels 0 to 2; wheel 3 is set but not played, and draw 4 lies only in
    // windows without a hit colpo.
    const DrawTable t = ArchiveBuilder(20)
                            .set(12, 0, {5, 6, 7, 8, 9})
                            .set(12, 1, {5, 10, 11, 12, 13})
                            .set(12, 2, {5, 14, 15, 16, 17})
                            .set(12, 3, {18, 19, 20, 21, 22})
                            .set(4, 0, {5, 23, 24, 25, 26})
                            .build();
    CaseRecord positive = windowCase(11, 14, true);
    positive.hitColpo = 2;  // outcome draw 10 + 2
    // Index 1 of hitNumbers marks wheel 1 as the hit wheel, so the hit-wheel counts read only
    // wheel 1 of draw 12.
    positive.hitNumbers[1] = u"5"_qs;
    CaseRecord negative = windowCase(3, 5);
    CaseRecord coveredWithoutColpo = windowCase(3, 6, true);
    const CaseList cases = caseList({positive, negative, coveredWithoutColpo});
    PlayWheels wheels = playWheelsOf(kAllWheelBits);
    wheels[3] = false;
    // Both lists hold all 90 numbers, sorted by presences descending with equal counts in
    // ascending number: 5 counts 3 over wheels 0..2, then 6 leads the many numbers seen once.
    const PositivePresences p = CountPositivePresences(t, cases, wheels);
    ASSERT_EQ(p.playWheels.size(), 90U);
    ASSERT_EQ(p.hitWheels.size(), 90U);
    EXPECT_EQ(p.playWheels[0], (NumberPresence{5, 3}));
    EXPECT_EQ(p.playWheels[1], (NumberPresence{6, 1}));
    const auto find = [](const std::vector<NumberPresence> &v, int n) {
        return std::find_if(v.begin(), v.end(), [n](const NumberPresence &x) { return x.number == n; })->presences;
    };
    EXPECT_EQ(find(p.playWheels, 18), 0);  // wheel 3 not played
    EXPECT_EQ(find(p.playWheels, 23), 0);  // draw 4 is no outcome draw
    EXPECT_EQ(p.hitWheels[0], (NumberPresence{5, 1}));
    EXPECT_EQ(p.hitWheels[1], (NumberPresence{10, 1}));
    EXPECT_EQ(find(p.hitWheels, 6), 0);

    // With no positive case every count is 0, so the order falls back to 1..90.
    const PositivePresences none = CountPositivePresences(t, caseList({negative}), wheels);
    EXPECT_EQ(none.playWheels.front(), (NumberPresence{1, 0}));
    EXPECT_EQ(none.playWheels.back(), (NumberPresence{90, 0}));
}

TEST(AmbataRanking, OptionsCountEveryCaseAndKeepEmptyRows)
{
    const Fixture f;
    // CaseFilter::All brings in covered case 2 and keepZero keeps numbers held by no case. That
    // gives all 90 rows in number order, so rows[n - 1] is number n.
    RankingOptions every;
    every.cases = CaseFilter::All;
    every.keepZero = true;
    const std::vector<AmbataRow> rows = RankSingleNumbers(f.table, f.cases, f.wheels, false, every);
    ASSERT_EQ(rows.size(), 90U);
    EXPECT_EQ(rows[8], (AmbataRow{9, 9, 0, 1}));  // the covered case now counts
    EXPECT_EQ(rows[0], (AmbataRow{1, 1, 0, 0}));  // held by no window, row kept
    EXPECT_EQ(rows[6].covered, 2);
}
