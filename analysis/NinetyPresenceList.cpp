/*
 * Lists every draw, newest first, with the wheels on which the index's number stands at the
 * selected positions, as read from the index's wheel mask.
 */
#include "analysis/NinetyPresenceList.h"

namespace qv {

std::vector<NinetyPresenceRow> ListNinetyPresences(const DrawTable &table, const OccurrenceIndex &index,
                                                   unsigned positions)
{
    std::vector<NinetyPresenceRow> rows;
    const int last = table.lastDrawIndex();
    if (last < 1)
        return rows;
    rows.reserve(static_cast<std::size_t>(last));
    for (int d = last; d >= 1; --d)
        rows.push_back({d, index.wheelMask(d, positions)});
    return rows;
}

}  // namespace qv
