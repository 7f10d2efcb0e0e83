/*
 * Registers the MetodinoWindow factory under WindowName::AmbataMethod, handing each new window the
 * registry context's state.
 */
#include "ambata/gui/AmbataMethodWindows.h"

#include "ambata/gui/MetodinoWindow.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"

namespace qv {

void registerMetodinoWindow(WindowRegistry &windows)
{
    windows.add(WindowName::AmbataMethod, [](const WindowRegistry::Context &c) { return new MetodinoWindow(c.state); });
}

}  // namespace qv
