#include "cycles/gui/CycleWindows.h"

#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "cycles/gui/UltimePresenzeWindow.h"
#include "cycles/gui/CcliTopWindow.h"
#include "cycles/gui/FrmRitardiWindow.h"
#include "cycles/gui/UndiciRuoteWindow.h"

namespace qv {

void registerCycleWindows(WindowRegistry &windows)
{
    using Context = WindowRegistry::Context;
    windows.add(WindowName::Cycles, [](const Context &c) { return new CcliTopWindow(c.state); });
    windows.add(WindowName::AbsentNumbers, [](const Context &c) { return new UltimePresenzeWindow(c.state); });
    windows.add(WindowName::Last360, [](const Context &c) { return new UndiciRuoteWindow(c.state); });
    // Nothing in the program opens the delay table; it is registered so that it can be shown.
    windows.add(WindowName::DelayTable, [](const Context &) { return new FrmRitardiWindow; });
}

}  // namespace qv
