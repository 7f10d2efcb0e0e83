/*
 * Scores each stored row against the case windows and the archive by brute force, and returns
 * nothing when the sorte is invalid. A row's composition becomes a per-number flag table. A wheel
 * of a draw matches when at least sorte of its five distinct numbers are flagged. The case windows
 * give covered, hits and wheelHits, and a backward walk from the last draw gives the delay.
 */
#include "tests/support/StoredTableReference.h"

#include "analysis/OccurrenceIndex.h"
#include "spy/NumberGroups.h"

#include <array>

namespace qv {

std::vector<StoredRowOutcome> referenceEvaluateStoredTables(const DrawTable &table, const CaseList &cases,
                                                            const PlayWheels &wheels, std::span<const StoredRow> rows,
                                                            StoredTableSettings settings)
{
    if (!isValidSorte(settings.sorte))
        return {};
    const int sorte = settings.sorte;
    std::vector<StoredRowOutcome> out;
    for (const StoredRow &row : rows) {
        std::array<int, 100> inSet{};
        for (int n : parseComposition(row.composition))
            inSet[static_cast<std::size_t>(n)] = 1;
        StoredRowOutcome o;
        for (const CaseRecord &c : cases.cases) {
            if (settings.uncoveredOnly && c.covered)
                continue;
            bool caseHit = false;
            // The draw loop stops after the first draw with a match, but every play wheel of that
            // draw is still checked: if two wheels match at draw x, covered rises by 1 and hits by
            // 2.
            for (int x = c.start; x <= c.end && !caseHit; ++x)
                for (int w = 0; w < kWheelCount; ++w) {
                    if (!wheels[w])
                        continue;
                    int k = 0;
                    for (int p = 1; p <= kPositions; ++p)
                        k += inSet[static_cast<std::size_t>(table.distinctNumber(x, w, p))];
                    if (k >= sorte) {
                        if (!caseHit)
                            ++o.covered;
                        caseHit = true;
                        ++o.hits;
                        ++o.wheelHits[static_cast<std::size_t>(w)];
                    }
                }
        }
        const int last = table.lastDrawIndex();
        // Both loops end once delay is set, so it comes from the newest matching draw; it stays
        // kNeverDrawn when no draw matches.
        for (int d = last; d >= 1 && o.delay == kNeverDrawn; --d)
            for (int w = 0; w < kWheelCount && o.delay == kNeverDrawn; ++w) {
                if (!wheels[w])
                    continue;
                int k = 0;
                for (int p = 1; p <= kPositions; ++p)
                    k += inSet[static_cast<std::size_t>(table.distinctNumber(d, w, p))];
                if (k >= sorte)
                    o.delay = delayFrom(d, last);
            }
        out.push_back(o);
    }
    return out;
}

}  // namespace qv
