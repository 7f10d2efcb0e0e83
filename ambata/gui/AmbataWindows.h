#pragma once

namespace qv {

class WindowRegistry;

// Registers the windows of the ambata method and the statistics of the 90 under their names.
void registerAmbataWindows(WindowRegistry &windows);

}  // namespace qv
