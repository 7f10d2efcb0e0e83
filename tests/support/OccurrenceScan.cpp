/*
 * Reads every cell of the table: scanOccurrences collects the draws that scanHolds accepts, and
 * scanLargestGap measures that list.
 */
#include "tests/support/OccurrenceScan.h"

#include <algorithm>

namespace qv::test {

bool scanHolds(const DrawTable &t, int d, unsigned wheels, unsigned positions, int number)
{
    for (int w = 0; w < kWheelCount; ++w) {
        if ((wheels >> w & 1U) == 0)
            continue;
        for (int p = 1; p <= kPositions; ++p)
            if (t.number(d, w, p) == number) {
                if (positions >> p & 1U)
                    return true;
                // Only the first place of the number on a wheel counts, so a later copy at a
                // position in the mask is not seen.
                break;
            }
    }
    return false;
}

std::vector<int> scanOccurrences(const DrawTable &t, unsigned wheels, unsigned positions, int number, int first,
                                 int last)
{
    std::vector<int> out;
    for (int d = std::max(first, 1); d <= std::min(last, t.drawCount()); ++d)
        if (scanHolds(t, d, wheels, positions, number))
            out.push_back(d);
    return out;
}

LargestDelay scanLargestGap(const std::vector<int> &occurrences)
{
    LargestDelay best;
    for (std::size_t i = 1; i < occurrences.size(); ++i) {
        // This counts the draws strictly between the two: occurrences 4 and 9 give 4, and
        // consecutive ones give 0.
        const int gap = occurrences[i] - occurrences[i - 1] - 1;
        // A draw of 0 means no gap is kept yet, so even a first gap of 0 is kept; the strict >
        // keeps the oldest of equal gaps.
        if (best.draw == 0 || gap > best.delay)
            best = {gap, occurrences[i]};
    }
    return best;
}

}  // namespace qv::test
