#pragma once

namespace qv
{

class WindowRegistry;

// Registers the windows of the precursor numbers, the monitor and the followers under their names.
void registerPrecursorWindows(WindowRegistry &windows);

} // namespace qv
