/*
 * Keeps the workbench's forecast list and case list in step. Each command changes the shared
 * ForecastList through the analysis functions, then calls verify, which reruns the verification on
 * the precursor windows and copies each case's hit ids into its "Pr". The CaseTally is the only
 * state of its own: afterAdd sets "Positivi" to the sum of "Esiti", and countCovered replaces it
 * with the number of covered cases once a verification has run.
 */
#include "workbench/WorkbenchForecasts.h"

#include "core/DrawBounds.h"

#include <algorithm>

namespace qv {

// Zero marks an empty cell, so a forecast with cells 5, 0, 17 gives {5, 17}.
std::vector<int> forecastNumbers(const Forecast &forecast)
{
    std::vector<int> numbers;
    for (int n : forecast.numbers)
        if (n != 0)
            numbers.push_back(n);
    return numbers;
}

WorkbenchForecasts::WorkbenchForecasts(CaseList &cases, ForecastList &forecasts)
    : m_cases(cases), m_forecasts(forecasts)
{
}

AddRefusal WorkbenchForecasts::addCandidate(const ForecastCandidate &candidate, const WorkbenchPlay &play)
{
    // A search that found nothing to gain fills its slots with 90: such a row is no forecast.
    if (candidate.numbers[0] == 90 && candidate.numbers[1] == 90)
        return AddRefusal::RepeatedNumber;
    // Only a candidate add passes the covered count with refuseWhenAllCovered; while the counts
    // are hidden it passes 0, so no add is refused for coverage then.
    AddRules rules;
    rules.playWheels = play.playWheels;
    rules.refuseWhenAllCovered = true;
    rules.coveredShown = m_tally.shown ? m_tally.positive : 0;
    rules.requestedCases = m_cases.requestedCases;
    // A candidate {12, 0, ...} is played for sorte 1, {12, 40, ...} for sorte 2.
    const int sorte = candidate.numbers[1] != 0 ? 2 : 1;
    const AddResult result = AddForecast(m_forecasts, m_cases, play.table, candidate, sorte, rules);
    afterAdd(result, play);
    return result.refusal;
}

AddRefusal WorkbenchForecasts::addBoard(const std::vector<int> &numbers, int sorte, const WorkbenchPlay &play)
{
    ForecastCandidate candidate;
    // Board numbers are stored ascending whatever order they were marked in: {40, 7} becomes {7,
    // 40}.
    std::vector<int> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    candidate.setNumbers(sorted);
    // Default rules otherwise, so a board add is not refused when "Positivi" already reaches N.
    AddRules rules;
    rules.playWheels = play.playWheels;
    const AddResult result = AddForecast(m_forecasts, m_cases, play.table, candidate, sorte, rules);
    afterAdd(result, play);
    return result.refusal;
}

void WorkbenchForecasts::afterAdd(const AddResult &result, const WorkbenchPlay &play)
{
    // A refused add leaves the tally and the verification as they were.
    if (!result.added())
        return;
    // Until the verification recounts the cases, "Positivi" is the sum of "Esiti".
    m_tally.shown = true;
    m_tally.positive = sumCovered(m_forecasts);
    m_tally.requested = clampCount(m_cases.requestedCases);
    // When the verification runs, the sum just set is replaced by the count of covered cases;
    // without cases the sum stays.
    verify(play);
}

bool WorkbenchForecasts::remove(int row, const WorkbenchPlay &play, bool *checksOutdated)
{
    if (checksOutdated)
        *checksOutdated = false;
    if (!RemoveForecast(m_forecasts, m_cases, row))
        return false;
    m_tally.requested = clampCount(m_cases.requestedCases);
    if (m_forecasts.empty()) {
        m_tally.shown = false;
        return true;
    }
    // Taken from the "Esiti" of the remaining rows before verify runs, against N as the list holds
    // it.
    if (checksOutdated)
        *checksOutdated = sumCovered(m_forecasts) < m_cases.requestedCases;
    verify(play);
    // Without cases the verification does nothing; the counts still say so.
    countCovered();
    return true;
}

void WorkbenchForecasts::clear(const WorkbenchPlay &play)
{
    // The tally stays shown; verify recounts it only when there are cases.
    ClearForecasts(m_forecasts, m_cases);
    verify(play);
}

bool WorkbenchForecasts::verify(const WorkbenchPlay &play)
{
    const VerificationResult result =
        VerifyForecasts(m_cases, m_forecasts, play.table, workbenchVerifyPolicy(play.referenceDraw, play.playWheels));
    if (!result.ran)
        return false;
    // "Pr" names the forecasts that hit in the hit draw, rebuilt as "Ge" is.
    for (CaseRecord &c : m_cases.cases)
        c.coveredBy = c.hitIds;
    countCovered();
    return true;
}

void WorkbenchForecasts::countCovered()
{
    m_tally.shown = true;
    m_tally.requested = clampCount(m_cases.requestedCases);
    m_tally.positive = static_cast<int>(
        std::count_if(m_cases.cases.begin(), m_cases.cases.end(), [](const CaseRecord &c) { return c.covered; }));
}

int WorkbenchForecasts::restore(const std::vector<Forecast> &rows, const WorkbenchPlay &play)
{
    ClearForecasts(m_forecasts, m_cases);
    int skipped = 0;
    for (const Forecast &f : rows) {
        ForecastCandidate c;
        c.numbers = f.numbers;
        // A refused row is counted and skipped so later rows still load; an accepted row is the
        // last of the list, where its saved "Esiti" is put back, clamped.
        if (m_forecasts.append(c, f.sorte) != AddRefusal::None) {
            ++skipped;
            continue;
        }
        Forecast &added = m_forecasts.at(m_forecasts.size() - 1);
        added.covered = clampCount(f.covered);
    }
    // Every loaded row is made active before the single verification.
    m_forecasts.activateAll();
    verify(play);
    return skipped;
}

bool WorkbenchForecasts::setSorte(int row, int sorte)
{
    return m_forecasts.setSorte(row, sorte);
}

}  // namespace qv
