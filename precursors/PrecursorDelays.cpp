/*
 * Computes every number's delay at a reference draw in one backward walk through the archive. It
 * also reads the delay of the 90 on each wheel from occurrence lists built beforehand.
 */
#include "precursors/PrecursorDelays.h"

#include "analysis/SelectionBits.h"
#include "core/DrawBounds.h"

#include <algorithm>

namespace qv {

std::array<int, 91> ComputeNumberDelays(const DrawTable &table, int referenceDraw, unsigned wheels, unsigned positions)
{
    std::array<int, 91> delays;
    delays.fill(kNeverDrawn);
    wheels = clampWheelBits(wheels);
    // The loop below tests bit p for positions 1..kPositions, so any other bits are dropped here.
    positions &= kAllPositionBits;
    if (wheels == 0 || positions == 0)
        return delays;
    int missing = 90;
    // The walk starts at the reference draw, held to the archive's last draw, and stops once all
    // 90 numbers are found. With reference 100 and number 7 last seen at draw 96, the delay is 4.
    for (int t = std::min(referenceDraw, table.drawCount()); t >= 1 && missing > 0; --t)
        for (int w = 0; w < kWheelCount; ++w) {
            if (!((wheels >> w) & 1U))
                continue;
            for (int p = 1; p <= kPositions; ++p) {
                const int n = table.distinctNumber(t, w, p);
                // Only the first sighting, which is the newest, counts; a number already set is
                // skipped.
                if (n < 1 || n > 90 || !((positions >> p) & 1U) || delays[static_cast<std::size_t>(n)] != kNeverDrawn)
                    continue;
                delays[static_cast<std::size_t>(n)] = delayFrom(t, referenceDraw);
                --missing;
            }
        }
    return delays;
}

std::array<int, kWheelCount> ninetyDelaysAt(const NinetyByWheel &ninety, int draw)
{
    std::array<int, kWheelCount> delays;
    for (int w = 0; w < kWheelCount; ++w)
        delays[static_cast<std::size_t>(w)] =
            ninety[static_cast<std::size_t>(w)].currentDelay(draw).value_or(kNeverDrawn);
    return delays;
}

}  // namespace qv
