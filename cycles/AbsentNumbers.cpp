/*
 * Lists, for each depth from 0 to 20, the numbers 1..90 that are missing from the selected wheels
 * over the draws from end - depth to end.
 */
#include "cycles/AbsentNumbers.h"

#include "core/DrawBounds.h"

namespace qv {

std::array<AbsentRow, kAbsentDepths> ListAbsentNumbers(const DrawTable &table, int endDraw, unsigned wheels)
{
    std::array<AbsentRow, kAbsentDepths> rows;
    // present collects numbers across depths, so each row lists only numbers absent from every
    // draw so far, and rows can only get shorter.
    NumberMask present;
    const int end = clampDraw(table, endDraw);
    for (int i = 0; i < kAbsentDepths; ++i) {
        const int d = end - i;
        if (d < 0)
            break;
        for (int w = 0; w < kWheelCount; ++w)
            if (wheels & (1U << w)) {
                const NumberMask m = table.mask(d, w);
                present.lo |= m.lo;
                present.hi |= m.hi;
            }
        AbsentRow &row = rows[static_cast<std::size_t>(i)];
        row.listed = true;
        for (int n = 1; n <= 90; ++n)
            if (!present.has(n))
                row.numbers.push_back(n);
    }
    return rows;
}

}  // namespace qv
