#pragma once

#include "core/gui/NumberBoard.h"
#include "core/gui/PlayCountCombo.h"
#include "core/gui/ReferenceDrawBar.h"
#include "core/gui/WheelSelectionGrid.h"
#include "platform/gui/RowHighlight.h"

// The controls of the spy window: new ReferenceDrawBar(state, NavPresets::simpa90ReferenceBar(), this)
namespace qv::NavPresets {

ReferenceBarPreset simpa90ReferenceBar();

}  // namespace qv::NavPresets

namespace qv::SelectionPresets {

WheelGridPreset simpa90Wheels();   // FgRG green, rewrites wheelSelected, Bari at load
NumberBoardPreset simpa90Board();  // Fg90, cleared by Command3
PlayCountPreset simpa90Colpi();    // 1..20, "10", writes playCount

// Highlighted rows of the result grids.
RowHighlightPreset simpa90CandidateRows();  // Fg_CC, double-click adds
RowHighlightPreset simpa90GroupRows();      // FgF from column 4, double-click adds
RowHighlightPreset simpa90BoardRows();      // FgSim columns 1..3, double-click adds with data rows

}  // namespace qv::SelectionPresets
