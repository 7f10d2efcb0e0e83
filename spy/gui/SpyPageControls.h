#pragma once

#include "analysis/gui/PageControls.h"

namespace qv {

class SpyWindowContext;

// The listing, the verification, the rankings and the searches start by rewriting the
// shared play-wheel flags from the window's strip; they then run on those wheels.
PlayWheels takeStripWheels(SpyWindowContext &context);

}  // namespace qv
