#pragma once

namespace qv {

class WindowRegistry;

// The help page of the spy window and its views.
inline constexpr int kSpyHelpContext = 100;

// Registers the spy window and its verification-periods view under their names.
void registerSpyWindows(WindowRegistry &windows);

}  // namespace qv
