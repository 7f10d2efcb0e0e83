/*
 * Counts, over the listed draws and the chosen wheels, the numbers that stood on a wheel beside
 * the studied number.
 */
#include "analysis/CompanionCounts.h"

namespace qv {

CompanionCounts countCompanions(const DrawTable &table, const std::vector<int> &draws, unsigned wheels, int number)
{
    CompanionCounts out;
    for (const int d : draws) {
        if (d < 1 || d > table.drawCount())
            continue;
        for (int w = 0; w < kWheelCount; ++w) {
            // Bit w of wheels selects wheel w.
            if ((wheels >> w & 1U) == 0)
                continue;
            const NumberMask m = table.mask(d, w);
            if (!m.has(number))
                continue;
            ++out.wheelDraws;
            for (int p = 1; p <= kPositions; ++p) {
                const int n = table.number(d, w, p);
                // The 0 of an undrawn field and the studied number itself are skipped, so total
                // stays the sum of byNumber.
                if (n >= 1 && n <= 90 && n != number) {
                    ++out.byNumber[static_cast<std::size_t>(n)];
                    ++out.total;
                }
            }
        }
    }
    return out;
}

}  // namespace qv
