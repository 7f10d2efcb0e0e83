#pragma once

namespace qv {

// Makes Return and Enter press the focused push button or tool button, as Space does, in
// every window but a dialog: there Return keeps pressing the dialog's default button.
// Installed once for the whole program; later calls do nothing.
void installReturnKey();

}  // namespace qv
