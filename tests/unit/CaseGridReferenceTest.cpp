// The texts and marks of the spy's case grid, cell by cell, against what each column
// shows, on verified lists of every kind.
#include "analysis/CaseGrid.h"
#include "analysis/CaseViews.h"
#include "analysis/ForecastVerification.h"
#include "tests/support/GeneratedArchives.h"
#include "tests/support/GeneratedCases.h"

#include <gtest/gtest.h>

#include <string>

using namespace qv;

namespace {

// The generated lists after a verification of random forecasts, so that the hit columns
// hold texts; the marks of the listing (pending, in play) from the unverified list.
std::vector<std::pair<const test::GeneratedCases *, CaseList>> verifiedLists()
{
    // Each generated list appears twice: once as generated, for the pending and in-play marks, and
    // once after verification, for the hit columns.
    std::vector<std::pair<const test::GeneratedCases *, CaseList>> out;
    Random random(61);
    for (const test::GeneratedCases &g : test::generatedCaseLists()) {
        out.emplace_back(&g, g.cases);
        CaseList verified = g.cases;
        ForecastList forecasts = test::randomForecasts(random, kForecastCapacity);
        // The verification fills the hit fields of the copy in place, leaving the generated list
        // unchanged for the first entry.
        VerifyForecasts(verified, forecasts, *g.table, spyVerifyPolicy(verified, g.wheelBits));
        out.emplace_back(&g, std::move(verified));
    }
    return out;
}

}  // namespace

// The walk runs one index past each end on both rows and columns. Out-of-range rows and columns
// must give empty text and no mark.
TEST(CaseGridReference, EveryCellOfEveryCase)
{
    for (const auto &[g, cases] : verifiedLists()) {
        SCOPED_TRACE(g->name);
        const DrawTable &t = *g->table;
        for (int i = -1; i <= cases.size(); ++i)
            for (int column = -1; column <= CaseColumn::Count; ++column) {
                SCOPED_TRACE("case " + std::to_string(i) + " column " + std::to_string(column));
                QString text;
                CaseCellMark mark = CaseCellMark::None;
                // Outside the case range, the expected text stays empty and the mark stays None.
                if (i >= 0 && i < cases.size()) {
                    const CaseRecord &c = cases.cases[static_cast<std::size_t>(i)];
                    const auto shown = [](int v) { return QString::number(v); };
                    // Columns 0 to 6 show the 1-based rank, the case draw, its date, start, fine,
                    // end and coveredBy, in that order.
                    const QString texts[] = {shown(i + 1),  shown(c.draw), t.date(c.draw), shown(c.start),
                                             shown(c.fine), shown(c.end),  c.coveredBy};
                    // Columns 7 to 17 hold the per-wheel hit numbers. Columns 18 to 20 show the
                    // outcome colpo, draw and date only when a hit draw exists. Any column past 22
                    // stays empty.
                    if (column >= 0 && column <= 6)
                        text = texts[column];
                    else if (column >= 7 && column <= 17)
                        text = c.hitNumbers[static_cast<std::size_t>(column - 7)];
                    else if (column == 18)
                        text = c.hitDraw > 0 ? shown(c.hitColpo) : QString();
                    else if (column == 19)
                        text = c.hitDraw > 0 ? shown(c.hitDraw) : QString();
                    else if (column == 20)
                        text = c.hitDraw > 0 ? t.date(c.hitDraw) : QString();
                    else if (column == 21)
                        text = c.hitCounts;
                    else if (column == 22)
                        text = c.hitIds;
                    // On the rank column, covered outranks pending.
                    if (column == 0)
                        mark = c.covered   ? CaseCellMark::Covered
                               : c.pending ? CaseCellMark::Pending
                                           : CaseCellMark::None;
                    // The in-play mark goes only on the draw column of the first case, the newest
                    // one.
                    if (column == 1 && i == 0 && cases.inPlay)
                        mark = CaseCellMark::InPlay;
                    if (column == 3 && c.startsInOlder)
                        mark = CaseCellMark::StartsInOlder;
                    if (column == 5 && c.cut)
                        mark = CaseCellMark::Cut;
                    // The mini-list draw is the case draw on column 1, the hit draw on column 19,
                    // and 0 elsewhere.
                    ASSERT_EQ(miniListDraw(c, column), column == 1 ? c.draw : column == 19 ? c.hitDraw : 0);
                }
                ASSERT_EQ(caseCellText(cases, i, column, t), text);
                ASSERT_EQ(caseCellMarkAt(cases, i, column), mark);
            }
    }
}

