// The Spaziogramma of verified lists against its reading: one row per forecast, one
// column per case asked for, the colpo of each forecast's hit, the headers' states, the
// flood bars and the status text.
#include "analysis/ForecastVerification.h"
#include "spy/Spaziogramma.h"
#include "tests/support/GeneratedCases.h"

#include <gtest/gtest.h>

#include <string>

using namespace qv;

TEST(SpaziogrammaReference, EveryCellOfVerifiedLists)
{
    // The fixed seed makes every run draw the same requested counts and forecasts.
    Random random(81);
    for (const test::GeneratedCases &g : test::generatedCaseLists())
        for (bool showPercent : {false, true}) {
            CaseList cases = g.cases;
            // std::max keeps requestedCases no smaller than the listed count. The extra columns
            // past the listed cases are checked as well: they get empty header text, the Case
            // state and no hits.
            cases.requestedCases = std::max(cases.size(), cases.size() + random.oneTo(4) - 1);
            ForecastList forecasts = test::randomForecasts(random, random.oneTo(kForecastCapacity));
            // Verifying first fills the hits and hitColpo of each case, and the expected cells
            // below are read from them.
            VerifyForecasts(cases, forecasts, *g.table, spyVerifyPolicy(cases, g.wheelBits));
            const int colpi = cases.playCount;
            const Spaziogramma s = Spaziogramma::build(cases, forecasts, colpi, showPercent);
            SCOPED_TRACE(g.name + (showPercent ? " with bars" : ""));
            // One header row plus a row per forecast; one label column plus a column per case
            // asked for, listed or not.
            ASSERT_EQ(s.rowCount(), forecasts.size() + 1);
            ASSERT_EQ(s.columnCount(), cases.requestedCases + 1);
            EXPECT_EQ(s.text(0, 0), QStringLiteral("Num"));
            for (int column = 1; column < s.columnCount(); ++column) {
                const bool listed = column <= cases.size();
                const CaseRecord *c = listed ? &cases.cases[static_cast<std::size_t>(column - 1)] : nullptr;
                ASSERT_EQ(s.text(0, column), listed ? QString::number(c->draw) : QString()) << column;
                // Only the first column can show InPlay, and only when the list is in play.
                // Otherwise, a listed case with hitDraw above 0 shows Hit.
                const SpaceHeader header = listed && column == 1 && cases.inPlay ? SpaceHeader::InPlay
                                           : listed && c->hitDraw > 0            ? SpaceHeader::Hit
                                                                                 : SpaceHeader::Case;
                ASSERT_EQ(s.headerState(column), header) << column;
                // A cell holds the case's hitColpo when any of the case's hits names this row's
                // forecast, so forecast ids match row numbers counted from 1.
                for (int row = 1; row < s.rowCount(); ++row) {
                    bool hit = false;
                    if (listed)
                        for (const CaseHit &h : c->hits)
                            hit = hit || h.forecast == row;
                    const int colpo = hit ? c->hitColpo : 0;
                    ASSERT_EQ(s.colpo(row, column), colpo) << row << " " << column;
                    ASSERT_EQ(s.isHit(row, column), colpo > 0);
                    ASSERT_EQ(s.text(row, column), colpo > 0 ? QString::number(colpo) : QString());
                    // Bars appear only with showPercent: for example, colpo 4 with 10 colpi floods
                    // 40 percent.
                    ASSERT_EQ(s.flood(row, column),
                              showPercent && colpo > 0 ? std::optional<double>(colpo * 100.0 / colpi) : std::nullopt);
                    ASSERT_EQ(s.statusText(row, column), QStringLiteral("Estrazione  ") + s.text(0, column) +
                                                             QStringLiteral(" Colpo ") + s.text(row, column));
                }
            }
            for (int row = 1; row < s.rowCount(); ++row)
                ASSERT_EQ(s.text(row, 0), QString::number(row));
            // A row index equal to rowCount, one past the last row, reads as empty text and colpo
            // 0.
            EXPECT_EQ(s.text(s.rowCount(), 1), QString());
            EXPECT_EQ(s.colpo(s.rowCount(), 1), 0);
        }
}

TEST(SpaziogrammaReference, WidthPresetsByTheCasesAskedFor)
{
    const int widths[] = {800, 540, 355, 270, 215, 184, 155, 138, 114, 100};
    for (int n = 1; n <= 250; ++n) {
        const std::optional<int> preset = spaziogrammaPresetFor(n);
        if (n > 100) {
            EXPECT_FALSE(preset.has_value()) << n;
            continue;
        }
        // The preset is n divided by 10, rounded up: 11 gives preset 2 and width 540, 100 gives
        // preset 10 and width 100. Above 100 there is no preset, and presets 0 and 11 have width
        // 0.
        ASSERT_EQ(preset, (n + 9) / 10) << n;
        EXPECT_EQ(spaziogrammaPresetWidth(*preset), widths[*preset - 1]) << n;
    }
    EXPECT_EQ(spaziogrammaPresetWidth(0), 0);
    EXPECT_EQ(spaziogrammaPresetWidth(11), 0);
}
