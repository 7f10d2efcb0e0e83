#include "precursors/gui/PrecursorWindows.h"

#include "core/gui/WindowRegistry.h"
#include "precursors/gui/FollowerWindows.h"

namespace qv {

void registerPrecursorWindows(WindowRegistry &windows)
{
    registerFollowerWindows(windows);
}

}  // namespace qv
