/*
 * Lets a window context be passed directly, forwarding its play wheels and app state.
 */
#include "spy/gui/SpyPageControls.h"

#include "spy/gui/SpyWindowContext.h"

namespace qv {

PlayWheels takeStripWheels(SpyWindowContext &context)
{
    return takeStripWheels(context.playWheels(), context.appState());
}

}  // namespace qv
