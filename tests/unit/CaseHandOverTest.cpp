#include "analysis/CaseHandOver.h"
#include "tests/support/GeneratedCases.h"

#include <gtest/gtest.h>

using namespace qv;

// Every listed case list, of either window direction, handed over with a Colpi of its
// own: the receiver gets the case draws in rank order, each with the play window after it
// and End at its last draw, no detection wheel, and the handed cases as the cases asked for.
TEST(CaseHandOver, EveryListArrivesAsPlayWindowsAfterItsCaseDraws)
{
    for (const test::GeneratedCases &g : test::generatedCaseLists())
        for (int colpi : {0, 1, 7, 20}) {
            SCOPED_TRACE(g.name + " colpi " + std::to_string(colpi));
            const CaseHandOver h = handOverOf(g.cases, colpi);
            ASSERT_EQ(h.playCount, colpi);
            ASSERT_EQ(h.caseCount(), g.cases.size());
            for (int i = 0; i < g.cases.size(); ++i)
                ASSERT_EQ(h.caseDraws[static_cast<std::size_t>(i)], g.cases.cases[static_cast<std::size_t>(i)].draw);

            const CaseList list = handedCaseList(h);
            ASSERT_EQ(list.size(), g.cases.size());
            EXPECT_EQ(list.detectionWheel, -1);
            EXPECT_EQ(list.playCount, colpi);
            EXPECT_EQ(list.requestedCases, g.cases.size());
            EXPECT_EQ(list.referenceDraw, g.cases.empty() ? 0 : g.cases.cases.front().draw);
            EXPECT_FALSE(list.inPlay);
            for (int i = 0; i < list.size(); ++i) {
                const CaseRecord &c = list.cases[static_cast<std::size_t>(i)];
                const int d = g.cases.cases[static_cast<std::size_t>(i)].draw;
                ASSERT_EQ(c.draw, d);
                ASSERT_EQ(c.start, d + 1);
                ASSERT_EQ(c.fine, d + colpi);
                ASSERT_EQ(c.end, d + colpi);
                ASSERT_FALSE(c.covered || c.pending || c.cut || c.startsInOlder);
                ASSERT_TRUE(c.coveredBy.isEmpty());
            }
        }
}
