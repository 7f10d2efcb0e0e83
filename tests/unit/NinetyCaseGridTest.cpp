/*
 * Checks the ninety-case grid against hand-built archives and against the plain case grid.
 * `settings` and `gridArchive` feed the case searches (`ListFollowerCases`, `ListSignalCases`),
 * and `handOverOf` with `handedCaseList` builds lists without a detection wheel. `expectCells`
 * checks each expected cell's text from `ninetyCaseCellText` and its mark from `ninetyCaseMarkAt`.
 * The last test sweeps every cell of verified and handed lists, including indexes and columns one
 * past each end.
 */
#include "analysis/CaseHandOver.h"
#include "analysis/CaseSearch.h"
#include "analysis/CaseGrid.h"
#include "analysis/ForecastVerification.h"
#include "analysis/NinetyCaseGrid.h"
#include "tests/support/FormatHeaders.h"
#include "tests/support/GeneratedCases.h"
#include "tests/support/SpyFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qv;
using qv::test::SpyArchiveBuilder;

namespace {

constexpr int BA = 0;
namespace Col = NinetyCaseColumn;

// 40 draws; the 90 on Bari at position 3 in draws 40 and 31, at position 1 in draw 22.
DrawTable gridArchive()
{
    // Each `ninety(draw, wheel, position)` places the 90 on Bari, so the searches below find cases
    // at draws 40, 31 and 22.
    return SpyArchiveBuilder(40).ninety(40, BA, 3).ninety(31, BA, 3).ninety(22, BA, 1).build();
}

// Twelve cases are asked for, more than the three this archive holds, so every 90 on Bari becomes
// a case.
CaseSearchSettings settings(int reference, int colpi)
{
    CaseSearchSettings s;
    s.referenceDraw = reference;
    s.playCount = colpi;
    s.requestedCases = 12;
    s.detectionWheel = BA;
    return s;
}

// `mark` defaults to None, so a cell row names a mark only where one is expected.
struct CellCase {
    std::string name;
    int caseIndex;
    int column;
    QString text;
    NinetyCaseMark mark = NinetyCaseMark::None;
};

void expectCells(const CaseList &list, const DrawTable &table, const std::vector<CellCase> &cells)
{
    for (const CellCase &c : cells) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ninetyCaseCellText(list, c.caseIndex, c.column, table), c.text);
        EXPECT_EQ(ninetyCaseMarkAt(list, c.caseIndex, c.column), c.mark);
    }
}

// Besides the count and three header names, each column's hidden flag is checked: End and columns
// 7 to 22 hidden, all others shown.
TEST(NinetyCaseGrid, HeaderHasTwentyEightColumnsWithTheHiddenOnes)
{
    const QStringList headers = test::formatHeaders(ninetyCaseGridFormat());
    ASSERT_EQ(headers.size(), Col::Count);
    EXPECT_EQ(headers[Col::End], QStringLiteral("End"));
    EXPECT_EQ(headers[Col::HitIds], QStringLiteral("Ge"));
    EXPECT_EQ(headers[Col::FirstPosition + 4], QStringLiteral("5"));
    for (int c = 0; c < Col::Count; ++c)
        EXPECT_EQ(ninetyCaseColumnHidden(c), c == Col::End || (c >= 7 && c <= 22)) << c;
}

