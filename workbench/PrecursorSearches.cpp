#include "workbench/PrecursorSearches.h"

#include "analysis/AmbataRanking.h"
#include "analysis/FormationSearchSettings.h"
#include "core/DrawBounds.h"

#include <algorithm>

namespace qv {

std::vector<FormationCandidate> RankUncoveredPrecursors(const DrawTable &table, const CaseList &cases,
                                                        const PlayWheels &wheels, int referenceDraw, QString *refusal)
{
    // The shared ranking reads whole windows: the windows are first held to the
    // reference draw, which a moved bar may have put before some of them.
    CaseList bounded = cases;
    // The draws after the table hold no numbers: a later reference reads the same windows.
    referenceDraw = clampDraw(table, referenceDraw);
    for (CaseRecord &c : bounded.cases)
        c.end = std::min(c.end, referenceDraw);
    QString refused;
    const std::vector<AmbataRow> ranked = RankSingleNumbers(table, bounded, wheels, true, {}, &refused);
    if (!refused.isEmpty()) {
        if (refusal)
            *refusal = refused;
        return {};
    }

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
        FormationSearchSettings::workbenchPairs(formationSize, clampDraw(table, referenceDraw)));
    return search.run(table, cases, wheels, random, progress);
}

FormationSearchResult SearchSingleFormations(const DrawTable &table, const CaseList &cases, const PlayWheels &wheels,
                                             int formationSize, int referenceDraw, Random &random,
                                             ProgressSink *progress)
{
    const FormationSearch search(
        FormationSearchSettings::workbenchSingles(formationSize, clampDraw(table, referenceDraw)));
    return search.run(table, cases, wheels, random, progress);
}

}  // namespace qv
