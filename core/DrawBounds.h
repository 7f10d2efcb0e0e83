#pragma once

#include "core/DrawTable.h"

#include <algorithm>
#include <cstdint>

namespace qv {

// The settings a computation receives are cut to the table here, at its entry, so that
// no loop of it walks draws or wheels the table does not hold, whatever a caller passes.

// A range of draws first..last inside the table; empty when first > last.
struct DrawRange {
    int first = 1;
    int last = 0;
    bool empty() const { return first > last; }
    friend bool operator==(const DrawRange &, const DrawRange &) = default;
};

// first..last cut to 1..table.drawCount(); empty when no draw of it is in the table.
// Both ends stay within 0..drawCount() + 1, so arithmetic on them cannot overflow.
inline DrawRange clampToTable(const DrawTable &table, int first, int last)
{
    const int count = table.drawCount();
    return {std::clamp(first, 1, count + 1), std::clamp(last, 0, count)};
}

// The draws from `count` draws before `last` up to `last` (last - count .. last), cut to
// the table; a count below 0 reads as 0 and the subtraction never overflows.
inline DrawRange clampBackFrom(const DrawTable &table, int last, int count)
{
    const std::int64_t first = static_cast<std::int64_t>(last) - std::max(count, 0);
    return clampToTable(table, static_cast<int>(std::max<std::int64_t>(first, 1)), last);
}

// A wheel index cut to 0..10 (Bari .. Nazionale).
constexpr int clampWheel(int wheel)
{
    return std::clamp(wheel, 0, kWheelCount - 1);
}

}  // namespace qv
