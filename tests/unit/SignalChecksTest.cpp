/*
 * Checks the signal listings on a 15-draw archive. ListSignalChecks turns each case found by
 * ListSignalCases into a header row for the case draw, followed by one row per earlier draw up to
 * the play count; each row carries forecast hits, the found forecasts and the marks for sum and
 * distance pairs. FilterCaseHeaders keeps only the header rows, and ListCurrentSignals lists a
 * test draw with the draws before it. Each test builds its own const Fixture, and the last test
 * checks that out-of-range settings list the same as their cut values.
 */
#include "workbench/SignalChecks.h"
#include "analysis/CaseSearch.h"
#include "tests/support/SearchFixtures.h"

#include <gtest/gtest.h>

#include <climits>
#include <tuple>

using namespace qv;
using namespace qv::test;

namespace {

// Fills c.numbers from index 0 in the order given; entries past the list keep their default value.
ForecastCandidate numbers(std::initializer_list<int> ns)
{
    ForecastCandidate c;
    int i = 0;
    for (int n : ns)
        c.numbers[static_cast<std::size_t>(i++)] = n;
    return c;
}

// The 90 on Bari in draws 12 and 3, Colpi 3: the newer case (covered) looks at draws
// 11, 10, 9, the early one at 2 and 1 only. Draw 1 has Bari not drawn.
struct Fixture {
    DrawTable table = ArchiveBuilder(15)
                          .set(12, 0, {90, 81, 82, 83, 84})
                          .set(11, 0, {12, 45, 7, 40, 50})
                          .set(10, 0, {20, 1, 2, 3, 4})
                          .set(9, 0, {20, 30, 8, 9, 10})
                          .set(3, 0, {81, 90, 82, 83, 84})
                          .set(2, 0, {7, 60, 61, 62, 63})
                          .build();
    // The lambda reads table through this, so table must stay declared above cases, because
    // members are initialised in declaration order. Only two of the 12 cases asked for exist.
    // Marking the newer one (draw 12) covered matches the first test's expectation that only its
    // header is positive.
    CaseList cases = [this] {
        CaseSearchSettings s;
        s.referenceDraw = 15;
        s.requestedCases = 12;
        s.playCount = 3;
        CaseList l = ListSignalCases(table, s);
        l.cases.at(0).covered = true;
        return l;
    }();
    ForecastList forecasts = [] {
        ForecastList l;
        l.append(numbers({12, 45}), 1);
        l.append(numbers({7}), 1);
        l.append(numbers({20, 30}), 2);
        l.append(numbers({12}), 1);
        // The blanked entry is the fourth one, {12}: although 12 is drawn in draw 11, row 11
        // counts only 2 hits.
        l.setSorte(3, 0);  // a blank sorte asks for nothing
        return l;
    }();
};

}  // namespace

TEST(SignalChecks, ListsEachCaseWithItsPrecursorDrawsAndMarks)
{
    const Fixture f;
    ASSERT_EQ(f.cases.size(), 2);
    const std::vector<SignalRow> rows = ListSignalChecks(f.table, f.cases, f.forecasts, 0, 3, 90, 5);

    struct Expect {
        bool header;
        int draw, back, hits;
        const char *found;
        int sums, dists;
    };
    // A header's hits and marks total those of its rows: case 12 has 2 + 0 + 1 = 3 hits, 1 sum
    // pair and 3 distance pairs. In found, forecasts are joined by '/' and the numbers of one
    // forecast by '-'.
    const std::vector<Expect> expected{
        {true, 12, 0, 3, "", 1, 3},      {false, 11, 1, 2, "12-45/7", 1, 3},  // 40 + 50 = 90; 12-7, 45-40, 45-50 at 5
        {false, 10, 2, 0, "", 0, 0},                                          // one number of a sorte-2 forecast
        {false, 9, 3, 1, "20-30", 0, 0}, {true, 3, 0, 1, "", 0, 0},
        {false, 2, 1, 1, "7", 0, 0},     {false, 1, 2, 0, "", 0, 0},  // draw 0 and below are not listed
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].isHeader(), expected[i].header);
        EXPECT_EQ(rows[i].draw, expected[i].draw);
        EXPECT_EQ(rows[i].back, expected[i].back);
        EXPECT_EQ(rows[i].forecastHits, expected[i].hits);
        EXPECT_EQ(rows[i].found, QString::fromLatin1(expected[i].found));
        EXPECT_EQ(rows[i].sumPairs, expected[i].sums);
        EXPECT_EQ(rows[i].distancePairs, expected[i].dists);
    }
    EXPECT_TRUE(rows[0].positive);
    EXPECT_FALSE(rows[4].positive);
    // Cases are numbered from 1, so the older case is number 2.
    EXPECT_EQ(rows[4].caseNumber, 2);

    const std::vector<SignalRow> headers = FilterCaseHeaders(rows);
    ASSERT_EQ(headers.size(), 2U);
    EXPECT_EQ(headers[1].draw, 3);
}

