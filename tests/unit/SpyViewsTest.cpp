/*
 * Checks the spy views against the hand-worked spy fixture and small built archives. It covers the
 * Spaziogramma's cells, header states and width presets, the draw views of a case and of its
 * outcome, and the reference draw display. It also covers the case grid's texts and marks and the
 * VerificationPeriods strip of case draws and play windows. verified() runs VerifyForecasts on a
 * fresh fixture, and tests that need hit data use it. The first grid checks use the unverified
 * fixture so that they see the pending state.
 */
#include "analysis/CaseSearch.h"
#include "analysis/CaseViews.h"
#include "analysis/ForecastVerification.h"
#include "spy/Spaziogramma.h"
#include "analysis/CaseGrid.h"
#include "spy/VerificationPeriods.h"
#include "tests/support/FormatHeaders.h"
#include "tests/support/SpyFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qv;
using qv::test::HandWorkedSpy;
using qv::test::makeHandWorkedSpy;
using qv::test::SpyArchiveBuilder;

namespace {

// Indexes into the per-wheel arrays of the views below.
constexpr int BA = 0, NA = 5, RO = 7;

HandWorkedSpy verified()
{
    HandWorkedSpy h = makeHandWorkedSpy();
    VerifyForecasts(h.cases, h.forecasts, h.table, spyVerifyPolicy(h.cases, h.playWheels));
    return h;
}

}  // namespace

TEST(Spaziogramma, HitCellsAndHeaderStates)
{
    const HandWorkedSpy h = verified();
    const Spaziogramma g = Spaziogramma::build(h.cases, h.forecasts, 10, true);
    EXPECT_EQ(g.rowCount(), 6);
    // The header row plus five forecasts; the label column plus the 12 cases asked for.
    EXPECT_EQ(g.columnCount(), 13);  // 12 cases asked for, 6 listed

    // Row = forecast id, column = case (newest first): 60 57 50 40 30 10.
    std::vector<std::vector<int>> colpi(6, std::vector<int>(13, 0));
    colpi[1][3] = 2;  // ambo on case 50, on two wheels: one cell
    colpi[2][3] = 2;
    colpi[2][5] = 2;
    // Forecast 4 hits case 10 at colpo 4; with 10 colpi this cell floods 4 * 100 / 10 = 40.
    colpi[4][6] = 4;
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 12; ++c)
            EXPECT_EQ(g.colpo(r, c), colpi[r][c]) << r << "," << c;

    // Case 60 is in play, and cases 50, 30 and 10 hit. Columns 7 to 12 are cases asked for but not
    // listed, so they stay plain Case.
    const std::vector<SpaceHeader> headers{SpaceHeader::InPlay, SpaceHeader::Case, SpaceHeader::Hit,
                                           SpaceHeader::Case,   SpaceHeader::Hit,  SpaceHeader::Hit};
    for (int c = 1; c <= 12; ++c)
        EXPECT_EQ(g.headerState(c), c <= 6 ? headers[static_cast<std::size_t>(c - 1)] : SpaceHeader::Case) << c;

    EXPECT_EQ(g.text(0, 0), QStringLiteral("Num"));
    EXPECT_EQ(g.text(0, 6), QStringLiteral("10"));
    EXPECT_EQ(g.text(0, 7), QString());
    EXPECT_EQ(g.text(3, 0), QStringLiteral("3"));
    EXPECT_EQ(g.text(4, 6), QStringLiteral("4"));
    EXPECT_EQ(g.flood(4, 6), 40.0);
    EXPECT_FALSE(g.flood(4, 5).has_value());
    EXPECT_EQ(g.statusText(4, 6), QStringLiteral("Estrazione  10 Colpo 4"));

    EXPECT_FALSE(Spaziogramma::build(h.cases, h.forecasts, 10, false).flood(4, 6).has_value());
    // With 0 colpi the hit cell's flood reads 0.
    EXPECT_EQ(Spaziogramma::build(h.cases, h.forecasts, 0, true).flood(4, 6), 0.0);
}

TEST(Spaziogramma, WidthPresets)
{
    // Each preset serves ten requested cases, so 11 and 12 share width 540 and 91 to 100 share
    // width 100.
    const std::vector<std::pair<int, int>> cases{{5, 800},  {10, 800}, {11, 540}, {12, 540},
                                                 {50, 215}, {91, 100}, {100, 100}};
    for (const auto &[requested, width] : cases)
        EXPECT_EQ(spaziogrammaPresetWidth(spaziogrammaPresetFor(requested).value_or(0)), width) << requested;
    EXPECT_FALSE(spaziogrammaPresetFor(101).has_value());
    EXPECT_FALSE(spaziogrammaPresetFor(200).has_value());
}

