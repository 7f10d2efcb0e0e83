#include "core/WheelField.h"

#include <QDate>

namespace qv {

std::array<int, 5> parseWheelField(QStringView field)
{
    std::array<int, 5> out{};
    for (int p = 0; p < 5; ++p) {
        const qsizetype at = 3 * p;
        if (at >= field.size())
            break;
        const QStringView two = field.mid(at, 2);
        int i = 0;
        while (i < two.size() && two[i] == QLatin1Char(' '))
            ++i;
        int v = 0;
        // Only 0-9 are digits: other scripts' digits are not numbers of a draw.
        for (; i < two.size() && two[i] >= QLatin1Char('0') && two[i] <= QLatin1Char('9'); ++i)
            v = v * 10 + (two[i].unicode() - '0');
        out[p] = v;
    }
    return out;
}

QString formatWheelField(const std::array<int, 5> &numbers)
{
    bool any = false;
    for (int n : numbers)
        any = any || n != 0;
    if (!any)
        return QString();
    // Lists of thousands of draws format every wheel, so the usual two-digit case is
    // written directly; other values keep the general form.
    bool twoDigits = true;
    for (int n : numbers)
        twoDigits = twoDigits && n >= 0 && n <= 99;
    if (twoDigits) {
        QChar out[14];
        for (int p = 0; p < 5; ++p) {
            out[3 * p] = QLatin1Char(static_cast<char>('0' + numbers[p] / 10));
            out[3 * p + 1] = QLatin1Char(static_cast<char>('0' + numbers[p] % 10));
            if (p < 4)
                out[3 * p + 2] = QLatin1Char('-');
        }
        return QString(out, 14);
    }
    QString s;
    for (int p = 0; p < 5; ++p) {
        if (p > 0)
            s += QLatin1Char('-');
        s += QStringLiteral("%1").arg(numbers[p], 2, 10, QLatin1Char('0'));
    }
    return s;
}

QString isoFromShownDate(const QString &shown)
{
    const QDate d = QDate::fromString(shown, QStringLiteral("dd/MM/yyyy"));
    return d.isValid() && shown.size() == 10 ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString shownFromIsoDate(const QString &iso)
{
    const QDate d = QDate::fromString(iso, QStringLiteral("yyyy-MM-dd"));
    return d.isValid() && iso.size() == 10 ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

}  // namespace qv
