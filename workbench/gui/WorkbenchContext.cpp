/*
 * Gives every workbench page the draw table of the shared application state.
 */
#include "workbench/gui/WorkbenchContext.h"

#include "core/AppState.h"

namespace qv {

const DrawTable &WorkbenchContext::draws()
{
    return appState().draws();
}

}  // namespace qv
