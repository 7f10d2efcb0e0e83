// The verification of a forecast list against the plain reading of its steps: each case,
// newest first, examined draw by draw from Inizio to End (never past the policy's last draw
// or the archive); in a draw, every active forecast with a sorte on every play wheel; the
// case ends at the first draw with a hit event. And the count of cases at an add.
#include "analysis/ForecastVerification.h"
#include "core/Random.h"
#include "tests/support/CoverageReference.h"
#include "tests/support/GeneratedCases.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace qv;

namespace {

// The text of the numbers of a wheel that belong to a set, in position order.
QString plainHitText(const DrawTable &t, int x, int w, const NumberMask &set, HitTextStyle style)
{
    // Repeated numbers are written once, at their first position. Spaced style gives a leading
    // space and single spaces, e.g. " 7 45"; the other style joins with dashes, e.g. "7-45".
    QStringList parts;
    for (int p = 1; p <= kPositions; ++p) {
        const int n = t.number(x, w, p);
        bool earlier = false;
        for (int q = 1; q < p; ++q)
            earlier = earlier || t.number(x, w, q) == n;
        if (!earlier && set.has(n))
            parts << QString::number(n);
    }
    return style == HitTextStyle::Spaced ? QLatin1Char(' ') + parts.join(QLatin1Char(' '))
                                         : parts.join(QLatin1Char('-'));
}

// Holds what the plain reading expects: the verified cases, per forecast the cases covered and the
// hit events, and the hit table indexed by forecast size then numbers hit.
struct Expected {
    CaseList cases;
    std::vector<int> covered, events;
    HitTable table{};
};

// This is the reference verification. Every result field of each case is reset first, with
// coveredBy cleared only when the policy asks. Then the case's window draws up to the policy's
// last draw are read in order. A draw with any hit ends the case, but every forecast and wheel of
// that draw is still tallied, so one case can collect several hits.
Expected reference(const DrawTable &t, const CaseList &input, const ForecastList &forecasts, const VerifyPolicy &policy)
{
    Expected e;
    e.cases = input;
    e.covered.assign(static_cast<std::size_t>(forecasts.size()), 0);
    e.events.assign(static_cast<std::size_t>(forecasts.size()), 0);
    for (CaseRecord &c : e.cases.cases) {
        c.covered = false;
        c.pending = false;
        if (policy.clearCoveredBy)
            c.coveredBy.clear();
        c.hitColpo = c.hitDraw = 0;
        c.hitIds.clear();
        c.hitCounts.clear();
        c.hits.clear();
        for (QString &s : c.hitNumbers)
            s.clear();
        const auto [first, last] = test::windowDraws(t, c, policy.lastDraw);
        for (int x = first; x <= last && !c.covered; ++x)
            for (int r = 0; r < forecasts.size(); ++r) {
                const Forecast &f = forecasts.at(r);
                // Inactive forecasts and a blank or zero sorte never take part.
                if (!f.active || f.sorte <= 0)
                    continue;
                bool counted = false;
                for (int w = 0; w < kWheelCount; ++w) {
                    const int k = test::numbersOnWheel(t, x, w, f.set());
                    // A wheel counts only when it is played, drawn in that draw, and holding at
                    // least sorte of the forecast's numbers.
                    if (!((policy.playWheels >> w) & 1U) || !t.wheelDrawn(x, w) || k < f.sorte)
                        continue;
                    ++e.table[static_cast<std::size_t>(f.size())][static_cast<std::size_t>(k)];
                    ++e.events[static_cast<std::size_t>(r)];
                    // A forecast covers a case once however many wheels it hits, while each wheel
                    // adds an event.
                    if (!counted)
                        ++e.covered[static_cast<std::size_t>(r)];
                    counted = true;
                    c.covered = true;
                    c.hitDraw = x;
                    // Colpo is 1-based from the window start: start 25 and hit draw 27 give 3.
                    c.hitColpo = x - c.start + 1;
                    QString &cell = c.hitNumbers[static_cast<std::size_t>(w)];
                    const QString text = plainHitText(t, x, w, f.set(), policy.textStyle);
                    // Several hits on one wheel are joined by "/" in Spaced style and by two
                    // spaces otherwise, e.g. "7-45  12".
                    if (!cell.isEmpty())
                        cell += policy.textStyle == HitTextStyle::Spaced ? QStringLiteral("/") : QStringLiteral("  ");
                    cell += text;
                    // Counts and ids are appended digit after digit, in forecast then wheel order,
                    // e.g. ids "1122".
                    c.hitCounts += QString::number(k);
                    c.hitIds += QString::number(r + 1);
                    NumberMask hit;
                    for (int p = 1; p <= kPositions; ++p)
                        if (f.set().has(t.number(x, w, p)))
                            hit.set(t.number(x, w, p));
                    c.hits.push_back({r + 1, w, k, hit});
                }
            }
    }
    return e;
}

}  // namespace

