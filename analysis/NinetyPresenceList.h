#pragma once

#include "core/DrawTable.h"
#include "analysis/OccurrenceIndex.h"

#include <vector>

namespace qv {

// One draw of the list of the 90: the wheels on which it stands at a selected position.
struct NinetyPresenceRow {
    int draw = 0;
    unsigned wheels = 0;  // bit w: wheel w holds the 90 at a selected position
    int wheelCount() const { return __builtin_popcount(wheels); }
};

// Every draw 1..lastDrawIndex, with or without the 90, newest first (the order of the
// list's numeric descending sort on the draw index). Shared by the followers window
// and the workbench. The index must be built on the same table.
std::vector<NinetyPresenceRow> ListNinetyPresences(const DrawTable &table, const OccurrenceIndex &index,
                                                   unsigned positions);

}  // namespace qv
