#pragma once

namespace qv {

class WindowRegistry;

// Registers the windows of the forecast workbench and its presence windows under their names.
void registerWorkbenchWindows(WindowRegistry &windows);

}  // namespace qv
