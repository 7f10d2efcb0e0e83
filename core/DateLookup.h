#pragma once

#include <QString>

namespace qv {

class DrawTable;

// The draw a typed date names: the first draw i in 1..limit whose date text equals
// text exactly, or with viaModelOrder the draw of the first place 1..modelCount of the
// model archive whose date equals it. The text is never parsed, so "1/2/2020" does
// not find 01/02/2020. 0 when none (an empty text included).
int findDrawByDate(const DrawTable &t, const QString &text, int limit, bool viaModelOrder);

}  // namespace qv
