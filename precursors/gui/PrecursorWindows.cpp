#include "precursors/gui/PrecursorWindows.h"

#include "core/gui/WindowRegistry.h"

namespace qv {

void registerPrecursorWindows(WindowRegistry &windows)
{
    (void)windows;
}

}  // namespace qv
