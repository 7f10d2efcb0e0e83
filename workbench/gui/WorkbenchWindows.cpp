#include "workbench/gui/WorkbenchWindows.h"

#include "core/gui/WindowRegistry.h"
#include "workbench/gui/SupernumberWindow.h"

namespace qv {

void registerWorkbenchWindows(WindowRegistry &windows)
{
    SupernumberWindow::registerWindows(windows);
}

}  // namespace qv
