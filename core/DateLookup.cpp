/*
 * Forwards a typed date to the table's search; empty text gives 0 without scanning.
 */
#include "core/DateLookup.h"

#include "core/DrawTable.h"

namespace qv {

int findDrawByDate(const DrawTable &t, const QString &text, int limit)
{
    return text.isEmpty() ? 0 : t.findDate(text, limit);
}

}  // namespace qv
