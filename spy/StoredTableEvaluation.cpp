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
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

}  // namespace

std::vector<StoredRowOutcome> EvaluateStoredTables(const DrawTable &table, const CaseList &cases,
                                                   const PlayWheels &tablePlayWheels, std::span<const StoredRow> rows,
                                                   StoredTableSettings settings, ProgressSink *progress)
{
    if (!isValidSorte(settings.sorte))
        return {};
    const int sorte = settings.sorte;
    const CaseWindows windows(table, cases, tablePlayWheels,
                              {settings.uncoveredOnly ? CaseFilter::Uncovered : CaseFilter::All, kNoDrawLimit});
    WindowBitRows slotBits(windows);
    LastOccurrenceIndex newest(table, tablePlayWheels, sorte, table.lastDrawIndex());
    std::vector<StoredRowOutcome> out(rows.size());
    if (progress)
        progress->setMaximum(static_cast<double>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (progress)
            progress->setValue(static_cast<double>(r + 1));
        const std::vector<int> numbers = distinctNumbers(rows[r].composition);
        slotBits.addCoverage(maskOf(numbers), sorte, out[r]);
        out[r].delay = newest.delay(numbers);
    }
    return out;
}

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
            for (int x = c.start; x <= c.end && !caseHit; ++x)
                for (int w = 0; w < kWheelCount; ++w) {
                    if (!wheels[w])
                        continue;
                    int k = 0;
                    for (int p = 1; p <= kPositions; ++p)
                        k += inSet[static_cast<std::size_t>(table.number(x, w, p))];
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
        for (int d = last; d >= 1 && !o.delay; --d)
            for (int w = 0; w < kWheelCount && !o.delay; ++w) {
                if (!wheels[w])
                    continue;
                int k = 0;
                for (int p = 1; p <= kPositions; ++p)
                    k += inSet[static_cast<std::size_t>(table.number(d, w, p))];
                if (k >= sorte)
                    o.delay = last - d;
            }
        out.push_back(o);
    }
    return out;
}

}  // namespace qv
