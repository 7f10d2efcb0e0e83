#pragma once

namespace qv {

class WindowRegistry;

// Registers every window of the program under its name: what the toolbar, the hidden
// buttons and the windows that open one another can show.
void registerAllWindows(WindowRegistry &windows);

}  // namespace qv
