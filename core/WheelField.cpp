#include "core/WheelField.h"

#include <QDate>

#include <algorithm>

namespace qv {

std::array<int, 5> parseWheelField(QByteArrayView field)
{
    // The stored form "05-17-33-48-90" is read straight off its places.
    if (field.size() == 14) {
        const char *f = field.data();
        std::array<int, 5> out{};
        bool plain = true;
        for (int p = 0; p < 5 && plain; ++p) {
            const char a = f[3 * p], b = f[3 * p + 1];
            plain = a >= '0' && a <= '9' && b >= '0' && b <= '9' && (p == 4 || f[3 * p + 2] == '-');
            out[static_cast<std::size_t>(p)] = (a - '0') * 10 + (b - '0');
        }
        if (plain)
            return out;
    }
    // Stored fields are ASCII; anything else takes the general path, so both read alike.
    for (const char ch : field)
        if (static_cast<unsigned char>(ch) >= 0x80)
            return parseWheelField(QString::fromUtf8(field));
    std::array<int, 5> out{};
    const qsizetype size = field.size();
    for (int p = 0; p < 5; ++p) {
        qsizetype i = 3 * p;
        if (i >= size)
            break;
        const qsizetype end = std::min(i + 2, size);
        while (i < end && field[i] == ' ')
            ++i;
        int v = 0;
        for (; i < end && field[i] >= '0' && field[i] <= '9'; ++i)
            v = v * 10 + (field[i] - '0');
        out[p] = v;
    }
    return out;
}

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

namespace {

// Dates of both forms have fixed places: the fields are read digit by digit, which costs
// far less than a parse through a format string (the load reads thousands of them).
template <typename Text> int digitsAt(const Text &t, int at, int count)
{
    int v = 0;
    for (int i = at; i < at + count; ++i) {
        const auto ch = t[i];
        if (ch < '0' || ch > '9')
            return -1;
        v = v * 10 + static_cast<int>(ch - '0');
    }
    return v;
}

char16_t unit(QChar c)
{
    return c.unicode();
}
char16_t unit(char c)
{
    return static_cast<char16_t>(static_cast<unsigned char>(c));
}

// Day, month and year of a fixed-form date whose fields start at dayAt, monthAt and
// yearAt and whose separators are sep at sep1 and sep2; false when it is no date.
template <typename Text>
bool readDate(const Text &t, int dayAt, int monthAt, int yearAt, char sep, int sep1, int sep2, int &d, int &m, int &y)
{
    if (t.size() != 10 || unit(t[sep1]) != sep || unit(t[sep2]) != sep)
        return false;
    struct Units {
        const Text &t;
        char16_t operator[](int i) const { return unit(t[i]); }
    } units{t};
    d = digitsAt(units, dayAt, 2);
    m = digitsAt(units, monthAt, 2);
    y = digitsAt(units, yearAt, 4);
    return d >= 0 && m >= 0 && y >= 0 && QDate::isValid(y, m, d);
}

QString twoDigitsForm(int first, int second, int year, char sep)
{
    const char16_t s = static_cast<char16_t>(sep);
    const char16_t out[10] = {static_cast<char16_t>(u'0' + first / 10),
                              static_cast<char16_t>(u'0' + first % 10),
                              s,
                              static_cast<char16_t>(u'0' + second / 10),
                              static_cast<char16_t>(u'0' + second % 10),
                              s,
                              static_cast<char16_t>(u'0' + year / 1000),
                              static_cast<char16_t>(u'0' + year / 100 % 10),
                              static_cast<char16_t>(u'0' + year / 10 % 10),
                              static_cast<char16_t>(u'0' + year % 10)};
    return QString(reinterpret_cast<const QChar *>(out), 10);
}

QString isoForm(int d, int m, int y)
{
    const char16_t out[10] = {static_cast<char16_t>(u'0' + y / 1000),
                              static_cast<char16_t>(u'0' + y / 100 % 10),
                              static_cast<char16_t>(u'0' + y / 10 % 10),
                              static_cast<char16_t>(u'0' + y % 10),
                              u'-',
                              static_cast<char16_t>(u'0' + m / 10),
                              static_cast<char16_t>(u'0' + m % 10),
                              u'-',
                              static_cast<char16_t>(u'0' + d / 10),
                              static_cast<char16_t>(u'0' + d % 10)};
    return QString(reinterpret_cast<const QChar *>(out), 10);
}

template <typename Text> QString shownFromIso(const Text &iso)
{
    int d = 0, m = 0, y = 0;
    if (!readDate(iso, 8, 5, 0, '-', 4, 7, d, m, y))
        return QString();
    return twoDigitsForm(d, m, y, '/');
}

}  // namespace

QString isoFromShownDate(const QString &shown)
{
    int d = 0, m = 0, y = 0;
    if (!readDate(shown, 0, 3, 6, '/', 2, 5, d, m, y))
        return QString();
    return isoForm(d, m, y);
}

QDate dateFromShownDate(QStringView shown)
{
    int d = 0, m = 0, y = 0;
    if (!readDate(shown, 0, 3, 6, '/', 2, 5, d, m, y))
        return QDate();
    return QDate(y, m, d);
}

QString shownFromIsoDate(const QString &iso)
{
    return shownFromIso(iso);
}

QString shownFromIsoDate(QByteArrayView iso)
{
    return shownFromIso(iso);
}

}  // namespace qv
