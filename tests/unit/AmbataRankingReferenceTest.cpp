// The ambate rankings against the plain reading of "1 AMBATA" and "2 AMBATE": for each
// number, the chosen cases whose window holds it on a play wheel, a case counted once; for
// each pair, the cases that hold either.
#include "analysis/AmbataRanking.h"
#include "tests/support/CoverageReference.h"
#include "tests/support/GeneratedCases.h"
#include "tests/support/ProgressRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

using namespace qv;

namespace {

// held[c][n]: chosen case c holds n somewhere in its window on a play wheel.
std::vector<std::array<bool, 91>> heldTable(const test::GeneratedCases &g, CaseFilter filter)
{
    std::vector<std::array<bool, 91>> held;
    for (const CaseRecord &c : g.cases.cases) {
        if (!test::chosenCase(c, filter))
            continue;
        std::array<bool, 91> h{};
        // The window's first and last draws, both taken inclusively by the loop; every position of
        // every played wheel in each of those draws marks the number it holds.
        const auto [first, last] = test::windowDraws(*g.table, c, kNoDrawLimit);
        for (int x = first; x <= last; ++x)
            for (int w = 0; w < kWheelCount; ++w)
                for (int p = 1; p <= kPositions; ++p)
                    if (g.wheels[static_cast<std::size_t>(w)])
                        h[static_cast<std::size_t>(g.table->number(x, w, p))] = true;
        // Entry 0 is cleared so that a 0 read from the table never counts as held, leaving only
        // 1..90 able to be marked.
        h[0] = false;
        held.push_back(h);
    }
    return held;
}

// Ascending order is the build order, by number for singles and by pair serial for pairs, so only
// the descending case sorts. The stable sort keeps that build order among equal counts: rows A, B,
// C with counts 1, 3, 3 come out B, C, A.
void sortRows(std::vector<AmbataRow> &rows, bool descending)
{
    if (descending)
        std::stable_sort(rows.begin(), rows.end(),
                         [](const AmbataRow &a, const AmbataRow &b) { return a.covered > b.covered; });
}

}  // namespace

TEST(AmbataRankingReference, SinglesAndPairsOverEveryList)
{
    for (const test::GeneratedCases &g : test::generatedCaseLists())
        for (CaseFilter filter : {CaseFilter::Uncovered, CaseFilter::All})
            for (bool keepZero : {false, true}) {
                SCOPED_TRACE(g.name + " filter " + std::to_string(static_cast<int>(filter)) +
                             (keepZero ? " keeping zeros" : ""));
                const std::vector<std::array<bool, 91>> held = heldTable(g, filter);
                const RankingOptions options{filter, keepZero};

                std::vector<AmbataRow> singles;
                for (int n = 1; n <= 90; ++n) {
                    int cc = 0;
                    for (const auto &h : held)
                        cc += h[static_cast<std::size_t>(n)];
                    // A single row repeats the number as first and second with 0 in the third
                    // field; a number held by no chosen case gets a row only when keepZero is set.
                    if (cc > 0 || keepZero)
                        singles.push_back({n, n, 0, cc});
                }
                for (bool descending : {false, true}) {
                    std::vector<AmbataRow> want = singles;
                    sortRows(want, descending);
                    // Equality checks both the rows and their order, so the ranking must break
                    // ties exactly as the stable sort does.
                    ASSERT_EQ(RankSingleNumbers(*g.table, g.cases, g.wheels, descending, options), want);
                }
                if (keepZero)
                    continue;  // the pair ranking lists every pair anyway

                std::vector<AmbataRow> pairs;
                for (int a = 1; a <= 89; ++a)
                    for (int b = a + 1; b <= 90; ++b) {
                        int cc = 0;
                        for (const auto &h : held)
                            cc += h[static_cast<std::size_t>(a)] || h[static_cast<std::size_t>(b)];
                        // Pairs are numbered from 1 in (a, b) order, (1, 2) first and (89, 90)
                        // last as serial 4005 = 89 * 90 / 2; a case holding both a and b counts
                        // once because of the ||.
                        pairs.push_back({static_cast<int>(pairs.size()) + 1, a, b, cc});
                    }
                for (bool descending : {false, true}) {
                    std::vector<AmbataRow> want = pairs;
                    sortRows(want, descending);
                    test::ProgressRecorder progress;
                    ASSERT_EQ(RankNumberPairsEither(*g.table, g.cases, g.wheels, descending, &progress, options), want);
                    // The recorder must see one maximum of 89 and exactly 89 reported steps
                    // running 1 to 89, one per first number a of the pairs.
                    ASSERT_EQ(progress.maxima, std::vector<double>{89});
                    ASSERT_EQ(progress.values.size(), 89U);
                    EXPECT_EQ(progress.values.front(), 1);
                    EXPECT_EQ(progress.values.back(), 89);
                }

                // The bit rows of the windows answer the same counts.
                const CaseWindows windows(*g.table, g.cases, g.wheels, {filter, kNoDrawLimit});
                // The same counts are rebuilt from the per-number case bit rows of the chosen
                // windows, a second path that must agree with the single and pair totals.
                const NumberSlotRows rows = casePresenceRows(windows);
                // a runs one past each end so that 0 and 91 check that casesHolding answers
                // nullopt outside 1..90 instead of a count.
                for (int a = 0; a <= 91; ++a) {
                    int cc = 0;
                    for (const auto &h : held)
                        cc += a >= 1 && a <= 90 && h[static_cast<std::size_t>(a)];
                    ASSERT_EQ(casesHolding(rows, a), a >= 1 && a <= 90 ? std::optional<int>(cc) : std::nullopt) << a;
                }
                // A sampled grid with a stepping by 7 and b by 3. It includes equal pairs such as
                // 22 and 22, where the either-count must equal the single count, and both orders
                // of a pair such as (1, 22) and (22, 1).
                for (int a = 1; a <= 90; a += 7)
                    for (int b = 1; b <= 90; b += 3) {
                        int cc = 0;
                        for (const auto &h : held)
                            cc += h[static_cast<std::size_t>(a)] || h[static_cast<std::size_t>(b)];
                        ASSERT_EQ(casesHoldingEither(rows, a, b), cc) << a << " " << b;
                    }
            }
}
