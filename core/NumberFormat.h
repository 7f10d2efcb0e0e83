#pragma once

#include <QString>

#include <optional>

namespace qv {

// A number shown by one of the display patterns the windows use: "###", "##0",
// "###.00", "##0.00", "###.0", "#.0", "0.0", each optionally ending in "%" (the value
// times 100 followed by "%"). '#' digits vanish when they would be leading zeros, '0'
// digits always show, the decimal mark is a comma whatever the system locale, and a
// value is rounded half away from zero. A comma never opens the text: a value below 1
// keeps its 0 before the decimals. So 0 under "###" is empty, while 0.5 under "#.0"
// and under "0.0" reads "0,5" and 0 under "###.0" reads "0,0".
QString formatNumber(double value, QStringView pattern);

// A typed whole number: surrounding blanks, then an optional sign and ASCII digits only.
// The value is held to -cap..cap however many digits are typed, so that no box can
// overflow; nullopt when the text is no such number (empty, letters, a decimal mark).
std::optional<int> typedWholeNumber(QStringView text, int cap);

}  // namespace qv
