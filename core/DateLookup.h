#pragma once

#include <QString>

namespace qv {

class DrawTable;

// The draw a typed date names: the first draw i in 1..limit whose date text equals
// text exactly, whatever the model archive's start. The text is never parsed, so
// "1/2/2020" does not find 01/02/2020. 0 when none (an empty text included).
int findDrawByDate(const DrawTable &t, const QString &text, int limit);

}  // namespace qv