// With reference 40 and Colpi 5, case 1's window runs from 41 to 45. Both lie past the archive's
// 40 draws, so Colpo stays blank; case index 3 lies outside the three-case list and gives empty
// text.
TEST(NinetyCaseGrid, FollowerCasesShowTheirPlayWindowsAndTheMarkedNinety)
{
    const DrawTable table = gridArchive();
    const CaseList list = ListFollowerCases(table, settings(40, 5));
    ASSERT_EQ(list.size(), 3);
    expectCells(list, table,
                {{"rank", 0, Col::Number, QStringLiteral("1")},
                 {"reference draw is case 1", 0, Col::Draw, QStringLiteral("40")},
                 {"date", 0, Col::Date, table.date(40)},
                 {"window starts after the case", 0, Col::Start, QStringLiteral("41")},
                 {"window past the last draw", 0, Col::Fine, QStringLiteral("45")},
                 {"End as Fine", 0, Col::End, QStringLiteral("45")},
                 {"Pr empty", 0, Col::Pr, QString()},
                 {"no outcome yet", 0, Col::Colpo, QString()},
                 {"the 90 at position 3", 0, Col::FirstPosition + 2, QStringLiteral("90"), NinetyCaseMark::Ninety},
                 {"other positions plain", 0, Col::FirstPosition, QStringLiteral("81")},
                 {"third case, 90 at position 1", 2, Col::FirstPosition, QStringLiteral("90"), NinetyCaseMark::Ninety},
                 {"outside the list", 3, Col::Draw, QString()}});
}

// The workbench list places the window before the case: for case 31 with Colpi 5 it covers 26 to
// 30, ending just before the case draw.
TEST(NinetyCaseGrid, PrecursorWindowsOfTheWorkbenchListLieBeforeTheCase)
{
    const DrawTable table = gridArchive();
    const CaseList list = ListSignalCases(table, settings(40, 5));
    expectCells(list, table,
                {{"Inizio", 1, Col::Start, QStringLiteral("26")},
                 {"Fine", 1, Col::Fine, QStringLiteral("30")},
                 {"End", 1, Col::End, QStringLiteral("30")}});
}

TEST(NinetyCaseGrid, HandedCasesCarryTheirWindowsButNoRankOrCaseDraw)
{
    const DrawTable table = gridArchive();
    const CaseList workbench = ListSignalCases(table, settings(40, 5));
    // Handing over with 7 gives case 31 a window from 32 to 38 (31 + 1 to 31 + 7), while the rank
    // and the numbers drawn in the case are blank.
    const CaseHandOver handOver = handOverOf(workbench, 7);
    EXPECT_EQ(handOver.caseDraws, (std::vector<int>{40, 31, 22}));

    const CaseList handed = handedCaseList(handOver);
    // The handed list asks for exactly as many cases as were handed, here 3.
    EXPECT_EQ(handed.requestedCases, 3);
    expectCells(handed, table,
                {{"no rank: the sender writes none", 1, Col::Number, QString()},
                 {"draw", 1, Col::Draw, QStringLiteral("31")},
                 {"window after the case", 1, Col::Start, QStringLiteral("32")},
                 {"Fine", 1, Col::Fine, QStringLiteral("38")},
                 {"End read by rankings and verification", 1, Col::End, QStringLiteral("38")},
                 {"no case-draw numbers", 1, Col::FirstPosition + 2, QString()}});
}

TEST(NinetyCaseGrid, WheelCellsShowTheLargestHitOfTheWheel)
{
    const DrawTable table = gridArchive();
    CaseList list = ListFollowerCases(table, settings(40, 5));
    CaseRecord &c = list.cases[1];
    c.covered = true;
    c.hitDraw = 33;
    c.hitColpo = 2;
    c.hitNumbers[3] = QStringLiteral("7-45");
    // Hits on wheel 3 carry counts 2 and 1, so Genova's cell takes Hits2 from the larger; Napoli's
    // count 5 gives Hits5 although its text is blank, since `hitNumbers[5]` is never set.
    c.hits.push_back({1, 3, 2, {}});
    c.hits.push_back({2, 3, 1, {}});
    c.hits.push_back({2, 5, 5, {}});
    expectCells(list, table,
                {{"covered rank", 1, Col::Number, QStringLiteral("2"), NinetyCaseMark::Covered},
                 {"two numbers on Genova", 1, Col::FirstWheel + 3, QStringLiteral("7-45"), NinetyCaseMark::Hits2},
                 {"five on Napoli", 1, Col::FirstWheel + 5, QString(), NinetyCaseMark::Hits5},
                 {"no hit on Bari", 1, Col::FirstWheel, QString()},
                 {"colpo", 1, Col::Colpo, QStringLiteral("2")},
                 {"hit draw", 1, Col::HitDraw, QStringLiteral("33")},
                 {"hit date", 1, Col::HitDate, table.date(33)}});
}

