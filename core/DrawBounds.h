#pragma once

#include "core/DrawTable.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>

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

// first..last cut to 1..drawCount; empty when no draw of it is among them. Both ends stay
// within 0..drawCount + 1, so arithmetic on them cannot overflow. For what holds the
// draw count of a table without the table itself, such as the occurrence index.
inline DrawRange clampToDraws(int drawCount, int first, int last)
{
    return {std::clamp(first, 1, drawCount + 1), std::clamp(last, 0, drawCount)};
}

// first..last cut to 1..table.drawCount(); empty when no draw of it is in the table.
inline DrawRange clampToTable(const DrawTable &table, int first, int last)
{
    return clampToDraws(table.drawCount(), first, last);
}

// The draws from `count` draws before `last` up to `last` (last - count .. last), cut to
// the table; a count below 0 reads as 0 and the subtraction never overflows.
inline DrawRange clampBackFrom(const DrawTable &table, int last, int count)
{
    const std::int64_t first = static_cast<std::int64_t>(last) - std::max(count, 0);
    return clampToTable(table, static_cast<int>(std::max<std::int64_t>(first, 1)), last);
}

// The draws after `draw` up to `count` of them (draw + 1 .. draw + count), cut to the
// table; a count below 0 reads as 0 and the addition never overflows.
inline DrawRange clampForwardFrom(const DrawTable &table, int draw, int count)
{
    const std::int64_t first = static_cast<std::int64_t>(draw) + 1;
    const std::int64_t last = static_cast<std::int64_t>(draw) + std::max(count, 0);
    const std::int64_t past = static_cast<std::int64_t>(table.drawCount()) + 1;
    return clampToTable(table, static_cast<int>(std::clamp<std::int64_t>(first, 1, past)),
                        static_cast<int>(std::clamp<std::int64_t>(last, 0, past)));
}

// The `count` draws before `draw` (draw - count .. draw - 1), cut to the table: the play
// window that ends right before a case. A count below 1 gives an empty range, and the
// subtraction never overflows.
inline DrawRange clampBefore(const DrawTable &table, int draw, int count)
{
    const std::int64_t first = static_cast<std::int64_t>(draw) - std::max(count, 0);
    const std::int64_t last = static_cast<std::int64_t>(draw) - 1;
    const std::int64_t past = static_cast<std::int64_t>(table.drawCount()) + 1;
    return clampToTable(table, static_cast<int>(std::clamp<std::int64_t>(first, 0, past)),
                        static_cast<int>(std::clamp<std::int64_t>(last, 0, past)));
}

// A draw index cut to 0..table.drawCount(), for the reference draw a search walks back
// from (0: before the first draw).
inline int clampDraw(const DrawTable &table, int draw)
{
    return std::clamp(draw, 0, table.drawCount());
}

// A count of draws or cases cut to 0..kMaxDraws, the most a table can hold, so that a
// sum or difference with a draw index stays within int. A score or a covered count that
// a caller hands in counts cases, and a colpo counts draws: they are held the same way.
constexpr int clampCount(int count)
{
    return std::clamp(count, 0, kMaxDraws);
}

// A range of years first..last; empty when first > last.
struct YearRange {
    int first = 1;
    int last = 0;
    bool empty() const { return first > last; }
    int size() const { return empty() ? 0 : last - first + 1; }
    friend bool operator==(const YearRange &, const YearRange &) = default;
};

// first..last with last cut to the year of the table's newest draw (when it holds one)
// and the range to at most `span` years ending at last; years before the table's first
// one hold no draw but keep their place. Empty when first is past the table's newest
// year or past last, or span < 1.
inline YearRange clampYears(const DrawTable &table, int first, int last, int span)
{
    if (first > last || span < 1)
        return {};
    const int newest = table.drawCount() > 0 ? std::min(last, table.year(table.drawCount())) : last;
    if (first > newest)
        return {};
    const std::int64_t oldest = static_cast<std::int64_t>(newest) - span + 1;
    return {static_cast<int>(std::clamp<std::int64_t>(first, oldest, newest)), newest};
}

// A wheel index cut to 0..10 (Bari .. Nazionale).
constexpr int clampWheel(int wheel)
{
    return std::clamp(wheel, 0, kWheelCount - 1);
}

// What a caller hands in besides integer settings (cases and their windows, sets of
// wheels, numbers, kinds, scores) follows one rule per kind of input, below; each
// computation applies it where it reads the input.

// A draw handed in with a case or a monitor row (its draw, "Inizio", "Fine", "End"),
// held to -kMaxDraws .. 2 * kMaxDraws. A search writes windows that begin up to Colpi
// draws before draw 1 or end up to Colpi draws after the last one, and those keep their
// value; a sum or difference of two held draws and a count stays well inside int. Draws
// outside the table hold no numbers, so a window is still read only where it meets the
// table (clampToTable).
constexpr int clampCaseDraw(int draw)
{
    return std::clamp(draw, -kMaxDraws, 2 * kMaxDraws);
}

// A set of wheels as bits 0..10 (bit w for wheel w): the bits above name no wheel and are
// dropped.
constexpr unsigned clampWheelBits(unsigned wheels)
{
    return wheels & ((1U << kWheelCount) - 1);
}

// A Lotto number is 1..90. Any other number a caller asks about is refused: it stands on
// no wheel and in no set, and a count asked of it alone is none (not a count of 0).
constexpr bool isLottoNumber(int n)
{
    return n >= 1 && n <= 90;
}

// A kind (an enumeration whose values run from 0 to `last`) holding any other value, as a
// cast from an integer can, is refused: the computation answers as for nothing asked.
template <typename Kind> constexpr bool isKnownKind(Kind kind, Kind last)
{
    using Value = std::underlying_type_t<Kind>;
    return static_cast<Value>(kind) >= 0 && static_cast<Value>(kind) <= static_cast<Value>(last);
}

}  // namespace qv
