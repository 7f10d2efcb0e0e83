/*
 * Registers both ambata windows, the method window and the 90-statistics window, by delegating to
 * their own registration functions.
 */
#include "ambata/gui/AmbataWindows.h"

#include "ambata/gui/AmbataMethodWindows.h"
#include "ambata/gui/AmbateFrmNNWindow.h"
#include "core/gui/WindowRegistry.h"

namespace qv {

void registerAmbataWindows(WindowRegistry &windows)
{
    registerMetodinoWindow(windows);
    registerAmbateFrmNNWindow(windows);
}

}  // namespace qv
