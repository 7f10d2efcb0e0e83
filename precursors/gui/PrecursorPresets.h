#pragma once

#include "core/gui/NumberBoard.h"
#include "core/gui/PlayCountCombo.h"
#include "core/gui/PositionToggles.h"
#include "core/gui/PresetBuilders.h"  // positionBoxes()
#include "core/gui/ReferenceDrawBar.h"
#include "core/gui/WheelSelectionGrid.h"

// The controls of the precursor and follower windows:
//     new ReferenceDrawBar(state, NavPresets::dopoReferenceBar(), this)
namespace qv::NavPresets {

ReferenceBarPreset numeriPrecursoriReferenceBar();
ReferenceBarPreset dopoReferenceBar();

}  // namespace qv::NavPresets

namespace qv::SelectionPresets {

WheelGridPreset numeriPrecursoriWheels();  // FgRG green, rewrites wheelSelected, Bari at load
PlayCountPreset numeriPrecursoriColpi();   // 1..20, "5"

WheelGridPreset dopoWheels();           // FgRG green, no reaction, none at load
PositionTogglesPreset dopoPositions();  // LblPN_1 .. LblPN_5
NumberBoardPreset dopoBoard();          // Fg90, shows only
PlayCountPreset dopoColpi();            // 1..20, "5"

}  // namespace qv::SelectionPresets
