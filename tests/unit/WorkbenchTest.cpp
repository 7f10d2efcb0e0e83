#include "tests/support/FormationSearchReference.h"
#include "analysis/FormationSearchSettings.h"
#include "tests/support/SpyFixtures.h"
#include "tests/support/WorkbenchFixtures.h"
#include "workbench/PrecursorSearches.h"
#include "workbench/WorkbenchCases.h"
#include "workbench/WorkbenchForecasts.h"

#include <gtest/gtest.h>

#include <climits>

using namespace qv;

namespace {

constexpr unsigned kAllPositions = 0x3E;
constexpr unsigned kBari = 1U;

CaseList listCases(const DrawTable &t, int reference, int requested = 12, unsigned positions = kAllPositions)
{
    return listWorkbenchCases(t, {0, reference, requested, 5, positions});
}

PlayWheels bariOnly()
{
    PlayWheels w{};
    w[0] = true;
    return w;
}

std::vector<int> draws(const CaseList &c)
{
    std::vector<int> out;
    for (const CaseRecord &r : c.cases)
        out.push_back(r.draw);
    return out;
}

// The workbench's list on the hand-worked archive after "CERCA 90" at reference 28.
struct Book {
    DrawTable table = test::makeWorkbenchArchive();
    CaseList cases = listCases(table, 28);
    ForecastList forecasts{kForecastCapacity};
    WorkbenchForecasts book{cases, forecasts};
    WorkbenchPlay play(int reference = 28) const { return {table, kBari, reference}; }
    AddRefusal candidate(std::vector<int> numbers, int reference = 28)
    {
        ForecastCandidate c;
        c.setNumbers(numbers);
        return book.addCandidate(c, play(reference));
    }
    const CaseRecord &at(int i) const { return cases.cases[static_cast<std::size_t>(i)]; }
};

}  // namespace

TEST(WorkbenchCases, PrecursorWindowsBackFromTheReference)
{
    struct Case {
        const char *what;
        int reference;
        int requested;
        unsigned positions;
        std::vector<int> draws;
    };
    const Case table[] = {
        {"the reference draw is examined first", 28, 12, kAllPositions, {28, 20, 12, 3}},
        {"draws after the reference are not read", 27, 12, kAllPositions, {20, 12, 3}},
        {"N ends the search", 28, 2, kAllPositions, {28, 20}},
        {"a disabled position is not read", 28, 12, kAllPositions & ~(1U << 5), {20, 12, 3}},
        {"no position, no case", 28, 12, 0, {}},
    };
    const DrawTable t = test::makeWorkbenchArchive();
    for (const Case &c : table) {
        const CaseList list = listCases(t, c.reference, c.requested, c.positions);
        EXPECT_EQ(draws(list), c.draws) << c.what;
        EXPECT_EQ(list.requestedCases, c.requested) << c.what;
        for (const CaseRecord &r : list.cases) {
            EXPECT_EQ(r.start, r.draw - 5) << c.what;
            EXPECT_EQ(r.end, r.draw - 1) << c.what;
            EXPECT_FALSE(r.cut || r.pending) << c.what;
        }
    }
}

// A wheel outside Bari .. Nazionale is read as the nearest of them, and a window longer
// than an archive can be as the longest one.
TEST(WorkbenchCases, SettingsOutsideTheArchiveAreCut)
{
    test::SpyArchiveBuilder builder(6);
    builder.ninety(5, 0).ninety(4, 10);
    const DrawTable t = builder.build();
    struct Case {
        WorkbenchSearch search;
        int wheel, draw, start;
    };
    const Case table[] = {
        {{-1, 6, 12, 2, kAllPositions}, 0, 5, 3},
        {{40, 6, 12, 2, kAllPositions}, 10, 4, 2},
        {{11, 6, 12, INT_MAX, kAllPositions}, 10, 4, 4 - kMaxDraws},
    };
    for (const Case &c : table) {
        SCOPED_TRACE(c.search.detectionWheel);
        const CaseList list = listWorkbenchCases(t, c.search);
        EXPECT_EQ(list.detectionWheel, c.wheel);
        EXPECT_EQ(draws(list), std::vector<int>{c.draw});
        ASSERT_EQ(list.size(), 1);
        EXPECT_EQ(list.cases[0].start, c.start);
    }
}

