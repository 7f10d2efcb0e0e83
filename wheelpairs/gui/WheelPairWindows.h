#pragma once

namespace qv {

class WindowRegistry;

// Registers the windows of the pivot-ambo method and the wheel combinations under their names.
void registerWheelPairWindows(WindowRegistry &windows);

}  // namespace qv
