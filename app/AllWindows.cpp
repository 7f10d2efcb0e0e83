#include "app/AllWindows.h"

#include "ambata/gui/AmbataWindows.h"
#include "archive/gui/ArchiveWindow.h"
#include "archive/gui/MiniDrawListWindow.h"
#include "core/gui/WindowRegistry.h"
#include "cycles/gui/CycleWindows.h"
#include "precursors/gui/PrecursorWindows.h"
#include "spy/gui/Simpa90Window.h"
#include "wheelpairs/gui/WheelPairWindows.h"
#include "workbench/gui/WorkbenchWindows.h"

namespace qv {

void registerAllWindows(WindowRegistry &windows)
{
    ArchiveWindow::registerIn(windows);
    Simpa90Window::registerWindows(windows);
    MiniDrawListWindow::registerWindow(windows);
    registerPrecursorWindows(windows);
    registerAmbataWindows(windows);
    registerCycleWindows(windows);
    registerWheelPairWindows(windows);
    registerWorkbenchWindows(windows);
}

}  // namespace qv