TEST(WorkbenchForecasts, BoardForecastCoversAndVerifiesEveryCase)
{
    Book b;
    ASSERT_EQ(b.book.addBoard({12, 7}, 2, b.play()), AddRefusal::None);
    const Forecast &f = b.forecasts.at(0);
    EXPECT_EQ(f.numbers[0], 7);  // ascending
    EXPECT_EQ(f.covered, 2);     // "Esiti": cases 28 (draw 24) and 3 (draw 1)
    EXPECT_EQ(f.hitEvents, 2);

    EXPECT_EQ(b.at(0).hitDraw, 24);
    EXPECT_EQ(b.at(0).hitColpo, 2);
    EXPECT_EQ(b.at(0).hitNumbers[0], QStringLiteral(" 7 12"));
    // The case within the first Colpi draws counts its colpo from its own "Inizio", -2,
    // and reads no draw below 1.
    EXPECT_EQ(b.at(3).start, -2);
    EXPECT_EQ(b.at(3).hitDraw, 1);
    EXPECT_EQ(b.at(3).hitColpo, 4);
    EXPECT_FALSE(b.at(1).covered);
    EXPECT_FALSE(b.at(2).covered);
    EXPECT_EQ(b.book.tally().positive, 2);
    EXPECT_EQ(b.book.tally().negative(), 10);  // N is the 12 asked for, not the 4 found
    EXPECT_FALSE(b.book.tally().complete());

    // A second forecast hitting the same wheel in the same draw joins the texts.
    ASSERT_EQ(b.candidate({12, 45}), AddRefusal::None);
    EXPECT_EQ(b.forecasts.at(1).sorte, 2);
    EXPECT_EQ(b.forecasts.at(1).covered, 1);  // only case 12 was still uncovered
    EXPECT_EQ(b.at(0).hitNumbers[0], QStringLiteral(" 7 12/ 12 45"));
    EXPECT_EQ(b.at(0).hitCounts, QStringLiteral("22"));
    EXPECT_EQ(b.at(0).hitIds, QStringLiteral("12"));
    EXPECT_EQ(b.at(0).coveredBy, QStringLiteral("12"));  // "Pr" rebuilt as "Ge"
    EXPECT_EQ(b.at(2).hitColpo, 3);
    EXPECT_EQ(b.book.tally().positive, 3);
}

TEST(WorkbenchForecasts, CandidateAddRules)
{
    {
        Book b;
        EXPECT_EQ(b.candidate({90, 90}), AddRefusal::RepeatedNumber);
        EXPECT_EQ(b.candidate({45}), AddRefusal::None);
        EXPECT_EQ(b.forecasts.at(0).sorte, 1);  // one number: ambata
        // Only both slots at 90 are the empty row: an ambo that holds 90 is a forecast.
        EXPECT_EQ(b.candidate({12, 90}), AddRefusal::None);
        EXPECT_EQ(b.forecasts.at(1).sorte, 2);
    }
    {
        // Before the first search N is 0: the candidate is refused, the board still adds.
        Book b;
        b.cases = CaseList{};
        EXPECT_EQ(b.candidate({7, 12}), AddRefusal::AllCovered);
        EXPECT_EQ(b.book.addBoard({7, 12}, 1, b.play()), AddRefusal::None);
        EXPECT_EQ(b.forecasts.at(0).covered, 0);
        EXPECT_TRUE(b.book.tally().shown);
    }
    {
        // Every case positive: only the board adds.
        Book b;
        b.cases = listCases(b.table, 28, 2);  // cases 28 and 20
        ASSERT_EQ(b.book.addBoard({7}, 1, b.play()), AddRefusal::None);
        ASSERT_TRUE(b.book.tally().complete());
        EXPECT_EQ(b.candidate({45}), AddRefusal::AllCovered);
        EXPECT_EQ(b.book.addBoard({45}, 1, b.play()), AddRefusal::None);
    }
    {
        Book b;
        for (int n = 1; n <= kForecastCapacity; ++n)
            ASSERT_EQ(b.book.addBoard({n}, 1, b.play()), AddRefusal::None);
        EXPECT_EQ(b.book.addBoard({50}, 1, b.play()), AddRefusal::Full);
        EXPECT_EQ(b.forecasts.size(), kForecastCapacity);
    }
}

