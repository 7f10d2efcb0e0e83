// The candidates grid against the plain reading: the first rows of the ranked formations,
// each with the cases in one of whose window draws a play wheel holds the threshold of its
// numbers, ordered by those cases; and "2", every pair counted over the uncovered windows up
// to the reference draw.
#include "analysis/FormationCoverage.h"
#include "core/Random.h"
#include "tests/support/CoverageReference.h"
#include "tests/support/GeneratedCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using namespace qv;

namespace {

// Makes a mask of each of the first rowsKept formations and asks test::referenceCoverage how many
// cases it covers at the threshold. It then sorts by that count, highest first. Because the sort
// is stable, rows with equal counts keep their ranked order: covered counts 0, 2, 2 come out as
// the second row, the third, then the first.
std::vector<FormationCandidate> referenceCandidates(const test::GeneratedCases &g, const WindowScope &scope,
                                                    const std::vector<Formation> &formations, int threshold,
                                                    int rowsKept)
{
    std::vector<FormationCandidate> out;
    // The loop stops at whichever runs out first, the formations or rowsKept, so a rowsKept of 0
    // yields an empty list.
    for (std::size_t i = 0; i < formations.size() && static_cast<int>(i) < rowsKept; ++i) {
        NumberMask set;
        for (int n : formations[i].numbers)
            set.set(n);
        const int covered = test::referenceCoverage(*g.table, g.cases, g.wheels, scope, set, threshold).counts.covered;
        out.push_back({covered, formations[i].numbers, formations[i].score});
    }
    // An unstable sort could swap tied rows and fail the row-by-row comparison against
    // countFormationCoverage.
    std::stable_sort(out.begin(), out.end(),
                     [](const FormationCandidate &a, const FormationCandidate &b) { return a.covered > b.covered; });
    return out;
}

// Asserts the sizes first so the loop can index both lists. ASSERT stops at the first differing
// field, and the row index in the message points at it.
void expectCandidates(const std::vector<FormationCandidate> &got, const std::vector<FormationCandidate> &want)
{
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        ASSERT_EQ(got[i].covered, want[i].covered) << "row " << i;
        ASSERT_EQ(got[i].numbers, want[i].numbers) << "row " << i;
        ASSERT_EQ(got[i].score, want[i].score) << "row " << i;
    }
}

}  // namespace

// Builds 130 random ranked formations, plus one extra row, for each generated case list, and
// checks countFormationCoverage against the reference over every mix of last draw, threshold and
// rows kept.
TEST(FormationCoverageReference, CandidatesOfRandomFormations)
{
    // A fixed seed gives the same 130 formations on every run.
    Random random(12);
    for (const test::GeneratedCases &g : test::generatedCaseLists()) {
        std::vector<Formation> formations;
        for (int i = 0; i < 130; ++i) {
            std::set<int> numbers;
            // Sizes cycle through 2 to 10. Odd rows take numbers from 1..16, so they overlap often
            // and cover cases; even rows spread over 1..90.
            const int size = 2 + i % 9;
            // std::set drops repeats, so the loop keeps drawing until the formation holds size
            // distinct numbers, in ascending order.
            while (static_cast<int>(numbers.size()) < size)
                numbers.insert(random.oneTo(i % 2 ? 16 : 90));
            // Scores fall from 300 to 171, so the list is already ranked best first.
            formations.push_back({300 - i, std::vector<int>(numbers.begin(), numbers.end())});
        }
        // A row of score 0 with a repeated number, read only when the rows kept run past the first
        // 130.
        formations.push_back({0, {90, 90}});
        // The second limit is the draw of the front case, or 1 when the list has no cases.
        for (int lastDraw : {kNoDrawLimit, g.cases.empty() ? 1 : g.cases.cases.front().draw})
            for (int threshold : {2, 3})
                for (int rowsKept : {kCandidateRows, 20, 0}) {
                    SCOPED_TRACE(g.name + " threshold " + std::to_string(threshold) + " rows " +
                                 std::to_string(rowsKept) + " last " + std::to_string(lastDraw));
                    // The same scope feeds both the windows under test and the reference, so both
                    // count uncovered cases up to lastDraw.
                    const WindowScope scope{CaseFilter::Uncovered, lastDraw};
                    const CaseWindows windows(*g.table, g.cases, g.wheels, scope);
                    expectCandidates(countFormationCoverage(formations, windows, threshold, rowsKept),
                                     referenceCandidates(g, scope, formations, threshold, rowsKept));
                }
    }
}

// Checks CountAllPairs against a plain tally of every pair in the uncovered windows up to the
// reference draw, with coverage counted up to the search end.
TEST(FormationCoverageReference, AllPairsUpToTheReferenceCoveredUpToTheSearchEnd)
{
    for (const test::GeneratedCases &g : test::generatedCaseLists()) {
        if (g.cases.empty())
            continue;
        const DrawTable &t = *g.table;
        const int newest = g.cases.cases.front().draw;
        // Three settings: both limits at the archive's end; reference at the newest case with the
        // search end at the archive's end; both at the newest case.
        for (const auto &[referenceDraw, searchEnd] :
             {std::pair{t.drawCount(), t.drawCount()}, std::pair{newest, t.drawCount()}, std::pair{newest, newest}}) {
            SCOPED_TRACE(g.name + " reference " + std::to_string(referenceDraw) + " search end " +
                         std::to_string(searchEnd));
            // Keeps an unordered pair under min*91+max: both 7,3 and 3,7 count at 3*91+7 = 280.
            std::vector<int> tally(91 * 91, 0);
            for (const CaseRecord &c : g.cases.cases) {
                if (c.covered)
                    continue;
                // The case's window as test::windowDraws gives it for referenceDraw; its draws are
                // read inclusively.
                const auto [first, last] = test::windowDraws(t, c, referenceDraw);
                for (int x = first; x <= last; ++x)
                    for (int w = 0; w < kWheelCount; ++w)
                        for (int i = 1; i <= kPositions; ++i)
                            for (int j = i + 1; j <= kPositions; ++j) {
                                const int a = t.number(x, w, i), b = t.number(x, w, j);
                                // Skips wheels not played, empty places (0) and a number written
                                // twice on one wheel.
                                if (g.wheels[static_cast<std::size_t>(w)] && a != 0 && b != 0 && a != b)
                                    ++tally[static_cast<std::size_t>(std::min(a, b) * 91 + std::max(a, b))];
                            }
            }
            // All 4005 pairs with a below b, in ascending order. The stable sort by tally keeps
            // that order among equal scores.
            std::vector<Formation> pairs;
            for (int a = 1; a <= 89; ++a)
                for (int b = a + 1; b <= 90; ++b)
                    pairs.push_back({tally[static_cast<std::size_t>(a * 91 + b)], {a, b}});
            std::stable_sort(pairs.begin(), pairs.end(),
                             [](const Formation &x, const Formation &y) { return x.score > y.score; });

            // The candidates must match the reference at threshold 2 over windows cut at
            // searchEnd, not at referenceDraw.
            const FormationSearchResult r = CountAllPairs(t, g.cases, g.wheels, referenceDraw, searchEnd);
            ASSERT_EQ(r.sorte, 2);
            ASSERT_EQ(r.formations, pairs);
            expectCandidates(r.candidates,
                             referenceCandidates(g, {CaseFilter::Uncovered, searchEnd}, pairs, 2, kCandidateRows));
        }
    }
}
