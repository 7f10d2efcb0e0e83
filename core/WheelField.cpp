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
        for (; i < two.size() && two[i].isDigit(); ++i)
            v = v * 10 + two[i].digitValue();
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
