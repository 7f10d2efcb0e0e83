/*
 * Verifies a forecast list against the cases' windows and keeps the case marks in step with the
 * list. A VerifyPolicy from one of the three builders fixes the wheels, the last draw and the text
 * style. VerifyForecasts clears each case, walks its window draw by draw until a draw brings hits,
 * and then writes each forecast's counts. AddForecast checks a candidate, appends it and either
 * takes the candidate's own count or measures it with coverageAtAdd, marking "Pr". Removing or
 * clearing wipes every case's marks, because later ids renumber.
 */
#include "analysis/ForecastVerification.h"

#include "analysis/SetCoverage.h"
#include "core/DrawBounds.h"

#include <algorithm>

namespace qv {

VerifyPolicy spyVerifyPolicy(const CaseList &cases, unsigned playWheels)
{
    VerifyPolicy p;
    p.playWheels = playWheels;
    p.lastDraw = cases.searchEnd;
    return p;
}

VerifyPolicy workbenchVerifyPolicy(int referenceDraw, unsigned playWheels)
{
    VerifyPolicy p;
    p.playWheels = playWheels;
    p.lastDraw = referenceDraw;
    p.textStyle = HitTextStyle::Spaced;
    p.rewriteCovered = false;
    p.clearCoveredBy = false;
    return p;
}

VerifyPolicy followerVerifyPolicy(int searchEnd, unsigned playWheels)
{
    VerifyPolicy p = workbenchVerifyPolicy(searchEnd, playWheels);
    p.textStyle = HitTextStyle::Dashed;
    return p;
}

QString hitText(const DrawTable &table, int draw, int wheel, const NumberMask &set, HitTextStyle style)
{
    QString text;
    // A style that is neither kind writes nothing.
    if (!isKnownKind(style, HitTextStyle::Spaced))
        return text;
    for (int p = 1; p <= kPositions; ++p) {
        const int n = table.distinctNumber(draw, wheel, p);
        if (!set.has(n))
            continue;
        // Dashed joins the hit numbers as "5-45"; Spaced puts a blank before each, as " 5 45".
        if (style == HitTextStyle::Spaced)
            text += QLatin1Char(' ');
        else if (!text.isEmpty())
            text += QLatin1Char('-');
        text += QString::number(n);
    }
    return text;
}

namespace {

// clearCoveredBy false keeps the "Pr" ids the workbench's adds wrote.
void clearResults(CaseRecord &c, bool clearCoveredBy)
{
    c.covered = false;
    c.pending = false;  // the verification repaints the number cells, pending marks included
    if (clearCoveredBy)
        c.coveredBy.clear();
    c.hitColpo = 0;
    c.hitDraw = 0;
    c.hitIds.clear();
    c.hitCounts.clear();
    c.hits.clear();
    for (QString &t : c.hitNumbers)
        t.clear();
}

// What the forecasts wrote on the cases, gone with a forecast that leaves the list.
void clearCoverMarks(CaseList &list)
{
    for (CaseRecord &c : list.cases) {
        c.covered = false;
        c.pending = false;
        c.coveredBy.clear();
    }
}

// The draws of a window that exist in the archive: never below 1 nor past its last draw.
std::pair<int, int> windowDraws(const CaseRecord &c, int lastDraw, const DrawTable &table)
{
    // A window from 0 to 200 with lastDraw 150 on an archive of 120 draws reads draws 1..120; an
    // empty range (from > to) reads nothing.
    return {std::max(c.start, 1), std::min({c.end, lastDraw, table.drawCount()})};
}

void recordHit(CaseRecord &c, const CaseHit &hit, int draw, const DrawTable &table, HitTextStyle style)
{
    // The colpo counts from the window's start as 1: with a start of 100 that clampCaseDraw leaves
    // unchanged, a hit at draw 103 is colpo 4.
    c.hitColpo = draw - clampCaseDraw(c.start) + 1;
    c.hitDraw = draw;
    QString &cell = c.hitNumbers[static_cast<std::size_t>(hit.wheel)];
    const QString text = hitText(table, draw, hit.wheel, hit.numbers, style);
    // A second forecast hitting the same wheel in the same draw joins its text after "/" (Spaced)
    // or two blanks (Dashed).
    if (cell.isEmpty())
        cell = text;
    else
        cell += (style == HitTextStyle::Spaced ? QStringLiteral("/") : QStringLiteral("  ")) + text;
    // The case's texts start empty and every event of the hit draw adds to them.
    c.hitCounts += QString::number(hit.count);
    c.hitIds += QString::number(hit.forecast);
    c.covered = true;
    c.hits.push_back(hit);
}

}  // namespace

VerificationResult VerifyForecasts(CaseList &list, ForecastList &forecasts, const DrawTable &table,
                                   const VerifyPolicy &policy)
{
    VerificationResult result;
    // Nothing is cleared when the list is empty or the style unknown; ran stays false.
    if (list.empty() || !isKnownKind(policy.textStyle, HitTextStyle::Spaced))
        return result;
    result.ran = true;

    const int nf = forecasts.size();
    std::vector<NumberMask> sets(static_cast<std::size_t>(nf));
    std::vector<int> sizes(static_cast<std::size_t>(nf));
    std::vector<int> covered(static_cast<std::size_t>(nf), 0);
    std::vector<int> events(static_cast<std::size_t>(nf), 0);
    std::vector<int> played;  // rows verified: active with a sorte
    for (int r = 0; r < nf; ++r) {
        const Forecast &f = forecasts.at(r);
        sets[static_cast<std::size_t>(r)] = f.set();
        // The size is the row of hitTable, so it stays within 0..kForecastNumbers.
        sizes[static_cast<std::size_t>(r)] = std::min(f.size(), kForecastNumbers);
        if (f.active && f.played())
            played.push_back(r);
    }

    for (CaseRecord &c : list.cases) {
        clearResults(c, policy.clearCoveredBy);
        const auto [from, to] = windowDraws(c, policy.lastDraw, table);
        // The draw loop ends once the case holds a hit, so every forecast and wheel of that first
        // hit draw is recorded and no later draw is read.
        for (int x = from; x <= to && !c.hasHit(); ++x) {
            for (int r : played) {
                const auto ri = static_cast<std::size_t>(r);
                const int sorte = forecasts.at(r).sorte;
                // events counts each wheel that hits, covered each case once: a forecast hitting
                // wheels 0 and 3 in the same draw adds 2 events and 1 case.
                bool firstOfForecast = true;
                for (int w = 0; w < kWheelCount; ++w) {
                    if (!((policy.playWheels >> w) & 1U))
                        continue;
                    // A wheel not drawn holds no number, so it never hits.
                    const NumberMask drawn = table.mask(x, w);
                    const int k = drawn.commonWith(sets[ri]);
                    // With sorte 2, {5,7,45} against a wheel holding 5 and 45 gives k = 2 and a
                    // hit; a k of 1 is skipped.
                    if (drawn.empty() || k < sorte)
                        continue;
                    CaseHit hit;
                    hit.forecast = ForecastList::idOf(r);
                    hit.wheel = w;
                    hit.count = k;
                    hit.numbers = NumberMask{drawn.lo & sets[ri].lo, drawn.hi & sets[ri].hi};
                    recordHit(c, hit, x, table, policy.textStyle);
                    ++result.hitTable[static_cast<std::size_t>(sizes[ri])][static_cast<std::size_t>(k)];
                    ++events[ri];
                    if (firstOfForecast)
                        ++covered[ri];
                    firstOfForecast = false;
                }
            }
        }
    }

    const int caseRows = list.size();
    for (int r = 0; r < nf; ++r) {
        Forecast &f = forecasts.at(r);
        const auto ri = static_cast<std::size_t>(r);
        f.hitEvents = events[ri];
        f.eventsShown = true;
        if (policy.rewriteCovered) {
            f.covered = covered[ri];
            f.coveredShown = true;
            // caseRows is never 0 here, since an empty list returned earlier.
            f.coveredPercent = covered[ri] * 100.0 / caseRows;
        }
    }
    result.counts = countOutcomes(list);
    return result;
}

OutcomeCounts countOutcomes(const CaseList &list)
{
    OutcomeCounts counts;
    for (int i = 0; i < list.size(); ++i) {
        const CaseRecord &c = list.cases[static_cast<std::size_t>(i)];
        // A covered case is positive even when it is the newest one in play.
        if (c.covered)
            ++counts.positive;
        else if (i == 0 && list.inPlay)
            ++counts.inPlay;
        else
            ++counts.negative;
    }
    return counts;
}

int coverageAtAdd(CaseList &list, const Forecast &forecast, int id, const DrawTable &table, unsigned playWheels)
{
    // A forecast with no sorte covers nothing and leaves "Pr" untouched.
    if (!forecast.played())
        return 0;
    // Every draw of the window counts here, with no search-end bound.
    const CaseWindows windows(table, list, playWheelsOf(playWheels), {CaseFilter::Uncovered, kNoDrawLimit});
    const std::vector<int> covered = casesCoveredBy(windows, forecast.set(), forecast.sorte);
    for (int i : covered)
        list.cases[static_cast<std::size_t>(i)].coveredBy += QString::number(id);
    return static_cast<int>(covered.size());
}

AddResult AddForecast(ForecastList &forecasts, CaseList &cases, const DrawTable &table,
                      const ForecastCandidate &candidate, int sorte, const AddRules &rules)
{
    AddResult result;
    result.refusal = forecasts.check(candidate);
    // AllCovered is tested only after check passes, so a full list still reports Full.
    if (result.refusal == AddRefusal::None && rules.refuseWhenAllCovered && rules.coveredShown >= rules.requestedCases)
        result.refusal = AddRefusal::AllCovered;
    // A candidate counted here reads the uncovered cases' windows, as coverageAtAdd does: a
    // list too long for them refuses the add rather than show a forecast that covers nothing.
    if (result.added() && !candidate.uncounted && !candidate.covered &&
        windowDrawCount(table, cases, {CaseFilter::Uncovered, kNoDrawLimit}) > kMaxWindowDraws)
        result.refusal = AddRefusal::CasesRefused;
    if (!result.added())
        return result;
    // append repeats check, which passes since nothing changed in between, so the new row is the
    // last one.
    forecasts.append(candidate, sorte);
    const int row = forecasts.size() - 1;
    Forecast &f = forecasts.at(row);
    if (candidate.uncounted) {
        // An uncounted row shows an empty "Coperti" and marks no case.
        f.coveredShown = false;
        return result;
    }
    if (candidate.covered) {
        // A candidate that brings its own count (an ambata or a group row, the board's
        // forecast) shows that count; only the cases it names get the new id in "Pr".
        const QString id = QString::number(ForecastList::idOf(row));
        for (int i : candidate.coveredCases)
            if (i >= 0 && i < cases.size())
                cases.cases[static_cast<std::size_t>(i)].coveredBy += id;
        f.covered = clampCount(*candidate.covered);
        f.hitEvents = clampCount(candidate.hits.value_or(0));
        f.eventsShown = candidate.hits.has_value();
        result.coveredAtAdd = f.covered;
        return result;
    }
    result.coveredAtAdd = coverageAtAdd(cases, f, ForecastList::idOf(row), table, rules.playWheels);
    f.covered = result.coveredAtAdd;
    return result;
}

bool RemoveForecast(ForecastList &forecasts, CaseList &cases, int row)
{
    if (!forecasts.validRow(row))
        return false;
    // Removing renumbers the later ids, so every "Pr" mark would name the wrong row; all marks go
    // and the caller verifies again.
    clearCoverMarks(cases);
    forecasts.remove(row);
    return true;
}

void ClearForecasts(ForecastList &forecasts, CaseList &cases)
{
    clearCoverMarks(cases);
    forecasts.clear();
}

int sumCovered(const ForecastList &forecasts)
{
    int sum = 0;
    for (const Forecast &f : forecasts.items())
        sum += clampCount(f.covered);
    return sum;
}

}  // namespace qv
