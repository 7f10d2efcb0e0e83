/*
 * Counts how often each number was drawn in the outcome draw of every positive case. The counts
 * are kept twice, once over the play wheels and once over the wheels the case hit, and each set is
 * turned into a list ranked by presences.
 */
#include "spy/PositivePresences.h"

#include "core/DrawBounds.h"

#include <algorithm>
#include <array>

namespace qv {

namespace {
std::vector<NumberPresence> ranked(const std::array<int, 91> &count)
{
    std::vector<NumberPresence> out;
    out.reserve(90);
    for (int n = 1; n <= 90; ++n)
        out.push_back({n, count[static_cast<std::size_t>(n)]});
    // Numbers enter in ascending order, and the stable sort keeps that order among equal counts.
    std::stable_sort(out.begin(), out.end(),
                     [](const NumberPresence &a, const NumberPresence &b) { return a.presences > b.presences; });
    return out;
}
}  // namespace

PositivePresences CountPositivePresences(const DrawTable &table, const CaseList &cases, const PlayWheels &wheels)
{
    // Index 0 stays unused, so each number indexes its own slot directly.
    std::array<int, 91> onPlay{}, onHit{};
    for (const CaseRecord &c : cases.cases) {
        // Only covered cases with a hit colpo count.
        if (!c.covered || c.hitColpo <= 0)
            continue;
        // The outcome draw is the case draw plus the colpo; for example, draw 1200 with colpo 3
        // gives 1203.
        const int x = clampCaseDraw(c.draw) + clampCount(c.hitColpo);
        for (int w = 0; w < kWheelCount; ++w) {
            // A wheel counts as hit when its hit-number text is not empty.
            const bool hitWheel = !c.hitNumbers[static_cast<std::size_t>(w)].isEmpty();
            for (int p = 1; p <= kPositions; ++p) {
                const int n = table.distinctNumber(x, w, p);
                if (wheels[w])
                    ++onPlay[static_cast<std::size_t>(n)];
                if (hitWheel)
                    ++onHit[static_cast<std::size_t>(n)];
            }
        }
    }
    return {ranked(onPlay), ranked(onHit)};
}

}  // namespace qv
