#pragma once

#include "core/DrawTable.h"
#include "analysis/OccurrenceIndex.h"

#include <QString>

#include <array>

namespace qv {

// How a number cell of the reference draw shows the 90.
enum class PanelNumberMark {
    Plain,            // white
    NinetySelected,   // green (&HFF00): the 90 at a selected position
    NinetyUnselected  // yellow (&HFFFF): the 90 at a position left out
};

// The delays and later presences of the 90 on one wheel, counting selected positions only.
struct PanelWheelDelays {
    int delayAtReference = kNeverDrawn;  // "Rit S": the delay at the reference draw
    int delayAtLast = kNeverDrawn;       // "Rit U": the delay at the archive's last draw
    int presences = 0;                   // "Pres": draws after the reference draw holding the 90
};

// The reference-draw panel of the followers window and of the workbench: the numbers of
// the reference draw on every wheel with the 90 marked, and per wheel the delays of the
// 90 at the reference and at the last draw and its presences after the reference.
struct ReferencePanelData {
    int draw = 0;
    QString caption;                                                 // "<draw> del <date>"
    std::array<std::array<int, kPositions>, kWheelCount> numbers{};  // 0 where a wheel was not drawn
    std::array<std::array<PanelNumberMark, kPositions>, kWheelCount> marks{};
    std::array<PanelWheelDelays, kWheelCount> wheels{};
};

// How a cell of a shown draw marks number n standing at position p: the 90 by whether
// its position is one of the selected ones (bit p), every other number plain.
PanelNumberMark ninetyMark(int n, int position, unsigned positions);

// The panel at a reference draw (clamped to 1..lastDrawIndex) for the selected positions
// (bit p for position p). The index must be built on the same table.
ReferencePanelData computeReferencePanel(const DrawTable &table, const OccurrenceIndex &index, int referenceDraw,
                                         unsigned positions);

}  // namespace qv
