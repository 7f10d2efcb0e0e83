#pragma once

#include "core/DrawBounds.h"
#include "core/DrawTable.h"

#include <QString>

#include <array>
#include <vector>

namespace qv {

// One hit event of a verification: a forecast that had at least its sorte of numbers
// on one play wheel in the hit draw of a case.
struct CaseHit {
    int forecast = 0;    // forecast id 1..n at the time of the verification
    int wheel = 0;       // play wheel 0..10
    int count = 0;       // numbers hit (k)
    NumberMask numbers;  // the numbers hit
};

// One case of the spy list: a past draw in which the 90 stands on the detection
// wheel at a ticked position, with its play window. The case grid of the spy window
// is drawn from this data; every spy computation reads it, never the grid.
struct CaseRecord {
    int draw = 0;   // "Estr": the case draw d
    int start = 0;  // "Inizio": d + 1
    int fine = 0;   // "Fine": min(d + playCount, searchEnd)
    int end = 0;    // "End": the last draw of the window as computations use it

    bool pending = false;        // window does not fit before searchEnd (yellow number cell)
    bool startsInOlder = false;  // window starts inside the next older case's window (green "Inizio")
    bool cut = false;            // window was cut at the next newer case (yellow "End")
    bool covered = false;        // covered by an active forecast (green number cell)

    // Verification results (empty until a verification runs).
    QString coveredBy;                   // "Pr": ids of the forecasts that covered it when added
    int hitColpo = 0;                    // "C": colpo of the first hit, 0 = none
    int hitDraw = 0;                     // "N° Est"
    QString hitIds;                      // "NP": ids of the forecasts that hit
    std::array<QString, 11> hitNumbers;  // "BA".."NZ": numbers of the hit per wheel

    // The lists of other windows share these fields: a window before the case has
    // start = d - playCount and fine = d - 1; "cut" marks a window that reaches the next
    // newer case also where the window's End is kept whole.

    // Filled by the case search for the windows that show them.
    int position = 0;             // position 1..5 of the 90 on the (first) detection wheel
    unsigned detectedWheels = 0;  // bit w: the 90 stands on wheel w at a ticked position

    // Filled by the verification with the texts above.
    QString hitCounts;          // "S" as shown: k of every hit event of the hit draw, run together
    std::vector<CaseHit> hits;  // every hit event of the hit draw, in the order found

    bool hasHit() const { return hitDraw > 0; }
    // Largest number of hits on a wheel in the hit draw (0 when none).
    int largestHit(int wheel) const
    {
        int best = 0;
        for (const CaseHit &h : hits)
            if (h.wheel == wheel && h.count > best)
                best = h.count;
        return best;
    }
    // Every number hit on a wheel in the hit draw.
    NumberMask hitSet(int wheel) const
    {
        NumberMask m;
        for (const CaseHit &h : hits)
            if (h.wheel == wheel)
                m |= h.numbers;
        return m;
    }
};

// The result of one case search: cases newest first (index 0 = grid row 1).
struct CaseList {
    std::vector<CaseRecord> cases;
    int searchEnd = 0;
    int requestedCases = 0;
    int detectionWheel = 0;
    bool inPlay = false;    // the newest case stands on searchEnd (red cell (1, 1))
    int referenceDraw = 0;  // the draw the search walked back from
    int playCount = 0;      // the Colpi the windows were built with

    int size() const { return static_cast<int>(cases.size()); }
    bool empty() const { return cases.empty(); }
    // Draws from the oldest case to the newest ("Label15"), of the case draws as held.
    int drawsInvolved() const
    {
        return empty() ? 0 : clampCaseDraw(cases.front().draw) - clampCaseDraw(cases.back().draw) + 1;
    }
};

}  // namespace qv
