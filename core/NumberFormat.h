#pragma once

#include <QString>

#include <optional>

namespace qv {

// A number shown by one of the display patterns the windows use: "###", "##0",
// "###.00", "##0.00", "###.0", "#.0", "0.0", each optionally ending in "%" (the value
// times 100 followed by "%"). '#' digits vanish when they would be leading zeros, '0'
// digits always show, the decimal mark is a comma whatever the system locale, and a
// value is rounded half away from zero. So 0 under "###" is empty and 0.5 under "#.0"
// is ",5", while "0.0" gives "0,5".
QString formatNumber(double value, QStringView pattern);

// A typed whole number: surrounding blanks, then an optional sign and ASCII digits only.
// The value is held to -cap..cap however many digits are typed, so that no box can
// overflow; nullopt when the text is no such number (empty, letters, a decimal mark).
std::optional<int> typedWholeNumber(QStringView text, int cap);

}  // namespace qv
