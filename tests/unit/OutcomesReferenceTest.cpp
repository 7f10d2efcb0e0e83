// The outcome summary, its percentages and the hits after the reference draw against
// their plain readings.
#include "analysis/ForecastVerification.h"
#include "analysis/Outcomes.h"
#include "core/Random.h"
#include "core/Tables.h"
#include "tests/support/CoverageReference.h"
#include "tests/support/GeneratedCases.h"

#include <gtest/gtest.h>

#include <string>

using namespace qv;

namespace {

// count * 100 / of with one decimal on the exact quotient, half up: 1 of 80 is 1.25 and
// shows 1,3; 3 of 2000 is 0.15 and shows 0,2.
QString exactPercent(int count, int of)
{
    // A total of zero or less has no share, so the reference returns the zero text instead of
    // dividing; percentText must give the same for of == 0.
    if (of <= 0)
        return QStringLiteral("0,0");
    // Adding of before dividing by 2 * of rounds the tenths half up in integer arithmetic, with no
    // floating error: 1 of 3 gives (2000 + 3) / 6 = 333, shown 33,3, and 2 of 3 gives (4000 + 3) /
    // 6 = 667, shown 66,7.
    const long long tenths = (2LL * count * 1000 + of) / (2LL * of);
    // count is never negative in these tests, so tenths % 10 is the single tenths digit, joined to
    // the whole part with a comma.
    return QString::number(tenths / 10) + QLatin1Char(',') + QString::number(tenths % 10);
}

}  // namespace

// ASSERT stops at the first mismatch, so one wrong rounding reports once instead of for every
// later count.
TEST(OutcomesReference, PercentOfEveryCountOfTheCasesAskedFor)
{
    // Every count from 0 to the total, for each total up to 400 and including 0, checks both the
    // text and the double against the exact quotient.
    for (int of = 0; of <= 400; ++of)
        for (int count = 0; count <= of; ++count) {
            ASSERT_EQ(percentText(count, of), exactPercent(count, of)) << count << " of " << of;
            ASSERT_DOUBLE_EQ(percent(count, of), of > 0 ? count * 100.0 / of : 0.0);
        }
    // Totals in the thousands put the quotient near the hundredths, where half-up rounding of the
    // tenths is decided: 1 of 2000 is 0.05 and must show 0,1.
    for (int of : {2000, 4000, 8000, 9999})
        for (int count = 0; count <= of; ++count)
            ASSERT_EQ(percentText(count, of), exactPercent(count, of)) << count << " of " << of;
}

TEST(OutcomesReference, SummaryRowsOfRandomCounts)
{
    // A fixed seed gives the same random counts on every run.
    Random random(17);
    // One forecast in the list makes the summary fill its count and percent texts; the blank table
    // below shows that an empty list leaves them empty.
    ForecastList one;
    ForecastCandidate c;
    c.numbers = {7};
    one.append(c, 1);
    for (int i = 0; i < 2000; ++i) {
        const int requested = random.oneTo(201) - 1;
        OutcomeCounts counts;
        counts.inPlay = random.next() < 0.3 ? 1 : 0;
        counts.positive = random.oneTo(requested + 1) - 1;
        counts.negative = random.oneTo(std::max(1, requested - counts.positive + 1)) - 1;
        // Every seventh round forces positive to requested minus inPlay, the only case where
        // allPositive is expected true, so that branch is hit regularly.
        if (i % 7 == 0)
            counts.positive = requested - counts.inPlay;
        // The rows are expected in the order positive, negative, in play, each with its caption,
        // count text, both percent forms and flood colour.
        const OutcomeTable t = RilevazionePositiviNegativi(one, counts, requested);
        const int values[] = {counts.positive, counts.negative, counts.inPlay};
        const char *captions[] = {"Positivi", "Negativi", "In gioco"};
        const FloodColour floods[] = {FloodColour::Green, FloodColour::Red, FloodColour::Cyan};
        for (std::size_t r = 0; r < 3; ++r) {
            SCOPED_TRACE(std::to_string(i) + " row " + std::to_string(r));
            ASSERT_EQ(t.rows[r].caption, QString::fromLatin1(captions[r]));
            ASSERT_EQ(t.rows[r].countText, QString::number(values[r]));
            ASSERT_EQ(t.rows[r].percentText, exactPercent(values[r], requested));
            ASSERT_DOUBLE_EQ(t.rows[r].percent, requested > 0 ? values[r] * 100.0 / requested : 0.0);
            ASSERT_EQ(t.rows[r].flood, floods[r]);
        }
        ASSERT_EQ(t.allPositive, requested - counts.inPlay == counts.positive) << i;
    }
    // With no forecasts each row keeps its caption but gets no count or percent text, and
    // allPositive stays false even though counts are given.
    const OutcomeTable blank = RilevazionePositiviNegativi(ForecastList(), {3, 2, 1}, 12);
    for (const OutcomeRow &row : blank.rows) {
        EXPECT_TRUE(row.countText.isEmpty());
        EXPECT_TRUE(row.percentText.isEmpty());
    }
    EXPECT_EQ(blank.rows[1].caption, QStringLiteral("Negativi"));
    EXPECT_FALSE(blank.allPositive);
}

