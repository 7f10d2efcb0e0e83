#include "workbench/WheelPresences.h"

#include <algorithm>
#include <bit>

namespace qv {

PresenceListing listPresences(const DrawTable &table, const OccurrenceIndex &index, const PresenceSettings &s)
{
    PresenceListing out;
    const int first = std::max(s.first, 1);
    const int last = std::min(s.last, table.drawCount());
    const unsigned wheels = s.wheels & kAllWheelBits;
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
                st.currentDelay = delayFrom(d, s.last);
            ++out.total;
            for (int q = 1; q <= kPositions; ++q)
                ++out.companions[static_cast<std::size_t>(w)][static_cast<std::size_t>(table.number(d, w, q))];
        }
        out.rows.push_back(row);
    }
    for (WheelPresenceStats &st : out.stats)
        if (st.presences > 0)
            st.spacing = static_cast<double>(s.last - s.first) / st.presences;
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
    for (const CountedOccurrence &o : occurrences)
        for (int d = std::max(o.draw - s.colpi, 1); d <= o.draw - 1; ++d)
            for (int p = 1; p <= kPositions; ++p)
                if ((s.positions >> p) & 1U)
                    counts[static_cast<std::size_t>(table.number(d, s.wheel, p))] += o.times;
    return counts;
}

CurrentSituation currentSituationOf(const DrawTable &table, const PrecursorCounts &counts, int last,
                                    const PrecursorSettings &s)
{
    CurrentSituation out;
    long long sum = 0;
    int cells = 0;
    for (int d = last; d > last - s.colpi; --d) {
        if (d < 1 || d > table.drawCount())
            continue;
        SituationRow row;
        row.draw = d;
        for (int p = 1; p <= kPositions; ++p) {
            const int v = (s.positions >> p) & 1U ? table.number(d, s.wheel, p) : 0;
            row.numbers[static_cast<std::size_t>(p - 1)] = v;
            sum += counts[static_cast<std::size_t>(v)];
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
    if (last >= lastDrawIndex)
        return out;
    // One walk forward until every wheel has met its next 90.
    unsigned waiting = kAllWheelBits;
    const int end = std::min(lastDrawIndex, index.drawCount());
    for (int d = std::max(last + 1, 1); d <= end && waiting != 0; ++d)
        for (unsigned met = index.wheelMask(d) & waiting; met; met &= met - 1) {
            const int w = std::countr_zero(met);
            out[static_cast<std::size_t>(w)] = delayFrom(last, d);
            waiting &= ~(1U << w);
        }
    return out;
}

}  // namespace qv
