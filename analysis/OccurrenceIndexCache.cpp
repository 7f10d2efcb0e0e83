/*
 * Returns the cached index and rebuilds it when there is none, when the state's table pointer has
 * changed, or when another number is asked for.
 */
#include "analysis/OccurrenceIndexCache.h"

#include "core/AppState.h"

namespace qv {

const OccurrenceIndex &OccurrenceIndexCache::get(int number)
{
    std::shared_ptr<const DrawTable> table = m_state.drawsPtr();
    if (!m_index || table != m_table || m_index->number() != number) {
        m_index = std::make_unique<OccurrenceIndex>(*table, number);
        m_table = std::move(table);
    }
    return *m_index;
}

}  // namespace qv
