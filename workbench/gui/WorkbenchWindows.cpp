#include "workbench/gui/WorkbenchWindows.h"

#include "core/gui/WindowRegistry.h"
#include "workbench/gui/SupernumberWindow.h"
#include "workbench/gui/WorkbenchSideWindows.h"

namespace qv {

void registerWorkbenchWindows(WindowRegistry &windows)
{
    SupernumberWindow::registerWindows(windows);
    registerWorkbenchSideWindows(windows);
}

}  // namespace qv
