/*
 * Builds the per-wheel lists of the 90 from the occurrence index and the draw table.
 * ListNinetyOnWheel keeps only the draws with the number at a chosen position and derives each
 * row's delay from its neighbour. CountNinetyByPosition lists every draw of the clamped range and
 * tallies where the number stood. Both build their rows through drawRow and emit them newest
 * first.
 */
#include "ambata/NinetyWheelList.h"

#include "core/DrawBounds.h"

#include <algorithm>

namespace qv {

namespace {

NinetyDrawRow drawRow(const OccurrenceIndex &index, const DrawTable &table, int wheel, int draw, unsigned positions)
{
    NinetyDrawRow row;
    row.draw = draw;
    row.date = table.date(draw);
    row.numbers = table.wheel(draw, wheel);
    row.ninetyPosition = index.position(draw, wheel);
    // Position 0 means the 90 is absent, so it is tested first and bit 0 of positions is never
    // read; a present 90 counts only if its position bit is set.
    row.positionCounted = row.ninetyPosition != 0 && (positions >> row.ninetyPosition & 1U) != 0;
    return row;
}

}  // namespace

NinetyWheelList ListNinetyOnWheel(const OccurrenceIndex &index, const DrawTable &table, int wheel, int first, int last,
                                  unsigned positions)
{
    NinetyWheelList list;
    list.wheel = wheel;
    last = std::min(last, index.drawCount());
    const std::vector<int> draws = index.listOn(wheel, positions).within(first, last);
    list.rows.reserve(draws.size());
    // newer holds the draw of the row written just above; 0 means no row yet, so the newest row
    // measures its delay to last and stays out of maxDelay.
    int newer = 0;
    // within() returns draws oldest first, so walking it backwards yields newest-first rows.
    for (auto it = draws.rbegin(); it != draws.rend(); ++it) {
        NinetyDrawRow row = drawRow(index, table, wheel, *it, positions);
        if (newer == 0) {
            row.delay = delayFrom(*it, last);
        } else {
            row.delay = gapBetween(*it, newer);
            list.maxDelay = std::max(list.maxDelay, row.delay);
        }
        newer = *it;
        list.rows.push_back(std::move(row));
    }
    return list;
}

NinetyWheelList CountNinetyByPosition(const OccurrenceIndex &index, const DrawTable &table, int wheel, int first,
                                      int last, unsigned positions)
{
    NinetyWheelList list;
    list.wheel = wheel;
    // Unlike ListNinetyOnWheel, this range also goes through clampToTable, and an empty range
    // returns a list with no rows and all counts at zero.
    const DrawRange range = clampToTable(table, first, std::min(last, index.drawCount()));
    if (range.empty())
        return list;
    list.rows.reserve(static_cast<std::size_t>(range.last - range.first + 1));
    for (int d = range.last; d >= range.first; --d) {
        NinetyDrawRow row = drawRow(index, table, wheel, d, positions);
        if (row.ninetyPosition != 0) {
            // Every present 90 is counted whatever the chosen positions; positionCounted only
            // decides its colour.
            ++list.positionCounts[static_cast<std::size_t>(row.ninetyPosition)];
            ++list.total;
        }
        list.rows.push_back(std::move(row));
    }
    return list;
}

}  // namespace qv
