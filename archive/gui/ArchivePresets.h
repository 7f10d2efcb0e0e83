#pragma once

#include "core/gui/ReferenceDrawBar.h"
#include "platform/gui/RowHighlight.h"

// The controls of the archive window and the small draw list:
//     new ReferenceDrawBar(state, NavPresets::archivioDrawBar(), this)
namespace qv::NavPresets {

ReferenceBarPreset archivioDrawBar();    // HScrestrazione, labels of the window's own, index from 20
ReferenceBarPreset miniElencoDrawBar();  // hs1, labels of the window's own

}  // namespace qv::NavPresets

namespace qv::SelectionPresets {

RowHighlightPreset archivioDrawList();  // FgDB

}  // namespace qv::SelectionPresets
