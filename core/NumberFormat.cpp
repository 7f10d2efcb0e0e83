/*
 * Writes numbers by the small display patterns and reads typed whole numbers back. Both use fixed
 * ASCII rules instead of the system locale.
 */
#include "core/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace qv {

QString formatNumber(double value, QStringView pattern)
{
    bool percent = false;
    if (pattern.endsWith(QLatin1Char('%'))) {
        percent = true;
        pattern.chop(1);
        // Scaling comes before the digits are counted, so 0.125 under "0.0%" becomes 12.5 and then
        // "12,5%".
        value *= 100.0;
    }
    const qsizetype dot = pattern.indexOf(QLatin1Char('.'));
    const QStringView whole = dot < 0 ? pattern : pattern.left(dot);
    const int decimals = dot < 0 ? 0 : static_cast<int>(pattern.size() - dot - 1);
    // Only '0' places force a digit; '#' places add nothing, so a zero whole part under "###"
    // leaves the text empty.
    const int minWhole = static_cast<int>(whole.count(QLatin1Char('0')));

    const double scale = std::pow(10.0, decimals);
    // A tiny nudge keeps 0.15 (stored as 0.1499...) rounding to 0.2 like the text it came from.
    const double scaled = std::round(std::fabs(value) * scale * (1.0 + 1e-12));
    // The sign follows the rounded magnitude, so -0.04 under "#.0" rounds to 0 and shows ",0"
    // rather than "-,0".
    const bool negative = value < 0 && scaled > 0;
    const auto units = static_cast<long long>(scaled);
    const long long intPart = decimals > 0 ? units / static_cast<long long>(scale) : units;
    const long long fracPart = decimals > 0 ? units % static_cast<long long>(scale) : 0;

    QString text = intPart == 0 ? QString() : QString::number(intPart);
    while (text.size() < minWhole)
        text.prepend(QLatin1Char('0'));
    if (decimals > 0)
        text += QLatin1Char(',') + QStringLiteral("%1").arg(fracPart, decimals, 10, QLatin1Char('0'));
    if (negative)
        text.prepend(QLatin1Char('-'));
    if (percent)
        text += QLatin1Char('%');
    return text;
}

std::optional<int> typedWholeNumber(QStringView text, int cap)
{
    text = text.trimmed();
    bool negative = false;
    if (text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-'))) {
        negative = text.front() == QLatin1Char('-');
        text = text.mid(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    // A negative cap becomes 0, so then every accepted number reads as 0.
    cap = std::max(cap, 0);
    long long value = 0;  // at most cap, so ten times it plus a digit still fits
    for (const QChar ch : text) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return std::nullopt;
        // Clamping at every digit keeps value at or below cap: with cap 999, "12345" goes 1, 12,
        // 123, then stays at 999.
        value = std::min<long long>(cap, value * 10 + (ch.unicode() - u'0'));
    }
    return static_cast<int>(negative ? -value : value);
}

}  // namespace qv
