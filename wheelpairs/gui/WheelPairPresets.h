#pragma once

#include "core/gui/DrawRangeBars.h"
#include "core/gui/PlayCountCombo.h"
#include "core/gui/PositionSelectionGrid.h"
#include "core/gui/WheelSelectionGrid.h"
#include "platform/gui/RowHighlight.h"

// The controls of the wheel-pair windows: new DrawRangeBars(state, NavPresets::amboCardineRange(), this)
namespace qv::NavPresets {

RangeBarsPreset combinazioniDiRuoteRange();  // span 359, last-N box "360" (digits only, Enter searches)
RangeBarsPreset amboCardineRange();          // span 500, start bar hidden, " PM:" labels

}  // namespace qv::NavPresets

namespace qv::SelectionPresets {

WheelGridPreset combinazioniDiRuoteWheels();           // FgR green, own flags, all 11 at load
PositionGridPreset combinazioniDiRuotePositionGrid();  // Fgp, own flags, Label32 / Label30
RowHighlightPreset combinazioniDiRuoteRows();          // Fg2

WheelGridPreset amboCardineWheels();           // FgR yellow, Bari at load
PositionGridPreset amboCardinePositionGrid();  // Fgp, Label32 / Label30
PlayCountPreset amboCardineColpi();            // 1..18, "9"

}  // namespace qv::SelectionPresets
