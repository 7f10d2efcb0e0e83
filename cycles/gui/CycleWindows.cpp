#include "cycles/gui/CycleWindows.h"

#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "cycles/gui/AbsentNumbersWindow.h"
#include "cycles/gui/CycleWindow.h"
#include "cycles/gui/DelayTableWindow.h"
#include "cycles/gui/Last360Window.h"

namespace qv {

void registerCycleWindows(WindowRegistry &windows)
{
    using Context = WindowRegistry::Context;
    windows.add(WindowName::Cycles, [](const Context &c) { return new CycleWindow(c.state); });
    windows.add(WindowName::AbsentNumbers, [](const Context &c) { return new AbsentNumbersWindow(c.state); });
    windows.add(WindowName::Last360, [](const Context &c) { return new Last360Window(c.state); });
    // Nothing in the program opens the delay table; it is registered so that it can be shown.
    windows.add(WindowName::DelayTable, [](const Context &) { return new DelayTableWindow; });
}

}  // namespace qv
