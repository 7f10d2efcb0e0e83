#include "ambata/gui/AmbataWindows.h"

#include "ambata/gui/AmbataMethodWindows.h"
#include "ambata/gui/Stats90Window.h"
#include "core/gui/WindowRegistry.h"

namespace qv {

void registerAmbataWindows(WindowRegistry &windows)
{
    registerAmbataMethodWindow(windows);
    registerStats90Window(windows);
}

}  // namespace qv
