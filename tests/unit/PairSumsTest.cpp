#include "workbench/PairSums.h"
#include "tests/support/SearchFixtures.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace qv;
using namespace qv::test;

namespace {

// Bari only. Case A holds 60 70 1 2 3 in each of its three draws; case B holds 40 50 4 6 8
// once; an early case's window starts below draw 1 and holds 5 88 11 12 13 in draw 1;
// the last case's window lies where Bari was not drawn.
struct Fixture {
    DrawTable table = ArchiveBuilder(30)
                          .set(10, 0, {60, 70, 1, 2, 3})
                          .set(11, 0, {60, 70, 1, 2, 3})
                          .set(12, 0, {60, 70, 1, 2, 3})
                          .set(21, 0, {40, 50, 4, 6, 8})
                          .set(1, 0, {5, 88, 11, 12, 13})
                          .build();
    CaseList cases = [] {
        CaseRecord early;
        early.draw = 2;
        early.start = -3;
        early.fine = 1;
        early.end = 1;
        return caseList({windowCase(25, 26), windowCase(20, 22), windowCase(10, 12), early});
    }();
};

int countOf(const std::vector<PairValueCount> &rows, int value)
{
    for (const PairValueCount &r : rows)
        if (r.value == value)
            return r.cases;
    return -1;
}

}  // namespace

TEST(PairSums, SumsAndDistancesCountEachCaseOncePerValue)
{
    const Fixture f;
    const std::vector<PairValueCount> sums = CountPairSums(f.table, f.cases, 0);
    const std::vector<PairValueCount> dists = CountPairDistances(f.table, f.cases, 0);
    ASSERT_EQ(sums.size(), 90U);
    ASSERT_EQ(dists.size(), 45U);

    struct Expect {
        const std::vector<PairValueCount> &rows;
        int value;
        int cases;
    };
    for (const Expect &e : {
             Expect{sums, 40, 1},   // 60 + 70 in three draws of one case
             Expect{sums, 90, 1},   // 40 + 50; the undrawn wheel's zeros add no 90
             Expect{sums, 3, 2},    // 1 + 2 and 5 + 88 (93)
             Expect{dists, 10, 2},  // 60-70 and 40-50
             Expect{dists, 7, 1},   // 5-88 folded, 5-12: one case
             Expect{dists, 2, 3},
             Expect{sums, 89, 0},
         })
        EXPECT_EQ(countOf(e.rows, e.value), e.cases) << "value " << e.value;

    // Ten different sums in each of the three drawn windows: nothing else counted.
    EXPECT_EQ(std::accumulate(sums.begin(), sums.end(), 0, [](int s, const PairValueCount &r) { return s + r.cases; }),
              30);
    // Most frequent first, equal counts in ascending order of the value.
    EXPECT_EQ(sums[0], (PairValueCount{3, 2}));
    EXPECT_EQ(sums[1], (PairValueCount{10, 2}));
    EXPECT_EQ(dists[0], (PairValueCount{2, 3}));
    EXPECT_EQ(dists[1], (PairValueCount{1, 2}));
}

TEST(PairSums, EmptyCaseListAndUndrawnWheelGiveZeroCounts)
{
    const Fixture f;
    for (const std::vector<PairValueCount> &rows :
         {CountPairSums(f.table, CaseList{}, 0), CountPairDistances(f.table, f.cases, 3)})
        for (const PairValueCount &r : rows)
            EXPECT_EQ(r.cases, 0);

    EXPECT_EQ(pairValuesOf(f.table, 25, 0).count, 0);  // not drawn
    const PairValues v = pairValuesOf(f.table, 21, 0);
    EXPECT_EQ(v.count, 10);
    EXPECT_EQ(v.sums[0], 90);
    EXPECT_EQ(v.distances[0], 10);
}
