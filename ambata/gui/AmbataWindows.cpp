#include "ambata/gui/AmbataWindows.h"

#include "core/gui/WindowRegistry.h"

namespace qv {

void registerAmbataWindows(WindowRegistry &windows)
{
    (void)windows;
}

}  // namespace qv
