#include "workbench/WheelPresences.h"

#include "core/DrawBounds.h"

#include <algorithm>
#include <bit>

namespace qv {

namespace {

// The second place of a number that a wheel holds twice: it has no number of its own and
// counts nothing, not even as an empty field.
bool repeatedPlace(const DrawTable &table, int draw, int wheel, int position)
{
    return table.distinctNumber(draw, wheel, position) == 0 && table.number(draw, wheel, position) != 0;
}

}  // namespace

PresenceListing listPresences(const DrawTable &table, const OccurrenceIndex &index, const PresenceSettings &s)
{
    PresenceListing out;
    const DrawRange range = clampToTable(table, s.first, s.last);
    const int first = range.first;
    const int last = range.last;
    const unsigned wheels = clampWheelBits(s.wheels);
    int progr = 0;
    for (int d = last; d >= first; --d) {
        const unsigned held = index.wheelMask(d, s.positions) & wheels;
        if (held == 0 && !s.everyDraw)
            continue;
        PresenceRow row;
        row.draw = d;
        row.wheels = held;
        if (held != 0)
            row.progr = ++progr;
        for (unsigned m = held; m; m &= m - 1) {
            const int w = std::countr_zero(m);
            WheelPresenceStats &st = out.stats[static_cast<std::size_t>(w)];
            if (st.presences++ == 0)
                st.currentDelay = delayFrom(d, last);
            ++out.total;
            for (int q = 1; q <= kPositions; ++q)
                ++out.companions[static_cast<std::size_t>(w)][static_cast<std::size_t>(table.distinctNumber(d, w, q))];
        }
        out.rows.push_back(row);
    }
    for (WheelPresenceStats &st : out.stats)
        if (st.presences > 0)
            st.spacing = static_cast<double>(last - first) / st.presences;
    return out;
}

PresenceListing ListWheelPresences(const DrawTable &table, const OccurrenceIndex &index, int first, int last, int wheel,
                                   unsigned positions)
{
    PresenceSettings s;
    s.first = first;
    s.last = last;
    s.wheels = wheel >= 0 && wheel < kWheelCount ? 1U << wheel : 0U;
    s.positions = positions;
    PresenceListing out = listPresences(table, index, s);
    std::vector<PresenceRow> &rows = out.rows;
    // This listing's gap counts the occurrence itself: its delay measured at the draw of the next one.
    for (std::size_t r = 0; r + 1 < rows.size(); ++r)
        rows[r].gap = delayFrom(rows[r + 1].draw, rows[r].draw);
    if (!rows.empty()) {
        const int oldest = rows.back().draw;
        // Usually a few dozen draws back: walked on the index rather than listing the wheel.
        if (const int previous = index.newestBefore(oldest, s.wheels, positions); previous != 0)
            rows.back().gap = delayFrom(previous, oldest);
    }
    for (const PresenceRow &r : rows)
        out.largestGap = std::max(out.largestGap, r.gap);
    return out;
}

GapClass gapClassOf(int gap)
{
    if (gap < 15)
        return GapClass::Short;
    if (gap <= 21)
        return GapClass::Medium;
    if (gap <= 40)
        return GapClass::Long;
    return GapClass::VeryLong;
}

double gapBarPercent(int gap, int largestGap)
{
    return largestGap > 0 && gap > 0 ? gap * 100.0 / largestGap : 0.0;
}

std::vector<CountedOccurrence> occurrencesOf(const PresenceListing &listing, unsigned wheels)
{
    std::vector<CountedOccurrence> out;
    for (const PresenceRow &r : listing.rows)
        if (const int times = std::popcount(r.wheels & wheels); times > 0)
            out.push_back({r.draw, times});
    return out;
}

PrecursorCounts CountWheelPrecursors(const DrawTable &table, const std::vector<CountedOccurrence> &occurrences,
                                     const PrecursorSettings &s)
{
    PrecursorCounts counts{};
    const int colpi = clampCount(s.colpi);
    for (const CountedOccurrence &o : occurrences) {
        // The Colpi draws before the occurrence, cut to the table. An occurrence stands on
        // at most every wheel, so that no count can overflow.
        const DrawRange before = clampBefore(table, o.draw, colpi);
        const int times = std::clamp(o.times, 0, kWheelCount);
        for (int d = before.first; d <= before.last; ++d)
            for (int p = 1; p <= kPositions; ++p)
                if (((s.positions >> p) & 1U) && !repeatedPlace(table, d, s.wheel, p))
                    counts[static_cast<std::size_t>(table.distinctNumber(d, s.wheel, p))] += times;
    }
    return counts;
}

CurrentSituation currentSituationOf(const DrawTable &table, const PrecursorCounts &counts, int last,
                                    const PrecursorSettings &s)
{
    CurrentSituation out;
    long long sum = 0;
    int cells = 0;
    // The Colpi draws that end at last, only those the table holds.
    const int colpi = clampCount(s.colpi);
    const DrawRange window = colpi < 1 ? DrawRange{} : clampBackFrom(table, last, colpi - 1);
    for (int d = window.last; d >= window.first; --d) {
        SituationRow row;
        row.draw = d;
        for (int p = 1; p <= kPositions; ++p) {
            const bool used = (s.positions >> p) & 1U;
            const int v = used ? table.number(d, s.wheel, p) : 0;
            row.numbers[static_cast<std::size_t>(p - 1)] = v;
            // Every cell counts in the mean, an unused or empty one with the count of the
            // empty field; a number the wheel holds twice adds its count once.
            if (!used || !repeatedPlace(table, d, s.wheel, p))
                sum += counts[static_cast<std::size_t>(used ? table.distinctNumber(d, s.wheel, p) : 0)];
            ++cells;
            if (v == 0)
                out.emptyMarked = true;
            else
                out.marked.set(v);
        }
        out.rows.push_back(row);
    }
    if (cells > 0)
        out.mean = static_cast<int>(sum / cells);
    return out;
}

std::array<int, kWheelCount> drawsToNextNinety(const OccurrenceIndex &index, int last, int lastDrawIndex)
{
    std::array<int, kWheelCount> out{};
    // A last draw before the archive counts from draw 0, so that no distance can overflow.
    last = std::max(last, 0);
    if (last >= lastDrawIndex)
        return out;
    // One walk forward until every wheel has met its next 90.
    unsigned waiting = kAllWheelBits;
    const int end = std::min(lastDrawIndex, index.drawCount());
    for (int d = std::max(last + 1, 1); d <= end && waiting != 0; ++d)
        for (unsigned met = index.wheelMask(d) & waiting; met; met &= met - 1) {
            const int w = std::countr_zero(met);
            out[static_cast<std::size_t>(w)] = d - last;
            waiting &= ~(1U << w);
        }
    return out;
}

}  // namespace qv