TEST(WorkbenchForecasts, VerificationStopsAtTheReferenceWhileTheAddCoverageDoesNot)
{
    Book b;
    ASSERT_EQ(b.book.addBoard({7, 12}, 2, b.play(23)), AddRefusal::None);
    EXPECT_EQ(b.forecasts.at(0).covered, 2);  // draw 24 counted at the add
    EXPECT_FALSE(b.at(0).covered);            // but not read by the verification
    EXPECT_TRUE(b.at(3).covered);
}

TEST(WorkbenchForecasts, TypedSorteAndForecastsThatDoNotPlay)
{
    struct Case {
        const char *text;
        int sorte;
    };
    const Case table[] = {{"", 0},
                          {"0", 0},
                          {"3", 3},
                          {" +4 ", 4},
                          {"12", 10},
                          {"99999999999", 10},
                          {"99999999999999999999", 10},
                          {"-99999999999999999999", 0},
                          {"3.5", 0},
                          {"x", 0}};
    for (const Case &c : table)
        EXPECT_EQ(ForecastList::sorteFromText(QString::fromLatin1(c.text)), c.sorte) << c.text;

    // A blank sorte, and one above the numbers the forecast holds, never hit; each is
    // set on a list that hits with sorte 2, so that the change itself is what is seen.
    for (int sorte : {0, 3, 6}) {
        SCOPED_TRACE(sorte);
        Book b;
        ASSERT_EQ(b.book.addBoard({7, 12}, 2, b.play()), AddRefusal::None);
        ASSERT_EQ(b.book.tally().positive, 2);
        ASSERT_TRUE(b.book.setSorte(0, sorte));
        EXPECT_EQ(b.forecasts.at(0).sorte, sorte);
        b.book.verify(b.play());
        EXPECT_EQ(b.book.tally().positive, 0);
        EXPECT_EQ(b.forecasts.at(0).hitEvents, 0);
    }
}

TEST(WorkbenchForecasts, RemovalRenumbersAndTheLastOneEmptiesTheCounts)
{
    Book b;
    ASSERT_EQ(b.book.addBoard({7, 12}, 2, b.play()), AddRefusal::None);
    ASSERT_EQ(b.book.addBoard({12, 45}, 2, b.play()), AddRefusal::None);
    bool outdated = false;
    ASSERT_TRUE(b.book.remove(0, b.play(), &outdated));
    EXPECT_TRUE(outdated);                           // "Esiti" 1 < N 12
    EXPECT_EQ(b.at(2).hitIds, QStringLiteral("1"));  // {12 45} is forecast 1 now
    EXPECT_TRUE(b.at(0).covered);                    // draw 24 holds 12 and 45 too
    ASSERT_TRUE(b.book.remove(0, b.play()));
    EXPECT_FALSE(b.book.tally().shown);
    EXPECT_TRUE(b.at(0).coveredBy.isEmpty());
    EXPECT_FALSE(b.at(0).covered);
    EXPECT_FALSE(b.book.remove(0, b.play()));

    // What is left still counts every case asked for: the check listing stands.
    Book full;
    full.cases = listCases(full.table, 28, 2);  // cases 28 and 20, both holding 7 before them
    ASSERT_EQ(full.book.addBoard({7}, 1, full.play()), AddRefusal::None);
    ASSERT_EQ(full.book.addBoard({45}, 1, full.play()), AddRefusal::None);
    ASSERT_EQ(full.forecasts.at(0).covered, 2);
    outdated = true;
    ASSERT_TRUE(full.book.remove(1, full.play(), &outdated));
    EXPECT_FALSE(outdated);
}

// A saved list is brought back whole around the rows it cannot take (a number out of
// range, one repeated): those are counted, and the rows after them are still read.
TEST(WorkbenchForecasts, ARestoredListKeepsEveryRowAroundTheOnesItRefuses)
{
    const auto row = [](std::vector<int> numbers, int esiti) {
        Forecast f;
        f.sorte = 2;
        f.covered = esiti;
        std::copy(numbers.begin(), numbers.end(), f.numbers.begin());
        return f;
    };
    Book b;
    const std::vector<Forecast> saved{row({7, 12}, 3), row({12, 12}, 1), row({91, 4}, 1), row({12, 45}, 5)};
    EXPECT_EQ(b.book.restore(saved, b.play()), 2);
    ASSERT_EQ(b.forecasts.size(), 2);
    EXPECT_EQ(b.forecasts.at(0).set(), saved[0].set());
    EXPECT_EQ(b.forecasts.at(1).set(), saved[3].set());
    EXPECT_EQ(b.forecasts.at(1).covered, 5);
}

