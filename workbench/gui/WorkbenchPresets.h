#pragma once

#include "core/gui/DrawRangeBars.h"
#include "core/gui/NumberBoard.h"
#include "core/gui/PlayCountCombo.h"
#include "core/gui/PositionSelectionGrid.h"
#include "core/gui/PositionToggles.h"
#include "core/gui/ReferenceDrawBar.h"
#include "core/gui/WheelSelectionGrid.h"
#include "platform/gui/RowHighlight.h"

// The controls of the workbench and of the one-wheel and multi-wheel presence windows:
//     new ReferenceDrawBar(state, NavPresets::supernumberReferenceBar(), this)
namespace qv::NavPresets {

ReferenceBarPreset supernumberReferenceBar();  // hFine, labels labend / Label4
ReferenceBarPreset supernumberTestBar();       // HSTest / LabTest
RangeBarsPreset unaRuotaRange();               // span 180, last-N box "900"

}  // namespace qv::NavPresets

namespace qv::SelectionPresets {

WheelGridPreset supernumberWheels();            // FgR, hidden strip, none at load
PositionTogglesPreset supernumberPositions();   // LblPN_1 .. LblPN_5
NumberBoardPreset supernumberBoard();           // Fg90, cleared by Command3
PlayCountPreset supernumberColpi();             // 1..20, "5", writes playCount
RowHighlightPreset supernumberCandidateRows();  // Fg_CC, double-click adds on a selected row

WheelGridPreset novantaWheels();           // FgRG, own flags, none at load
WheelGridPreset novantaPrecursorWheel();   // FgRP, single choice, Bari at load
PositionGridPreset novantaPositionGrid();  // FgPP

PositionTogglesPreset unaRuotaPositions();  // own flags
PositionGridPreset unaRuotaPositionGrid();  // FgPP

}  // namespace qv::SelectionPresets
