/*
 * Scores every stored row against the case windows for one sorte, giving its coverage counts and
 * its delay. Each row's numbers are deduplicated, their coverage is added through `WindowBitRows`,
 * and the delay comes from a `LastOccurrenceIndex` built once over the whole archive. The result
 * has one entry per row.
 */
#include "spy/StoredTableEvaluation.h"

#include "analysis/LastOccurrenceIndex.h"
#include "analysis/WindowBitRows.h"
#include "spy/NumberGroups.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace qv {

namespace {

std::vector<int> distinctNumbers(const QString &composition)
{
    std::vector<int> v = parseComposition(composition);
    // Example: the composition "12-05-12" becomes {5, 12}, which gives the ascending distinct list
    // that `maskOf` and the index expect.
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

}  // namespace

std::vector<StoredRowOutcome> EvaluateStoredTables(const DrawTable &table, const CaseList &cases,
                                                   const PlayWheels &tablePlayWheels, std::span<const StoredRow> rows,
                                                   StoredTableSettings settings, ProgressSink *progress,
                                                   QString *refusal)
{
    if (!isValidSorte(settings.sorte))
        return {};
    const int sorte = settings.sorte;
    // The settings choose whether all cases or only the uncovered ones make the windows.
    const CaseWindows windows(table, cases, tablePlayWheels,
                              {settings.uncoveredOnly ? CaseFilter::Uncovered : CaseFilter::All, kNoDrawLimit});
    if (windows.refused(refusal))
        return {};
    WindowBitRows slotBits(windows);
    // The index covers draws up to `lastDrawIndex` and is reused for every row.
    LastOccurrenceIndex newest(table, tablePlayWheels, sorte, table.lastDrawIndex());
    std::vector<StoredRowOutcome> out(rows.size());
    if (progress)
        progress->setMaximum(static_cast<double>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The value runs from 1 to `rows.size()`, so the last row reaches the maximum.
        if (progress)
            progress->setValue(static_cast<double>(r + 1));
        const std::vector<int> numbers = distinctNumbers(rows[r].composition);
        slotBits.addCoverage(maskOf(numbers), sorte, out[r]);
        // A row for which `delay` gives no value gets `kNeverDrawn`.
        out[r].delay = newest.delay(numbers).value_or(kNeverDrawn);
    }
    return out;
}

}  // namespace qv
