/*
 * Registers the follower windows, then the precursor window and the monitor, each as a factory
 * that builds a new window from the registry context. The precursor window is handed the registry
 * so it can open the monitor.
 */
#include "precursors/gui/PrecursorWindows.h"

#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "precursors/gui/FollowerWindows.h"
#include "precursors/gui/Monitor90Window.h"
#include "precursors/gui/NumeriPrecursoriWindow.h"

namespace qv {

void registerPrecursorWindows(WindowRegistry &windows)
{
    registerFollowerWindows(windows);
    using Context = WindowRegistry::Context;
    windows.add(WindowName::Precursors,
                [](const Context &c) { return new NumeriPrecursoriWindow(c.state, &c.windows); });
    // Opened only by its feeders, through the window registry.
    windows.add(WindowName::Monitor, [](const Context &c) { return new Monitor90Window(c.state); });
}

}  // namespace qv
