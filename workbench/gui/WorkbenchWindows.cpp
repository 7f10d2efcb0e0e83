/*
 * Registers the workbench window's factory, which builds a SupernumberWindow from the context's
 * state and registry, and then registers the side windows through registerWorkbenchSideWindows.
 */
#include "workbench/gui/WorkbenchWindows.h"

#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "workbench/gui/SupernumberWindow.h"
#include "workbench/gui/WorkbenchSideWindows.h"

namespace qv {

void registerWorkbenchWindows(WindowRegistry &windows)
{
    windows.add(WindowName::Workbench,
                [](const WindowRegistry::Context &c) { return new SupernumberWindow(c.state, &c.windows); });
    registerWorkbenchSideWindows(windows);
}

}  // namespace qv
