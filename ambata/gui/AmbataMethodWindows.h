#pragma once

namespace qv {

class WindowRegistry;

// Registers the "Ambata Magica" window under its name.
void registerMetodinoWindow(WindowRegistry &windows);

}  // namespace qv
