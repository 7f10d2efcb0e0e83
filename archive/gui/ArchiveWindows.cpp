#include "archive/gui/ArchiveWindows.h"

#include "archive/gui/ArchiveWindow.h"
#include "archive/gui/MiniDrawListWindow.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"

namespace qv {

void registerArchiveWindows(WindowRegistry &windows)
{
    using Context = WindowRegistry::Context;
    windows.add(WindowName::Archive, [](const Context &c) -> QWidget * { return new ArchiveWindow(c.state); });
    windows.add(WindowName::MiniDrawList, [](const Context &c) { return new MiniDrawListWindow(c.state); });
}

}  // namespace qv