TEST(OutcomesReference, HitTableCellsOfEverySizeAndCount)
{
    HitTable table{};
    for (int size = 0; size <= kForecastNumbers; ++size)
        for (int k = 0; k <= kPositions; ++k)
            table[static_cast<std::size_t>(size)][static_cast<std::size_t>(k)] = (size * 7 + k * 3) % 5;
    // One step past each edge: a size or count outside the table must give an empty string, not a
    // read out of range.
    for (int size = -1; size <= kForecastNumbers + 1; ++size)
        for (int k = -1; k <= kPositions + 1; ++k) {
            const bool inside = size >= 0 && size <= kForecastNumbers && k >= 0 && k <= kPositions;
            const int v = inside ? table[static_cast<std::size_t>(size)][static_cast<std::size_t>(k)] : 0;
            EXPECT_EQ(hitTableText(table, size, k), v > 0 ? QString::number(v) : QString()) << size << " " << k;
        }
}

// The forecasts played, active or not, on the draws after the case in play: the first
// draw with any hit gives one row per forecast and play wheel that reach the sorte.
TEST(OutcomesReference, HitsAfterTheReferenceDraw)
{
    Random random(18);
    for (const test::GeneratedCases &g : test::generatedCaseLists()) {
        const DrawTable &t = *g.table;
        for (int colpi : {1, 4, 10}) {
            CaseList cases = g.cases;
            if (cases.empty()) {
                // An empty case list gives no result at all, whatever the forecasts.
                EXPECT_FALSE(ListHitsAfterReference(cases, ForecastList(), t, 1, colpi, g.wheelBits).has_value());
                continue;
            }
            // The reference bar where the list was made, or moved since: the colpo counts from
            // the bar, the draws from the case in play.
            const int reference = std::max(1, cases.cases.front().draw + (colpi == 4 ? -3 : colpi == 10 ? 1 : 0));
            // About four cases in five are in play; when none is, the expected list stays empty
            // because the scan below never runs.
            cases.inPlay = random.next() < 0.8;
            const ForecastList forecasts = test::randomForecasts(random, kForecastCapacity);
            SCOPED_TRACE(g.name + " colpi " + std::to_string(colpi) + (cases.inPlay ? " in play" : ""));
            const auto got = ListHitsAfterReference(cases, forecasts, t, reference, colpi, g.wheelBits);
            // A reference on or past the last draw leaves no later draw, so there is no result
            // instead of an empty one.
            if (reference >= t.lastDrawIndex()) {
                EXPECT_FALSE(got.has_value());
                continue;
            }
            ASSERT_TRUE(got.has_value());
            std::vector<HitAfterReference> want;
            const int caseDraw = cases.cases.front().draw;
            // Draws are scanned from the one after the case, up to colpi draws or the last draw,
            // and the scan stops after the first draw that gave any row; every row of that draw is
            // kept.
            for (int x = caseDraw + 1;
                 cases.inPlay && x <= std::min(caseDraw + colpi, t.lastDrawIndex()) && want.empty(); ++x)
                for (int r = 0; r < forecasts.size(); ++r) {
                    const Forecast &f = forecasts.at(r);
                    for (int w = 0; w < kWheelCount; ++w) {
                        const int k = test::numbersOnWheel(t, x, w, f.set());
                        // A row needs a positive sorte, the wheel in the play mask, the wheel
                        // drawn on that draw, and at least sorte of the forecast's numbers on it.
                        if (f.sorte <= 0 || !(g.wheelBits >> w & 1U) || !t.wheelDrawn(x, w) || k < f.sorte)
                            continue;
                        QStringList numbers;
                        for (int p = 1; p <= kPositions; ++p)
                            if (f.set().has(t.number(x, w, p)))
                                numbers << QString::number(t.number(x, w, p));
                        // Forecasts are numbered from 1, and the colpo is counted from the
                        // reference, not from the case draw.
                        want.push_back({r + 1, x - reference, k, w, wheelAbbrev(w), numbers.join(QLatin1Char('-'))});
                    }
                }
            // Rows must match in number and in order: by forecast, then by wheel within each
            // forecast.
            ASSERT_EQ(got->size(), want.size());
            for (std::size_t i = 0; i < want.size(); ++i) {
                const HitAfterReference &a = (*got)[i], &b = want[i];
                ASSERT_EQ(a.forecast, b.forecast) << i;
                ASSERT_EQ(a.colpo, b.colpo) << i;
                ASSERT_EQ(a.count, b.count) << i;
                ASSERT_EQ(a.wheel, b.wheel) << i;
                ASSERT_EQ(a.wheelText, b.wheelText) << i;
                ASSERT_EQ(a.numbers, b.numbers) << i;
            }
        }
    }
}
