#pragma once

#include "analysis/MonitorFeed.h"
#include "core/DrawTable.h"
#include "core/Progress.h"

#include <array>
#include <cstdint>
#include <vector>

namespace qv {

// The strip cells of a monitor row: column 5 + i stands for draw d - 1 - i.
inline constexpr int kStripCells = 195;

enum class MonitorCell : std::uint8_t {
    Empty,   // white, no draw of the stretch
    Gap,     // cyan: between the previous case and this one
    Window,  // green: the Colpi draws just before the case
    Hit,     // red: a draw of either band with a marker set's hit
};

struct MonitorRow {
    MonitorCase source;
    int delay =
        0;  // draws between this case and the next older one (the oldest: back to the 90 before it on the wheel)
    std::array<MonitorCell, kStripCells> cells{};
    // The draw that cell i stands for; only cells that stand for a draw of the archive are
    // ever coloured.
    int drawAt(int i) const { return source.draw - 1 - i; }
};

// The monitor's strips: rows newest first, and the header band from R - 1 down to the
// newest case. Bands are cut at the last strip column and never reach below draw 1.
struct MonitorStrip {
    std::vector<MonitorRow> rows;
    int referenceDraw = 0;
    int headerCells = 0;  // header cell i stands for draw R - 1 - i
    // "Ritardo attuale": R minus the newest case draw; 0 without cases.
    int currentDelay = 0;
};

// Builds the strips of a feed: the bands of every case, then each marker set scanned
// over every coloured cell in turn (pb2 at the set's place 1.., pb1 at the row 1..). The
// rows keep each case draw as held (clampCaseDraw).
MonitorStrip buildMonitorStrip(const DrawTable &table, const MonitorFeed &feed, ProgressSink *pb1 = nullptr,
                               ProgressSink *pb2 = nullptr);

}  // namespace qv
