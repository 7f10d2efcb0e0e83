#include "analysis/FormationCoverage.h"

#include "analysis/CoOccurrenceCounts.h"
#include "analysis/SetCoverage.h"
#include "analysis/WindowBitRows.h"

#include <algorithm>

namespace qv {

std::vector<FormationCandidate> CountFormationCoverage(const std::vector<Formation> &formations,
                                                       const CaseWindows &windows, int threshold, int rowsKept)
{
    std::vector<FormationCandidate> out;
    const std::size_t rows = std::min(formations.size(), static_cast<std::size_t>(std::max(0, rowsKept)));
    out.reserve(rows);
    if (rows == 0)
        return out;
    WindowBitRows bitRows(windows);
    for (std::size_t i = 0; i < rows; ++i) {
        const Formation &f = formations[i];
        SetCoverage c;
        bitRows.addCoverage(maskOf(f.numbers), threshold, c);
        out.push_back({c.covered, f.numbers, f.score});
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const FormationCandidate &a, const FormationCandidate &b) { return a.covered > b.covered; });
    return out;
}

FormationSearchResult CountAllPairs(const DrawTable &table, const CaseList &cases, const PlayWheels &wheels,
                                    int referenceDraw, int searchEnd)
{
    const CaseWindows counted(table, cases, wheels, {CaseFilter::Uncovered, referenceDraw});
    const CoOccurrenceCounts counts(FormationScore::Pair, table, counted);
    FormationSearchResult r;
    r.sorte = 2;
    r.formations.reserve(4005);
    for (int a = 1; a <= 90; ++a)
        for (int b = a + 1; b <= 90; ++b)
            r.formations.push_back({counts.pair(a, b), {a, b}});
    std::stable_sort(r.formations.begin(), r.formations.end(),
                     [](const Formation &x, const Formation &y) { return x.score > y.score; });
    const CaseWindows covered(table, cases, wheels, {CaseFilter::Uncovered, searchEnd});
    r.candidates = CountPairCoverage(r.formations, covered);
    return r;
}

}  // namespace qv
