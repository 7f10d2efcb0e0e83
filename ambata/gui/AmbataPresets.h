#pragma once

#include "core/gui/DrawRangeBars.h"
#include "core/gui/PlayCountCombo.h"
#include "core/gui/PresetBuilders.h"  // positionBoxes()
#include "core/gui/ReferenceDrawBar.h"
#include "core/gui/WheelSelectionGrid.h"

// The controls of the method and statistics windows:
//     new ReferenceDrawBar(state, NavPresets::metodinoReferenceBar(), this)
namespace qv::NavPresets {

ReferenceBarPreset metodinoReferenceBar();  // writes rangeEnd
RangeBarsPreset ambateFrmNNRange();         // HsInizio / HsFine, span 1799, count label Label9

}  // namespace qv::NavPresets

namespace qv::SelectionPresets {

WheelGridPreset metodinoWheels();     // FgRG green, rewrites wheelSelected, Bari at load
PlayCountPreset metodinoColpi();      // 1..20, "12"
WheelGridPreset ambateFrmNNWheels();  // FgRG green, rewrites wheelSelected, all 11 at load

}  // namespace qv::SelectionPresets
