#pragma once

#include "analysis/CaseWindows.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace qv {

// How the feeder marks a case in its own grid; the monitor shows the same mark in its
// "Prog/Rit" column.
enum class MonitorCaseMark {
    None,     // the grid's own colour
    Pending,  // yellow: the case's window is not complete
    Marked,   // green: the feeder's precursor or forecast holds the case
    Cleared,  // button face: a detail click cleared the marks
};

// One case handed to the monitor: the case draw d and the first draw of its window
// ("Inizio"); its "Fine" is d - 1.
struct MonitorCase {
    int draw = 0;
    int start = 0;
    MonitorCaseMark mark = MonitorCaseMark::None;
};

// A set of marker numbers with the minimum hit count: a strip draw is a hit when at
// least minimumHits of its five numbers on the monitor wheel belong to the set. Only
// numbers 1..90 are markers; 0 (an empty field) never is. A minimum below 1 makes every
// draw of the bands a hit.
struct MarkerSet {
    std::vector<int> numbers;
    int minimumHits = 1;
};

// Everything a window hands the space-metric monitor. Every feeder fills the cases, the
// wheel, the reference draw, the Colpi and its marker sets; the optional parts are shown
// only by the feeders that have them, and a feed without them leaves the monitor's
// earlier display of them as it was.
struct MonitorFeed {
    std::vector<MonitorCase> cases;  // newest first
    int wheel = 0;                   // the monitor wheel 0..10: markers, the oldest gap and the draw detail
    int referenceDraw = 0;           // R: the header band runs from R - 1 down to the newest case
    int playCount = 0;               // Colpi: the green band before each case
    std::vector<MarkerSet> markers;  // scanned in order, the second bar showing the set's place
    // The gap before the oldest case is painted only when it is at least this long.
    int shortestOldestGap = 1;

    std::optional<PlayWheels> playWheels;            // the strip "Ruote gioco"
    std::optional<std::array<int, 2>> shownMarkers;  // "Precursori selezionati:" (0 = none)
};

}  // namespace qv
