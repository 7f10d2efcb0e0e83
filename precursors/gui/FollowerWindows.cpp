/*
 * Registers the Followers window name with a factory that builds a DopoWindow on the context's
 * state.
 */
#include "precursors/gui/FollowerWindows.h"

#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "precursors/gui/DopoWindow.h"

namespace qv {

void registerFollowerWindows(WindowRegistry &windows)
{
    windows.add(WindowName::Followers, [](const WindowRegistry::Context &c) { return new DopoWindow(c.state); });
}

}  // namespace qv
