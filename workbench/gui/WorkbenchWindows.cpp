#include "workbench/gui/WorkbenchWindows.h"

#include "core/gui/WindowRegistry.h"
#include "workbench/gui/WorkbenchSideWindows.h"

namespace qv {

void registerWorkbenchWindows(WindowRegistry &windows)
{
    (void)windows;
    registerWorkbenchSideWindows(windows);
}

}  // namespace qv
