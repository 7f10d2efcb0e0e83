#pragma once

#include <QLatin1String>

namespace qv {

// The folder of the help book, one HTML page per help context, beside the program.
inline constexpr QLatin1String kHelpBookFolderName("help");

}  // namespace qv
