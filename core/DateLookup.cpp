#include "core/DateLookup.h"

#include "core/DrawTable.h"

namespace qv {

int findDrawByDate(const DrawTable &t, const QString &text, int limit, bool viaModelOrder)
{
    if (text.isEmpty())
        return 0;
    if (!viaModelOrder)
        return t.findDate(text, limit);
    for (int i = 1; i <= t.modelCount(); ++i) {
        const int d = t.modelOrder(i);
        if (d >= 1 && t.date(d) == text)
            return d;
    }
    return 0;
}

}  // namespace qv
