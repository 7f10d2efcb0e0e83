#include "cycles/gui/CycleWindows.h"

#include "core/gui/WindowRegistry.h"

namespace qv {

void registerCycleWindows(WindowRegistry &windows)
{
    (void)windows;
}

}  // namespace qv
