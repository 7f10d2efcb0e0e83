#pragma once

#include "analysis/OccurrenceIndex.h"

#include <memory>

namespace qv {

class AppState;

// The occurrence index of a number over the draw table a window currently reads: built
// on first use and again only when a reload has replaced the table or another number
// is asked for. The table it was built on is held, so a new table is always told apart.
class OccurrenceIndexCache {
public:
    explicit OccurrenceIndexCache(AppState &state) : m_state(state) {}

    const OccurrenceIndex &get(int number = 90);

private:
    AppState &m_state;
    std::shared_ptr<const DrawTable> m_table;
    std::unique_ptr<OccurrenceIndex> m_index;
};

}  // namespace qv