TEST(CaseViews, DrawOfACaseAndOfItsOutcome)
{
    const HandWorkedSpy h = verified();
    const CaseRecord &c = h.cases.cases[2];  // case 50, hit in draw 52

    const DrawView caseView = caseDrawView(h.table, c);
    EXPECT_EQ(caseView.caption, QStringLiteral("Ricavo: 50 del ") + h.table.date(50));
    // Marks index positions from 0, so the 90 of case 50 at BA's first position is marks[BA][0].
    EXPECT_EQ(caseView.marks[BA][0], DrawCellMark::Ninety);
    EXPECT_EQ(caseView.marks[BA][1], DrawCellMark::Plain);

    const auto outcome = outcomeDrawView(h.table, c);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->caption, QStringLiteral("Esito: 52 del ") + h.table.date(52));
    // Expected hit cells of draw 52: the first three positions on BA, two on RO, one on NA, and
    // none on wheel 1.
    const std::vector<std::pair<int, std::array<bool, 5>>> green{{BA, {true, true, true, false, false}},
                                                                 {RO, {true, true, false, false, false}},
                                                                 {NA, {true, false, false, false, false}},
                                                                 {1, {}}};
    for (const auto &[w, marks] : green)
        for (int p = 0; p < 5; ++p)
            EXPECT_EQ(outcome->marks[w][p] == DrawCellMark::Hit, marks[p]) << w << "," << p;

    // Case 40 has no hit, so it has no outcome view and its hit draw reads 0.
    EXPECT_FALSE(outcomeDrawView(h.table, h.cases.cases[3]).has_value());
    // miniListDraw gives a draw only for the Draw and HitDraw columns; any other column gives 0.
    EXPECT_EQ(miniListDraw(c, CaseColumn::Draw), 50);
    EXPECT_EQ(miniListDraw(c, CaseColumn::HitDraw), 52);
    EXPECT_EQ(miniListDraw(c, CaseColumn::HitDate), 0);
    EXPECT_EQ(miniListDraw(h.cases.cases[3], CaseColumn::HitDraw), 0);
}

TEST(CaseViews, ReferenceDrawMarksTickedAndUntickedNinety)
{
    // The builder counts positions from 1 and the marks count from 0, so the 90 at position 2 on
    // BA is marks[BA][1]. Bit p stands for position p, so clearing bit 4 leaves wheel 10's 90 at
    // position 4 unticked.
    const DrawTable t = SpyArchiveBuilder(3).ninety(2, BA, 2).ninety(2, 10, 4).build();
    const ReferenceDisplay r = referenceDrawDisplay(t, 2, kAllPositionBits & ~(1U << 4));
    EXPECT_TRUE(r.holdsNinety);
    EXPECT_TRUE(r.ninetyAtTickedPosition);
    EXPECT_EQ(r.wheels[BA], WheelNinetyMark::Ticked);
    EXPECT_EQ(r.wheels[10], WheelNinetyMark::Unticked);
    EXPECT_EQ(r.view.marks[BA][1], DrawCellMark::Ninety);
    EXPECT_EQ(r.view.marks[10][3], DrawCellMark::NinetyUnticked);

    // Ticking only position 2 still finds a 90 at a ticked position. Ticking only position 1 finds
    // the 90s but none at a ticked position, and draw 1 holds no 90 at all.
    const ReferenceDisplay only = referenceDrawDisplay(t, 2, 1U << 2);
    EXPECT_TRUE(only.ninetyAtTickedPosition);
    const ReferenceDisplay none = referenceDrawDisplay(t, 2, 1U << 1);
    EXPECT_TRUE(none.holdsNinety);
    EXPECT_FALSE(none.ninetyAtTickedPosition);
    EXPECT_FALSE(referenceDrawDisplay(t, 1, kAllPositionBits).holdsNinety);
}

TEST(CaseGrid, CellTextsAndMarksOfTheSpyGrid)
{
    const HandWorkedSpy fresh = makeHandWorkedSpy();
    // Before verification, the in-play case's number is Pending. After it, case 0's number is None
    // and case 2, hit at draw 52, is Covered.
    EXPECT_EQ(caseCellMarkAt(fresh.cases, 0, CaseColumn::Number), CaseCellMark::Pending);
    EXPECT_EQ(caseCellMarkAt(fresh.cases, 0, CaseColumn::Draw), CaseCellMark::InPlay);
    EXPECT_EQ(caseCellMarkAt(fresh.cases, 1, CaseColumn::Draw), CaseCellMark::None);

    const HandWorkedSpy h = verified();
    EXPECT_EQ(test::formatHeaders(caseGridFormat()).size(), CaseColumn::Count);
    EXPECT_EQ(caseCellMarkAt(h.cases, 0, CaseColumn::Number), CaseCellMark::None);
    EXPECT_EQ(caseCellMarkAt(h.cases, 2, CaseColumn::Number), CaseCellMark::Covered);
    EXPECT_EQ(caseCellText(h.cases, 2, CaseColumn::FirstWheel + BA, h.table), QStringLiteral("7-45  12"));
    EXPECT_EQ(caseCellText(h.cases, 2, CaseColumn::HitDate, h.table), h.table.date(52));
    EXPECT_EQ(caseCellText(h.cases, 3, CaseColumn::Colpo, h.table), QString());
    EXPECT_EQ(caseCellText(h.cases, 1, CaseColumn::End, h.table), QStringLiteral("60"));
}

