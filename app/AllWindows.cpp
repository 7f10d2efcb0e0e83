/*
 * Fills the window registry by handing it in turn to each module's registration function, from the
 * archive module first to the workbench last.
 */
#include "app/AllWindows.h"

#include "ambata/gui/AmbataWindows.h"
#include "archive/gui/ArchiveWindows.h"
#include "core/gui/WindowRegistry.h"
#include "cycles/gui/CycleWindows.h"
#include "precursors/gui/PrecursorWindows.h"
#include "spy/gui/SpyWindows.h"
#include "wheelpairs/gui/WheelPairWindows.h"
#include "workbench/gui/WorkbenchWindows.h"

namespace qv {

// Every call adds to the same registry. ProgramRun::start runs this after building the registry
// and before creating the start window.
void registerAllWindows(WindowRegistry &windows)
{
    registerArchiveWindows(windows);
    registerSpyWindows(windows);
    registerPrecursorWindows(windows);
    registerAmbataWindows(windows);
    registerCycleWindows(windows);
    registerWheelPairWindows(windows);
    registerWorkbenchWindows(windows);
}

}  // namespace qv
