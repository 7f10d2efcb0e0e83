/*
 * Counts how many chosen cases a number set covers, using plain nested loops. chosenCase picks the
 * cases and windowDraws clamps each case's window. referenceCoverage then walks each window draw
 * by draw and stops at the first draw where at least one play wheel holds sorte or more of the
 * set's numbers.
 */
#include "tests/support/CoverageReference.h"

#include <algorithm>

namespace qv::test {

bool chosenCase(const CaseRecord &c, CaseFilter filter)
{
    switch (filter) {
    case CaseFilter::Uncovered:
        return !c.covered;
    case CaseFilter::All:
        return true;
    case CaseFilter::WithoutHit:
        return c.hitColpo == 0;
    }
    // Reached only when filter holds none of the three listed values, so such a case is never
    // chosen.
    return false;
}

std::pair<int, int> windowDraws(const DrawTable &t, const CaseRecord &c, int lastDraw)
{
    // Example: start 0, end 50, lastDraw 45 and 40 draws give {1, 40}; start 42 against the same
    // limits gives {42, 40}, and the caller's loop then runs no times.
    return {std::max(c.start, 1), std::min({c.end, lastDraw, t.drawCount()})};
}

int numbersOnWheel(const DrawTable &t, int draw, int wheel, const NumberMask &set)
{
    int k = 0;
    for (int p = 1; p <= kPositions; ++p) {
        const int n = t.number(draw, wheel, p);
        // A number already seen at an earlier position is skipped, so 7 at positions 1 and 3
        // counts once, at position 1.
        bool earlier = false;
        for (int q = 1; q < p; ++q)
            earlier = earlier || t.number(draw, wheel, q) == n;
        k += !earlier && set.has(n);
    }
    return k;
}

ReferenceCoverage referenceCoverage(const DrawTable &t, const CaseList &cases, const PlayWheels &wheels,
                                    const WindowScope &scope, const NumberMask &set, int sorte)
{
    ReferenceCoverage out;
    for (int i = 0; i < cases.size(); ++i) {
        const CaseRecord &c = cases.cases[static_cast<std::size_t>(i)];
        if (!chosenCase(c, scope.cases))
            continue;
        const auto [first, last] = windowDraws(t, c, scope.lastDraw);
        for (int x = first; x <= last; ++x) {
            int hits = 0;
            for (int w = 0; w < kWheelCount; ++w)
                if (wheels[static_cast<std::size_t>(w)] && numbersOnWheel(t, x, w, set) >= sorte) {
                    ++hits;
                    ++out.counts.wheelHits[static_cast<std::size_t>(w)];
                }
            // The per-wheel tallies above are added for every draw visited, but the case total,
            // the hit sum and the index are added only once, at the first draw with a hit.
            if (hits > 0) {
                ++out.counts.covered;
                out.counts.hits += hits;
                out.coveredCases.push_back(i);
                // Later draws of the same window are not read once the case is covered, so
                // coveredCases follows the order of i.
                break;
            }
        }
    }
    return out;
}

}  // namespace qv::test