TEST(PrecursorRanking, UncoveredCasesHoldingEachNumber)
{
    Book b;
    const auto ranked = RankUncoveredPrecursors(b.table, b.cases, bariOnly(), 28);
    ASSERT_EQ(ranked.size(), 90U);
    // Fillers 81..85 stand in every window; 7 and 12 in three, 45 in two; then the
    // numbers of one window, then those of none, ascending.
    const std::vector<std::pair<int, int>> head{{4, 81}, {4, 82}, {4, 83}, {4, 84}, {4, 85}, {3, 7},
                                                {3, 12}, {2, 45}, {1, 1},  {1, 2},  {1, 3}};
    for (std::size_t i = 0; i < head.size(); ++i) {
        EXPECT_EQ(ranked[i].covered, head[i].first) << i;
        EXPECT_EQ(ranked[i].numbers, std::vector<int>{head[i].second}) << i;
    }
    EXPECT_EQ(ranked.back().covered, 0);
    EXPECT_EQ(ranked.back().numbers, std::vector<int>{90});

    // A covered case drops out; a reference before a window's end cuts the window.
    b.cases.cases[0].covered = true;
    const auto uncovered = RankUncoveredPrecursors(b.table, b.cases, bariOnly(), 28);
    EXPECT_EQ(uncovered[5].covered, 2);
    const auto early = RankUncoveredPrecursors(b.table, listCases(b.table, 28), bariOnly(), 25);
    const auto three = std::find_if(early.begin(), early.end(), [](const auto &r) { return r.numbers[0] == 3; });
    EXPECT_EQ(three->covered, 0);  // draw 26 lies after the reference
}

TEST(PrecursorFormations, PairSearchAsTheReferenceSearch)
{
    const Book b;
    Random a(7), r(7);
    const FormationSearchResult got = SearchPairFormations(b.table, b.cases, bariOnly(), 3, 28, a);
    const FormationSearchResult want =
        referenceFormationSearch(FormationSearchSettings::workbenchPairs(3, 28), b.table, b.cases, bariOnly(), r);
    EXPECT_EQ(got.candidates, want.candidates);
    EXPECT_LE(got.candidates.size(), 20U);
    ASSERT_FALSE(got.candidates.empty());

    // The reference cuts the windows: each reference gives the reference search's answer
    // at that draw, and moving it by one draw changes the answer.
    std::vector<std::vector<FormationCandidate>> byReference;
    for (int reference = 20; reference <= 28; ++reference) {
        Random x(7), y(7);
        byReference.push_back(SearchPairFormations(b.table, b.cases, bariOnly(), 3, reference, x).candidates);
        EXPECT_EQ(byReference.back(), referenceFormationSearch(FormationSearchSettings::workbenchPairs(3, reference),
                                                               b.table, b.cases, bariOnly(), y)
                                          .candidates)
            << reference;
    }
    EXPECT_NE(std::adjacent_find(byReference.begin(), byReference.end(), std::not_equal_to<>()), byReference.end());

    Random c(7);
    EXPECT_TRUE(SearchPairFormations(b.table, b.cases, bariOnly(), 1, 28, c).candidates.empty());
    EXPECT_FALSE(SearchSingleFormations(b.table, b.cases, bariOnly(), 1, 28, c).candidates.empty());

    // No uncovered case: no formation at all, never rows of 90s.
    CaseList covered = b.cases;
    for (CaseRecord &cr : covered.cases)
        cr.covered = true;
    EXPECT_TRUE(SearchPairFormations(b.table, covered, bariOnly(), 3, 28, c).candidates.empty());
}

TEST(PrecursorFormations, EqualGainsGoToTheHighestNumbers)
{
    test::SpyArchiveBuilder builder(3);
    builder.wheel(1, 0, {11, 22, 33, 44, 55}).ninety(2, 0);
    const DrawTable t = builder.build();
    const CaseList cases = listWorkbenchCases(t, {0, 3, 12, 1, kAllPositions});
    ASSERT_EQ(cases.size(), 1);
    Random r(1);
    // Fillers 81..85 of draw 2 lie outside the window of one draw.
    const FormationSearchResult found = SearchPairFormations(t, cases, bariOnly(), 3, 3, r);
    ASSERT_FALSE(found.candidates.empty());
    EXPECT_EQ(found.candidates[0].numbers, (std::vector<int>{33, 44, 55}));
    EXPECT_EQ(found.candidates[0].covered, 1);
}
