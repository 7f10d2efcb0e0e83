// The verification-periods strip against the steps that paint it: from the oldest case's
// draw to the newest one's + Colpi + 1, the case draw red, its Colpi draws green, blue where
// the next newer case's window holds them too.
#include "core/Tables.h"
#include "spy/VerificationPeriods.h"
#include "tests/support/GeneratedCases.h"

#include <gtest/gtest.h>

#include <string>

using namespace qv;

TEST(VerificationPeriodsReference, EveryCellOfEveryList)
{
    {
        // A list without cases draws nothing: no column, no header cell, not even the corner.
        const test::GeneratedCases &g = test::generatedCaseLists().front();
        CaseList none = g.cases;
        none.cases.clear();
        const VerificationPeriods v(none, *g.table, 5);
        ASSERT_TRUE(v.empty());
        EXPECT_EQ(v.columnCount(), 0);
        EXPECT_EQ(v.text(0, 0), QString());
        EXPECT_EQ(v.text(0, 1), QString());
    }
    for (const test::GeneratedCases &g : test::generatedCaseLists())
        for (int colpi : {1, 4, 10, 20}) {
            SCOPED_TRACE(g.name + " colpi " + std::to_string(colpi));
            const DrawTable &t = *g.table;
            const VerificationPeriods v(g.cases, t, colpi);
            ASSERT_EQ(v.empty(), g.cases.empty());
            if (g.cases.empty())
                continue;
            const int n = g.cases.size();
            const int oldest = g.cases.cases.back().draw, newest = g.cases.cases.front().draw;
            const int strip = newest - oldest + 1 + colpi + 1;
            ASSERT_EQ(v.caseRows(), n);
            ASSERT_EQ(v.rowCount(), n + 1);
            ASSERT_EQ(v.stripColumns(), strip);
            ASSERT_EQ(v.columnCount(), 3 + strip);
            ASSERT_EQ(v.firstDraw(), oldest);
            EXPECT_EQ(v.cornerText(), wheelAbbrev(g.cases.detectionWheel));
            EXPECT_EQ(v.text(0, 0), wheelAbbrev(g.cases.detectionWheel));
            EXPECT_EQ(v.text(0, 1), QStringLiteral("N° Estr"));
            EXPECT_EQ(v.text(0, 2), QStringLiteral("Data Estraz   "));

            // The strip painted row by row as the fill does, each row reading the one above.
            std::vector<std::vector<StripCell>> paint(
                static_cast<std::size_t>(n + 1),
                std::vector<StripCell>(static_cast<std::size_t>(3 + strip), StripCell::Empty));
            for (int row = 1; row <= n; ++row) {
                const int d = g.cases.cases[static_cast<std::size_t>(row - 1)].draw;
                const int c = 3 + d - oldest;
                paint[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)] = StripCell::CaseDraw;
                for (int i = c + 1; i <= c + colpi; ++i) {
                    const StripCell above = row > 1
                                                ? paint[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(i)]
                                                : StripCell::Empty;
                    paint[static_cast<std::size_t>(row)][static_cast<std::size_t>(i)] =
                        above == StripCell::Window || above == StripCell::SharedWindow ? StripCell::SharedWindow
                                                                                       : StripCell::Window;
                }
            }
            for (int column = 0; column <= v.columnCount(); ++column) {
                const bool inStrip = column >= 3 && column < v.columnCount();
                ASSERT_EQ(v.drawOfColumn(column), inStrip ? oldest + column - 3 : 0) << column;
                if (inStrip) {
                    ASSERT_EQ(v.text(0, column), QString::number(oldest + column - 3));
                    ASSERT_EQ(v.columnOfDraw(oldest + column - 3), column);
                }
                for (int row = 0; row <= n + 1; ++row) {
                    const StripCell want = row >= 1 && row <= n && inStrip
                                               ? paint[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]
                                               : StripCell::Empty;
                    ASSERT_EQ(v.cell(row, column), want) << row << " " << column;
                }
            }
            ASSERT_EQ(v.columnOfDraw(oldest - 1), -1);
            ASSERT_EQ(v.columnOfDraw(oldest + strip), -1);
            for (int row = 1; row <= n; ++row) {
                const CaseRecord &c = g.cases.cases[static_cast<std::size_t>(row - 1)];
                ASSERT_EQ(v.text(row, 0), QString::number(row));
                ASSERT_EQ(v.text(row, 1), QString::number(c.draw));
                ASSERT_EQ(v.text(row, 2), t.date(c.draw));
                ASSERT_EQ(v.text(row, 3), QString());
                ASSERT_EQ(v.columnToScrollTo(row), 3 + c.draw - oldest);
            }
            EXPECT_EQ(v.columnToScrollTo(0), -1);
            EXPECT_EQ(v.columnToScrollTo(n + 1), -1);
        }
}
