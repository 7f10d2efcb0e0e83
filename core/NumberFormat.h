#pragma once

#include <QString>

namespace qv {

// A number shown by one of the display patterns the windows use: "###", "##0",
// "###.00", "##0.00", "###.0", "#.0", "0.0", each optionally ending in "%" (the value
// times 100 followed by "%"). '#' digits vanish when they would be leading zeros, '0'
// digits always show, the decimal mark is a comma whatever the system locale, and a
// value is rounded half away from zero. So 0 under "###" is empty and 0.5 under "#.0"
// is ",5", while "0.0" gives "0,5".
QString formatNumber(double value, QStringView pattern);

}  // namespace qv
