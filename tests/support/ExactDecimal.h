#pragma once

#include <QString>

#include <cstdlib>

namespace qv::test {

// A quotient a / b with the decimals of a display pattern, rounded half away from zero
// in whole numbers, with a comma: what the user must read, whatever the doubles do.
// noLeadingZero drops the "0" before the comma of a value below 1 ("###.00", "#.0").
inline QString exactDecimal(long long a, long long b, int decimals, bool noLeadingZero)
{
    long long scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const long long num = std::llabs(a) * scale;
    const long long den = std::llabs(b);
    const long long units = (2 * num + den) / (2 * den);
    const long long whole = units / scale;
    QString text = whole == 0 && noLeadingZero ? QString() : QString::number(whole);
    if (decimals > 0)
        text += QLatin1Char(',') + QString::number(units % scale).rightJustified(decimals, QLatin1Char('0'));
    if ((a < 0) != (b < 0) && units > 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

}  // namespace qv::test
