#pragma once

namespace qv {

class WindowRegistry;

// Registers the spy window and its verification-periods view under their names.
void registerSpyWindows(WindowRegistry &windows);

}  // namespace qv
