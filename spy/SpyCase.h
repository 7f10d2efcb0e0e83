#pragma once

#include <QString>

#include <array>
#include <vector>

namespace qv {

// One case of the spy list: a past draw in which the 90 stands on the detection
// wheel at a ticked position, with its play window. The case grid of the spy window
// is drawn from this data; every spy computation reads it, never the grid.
struct SpyCase {
    int draw = 0;    // "Estr": the case draw d
    int start = 0;   // "Inizio": d + 1
    int fine = 0;    // "Fine": min(d + playCount, searchEnd)
    int end = 0;     // "End": the last draw of the window as computations use it

    bool pending = false;        // window does not fit before searchEnd (yellow number cell)
    bool startsInOlder = false;  // window starts inside the next older case's window (green "Inizio")
    bool cut = false;            // window was cut at the next newer case (yellow "End")
    bool covered = false;        // covered by an active forecast (green number cell)

    // Verification results (empty until a verification runs).
    QString coveredBy;             // "Pr": ids of the forecasts that covered it when added
    int hitColpo = 0;              // "C": colpo of the first hit, 0 = none
    int hitDraw = 0;               // "N° Est"
    int hitCount = 0;              // "S": how many forecast numbers came out
    QString hitIds;                // "NP": ids of the forecasts that hit
    std::array<QString, 11> hitNumbers;  // "BA".."NZ": numbers of the hit per wheel
};

// The result of one case search: cases newest first (index 0 = grid row 1).
struct SpyCaseList {
    std::vector<SpyCase> cases;
    int searchEnd = 0;
    int requestedCases = 0;
    int detectionWheel = 0;
    bool inPlay = false;  // the newest case stands on searchEnd (red cell (1, 1))

    int size() const { return static_cast<int>(cases.size()); }
    bool empty() const { return cases.empty(); }
    // Draws from the oldest case to the newest ("Label15").
    int drawsInvolved() const { return empty() ? 0 : cases.front().draw - cases.back().draw + 1; }
};

}  // namespace qv