// The one-draw grid of a case's draw and of its outcome draw: every number, the 90s
// yellow, the numbers hit green; and the reference draw with the 90 marked by position.
TEST(CaseGridReference, DrawViewsOfEveryCaseAndEveryReferenceDraw)
{
    for (const auto &[g, cases] : verifiedLists()) {
        SCOPED_TRACE(g->name);
        const DrawTable &t = *g->table;
        for (const CaseRecord &c : cases.cases) {
            // The case draw view marks only the 90s, never hits.
            const DrawView v = caseDrawView(t, c);
            EXPECT_EQ(v.draw, c.draw);
            EXPECT_EQ(v.caption, QStringLiteral("Ricavo: %1 del %2").arg(c.draw).arg(t.date(c.draw)));
            const std::optional<DrawView> o = outcomeDrawView(t, c);
            // An outcome view exists exactly when the case has a hit draw.
            ASSERT_EQ(o.has_value(), c.hitDraw > 0);
            if (o) {
                EXPECT_EQ(o->caption, QStringLiteral("Esito: %1 del %2").arg(c.hitDraw).arg(t.date(c.hitDraw)));
            }
            for (int w = 0; w < kWheelCount; ++w)
                for (int p = 1; p <= kPositions; ++p) {
                    const auto wi = static_cast<std::size_t>(w), pi = static_cast<std::size_t>(p - 1);
                    const int n = t.number(c.draw, w, p);
                    ASSERT_EQ(v.numbers[wi][pi], n);
                    ASSERT_EQ(v.marks[wi][pi], n == 90 ? DrawCellMark::Ninety : DrawCellMark::Plain);
                    if (!o)
                        continue;
                    const int h = t.number(c.hitDraw, w, p);
                    bool hit = false;
                    // A cell counts as hit if any hit of the case on this wheel holds its number.
                    // The hit mark then outranks the Ninety mark.
                    for (const CaseHit &e : c.hits)
                        hit = hit || (e.wheel == w && e.numbers.has(h));
                    ASSERT_EQ(o->numbers[wi][pi], h);
                    ASSERT_EQ(o->marks[wi][pi], hit       ? DrawCellMark::Hit
                                                : h == 90 ? DrawCellMark::Ninety
                                                          : DrawCellMark::Plain)
                        << "wheel " << w << " position " << p;
                }
        }
    }
    // Reference draws are checked on every archive draw under every mask of ticked positions.
    for (const test::GeneratedArchive &a : test::referenceArchives())
        for (int d = 1; d <= a.table.drawCount(); ++d)
            for (unsigned positions : test::everyPositionMask()) {
                const ReferenceDisplay r = referenceDrawDisplay(a.table, d, positions);
                SCOPED_TRACE(a.name + " draw " + std::to_string(d) + " positions " + std::to_string(positions));
                ASSERT_EQ(r.view.caption, QStringLiteral("%1  %2").arg(d).arg(a.table.date(d)));
                bool any = false, ticked = false;
                for (int w = 0; w < kWheelCount; ++w) {
                    WheelNinetyMark wheel = WheelNinetyMark::None;
                    for (int p = 1; p <= kPositions; ++p) {
                        const int n = a.table.number(d, w, p);
                        // Position p maps to bit p, with bit 0 unused. For example, mask 0x0A
                        // ticks positions 1 and 3.
                        const bool at = (positions >> p & 1U) != 0;
                        ASSERT_EQ(r.view.numbers[static_cast<std::size_t>(w)][static_cast<std::size_t>(p - 1)], n);
                        // A 90 at a ticked position is marked Ninety; at an unticked one it is
                        // NinetyUnticked.
                        ASSERT_EQ(r.view.marks[static_cast<std::size_t>(w)][static_cast<std::size_t>(p - 1)],
                                  n != 90 ? DrawCellMark::Plain
                                  : at    ? DrawCellMark::Ninety
                                          : DrawCellMark::NinetyUnticked);
                        if (n == 90) {
                            any = true;
                            ticked = ticked || at;
                            // The wheel's mark follows whether its 90 stands at a ticked position.
                            wheel = at ? WheelNinetyMark::Ticked : WheelNinetyMark::Unticked;
                        }
                    }
                    ASSERT_EQ(r.wheels[static_cast<std::size_t>(w)], wheel) << "wheel " << w;
                }
                // The display holds a ninety if any wheel shows one, ticked or not. The ticked
                // flag needs at least one at a ticked position.
                ASSERT_EQ(r.holdsNinety, any);
                ASSERT_EQ(r.ninetyAtTickedPosition, ticked);
            }
}
