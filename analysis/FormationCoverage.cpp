#include "analysis/FormationCoverage.h"

#include "analysis/CoOccurrenceCounts.h"
#include "analysis/NumberPairs.h"
#include "analysis/SetCoverage.h"
#include "analysis/WindowBitRows.h"
#include "analysis/Binomial.h"

#include <algorithm>
#include <optional>

namespace qv {

namespace {

// How many wheels of a draw are expected to hold at least k of a set of m numbers, for
// draws of five numbers out of 90 (roughly: the chance of k of them counted once).
double hitsPerDraw(int m, int k, int wheels)
{
    if (k <= 0)
        return wheels;
    return binomial(kPositions, k) * binomial(m, k) / binomial(90, k) * wheels;
}

}  // namespace

std::vector<FormationCandidate> countFormationCoverage(const std::vector<Formation> &formations,
                                                       const CaseWindows &windows, int threshold, int rowsKept)
{
    std::vector<FormationCandidate> out;
    const std::size_t rows = std::min(formations.size(), static_cast<std::size_t>(std::max(0, rowsKept)));
    out.reserve(rows);
    if (rows == 0)
        return out;
    // A formation that some wheel of nearly every draw matches covers most windows within
    // their first draws, which the walk through the draws finds at once; a rarer one would
    // have the walk read most of every window, and counting over the numbers' bit rows
    // (made once, on first need) costs less.
    std::optional<WindowBitRows> bitRows;
    for (std::size_t i = 0; i < rows; ++i) {
        const Formation &f = formations[i];
        const NumberMask set = maskOf(f.numbers);
        SetCoverage c;
        if (hitsPerDraw(set.count(), threshold, windows.wheelCount()) >= 0.5) {
            c = measureSetCoverage(windows, set, threshold);
        } else {
            if (!bitRows)
                bitRows.emplace(windows);
            bitRows->addCoverage(set, threshold, c);
        }
        out.push_back({c.covered, f.numbers, f.score});
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const FormationCandidate &a, const FormationCandidate &b) { return a.covered > b.covered; });
    return out;
}

FormationSearchResult CountAllPairs(const DrawTable &table, const CaseList &cases, const PlayWheels &wheels,
                                    int referenceDraw, int searchEnd)
{
    const WindowScope countScope{CaseFilter::Uncovered, referenceDraw};
    const WindowScope coverageScope{CaseFilter::Uncovered, searchEnd};
    const CaseWindows counted(table, cases, wheels, countScope);
    FormationSearchResult r;
    r.sorte = 2;
    if (counted.refused() || windowDrawCount(table, cases, coverageScope) > kMaxWindowDraws) {
        r.refusal = windowDrawsRefusal();
        return r;
    }
    const CoOccurrenceCounts counts(FormationScore::Pair, table, counted);
    r.formations.reserve(kNumberPairCount);
    forEveryPair(nullptr, [&](int a, int b) { r.formations.push_back({counts.pair(a, b).value_or(0), {a, b}}); });
    std::stable_sort(r.formations.begin(), r.formations.end(),
                     [](const Formation &x, const Formation &y) { return x.score > y.score; });
    if (sameWindows(cases, countScope, coverageScope)) {
        r.candidates = CountPairCoverage(r.formations, counted);
        return r;
    }
    const CaseWindows covered(table, cases, wheels, coverageScope);
    r.candidates = CountPairCoverage(r.formations, covered);
    return r;
}

}  // namespace qv