TEST(ForecastVerificationReference, EveryCaseFieldEveryCountAndTheHitTable)
{
    // Seeded so the forecast lists repeat.
    Random random(31);
    int turn = 0;
    for (const test::GeneratedCases &g : test::generatedCaseLists()) {
        const DrawTable &t = *g.table;
        const int newest = g.cases.empty() ? 0 : g.cases.cases.front().draw;
        // Each list is checked under the spy policy, the workbench policy (two draws past the
        // newest case) and the follower policy.
        const VerifyPolicy policies[] = {spyVerifyPolicy(g.cases, g.wheelBits),
                                         workbenchVerifyPolicy(newest + 2, g.wheelBits),
                                         followerVerifyPolicy(t.drawCount(), g.wheelBits)};
        for (const VerifyPolicy &policy : policies) {
            SCOPED_TRACE(g.name + " policy " + std::to_string(turn % 3) + " last " + std::to_string(policy.lastDraw));
            // turn runs across all lists, so the forecast count cycles from 1 to
            // kForecastCapacity, and turn % 3 names the policy in the trace.
            ForecastList forecasts = test::randomForecasts(random, 1 + turn++ % kForecastCapacity);
            CaseList cases = g.cases;
            // Every Pr is set to 7, so a policy that clears it shows up as an empty mark.
            for (CaseRecord &c : cases.cases)
                c.coveredBy = QStringLiteral("7");
            const Expected want = reference(t, cases, forecasts, policy);
            const ForecastList before = forecasts;
            const VerificationResult r = VerifyForecasts(cases, forecasts, t, policy);
            ASSERT_EQ(r.ran, !cases.empty());
            if (cases.empty())
                continue;
            for (int i = 0; i < cases.size(); ++i) {
                const CaseRecord &got = cases.cases[static_cast<std::size_t>(i)];
                const CaseRecord &exp = want.cases.cases[static_cast<std::size_t>(i)];
                SCOPED_TRACE("case " + std::to_string(i) + " draw " + std::to_string(exp.draw));
                ASSERT_EQ(got.covered, exp.covered);
                // A verification always clears pending.
                ASSERT_EQ(got.pending, false);
                ASSERT_EQ(got.coveredBy, exp.coveredBy);
                ASSERT_EQ(got.hitColpo, exp.hitColpo);
                ASSERT_EQ(got.hitDraw, exp.hitDraw);
                ASSERT_EQ(got.hitIds, exp.hitIds);
                ASSERT_EQ(got.hitCounts, exp.hitCounts);
                ASSERT_EQ(got.hitNumbers, exp.hitNumbers);
                ASSERT_EQ(got.hits.size(), exp.hits.size());
                for (std::size_t h = 0; h < got.hits.size(); ++h) {
                    ASSERT_EQ(got.hits[h].forecast, exp.hits[h].forecast);
                    ASSERT_EQ(got.hits[h].wheel, exp.hits[h].wheel);
                    ASSERT_EQ(got.hits[h].count, exp.hits[h].count);
                    ASSERT_EQ(got.hits[h].numbers, exp.hits[h].numbers);
                }
                // Untouched fields stay as listed.
                ASSERT_EQ(got.draw, exp.draw);
                ASSERT_EQ(got.end, exp.end);
            }
            ASSERT_EQ(r.hitTable, want.table);
            for (int f = 0; f < forecasts.size(); ++f) {
                const Forecast &got = forecasts.at(f);
                SCOPED_TRACE("forecast " + std::to_string(f + 1));
                ASSERT_EQ(got.hitEvents, want.events[static_cast<std::size_t>(f)]);
                ASSERT_TRUE(got.eventsShown);
                // Only a policy that rewrites covered recomputes it and its percent, which is
                // covered * 100 / cases: 2 of 6 gives 33.3. Otherwise both stay as before.
                if (policy.rewriteCovered) {
                    ASSERT_EQ(got.covered, want.covered[static_cast<std::size_t>(f)]);
                    ASSERT_DOUBLE_EQ(got.coveredPercent,
                                     want.covered[static_cast<std::size_t>(f)] * 100.0 / cases.size());
                } else {
                    ASSERT_EQ(got.covered, before.at(f).covered);
                    ASSERT_EQ(got.coveredPercent, before.at(f).coveredPercent);
                }
            }
            // The outcome rule: a covered case is positive. The newest case (index 0), uncovered
            // while the list is in play, counts as in play. Any other uncovered case is negative.
            OutcomeCounts counts;
            for (int i = 0; i < cases.size(); ++i) {
                const CaseRecord &c = want.cases.cases[static_cast<std::size_t>(i)];
                if (c.covered)
                    ++counts.positive;
                else if (i == 0 && cases.inPlay)
                    ++counts.inPlay;
                else
                    ++counts.negative;
            }
            ASSERT_EQ(r.counts.positive, counts.positive);
            ASSERT_EQ(r.counts.negative, counts.negative);
            ASSERT_EQ(r.counts.inPlay, counts.inPlay);
            // countOutcomes recomputes from the records alone and must agree.
            ASSERT_EQ(countOutcomes(cases).positive, counts.positive);
        }
    }
}

