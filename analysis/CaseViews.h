#pragma once

#include "core/DrawTable.h"
#include "analysis/CaseRecord.h"

#include <QString>

#include <array>
#include <optional>

namespace qv {

// State of a number cell of the one-draw grid "fga".
enum class DrawCellMark {
    Plain,           // white
    Ninety,          // yellow (RGB 255,255,0): the 90 (at a ticked position on the reference view)
    NinetyUnticked,  // cyan (&HFFFF00): the 90 at an unticked position (reference view only)
    Hit              // green (RGB 0,255,0): a number of the case's hit
};

// One draw as "fga" shows it: 11 wheels by 5 positions, 0 where a wheel was not drawn.
struct DrawView {
    int draw = 0;
    QString caption;  // "Label44"
    std::array<std::array<int, kPositions>, kWheelCount> numbers{};
    std::array<std::array<DrawCellMark, kPositions>, kWheelCount> marks{};
};

// A click on a case's "Estr" or "Data Estraz": the case draw, captioned
// "Ricavo: <d> del <date>", every 90 yellow.
DrawView caseDrawView(const DrawTable &table, const CaseRecord &c);
// A click on "N° Est" or "Data Esito": nothing for a case without a hit; else the hit
// draw, captioned "Esito: <x> del <date>", 90s yellow and the numbers hit green.
std::optional<DrawView> outcomeDrawView(const DrawTable &table, const CaseRecord &c);

// How the play-wheel strip marks a wheel whose 90 came out in the reference draw.
enum class WheelNinetyMark {
    None,
    Ticked,   // bold, red text: at a ticked position
    Unticked  // bold, blue text: at an unticked position
};

// The reference-draw display of the spy window.
struct ReferenceDisplay {
    DrawView view;                                      // caption "<d>  <date>"
    std::array<WheelNinetyMark, kWheelCount> wheels{};  // marks of the play-wheel strip
    bool holdsNinety = false;                           // the reference label turns yellow
    bool ninetyAtTickedPosition = false;                // "ELENCO" turns dark orange instead of yellow
};
ReferenceDisplay referenceDrawDisplay(const DrawTable &table, int draw, unsigned positions);

// The draw the mini draw list is moved to from the case grid's current cell: the case
// draw from "Estr", the hit draw from "N° Est" when there is one; 0 leaves it where it is.
int miniListDraw(const CaseRecord &c, int column);

}  // namespace qv
