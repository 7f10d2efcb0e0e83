#include "workbench/PrecursorSearches.h"

#include "analysis/AmbataRanking.h"
#include "analysis/FormationSearchSettings.h"
#include "core/DrawBounds.h"

#include <algorithm>

namespace qv {

namespace {

// The reference draw held to 0..drawCount: the draws after the table hold no numbers, so
// a later reference reads the same windows, and an earlier one reads none.
int boundedReference(const DrawTable &table, int referenceDraw)
{
    return std::clamp(referenceDraw, 0, table.drawCount());
}

}  // namespace

std::vector<FormationCandidate> RankUncoveredPrecursors(const DrawTable &table, const CaseList &cases,
                                                        const PlayWheels &wheels, int referenceDraw)
{
    // The shared ranking reads whole windows: the windows are first held to the
    // reference draw, which a moved bar may have put before some of them.
    CaseList bounded = cases;
    referenceDraw = boundedReference(table, referenceDraw);
    for (CaseRecord &c : bounded.cases)
        c.end = std::min(c.end, referenceDraw);
    const std::vector<AmbataRow> ranked = RankSingleNumbers(table, bounded, wheels, true);

    std::vector<FormationCandidate> rows;
    rows.reserve(90);
    NumberMask listed;
    // A ranking row has no search score (-1): its add is never refused for scoring 0.
    for (const AmbataRow &r : ranked) {
        rows.push_back({r.covered, {r.prog}, -1});
        listed.set(r.prog);
    }
    // Numbers that no window holds close the list with 0, in ascending order.
    for (int n = 1; n <= 90; ++n)
        if (!listed.has(n))
            rows.push_back({0, {n}, -1});
    return rows;
}

FormationSearchResult SearchPairFormations(const DrawTable &table, const CaseList &cases, const PlayWheels &wheels,
                                           int formationSize, int referenceDraw, Random &random, ProgressSink *progress)
{
    if (formationSize < 2)
        return {};
    const FormationSearch search(
        FormationSearchSettings::workbenchPairs(formationSize, boundedReference(table, referenceDraw)));
    return search.run(table, cases, wheels, random, progress);
}

FormationSearchResult SearchSingleFormations(const DrawTable &table, const CaseList &cases, const PlayWheels &wheels,
                                             int formationSize, int referenceDraw, Random &random,
                                             ProgressSink *progress)
{
    const FormationSearch search(
        FormationSearchSettings::workbenchSingles(formationSize, boundedReference(table, referenceDraw)));
    return search.run(table, cases, wheels, random, progress);
}

}  // namespace qv
