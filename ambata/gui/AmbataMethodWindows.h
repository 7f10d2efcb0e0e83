#pragma once

namespace qv {

class WindowRegistry;

// Registers the "Ambata Magica" window under its name.
void registerAmbataMethodWindow(WindowRegistry &windows);

}  // namespace qv
