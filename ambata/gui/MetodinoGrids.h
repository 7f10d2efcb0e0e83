#pragma once

#include "ambata/AmbataFixedNumbers.h"
#include "ambata/AmbataVerification.h"
#include "ambata/FormulaSearch.h"
#include "analysis/CaseRecord.h"
#include "core/DrawTable.h"

#include <vector>

namespace qv {

class FlexGridModel;

// The grids of the ambata window, drawn from the data the window holds; nothing here is
// read back as data except what the window itself wrote as a number.
namespace MetodinoGrids {

// Columns of the case grid "Fg1".
namespace CaseCol {
enum : int {
    Number = 0,
    Draw = 1,
    Date = 2,
    Start = 3,
    Fine = 4,  // hidden
    End = 5,   // the second "Fine"
    Ambata = 6,
    FirstWheel = 7,
    Colpo = 18,
    HitDraw = 19,
    HitDate = 20,
};
}

// Columns of the formula grid "FgX".
namespace FormulaCol {
enum : int { E1 = 1, P1 = 2, E2 = 3, P2 = 4, Oper = 5, N1 = 6, N2 = 7, Ris = 8 };
}

// Columns of the totals grid; the percentages of row 2 sit under the counts they divide.
namespace TotalsCol {
enum : int { Cases, Positive, Hits, Negative, Pending, Count };
}
// Columns of the five-draw grid: how many draws back, the draw, then its five numbers.
namespace FiveDrawCol {
enum : int { Back, Draw, Date, FirstNumber };
}
// Columns of the ranked formula list.
namespace FormulaListCol {
enum : int { Oper, E1, P1, E2, P2, Fixed, Score };
}

void setUpCaseGrid(FlexGridModel &g);
void setUpFormulaGrid(FlexGridModel &g);
void setUpFiveDrawGrid(FlexGridModel &g);
void setUpTotalsGrid(FlexGridModel &g);
void setUpCompanionGrid(FlexGridModel &g);
void setUpFormulaList(FlexGridModel &g);
void setUpFixedList(FlexGridModel &g);

// The listed cases with their marks; with a verification, its outcome on every row.
// Once a verification or a search has repainted "Estr" (drawRepainted), the red mark of a
// case on the search end is gone until the next listing.
void drawCases(FlexGridModel &g, const CaseList &cases, const DrawTable &table, const AmbataVerification *verification,
               bool drawRepainted);
// Columns "BA".."NZ" of every case row: red bold text where marks has bit w, else
// black and normal.
void markCompanion(FlexGridModel &g, const std::vector<unsigned> &marks);

void drawTotals(FlexGridModel &g, const AmbataTotals &totals);
void drawCompanions(FlexGridModel &g, const std::array<int, 91> &companions);

// The five draws rangeEnd - 4 .. rangeEnd of a wheel, oldest first; draws below 1 are
// left out, so their rows stay empty.
void drawFiveDraws(FlexGridModel &g, const DrawTable &table, int rangeEnd, int wheel);

// The ranked formulas: 200 rows, those without a formula empty.
void drawFormulaList(FlexGridModel &g, const std::vector<FormulaRow> &rows);
void drawFixedList(FlexGridModel &g, const std::vector<FixedNumberRow> &rows);

}  // namespace MetodinoGrids
}  // namespace qv
