/*
 * Adds one factory per wheel-pair window to the registry under its WindowName. Each factory builds
 * a new window from the context: the ambo cardine one also gets the registry itself, and the
 * detail window gets nothing.
 */
#include "wheelpairs/gui/WheelPairWindows.h"

#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "wheelpairs/gui/AmboCardineWindow.h"
#include "wheelpairs/gui/CombinazioniDiRuoteWindow.h"
#include "wheelpairs/gui/SpiegaWindow.h"

namespace qv {

void registerWheelPairWindows(WindowRegistry &windows)
{
    using Context = WindowRegistry::Context;
    windows.add(WindowName::PivotAmbo, [](const Context &c) { return new AmboCardineWindow(c.state, &c.windows); });
    windows.add(WindowName::WheelCombinations, [](const Context &c) { return new CombinazioniDiRuoteWindow(c.state); });
    windows.add(WindowName::CaseDetail, [](const Context &) { return new SpiegaWindow; });
}

}  // namespace qv
