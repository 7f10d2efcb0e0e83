#include "ambata/gui/AmbataWindows.h"

#include "ambata/gui/AmbataMethodWindows.h"

#include "core/gui/WindowRegistry.h"

namespace qv {

void registerAmbataWindows(WindowRegistry &windows)
{
    registerAmbataMethodWindow(windows);
}

}  // namespace qv
