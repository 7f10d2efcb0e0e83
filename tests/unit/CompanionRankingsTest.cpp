#include "workbench/CompanionRankings.h"
#include "tests/support/SearchFixtures.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

// A workbench case: its listed window is the Colpi draws before it.
CaseRecord caseAt(int draw)
{
    CaseRecord c = windowCase(draw - 3, draw - 1);
    c.draw = draw;
    return c;
}

// Cases (the 90 on Bari) in draws 19, 7 and 5 of a 20-draw archive. With Colpi 3 their
// play windows are 20..22 (past the archive from 21 on), 8..10 and 6..8: draw 8 lies in
// two windows. The listed windows (before the case) are not what these counts read.
struct Fixture {
    DrawTable table = ArchiveBuilder(20)
                          .set(5, 0, {90, 17, 30, 2, 3})
                          .set(6, 0, {17, 30, 31, 32, 33})
                          .set(7, 0, {4, 90, 17, 5, 6})
                          .set(8, 0, {17, 30, 40, 41, 42})
                          .set(19, 0, {60, 61, 90, 62, 63})
                          .set(20, 0, {17, 50, 51, 52, 53})
                          .build();
    CaseList cases = caseList({caseAt(19), caseAt(7), caseAt(5)});
};

int pairCount(const std::vector<PairCount> &rows, int a, int b)
{
    for (const PairCount &r : rows)
        if (r.first == a && r.second == b)
            return r.count;
    return -1;
}

}  // namespace

TEST(CompanionRankings, AmbateAndPairsCountThePlayWindowsAfterTheCases)
{
    const Fixture f;
    const std::array<int, 91> ambate = countAmbateAfterCases(f.table, f.cases, 0, 3);
    struct Expect {
        int n, cases;
    };
    for (const Expect &e :
         {Expect{17, 3},  // twice in one window, once in each of the others
          Expect{30, 2}, Expect{31, 1}, Expect{40, 2}, Expect{50, 1}, Expect{90, 1},  // the 90 again in draw 7
          Expect{1, 0}})
        EXPECT_EQ(ambate[static_cast<std::size_t>(e.n)], e.cases) << e.n;
    // Colpi 1: only the draw right after each case.
    const std::array<int, 91> first = countAmbateAfterCases(f.table, f.cases, 0, 1);
    EXPECT_EQ(first[30], 2);
    EXPECT_EQ(first[4], 0);

    const std::vector<PairCount> pairs = countPairsAfterCases(f.table, f.cases, 0, 3);
    ASSERT_EQ(pairs.size(), 4005U);
    EXPECT_EQ(pairs.front(), (PairCount{1, 2, 0}));
    EXPECT_EQ(pairs.back(), (PairCount{89, 90, 0}));
    EXPECT_EQ(pairCount(pairs, 17, 30), 3);  // draw 6, and draw 8 in both windows
    EXPECT_EQ(pairCount(pairs, 17, 40), 2);
    EXPECT_EQ(pairCount(pairs, 31, 32), 1);
    EXPECT_EQ(pairCount(pairs, 50, 53), 1);
}

TEST(CompanionRankings, CaseDrawCompanionsRankTheCompanyOfTheNinety)
{
    const Fixture f;
    const CaseDrawCompanions c = countCaseDrawCompanions(f.table, f.cases, 0);
    ASSERT_EQ(c.numbers.size(), 89U);
    ASSERT_EQ(c.pairs.size(), 3916U);
    EXPECT_EQ(c.numbers[0].first, 17);
    EXPECT_EQ(c.numbers[0].count, 2);
    EXPECT_DOUBLE_EQ(c.numbers[0].percent, 100.0);
    EXPECT_EQ(c.numbers[1].first, 2);  // equal counts keep the number order
    EXPECT_DOUBLE_EQ(c.numbers[1].percent, 50.0);
    EXPECT_EQ(c.numbers[10].count, 1);  // 2 3 4 5 6 30 60 61 62 63 after 17
    EXPECT_EQ(c.numbers[12].count, 0);
    EXPECT_DOUBLE_EQ(c.numbers[12].percent, 0.0);

    int counted = 0;
    for (const CompanionRow &p : c.pairs) {
        EXPECT_LT(p.second, 90);
        counted += p.count;
    }
    EXPECT_EQ(counted, 18);  // six pairs without the 90 in each of three case draws
    EXPECT_EQ(c.pairs[0].count, 1);
    EXPECT_DOUBLE_EQ(c.pairs[0].percent, 100.0);

    // A wheel not drawn in the case draws: no counts and no share to show.
    const CaseDrawCompanions none = countCaseDrawCompanions(f.table, f.cases, 4);
    for (const std::vector<CompanionRow> *rows : {&none.numbers, &none.pairs})
        for (const CompanionRow &r : *rows) {
            EXPECT_EQ(r.count, 0);
            EXPECT_EQ(r.percent, -1.0);
        }
}
