#pragma once

#include "analysis/CaseRecord.h"
#include "analysis/CaseWindows.h"
#include "core/DrawTable.h"

#include <QString>

#include <vector>

namespace qv {

// The precursor of a ranking row: its numbers ("N2" 0 for a single number) and how many
// of them one draw must hold ("S"). Only numbers 1..90 are precursors, so an empty
// second number never matches a wheel that was not drawn.
struct PrecursorChoice {
    int first = 0;
    int second = 0;
    int sorte = 1;
};

// One draw of the detail grid "Fg5".
struct PrecursorDetailRow {
    int draw = 0;
    int ninetyRank = 0;    // "N°": rank among the span's draws with the 90 on a play wheel, newest 1; 0 = empty
    int ninetyWheels = 0;  // "R": play wheels with the 90 in this draw (green "N°Es" when above 0)
    QString found;         // "Num": the precursor numbers found, in position order, two blanks apart
    int followHits = 0;    // column 4: draws of the follow window with the 90 on a play wheel
    // A precursor draw whose follow window (the draw itself and the next Colpi draws of
    // the span) holds the 90 on a play wheel: red "N°", green "Num".
    bool followed() const { return followHits > 0; }
};

// What a click on a ranking row shows.
struct PrecursorDetail {
    std::vector<PrecursorDetailRow> rows;  // the span, oldest draw first
    int presences = 0;                     // "Label8"
    bool alert = false;                    // the lamp "Label7": the precursor came out in the newest draws
    std::vector<bool> caseMarks;           // by case (newest first): its window holds the precursor
};

// The detail of a precursor over the span of the listed cases, from the oldest case's
// "Inizio" (draw 1 at the earliest) to the newest case draw, read on the detection
// wheel; the 90 is looked for on the play wheels at every position. The alert looks at
// the archive's newest Colpi + 1 draws, whatever the reference draw (Colpi held to
// 0..kMaxDraws). No case gives an empty detail with no alert.
PrecursorDetail ShowPrecursorDetail(const DrawTable &table, const CaseList &cases, const PrecursorChoice &choice,
                                    int detectionWheel, int playCount, const PlayWheels &playWheels);

}  // namespace qv
