#include "spy/gui/SpyWindows.h"

#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "spy/gui/Simpa90Window.h"
#include "spy/gui/DistribuzioneWindow.h"

namespace qv {

void registerSpyWindows(WindowRegistry &windows)
{
    using Context = WindowRegistry::Context;
    windows.add(WindowName::Spy, [](const Context &c) { return new Simpa90Window(c.state, &c.windows); });
    // Opened only by the spy window, which fills it first.
    windows.add(WindowName::VerificationPeriods, [](const Context &) { return new DistribuzioneWindow; });
}

}  // namespace qv
