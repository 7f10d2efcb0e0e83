#pragma once

#include "analysis/OccurrenceIndex.h"
#include "core/DrawTable.h"

#include <QString>

#include <array>
#include <vector>

namespace qv {

// One draw of a wheel as the lists of the 90 show it.
struct NinetyDrawRow {
    int draw = 0;
    QString date;
    std::array<int, kPositions> numbers{};  // 0 where the wheel was not drawn
    int ninetyPosition = 0;                 // 1..5 where the 90 stands, 0 when absent
    bool positionCounted = false;           // that position is one of the chosen ones
    int delay = kNeverDrawn;                // "Rit"; kNeverDrawn when not shown
};

// The draws of one wheel over a range, newest first.
struct NinetyWheelList {
    int wheel = 0;
    std::vector<NinetyDrawRow> rows;
    // The largest delay between occurrences (the first row's current delay left out);
    // the scale of the delay bars, 0 when there is none.
    int maxDelay = 0;
    // How often the 90 stood at each position 1..5 (index 0 unused) whatever the chosen
    // positions, and their sum; filled by CountNinetyByPosition only.
    std::array<int, kPositions + 1> positionCounts{};
    int total = 0;

    // The share of position p in percent; 0 when the total is 0.
    double share(int p) const { return total > 0 ? positionCounts[static_cast<std::size_t>(p)] * 100.0 / total : 0; }
};

// "ELENCO 90": the draws of first..last with the 90 on the wheel at one of the
// positions (bits), newest first; the first row's delay is last minus its draw, each
// further row's the draws without the 90 between it and the row above.
NinetyWheelList ListNinetyOnWheel(const OccurrenceIndex &index, const DrawTable &table, int wheel, int first, int last,
                                  unsigned positions);

// "ELENCO" of the 90 in the five positions: every draw of first..last on the wheel,
// newest first, and the count of the 90 at each position. All five positions count;
// the chosen ones only decide how a 90 is shown.
NinetyWheelList CountNinetyByPosition(const OccurrenceIndex &index, const DrawTable &table, int wheel, int first,
                                      int last, unsigned positions);

}  // namespace qv
