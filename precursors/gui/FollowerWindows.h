#pragma once

namespace qv {

class WindowRegistry;

// Registers the followers window "Dopo" (shown by the never-visible toolbar button and
// by the workbench's case hand-over).
void registerFollowerWindows(WindowRegistry &windows);

}  // namespace qv