// Every cell of the followers' and the workbench's lists, verified, and of the same cases
// handed over: columns 0..22 read as the spy grid's, "N°" blank and no case-draw numbers
// for handed cases, the wheel cells marked by their largest hit.
TEST(NinetyCaseGrid, EveryCellOfVerifiedAndHandedLists)
{
    // A fixed seed keeps the random forecasts, and so each verified list, the same from run to
    // run.
    Random random(141);
    for (const test::GeneratedCases &g : test::generatedCaseLists()) {
        CaseList verified = g.cases;
        ForecastList forecasts = test::randomForecasts(random, kForecastCapacity);
        // Verification fills `covered`, `hits` and the hit fields that the rank and wheel marks
        // read.
        VerifyForecasts(verified, forecasts, *g.table, workbenchVerifyPolicy(g.table->drawCount(), g.wheelBits));
        // The verified list and its hand-over are checked alike; the handed one has no detection
        // wheel.
        for (const CaseList &list : {verified, handedCaseList(handOverOf(verified, 5))}) {
            SCOPED_TRACE(g.name + (list.detectionWheel < 0 ? " handed" : ""));
            // Both loops go one step past each end (-1, `size()`, `Col::Count`): out-of-range
            // cells must give empty text and no mark.
            for (int i = -1; i <= list.size(); ++i)
                for (int column = -1; column <= Col::Count; ++column) {
                    QString text;
                    NinetyCaseMark mark = NinetyCaseMark::None;
                    if (i >= 0 && i < list.size()) {
                        const CaseRecord &c = list.cases[static_cast<std::size_t>(i)];
                        if (column >= Col::FirstPosition && column < Col::Count) {
                            const int p = column - Col::FirstPosition + 1;
                            // Position columns show the number drawn at position p of the case
                            // draw on the detection wheel; the position that held the 90 is
                            // marked. Handed lists leave them blank.
                            if (list.detectionWheel >= 0) {
                                text = QString::number(g.table->number(c.draw, list.detectionWheel, p));
                                if (c.position == p)
                                    mark = NinetyCaseMark::Ninety;
                            }
                        } else if (column != Col::Number || list.detectionWheel >= 0) {
                            text = caseCellText(list, i, column, *g.table);
                        }
                        if (column == Col::Number && c.covered)
                            mark = NinetyCaseMark::Covered;
                        if (column >= Col::FirstWheel && column < Col::FirstWheel + kWheelCount) {
                            int largest = 0;
                            for (const CaseHit &h : c.hits)
                                if (h.wheel == column - Col::FirstWheel)
                                    largest = std::max(largest, h.count);
                            // The largest count picks the mark by offset from Hits1: a largest of
                            // 3 gives Hits1 + 2, that is Hits3.
                            if (largest > 0)
                                mark =
                                    static_cast<NinetyCaseMark>(static_cast<int>(NinetyCaseMark::Hits1) + largest - 1);
                        }
                    }
                    ASSERT_EQ(ninetyCaseCellText(list, i, column, *g.table), text) << i << " " << column;
                    ASSERT_EQ(ninetyCaseMarkAt(list, i, column), mark) << i << " " << column;
                }
        }
    }
    // Hidden columns are End and the run from `FirstWheel` to `HitIds`; -1 and `Col::Count` are
    // not hidden.
    for (int column = -1; column <= Col::Count; ++column)
        EXPECT_EQ(ninetyCaseColumnHidden(column),
                  column == Col::End || (column >= Col::FirstWheel && column <= Col::HitIds))
            << column;
}

}  // namespace
