#pragma once

#include "wheelpairs/PivotAmboCase.h"

#include <QColor>

#include <vector>

namespace qv {

class DrawTable;
class FlexGridModel;

// The pivot-ambo window's result grid Fg1 and tally grid FgK, written from the case
// records. Every colour that tells a case's state is derived from its record here.
namespace PivotAmboGrids {

// Column numbers of the result grid.
enum Col {
    Number = 0,
    Draw = 1,
    Date = 2,
    Dep = 3,    // hidden
    Start = 4,  // hidden, the draw after the case
    End = 5,    // hidden, the last draw of play
    EndA = 6,   // hidden
    FirstCode = 7,
    FirstWheel = 8,
    FirstNumbers = 9,
    SecondDraw = 14,  // hidden
    SecondDate = 15,  // hidden
    SecondCode = 16,
    SecondWheel = 17,
    SecondNumbers = 18,
    N5 = 23,
    N6 = 24,
    N7 = 25,
    N8 = 26,
    N9 = 27,
    N10 = 28,
    A = 29,
    B = 30,
    C = 31,
    D = 32,
    N11 = 33,
    N12 = 34,
    E1 = 35,
    E2 = 36,
    E3 = 37,
    E4 = 38,
    AA = 39,
    V1 = 40,
    V2 = 41,
    AmbataFirst = 42,
    AmbataSecond = 43,
    AmboV1 = 44,
    AmboV2 = 45,
    Terzina = 46,
    Colpo = 47,
    G = 48,
    ColumnCount = 49
};

// Colours of the number cell of a case row.
inline const QColor PositiveColor{0, 255, 0};
inline const QColor PendingColor{255, 128, 0};
// Marks of the generating and the derived pair.
inline const QColor GeneratingColor{255, 255, 0};
inline const QColor DerivedColor{0, 255, 0};

// The header row, centred columns and hidden columns of a fresh result grid.
void setUpResultGrid(FlexGridModel &g);
// Replaces the data rows with one row per case, coloured as after a run. With
// allNumbers the three numbers of each wheel beside the pair are shown too.
void showCases(FlexGridModel &g, const std::vector<PivotAmboCase> &cases, const DrawTable &table, bool allNumbers);

// The seven captions of the tally grid.
void setUpTallyGrid(FlexGridModel &g);
void showTallies(FlexGridModel &g, const PivotAmboTallies &t);
void clearTallies(FlexGridModel &g);

}  // namespace PivotAmboGrids
}  // namespace qv
