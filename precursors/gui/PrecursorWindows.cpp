#include "precursors/gui/PrecursorWindows.h"

#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "precursors/gui/NumeriPrecursoriWindow.h"

namespace qv {

void registerPrecursorWindows(WindowRegistry &windows)
{
    using Context = WindowRegistry::Context;
    windows.add(WindowName::Precursors,
                [](const Context &c) { return new NumeriPrecursoriWindow(c.state, &c.windows); });
}

}  // namespace qv
