#pragma once

#include "analysis/OccurrenceIndex.h"

#include <memory>

namespace qv {

class AppState;

// The occurrence index of the 90 over the draw table a window currently reads: built on
// first use and again only when a reload has replaced the table.
class NinetyIndex {
public:
    explicit NinetyIndex(AppState &state) : m_state(state) {}

    const OccurrenceIndex &get();

private:
    AppState &m_state;
    std::shared_ptr<const DrawTable> m_table;
    std::unique_ptr<OccurrenceIndex> m_index;
};

}  // namespace qv
