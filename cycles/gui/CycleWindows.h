#pragma once

namespace qv {

class WindowRegistry;

// Registers the windows of the cycles, the absent numbers and the last 360 draws under their names.
void registerCycleWindows(WindowRegistry &windows);

}  // namespace qv
