/*
 * Decides which cases their "Pr" cell marks as covered, ranks numbers over the cases left
 * uncovered, and turns a verification run into covered and uncovered counts. RankFollowers filters
 * the cases before handing them to the shared single-number ranking. VerifyFollowerForecasts runs
 * the shared verification on the cases first, then counts the cases that followerCaseCovered
 * accepts.
 */
#include "precursors/FollowerForecasts.h"

#include "analysis/AmbataRanking.h"
#include "analysis/CaseWindows.h"
#include "analysis/ForecastVerification.h"
#include "core/DrawBounds.h"

#include <algorithm>

namespace qv {

bool followerCaseCovered(const CaseRecord &c)
{
    int value = 0;
    // Only leading digits are read. "" and "0" are not covered. "12x" is covered at its first
    // digit, and "007" at the 7. A leading sign or letter stops the loop at once. Returning at the
    // first positive value means value never grows past one digit, so a long run of digits cannot
    // overflow.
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

std::vector<FollowerRankRow> RankFollowers(const DrawTable &table, const CaseList &cases, unsigned playWheels,
                                           QString *refusal)
{
    // The cases "Pr" leaves uncovered; the shared ranking then reads them all and keeps
    // every number.
    CaseList uncovered;
    for (const CaseRecord &c : cases.cases)
        if (!followerCaseCovered(c))
            uncovered.cases.push_back(c);
    std::vector<FollowerRankRow> rows;
    // Space for 90 rows, one per number.
    rows.reserve(90);
    // Of each shared ranking row, only its case count and its number are kept.
    for (const AmbataRow &row :
         RankSingleNumbers(table, uncovered, playWheelsOf(playWheels), true, {CaseFilter::All, true}, refusal))
        rows.push_back({row.covered, row.first});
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
    // The count asked for can exceed the cases found. In that case the missing ones count as
    // uncovered and allCovered stays false: 10 asked, 8 found, 8 covered gives uncovered 2.
    const int requested = clampCount(cases.requestedCases);
    coverage.uncovered = requested - coverage.covered;
    coverage.allCovered = coverage.covered == requested;
    return coverage;
}

}  // namespace qv