// An add counts the uncovered cases in one of whose window draws (every draw, whatever the
// search end) a play wheel holds the sorte of the new forecast, and writes its id into
// their "Pr".
TEST(ForecastVerificationReference, CoverageAtAddOverEveryDrawOfTheUncoveredWindows)
{
    // Seeded. Each list gets a full forecast list, and every forecast is added in turn to a fresh
    // copy of the cases.
    Random random(32);
    for (const test::GeneratedCases &g : test::generatedCaseLists()) {
        const ForecastList forecasts = test::randomForecasts(random, kForecastCapacity);
        for (int f = 0; f < forecasts.size(); ++f) {
            SCOPED_TRACE(g.name + " forecast " + std::to_string(f + 1));
            const Forecast &forecast = forecasts.at(f);
            CaseList cases = g.cases;
            for (CaseRecord &c : cases.cases)
                c.coveredBy = QStringLiteral("3");
            std::vector<QString> marks;
            int want = 0;
            for (const CaseRecord &c : cases.cases) {
                bool covered = false;
                const auto [first, last] = test::windowDraws(*g.table, c, kNoDrawLimit);
                // Windows here have no draw limit, already covered cases are skipped, and a sorte
                // of 0 never covers.
                for (int x = first; x <= last && !covered && !c.covered && forecast.sorte > 0; ++x)
                    for (int w = 0; w < kWheelCount; ++w)
                        covered = covered || ((g.wheelBits >> w & 1U) &&
                                              test::numbersOnWheel(*g.table, x, w, forecast.set()) >= forecast.sorte);
                want += covered;
                // The id is f + 4, so forecast 0 turns a mark of 3 into 34.
                marks.push_back(covered ? QStringLiteral("3") + QString::number(f + 4) : QStringLiteral("3"));
            }
            // The return value is the number of cases counted.
            ASSERT_EQ(coverageAtAdd(cases, forecast, f + 4, *g.table, g.wheelBits), want);
            for (int i = 0; i < cases.size(); ++i)
                ASSERT_EQ(cases.cases[static_cast<std::size_t>(i)].coveredBy, marks[static_cast<std::size_t>(i)]) << i;
        }
    }
}
