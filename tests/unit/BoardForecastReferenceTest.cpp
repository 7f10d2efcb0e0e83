// The board's forecast and the presences in the outcome draws against their plain
// readings on every generated list.
#include "core/Random.h"
#include "spy/BoardForecast.h"
#include "spy/PositivePresences.h"
#include "tests/support/CoverageReference.h"
#include "tests/support/GeneratedCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace qv;

// Each generated list gets twelve board picks. Each forecast must keep the board's valid numbers
// and match a reference coverage worked out over the cases without a recorded hit.
TEST(BoardForecastReference, NumbersSorteAndTheCasesWithoutARecordedHit)
{
    Random random(71);
    for (const test::GeneratedCases &g : test::generatedCaseLists())
        for (int pick = 0; pick < 12; ++pick) {
            // Board picks as the board hands them, with empty cells and values a board never
            // holds among them, and more than ten numbers now and then.
            std::vector<int> board;
            // Pick 0 is always an empty board, so no number survives and no forecast may come
            // back.
            const int size = pick == 0 ? 0 : random.oneTo(13);
            for (int i = 0; i < size; ++i) {
                // Odd picks draw from a small range, so repeats come often; the find below drops
                // them, and the board keeps only distinct values.
                const int n = random.oneTo(pick % 2 ? 15 : 90);
                if (std::find(board.begin(), board.end(), n) == board.end())
                    board.push_back(n);
            }
            // Picks 1, 4, 7 and 10 get 0 and 91 in the middle of the board. Both are out of range,
            // so the forecast must skip them as the filter below does.
            if (pick % 3 == 1)
                board.insert(board.begin() + static_cast<long>(board.size() / 2), {0, 91});
            // The chosen sorte cycles through 1 to 5 across the picks.
            const int chosen = 1 + pick % 5;
            SCOPED_TRACE(g.name + " pick " + std::to_string(pick));
            std::vector<int> numbers;
            // The expected numbers are the board's values in 1..90, in board order, cut at ten.
            for (int n : board)
                if (n >= 1 && n <= 90 && numbers.size() < 10)
                    numbers.push_back(n);
            const std::optional<ForecastCandidate> got =
                AddBoardNumbersForecast(*g.table, g.cases, g.wheels, board, chosen);
            // A forecast exists exactly when at least one valid number survives the filter.
            ASSERT_EQ(got.has_value(), !numbers.empty());
            if (!got)
                continue;
            // A lone number forces sorte 1 whatever was chosen. For example, board {42, 0, 91}
            // with chosen 3 keeps {42}, so the sorte is 1.
            const int sorte = numbers.size() == 1 ? 1 : chosen;
            NumberMask set;
            for (int n : numbers)
                set.set(n);
            const test::ReferenceCoverage want = test::referenceCoverage(
                *g.table, g.cases, g.wheels, {CaseFilter::WithoutHit, kNoDrawLimit}, set, sorte);
            // Cells past the kept numbers stay zero.
            std::array<int, kForecastNumbers> cells{};
            std::copy(numbers.begin(), numbers.end(), cells.begin());
            EXPECT_EQ(got->numbers, cells);
            EXPECT_EQ(got->sorte, sorte);
            EXPECT_EQ(got->covered, want.counts.covered);
            EXPECT_EQ(got->coveredCases, want.coveredCases);
        }
}

// For each covered case with a positive hit colpo, the numbers of its outcome draw are counted
// twice over. They count toward the play count on wheels the list plays, and toward the hit count
// on wheels where the case recorded a hit.
TEST(PositivePresencesReference, OutcomeDrawsOnPlayWheelsAndOnHitWheels)
{
    for (const test::GeneratedCases &g : test::generatedCaseLists()) {
        SCOPED_TRACE(g.name);
        // Size 91 lets numbers 1..90 index directly; slot 0 stays unused.
        std::array<int, 91> onPlay{}, onHit{};
        for (const CaseRecord &c : g.cases.cases) {
            if (!c.covered || c.hitColpo <= 0)
                continue;
            const int x = c.draw + c.hitColpo;
            for (int w = 0; w < kWheelCount; ++w)
                for (int p = 1; p <= kPositions; ++p) {
                    const int n = g.table->number(x, w, p);
                    if (g.wheels[static_cast<std::size_t>(w)])
                        ++onPlay[static_cast<std::size_t>(n)];
                    if (!c.hitNumbers[static_cast<std::size_t>(w)].isEmpty())
                        ++onHit[static_cast<std::size_t>(n)];
                }
        }
        // The ranking lists 1..90 by falling presences. The stable sort keeps ties in rising
        // number order, so two numbers with 3 presences each come lower number first.
        const auto ranked = [](const std::array<int, 91> &count) {
            std::vector<NumberPresence> rows;
            for (int n = 1; n <= 90; ++n)
                rows.push_back({n, count[static_cast<std::size_t>(n)]});
            std::stable_sort(rows.begin(), rows.end(), [](const NumberPresence &a, const NumberPresence &b) {
                return a.presences > b.presences;
            });
            return rows;
        };
        const PositivePresences got = CountPositivePresences(*g.table, g.cases, g.wheels);
        EXPECT_EQ(got.playWheels, ranked(onPlay));
        EXPECT_EQ(got.hitWheels, ranked(onHit));
    }
}