TEST(SignalChecks, NoChosenSumOrDistanceMarksNothingAndEmptyInputsListNothing)
{
    const Fixture f;
    for (const SignalRow &r : ListSignalChecks(f.table, f.cases, f.forecasts, 0, 3, 0, 0))
        EXPECT_EQ(r.sumPairs + r.distancePairs, 0);
    EXPECT_TRUE(ListSignalChecks(f.table, CaseList{}, f.forecasts, 0, 3, 90, 5).empty());
    EXPECT_TRUE(FilterCaseHeaders({}).empty());
    // Without forecasts the draw rows are still listed, with their marks.
    const std::vector<SignalRow> bare = ListSignalChecks(f.table, f.cases, ForecastList{}, 0, 3, 90, 5);
    // Seven rows: a header plus draws 11, 10 and 9 for case 12, then a header plus draws 2 and 1
    // for case 3. The sum pair of draw 11 is still marked when there are no forecasts.
    EXPECT_EQ(bare.size(), 7U);
    EXPECT_EQ(bare[0].forecastHits, 0);
    EXPECT_EQ(bare[1].sumPairs, 1);
}

TEST(SignalChecks, CurrentSignalsListTheTestDrawAndTheDrawsBeforeIt)
{
    const Fixture f;
    // Test draw 11 with a count of 2 gives draws 11, 10 and 9. Each found forecast is written as
    // "/ " followed by its numbers separated by blanks, and a draw with none gets an empty text.
    EXPECT_EQ(
        ListCurrentSignals(f.table, f.forecasts, 0, 11, 2),
        (std::vector<CurrentSignalRow>{{11, QStringLiteral("/ 12 45/ 7")}, {10, {}}, {9, QStringLiteral("/ 20 30")}}));
    // Near the archive's start only the draws that exist are listed.
    EXPECT_EQ(ListCurrentSignals(f.table, f.forecasts, 0, 2, 3),
              (std::vector<CurrentSignalRow>{{2, QStringLiteral("/ 7")}, {1, {}}}));
}

// A wheel outside Bari .. Nazionale reads as the nearest of them, and a count or a test
// draw beyond the archive visits only the draws it holds.
TEST(SignalChecks, SettingsOutsideTheArchiveAreCut)
{
    const Fixture f;
    struct Case {
        int wheel, testDraw, playCount;
        int sameWheel, sameTestDraw, samePlayCount;
    };
    // Each entry pairs raw settings with the values they should be cut to: wheel -3 becomes 0 and
    // wheel 11 becomes 10. A count of INT_MAX at test draw 15 becomes 14, test draw INT_MAX
    // becomes 15, and INT_MIN becomes 0.
    const Case cases[] = {
        {-3, 11, 2, 0, 11, 2},    {11, 11, 2, 10, 11, 2}, {0, 15, INT_MAX, 0, 15, 14}, {0, INT_MAX, INT_MAX, 0, 15, 14},
        {0, INT_MIN, 5, 0, 0, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.wheel << ' ' << c.testDraw << ' ' << c.playCount);
        EXPECT_EQ(ListCurrentSignals(f.table, f.forecasts, c.wheel, c.testDraw, c.playCount),
                  ListCurrentSignals(f.table, f.forecasts, c.sameWheel, c.sameTestDraw, c.samePlayCount));
    }
    // Draw 15 plus the 14 draws before it.
    EXPECT_EQ(ListCurrentSignals(f.table, f.forecasts, 0, INT_MAX, INT_MAX).size(), 15U);

    // Reduces the signal rows to draw, back and found, so that two settings can be compared row by
    // row.
    const auto listing = [&f](int wheel, int playCount) {
        std::vector<std::tuple<int, int, QString>> out;
        for (const SignalRow &r : ListSignalChecks(f.table, f.cases, f.forecasts, wheel, playCount, 90, 5))
            out.emplace_back(r.draw, r.back, r.found);
        return out;
    };
    EXPECT_EQ(listing(-1, 3), listing(0, 3));
    EXPECT_EQ(listing(0, INT_MAX), listing(0, 15));
}
