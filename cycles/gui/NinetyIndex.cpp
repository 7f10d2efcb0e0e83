/*
 * Returns the 90's occurrence index. It rebuilds the index only when none exists yet or the app's
 * draw table pointer has changed, and keeps that table alive while indexed.
 */
#include "cycles/gui/NinetyIndex.h"

#include "core/AppState.h"

namespace qv {

const OccurrenceIndex &NinetyIndex::get()
{
    std::shared_ptr<const DrawTable> table = m_state.drawsPtr();
    if (!m_index || table != m_table) {
        m_index = std::make_unique<OccurrenceIndex>(*table);
        m_table = std::move(table);
    }
    return *m_index;
}

}  // namespace qv
