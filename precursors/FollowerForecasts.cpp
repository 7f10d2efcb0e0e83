#include "precursors/FollowerForecasts.h"

#include "analysis/CaseWindows.h"
#include "analysis/ForecastVerification.h"

#include <algorithm>

namespace qv {

bool followerCaseCovered(const CaseRecord &c)
{
    int value = 0;
    for (const QChar ch : c.coveredBy.trimmed()) {
        if (!ch.isDigit())
            break;
        value = value * 10 + ch.digitValue();
        if (value > 0)
            return true;
    }
    return false;
}

int followerSearchEnd(bool endAtReference, int referenceDraw, const DrawTable &table)
{
    return endAtReference ? referenceDraw : table.drawCount();
}

std::vector<FollowerRankRow> RankFollowers(const DrawTable &table, const CaseList &cases, unsigned playWheels)
{
    // The cases "Pr" leaves uncovered; the shared windows then read them all.
    CaseList uncovered;
    for (const CaseRecord &c : cases.cases)
        if (!followerCaseCovered(c)) {
            CaseRecord copy = c;
            copy.covered = false;
            uncovered.cases.push_back(copy);
        }
    const CaseWindows windows(table, uncovered, playWheelsOf(playWheels), {CaseFilter::All, kNoDrawLimit});

    std::vector<FollowerRankRow> rows(90);
    for (int n = 1; n <= 90; ++n)
        rows[static_cast<std::size_t>(n - 1)].number = n;
    for (const CaseWindows::Window &w : windows.windows()) {
        NumberMask held;
        for (int j = 0; j < w.drawCount; ++j)
            for (const NumberMask &m : windows.draw(w, j)) {
                held.lo |= m.lo;
                held.hi |= m.hi;
            }
        for (int n = 1; n <= 90; ++n)
            if (held.has(n))
                ++rows[static_cast<std::size_t>(n - 1)].cases;
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const FollowerRankRow &a, const FollowerRankRow &b) { return a.cases > b.cases; });
    return rows;
}

std::optional<FollowerCoverage> VerifyFollowerForecasts(CaseList &cases, ForecastList &forecasts,
                                                        const DrawTable &table, int searchEnd, unsigned playWheels)
{
    if (cases.empty())
        return std::nullopt;
    VerifyForecasts(cases, forecasts, table, followerVerifyPolicy(searchEnd, playWheels));
    FollowerCoverage coverage;
    coverage.covered = static_cast<int>(std::count_if(cases.cases.begin(), cases.cases.end(), followerCaseCovered));
    coverage.uncovered = cases.requestedCases - coverage.covered;
    coverage.allCovered = coverage.covered == cases.requestedCases;
    return coverage;
}

}  // namespace qv
