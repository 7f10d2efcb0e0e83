#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace qv {

// Wheel names by index 0..11 (11 stands for every wheel).
inline const std::array<QString, 12> &wheelAbbrevTable()
{
    static const std::array<QString, 12> t{u"BA"_qs, u"CA"_qs, u"FI"_qs, u"GE"_qs, u"MI"_qs, u"NA"_qs,
                                           u"PA"_qs, u"RO"_qs, u"TO"_qs, u"VE"_qs, u"NZ"_qs, u"TU"_qs};
    return t;
}
inline QString wheelAbbrev(int w)
{
    return w >= 0 && w < 12 ? wheelAbbrevTable()[w] : QString();
}
QString wheelName(int w);     // "Bari" .. "Nazionale"; empty outside 0..10
QString wheelInitial(int w);  // "B" .. "Z"; empty outside 0..10

// Classification of the numbers 1..90; every function answers 0 for 0 and for
// values outside 1..90.
constexpr int decadeOf(int n)
{
    return n >= 1 && n <= 89 ? n / 10 : 0;
}
constexpr int figureOf(int n)
{
    return n >= 1 && n <= 90 ? (n % 9 == 0 ? 9 : n % 9) : 0;
}
constexpr int cadenceOf(int n)
{
    return n >= 1 && n <= 90 ? n % 10 : 0;
}
constexpr int diametral(int n)
{
    return n >= 1 && n <= 45 ? n + 45 : (n >= 46 && n <= 90 ? n - 45 : 0);
}
constexpr int cyclometricDistance(int a, int b)
{
    if (a < 1 || a > 90 || b < 1 || b > 90)
        return 0;
    const int d = a > b ? a - b : b - a;
    return d > 45 ? 90 - d : d;
}
// x mod 90 with a remainder of 0 read as 90 (negative x wraps the same way).
constexpr int ReduceTo90(long long x)
{
    long long r = x % 90;
    if (r < 0)
        r += 90;
    return r == 0 ? 90 : static_cast<int>(r);
}

// Named colours shared by every window, as RGB.
namespace Palette {
inline const QColor LightYellow{255, 255, 192};
inline const QColor Yellow{255, 255, 128};
inline const QColor LightGreen{192, 255, 192};
inline const QColor Green{128, 255, 128};
inline const QColor DarkGreen{0, 128, 0};
inline const QColor LightOrange{255, 224, 192};
inline const QColor Orange{255, 192, 128};
inline const QColor DarkOrange{255, 128, 0};
inline const QColor LightRed{255, 192, 192};
inline const QColor Salmon{255, 128, 128};
inline const QColor LightBlue{192, 192, 255};
inline const QColor Blue{128, 128, 255};
inline const QColor LightCyan{192, 255, 255};
inline const QColor Cyan{128, 255, 255};
inline const QColor Unset{0, 0, 0};
// Colours that mark selection state in grids and labels.
inline const QColor SelectGreen{0, 255, 0};
inline const QColor SelectYellow{255, 255, 0};
inline const QColor White{255, 255, 255};
inline const QColor SelectAllFace{0, 192, 0};
inline const QColor Red{255, 0, 0};
inline const QColor DarkBlue{0, 0, 192};
inline const QColor BrightBlue{0, 0, 255};
inline const QColor BrightCyan{0, 255, 255};
}  // namespace Palette

}  // namespace qv
