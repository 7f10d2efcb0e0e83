#include "analysis/SetCoverage.h"

namespace qv {

NumberMask maskOf(std::span<const int> numbers)
{
    NumberMask m;
    for (int n : numbers)
        m.set(n);
    return m;
}

namespace {
// Calls hit(window, first hit draw) for every window the set covers.
template <typename Hit> void forEachCovered(const CaseWindows &windows, const NumberMask &set, int sorte, Hit &&hit)
{
    const int wheels = windows.wheelCount();
    const NumberMask *masks = windows.masks().data();
    for (const CaseWindows::Window &w : windows.windows()) {
        const NumberMask *m = masks + w.offset;
        for (int j = 0; j < w.drawCount; ++j, m += wheels) {
            bool any = false;
            for (int k = 0; k < wheels && !any; ++k)
                any = hasAtLeast(m[k], set, sorte);
            if (any) {
                hit(w, m);
                break;
            }
        }
    }
}
}  // namespace

SetCoverage measureSetCoverage(const CaseWindows &windows, const NumberMask &set, int sorte)
{
    SetCoverage out;
    const std::vector<int> &wheels = windows.wheels();
    forEachCovered(windows, set, sorte, [&](const CaseWindows::Window &, const NumberMask *draw) {
        ++out.covered;
        for (std::size_t k = 0; k < wheels.size(); ++k)
            if (hasAtLeast(draw[k], set, sorte)) {
                ++out.hits;
                ++out.wheelHits[static_cast<std::size_t>(wheels[k])];
            }
    });
    return out;
}

std::vector<int> casesCoveredBy(const CaseWindows &windows, const NumberMask &set, int sorte)
{
    std::vector<int> out;
    forEachCovered(windows, set, sorte,
                   [&](const CaseWindows::Window &w, const NumberMask *) { out.push_back(w.caseIndex); });
    return out;
}

}  // namespace qv
