#pragma once

#include "core/gui/PositionToggles.h"
#include "core/gui/ReferenceDrawBar.h"
#include "core/gui/WheelSelectionGrid.h"

// The controls of the cycle, last-draws and absent-numbers windows:
//     new ReferenceDrawBar(state, NavPresets::ccliTopDrawBar(), this)
namespace qv::NavPresets {

ReferenceBarPreset undiciRuoteReferenceBar();     // hFine, writes rangeEnd, loads to lastDrawIndex
ReferenceBarPreset ultimePresenzeReferenceBar();  // hFine, writes rangeEnd, no buttons
ReferenceBarPreset ccliTopDrawBar();              // hs1 with the month ordinal, index from 20

}  // namespace qv::NavPresets

namespace qv::SelectionPresets {

WheelGridPreset ultimePresenzeWheels();        // FgRG green, no reaction, Bari at load
WheelGridPreset ccliTopWheels();               // FgR yellow, Bari at load
PositionTogglesPreset undiciRuotePositions();  // LblPN_1 .. LblPN_5
PositionTogglesPreset ccliTopPositions();      // LblPN_1 .. LblPN_5

}  // namespace qv::SelectionPresets
