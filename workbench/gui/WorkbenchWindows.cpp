#include "workbench/gui/WorkbenchWindows.h"

#include "core/gui/WindowRegistry.h"

namespace qv {

void registerWorkbenchWindows(WindowRegistry &windows)
{
    (void)windows;
}

}  // namespace qv
