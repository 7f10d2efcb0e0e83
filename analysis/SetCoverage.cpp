#include "analysis/SetCoverage.h"

#include <bit>

namespace qv {

NumberMask maskOf(std::span<const int> numbers)
{
    NumberMask m;
    for (int n : numbers)
        m.set(n);
    return m;
}

namespace {
// Calls hit(window, wheels) for every window the set covers, with bit k set for each
// play wheel k (in the windows' wheel order) that reaches the sorte in the window's first
// such draw. Every wheel of a draw is tested without a branch: most windows are covered
// within their first draws, and the hit wheels are wanted anyway.
template <int Sorte, typename Hit>
void forEachCoveredAt(const CaseWindows &windows, const NumberMask &set, int sorte, Hit &&hit)
{
    const int wheels = windows.wheelCount();
    const NumberMask *masks = windows.masks().data();
    for (const CaseWindows::Window &w : windows.windows()) {
        const NumberMask *m = masks + w.offset;
        for (int j = 0; j < w.drawCount; ++j, m += wheels) {
            unsigned hits = 0;
            for (int k = 0; k < wheels; ++k)
                hits |= static_cast<unsigned>(hasAtLeast(m[k], set, Sorte > 0 ? Sorte : sorte)) << k;
            if (hits != 0) {
                hit(w, hits);
                break;
            }
        }
    }
}

template <typename Hit> void forEachCovered(const CaseWindows &windows, const NumberMask &set, int sorte, Hit &&hit)
{
    if (sorte == 1)
        forEachCoveredAt<1>(windows, set, sorte, hit);
    else if (sorte == 2)
        forEachCoveredAt<2>(windows, set, sorte, hit);
    else
        forEachCoveredAt<0>(windows, set, sorte, hit);
}
}  // namespace

SetCoverage measureSetCoverage(const CaseWindows &windows, const NumberMask &set, int sorte)
{
    SetCoverage out;
    const std::vector<int> &wheels = windows.wheels();
    forEachCovered(windows, set, sorte, [&](const CaseWindows::Window &, unsigned hits) {
        ++out.covered;
        for (; hits != 0; hits &= hits - 1) {
            ++out.hits;
            ++out.wheelHits[static_cast<std::size_t>(wheels[static_cast<std::size_t>(std::countr_zero(hits))])];
        }
    });
    return out;
}

std::vector<int> casesCoveredBy(const CaseWindows &windows, const NumberMask &set, int sorte)
{
    std::vector<int> out;
    forEachCovered(windows, set, sorte, [&](const CaseWindows::Window &w, unsigned) { out.push_back(w.caseIndex); });
    return out;
}

}  // namespace qv
