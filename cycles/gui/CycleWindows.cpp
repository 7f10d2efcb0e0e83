#include "cycles/gui/CycleWindows.h"

#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "cycles/gui/AbsentNumbersWindow.h"
#include "cycles/gui/CycleWindow.h"

namespace qv {

void registerCycleWindows(WindowRegistry &windows)
{
    using Context = WindowRegistry::Context;
    windows.add(WindowName::Cycles, [](const Context &c) { return new CycleWindow(c.state); });
    windows.add(WindowName::AbsentNumbers, [](const Context &c) { return new AbsentNumbersWindow(c.state); });
}

}  // namespace qv
