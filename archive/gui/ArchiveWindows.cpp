/*
 * Registers the archive window and the small draw list under their window names; each factory
 * builds a new window from the registry context's shared state whenever the registry asks.
 */
#include "archive/gui/ArchiveWindows.h"

#include "archive/gui/ArchivioWindow.h"
#include "archive/gui/EstrazioniMinielencoWindow.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"

namespace qv {

void registerArchiveWindows(WindowRegistry &windows)
{
    using Context = WindowRegistry::Context;
    windows.add(WindowName::Archive, [](const Context &c) -> QWidget * { return new ArchivioWindow(c.state); });
    windows.add(WindowName::MiniDrawList, [](const Context &c) { return new EstrazioniMinielencoWindow(c.state); });
}

}  // namespace qv
