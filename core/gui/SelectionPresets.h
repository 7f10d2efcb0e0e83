#pragma once

#include "core/gui/NumberBoard.h"
#include "core/gui/PlayCountCombo.h"
#include "core/gui/PositionSelectionGrid.h"
#include "core/gui/PositionToggles.h"
#include "platform/gui/RowHighlight.h"
#include "core/gui/WheelSelectionGrid.h"

namespace qv::SelectionPresets {

// Wheel strips: new WheelSelectionGrid(state, SelectionPresets::simpa90Wheels(), this)
WheelGridPreset simpa90Wheels();             // FgRG green, rewrites wheelSelected, Bari at load
WheelGridPreset numeriPrecursoriWheels();    // as simpa90Wheels
WheelGridPreset metodinoWheels();            // as simpa90Wheels
WheelGridPreset ambateFrmNNWheels();         // rewrites wheelSelected, all 11 at load
WheelGridPreset dopoWheels();                // no reaction, none at load
WheelGridPreset ultimePresenzeWheels();      // no reaction, Bari at load
WheelGridPreset ccliTopWheels();             // FgR yellow, Bari at load
WheelGridPreset amboCardineWheels();         // FgR yellow, Bari at load
WheelGridPreset combinazioniDiRuoteWheels(); // FgR, own flags, all 11 at load
WheelGridPreset supernumberWheels();         // FgR, hidden strip, none at load
WheelGridPreset novantaWheels();             // FgRG, own flags, none at load
WheelGridPreset novantaPrecursorWheel();     // FgRP, single choice, Bari at load

// Position labels LblPN_1 .. LblPN_5: new PositionToggles(SelectionPresets::dopoPositions(), this)
PositionTogglesPreset dopoPositions();
PositionTogglesPreset undiciRuotePositions();
PositionTogglesPreset ccliTopPositions();
PositionTogglesPreset supernumberPositions();
PositionTogglesPreset novantaPositions();    // own flags
PositionTogglesPreset unaRuotaPositions();   // own flags
// The position check boxes Ch_P_1 .. Ch_P_5 of the precursor, ambata and statistics windows,
// read when a command runs.
PositionTogglesPreset positionBoxes();

// Position strips.
PositionGridPreset combinazioniDiRuotePositionGrid();  // Fgp, own flags, Label32 / Label30
PositionGridPreset amboCardinePositionGrid();          // Fgp, Label32 / Label30
PositionGridPreset novantaPositionGrid();              // FgPP
PositionGridPreset unaRuotaPositionGrid();             // FgPP

// Number boards Fg90.
NumberBoardPreset simpa90Board();      // cleared by Command3
NumberBoardPreset supernumberBoard();  // cleared by Command3
NumberBoardPreset dopoBoard();         // shows only

// Colpi lists ComboC.
PlayCountPreset simpa90Colpi();           // 1..20, "10", writes playCount
PlayCountPreset supernumberColpi();       // 1..20, "5", writes playCount
PlayCountPreset dopoColpi();              // 1..20, "5"
PlayCountPreset numeriPrecursoriColpi();  // 1..20, "5"
PlayCountPreset metodinoColpi();          // 1..20, "12"
PlayCountPreset amboCardineColpi();       // 1..18, "9"

// Highlighted rows of result grids: new RowHighlight(grid, SelectionPresets::archivioDrawList())
RowHighlightPreset simpa90CandidateRows();     // Fg_CC, double-click adds
RowHighlightPreset simpa90GroupRows();         // FgF from column 4, double-click adds
RowHighlightPreset simpa90BoardRows();         // FgSim columns 1..3, double-click adds with data rows
RowHighlightPreset supernumberCandidateRows(); // Fg_CC, double-click adds on a selected row
RowHighlightPreset archivioDrawList();         // FgDB
RowHighlightPreset combinazioniDiRuoteRows();  // Fg2

}  // namespace qv::SelectionPresets