TEST(VerificationPeriods, StripColoursOfOverlappingWindows)
{
    // A 90 on BA in draws 20, 17 and 12; with playCount 5 these become three cases, newest first.
    const DrawTable t = SpyArchiveBuilder(30).ninety(20, BA).ninety(17, BA).ninety(12, BA).build();
    CaseSearchSettings s;
    s.referenceDraw = 30;
    s.playCount = 5;
    const CaseList cases = ListSpyCases(t, s);
    const VerificationPeriods v(cases, t, 5);

    ASSERT_EQ(v.caseRows(), 3);
    ASSERT_EQ(v.stripColumns(), 15);  // draws 12 .. 20 + 5 + 1
    EXPECT_EQ(v.firstDraw(), 12);
    // Draws 12..26. R case draw, G window, B window shared with the newer case above.
    const std::vector<std::string> rows{
        "........RGGGGG.",
        ".....RGGGBB....",
        "RGGGGG.........",
    };
    // Case 17's window is draws 18 to 22. Draw 20 is case 20's own draw, so row 2 shows G there,
    // while 21 and 22 also lie in case 20's window of 21 to 25 and show B. Case 12's window of 13
    // to 17 is all G, because 17 is a case draw, not a window.
    for (int r = 1; r <= 3; ++r) {
        std::string got;
        // Strip cells start at kFirstStripColumn, after the label columns.
        for (int c = VerificationPeriods::kFirstStripColumn; c < v.columnCount(); ++c)
            switch (v.cell(r, c)) {
            case StripCell::Empty:
                got += '.';
                break;
            case StripCell::CaseDraw:
                got += 'R';
                break;
            case StripCell::Window:
                got += 'G';
                break;
            case StripCell::SharedWindow:
                got += 'B';
                break;
            }
        EXPECT_EQ(got, rows[static_cast<std::size_t>(r - 1)]) << "row " << r;
    }

    EXPECT_EQ(v.text(0, 0), QStringLiteral("BA"));
    EXPECT_EQ(v.text(0, 1), QStringLiteral("N° Estr"));
    EXPECT_EQ(v.text(0, 3), QStringLiteral("12"));
    EXPECT_EQ(v.text(2, 0), QStringLiteral("2"));
    EXPECT_EQ(v.text(2, 1), QStringLiteral("17"));
    EXPECT_EQ(v.text(2, 2), t.date(17));
    // Column 3 is headed by draw 12, so case 17 in row 2 scrolls to 3 + 5 = 8. The header row has
    // no such column and gives -1, and draw 27 lies past the strip's last draw, 26.
    EXPECT_EQ(v.columnToScrollTo(2), 8);
    EXPECT_EQ(v.columnToScrollTo(0), -1);
    EXPECT_EQ(v.columnOfDraw(27), -1);

    // The Colpi read at fill time sets every window's length.
    const VerificationPeriods shorter(cases, t, 3);
    // 9 + 3 + 1 = 13 columns, and case 17's window is now draws 18 to 20.
    EXPECT_EQ(shorter.stripColumns(), 13);
    EXPECT_EQ(shorter.cell(2, shorter.columnOfDraw(21)), StripCell::Empty);
    EXPECT_EQ(shorter.cell(2, shorter.columnOfDraw(20)), StripCell::Window);

    EXPECT_TRUE(VerificationPeriods(CaseList(), t, 5).empty());
}

TEST(VerificationPeriods, StripOfAFullArchiveIsAnsweredOnDemand)
{
    // 200 cases spread over the archive: millions of cells, none stored.
    SpyArchiveBuilder b(9999);
    // A 90 every 49 draws from 50 up to 9997, the highest such draw not above 9999.
    for (int d = 50; d <= 9999; d += 49)
        b.ninety(d, BA);
    const DrawTable t = b.build();
    CaseSearchSettings s;
    s.referenceDraw = 9999;
    s.requestedCases = 200;
    s.playCount = 20;
    const CaseList cases = ListSpyCases(t, s);
    const VerificationPeriods v(cases, t, 20);
    EXPECT_EQ(v.caseRows(), 200);
    // Cases 49 draws apart, the newest at 9997 and the oldest at 246: the strip runs from 246 to
    // 9997 + 20 + 1, nearly two million cells.
    EXPECT_EQ(v.firstDraw(), 246);
    // 9773 columns by 200 rows.
    EXPECT_EQ(v.stripColumns(), 9997 - 246 + 1 + 20 + 1);
    // cases.back() is the oldest case, draw 246, shown in row 200.
    const int last = cases.cases.back().draw;
    EXPECT_EQ(v.cell(200, v.columnOfDraw(last)), StripCell::CaseDraw);
    EXPECT_EQ(v.cell(200, v.columnOfDraw(last + 20)), StripCell::Window);
    // Row 199 is case 295 (246 + 49), whose window starts at draw 296.
    EXPECT_EQ(v.cell(199, v.columnOfDraw(last + 49 + 1)), StripCell::Window);
}
