#include "precursors/gui/FollowerWindows.h"

#include "precursors/gui/DopoWindow.h"

namespace qv {

void registerFollowerWindows(WindowRegistry &windows) { DopoWindow::registerWindows(windows); }

}  // namespace qv
