#include "wheelpairs/gui/WheelPairWindows.h"

#include "core/gui/WindowRegistry.h"

namespace qv {

void registerWheelPairWindows(WindowRegistry &windows)
{
    (void)windows;
}

}  // namespace qv
