#pragma once

namespace qv {

class WindowRegistry;

// Registers the archive window and the mini draw list under their names.
void registerArchiveWindows(WindowRegistry &windows);

}  // namespace qv
