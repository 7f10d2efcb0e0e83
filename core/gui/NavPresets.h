#pragma once

#include "core/gui/DrawRangeBars.h"
#include "core/gui/ReferenceDrawBar.h"

namespace qv::NavPresets {

// Single draw bars, one per window (and two in the workbench), with their labels,
// load bound, shared writes and buttons:
//     auto *bar = new ReferenceDrawBar(state, NavPresets::simpa90ReferenceBar(), this);
ReferenceBarPreset simpa90ReferenceBar();
ReferenceBarPreset dopoReferenceBar();
ReferenceBarPreset numeriPrecursoriReferenceBar();
ReferenceBarPreset metodinoReferenceBar();        // writes rangeEnd
ReferenceBarPreset undiciRuoteReferenceBar();     // writes rangeEnd, loads to lastDrawIndex
ReferenceBarPreset ultimePresenzeReferenceBar();  // writes rangeEnd, no buttons
ReferenceBarPreset supernumberReferenceBar();
ReferenceBarPreset supernumberTestBar();          // HSTest / LabTest
ReferenceBarPreset ccliTopDrawBar();              // hs1 with the month ordinal, index from 20
ReferenceBarPreset miniElencoDrawBar();           // hs1, labels of the window's own
ReferenceBarPreset archivioDrawBar();             // HScrestrazione, labels of the window's own, index from 20

// Range pairs HsInizio / HsFine:
//     auto *range = new DrawRangeBars(state, NavPresets::novantaRange(), this);
RangeBarsPreset ambateFrmNNRange();        // span 1799, count label Label9
RangeBarsPreset combinazioniDiRuoteRange();  // span 359, last-N box "360" (digits only, Enter searches)
RangeBarsPreset amboCardineRange();        // span 500, start bar hidden, " PM:" labels
RangeBarsPreset novantaRange();            // span 180, last-N box "900"
RangeBarsPreset unaRuotaRange();           // span 180, last-N box "900"

}  // namespace qv::NavPresets
