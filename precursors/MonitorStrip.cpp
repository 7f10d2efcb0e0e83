/*
 * Builds one strip per monitored case. Cyan cells cover the gap back to the next older case (for
 * the oldest case, back to the previous 90 on the wheel). Green cells cover the Colpi draws before
 * the case. Red cells mark painted cells whose draw holds enough numbers of a marker set. All case
 * draws are held first, the bands are painted next, and the marker sets are scanned last. The
 * header delay comes from the newest case.
 */
#include "precursors/MonitorStrip.h"

#include "analysis/OccurrenceIndex.h"
#include "analysis/SetCoverage.h"
#include "core/DrawBounds.h"

#include <algorithm>

namespace qv {

namespace {

// Draws between draw d and the newest earlier draw with the 90 on the wheel; 0 when
// there is none.
int gapBefore(const DrawTable &table, int d, int wheel)
{
    const int previous = newestOnWheelBefore(table, 90, wheel, d);
    // newestOnWheelBefore gives 0 when no earlier draw has the 90 on the wheel.
    return previous != 0 ? gapBetween(previous, d) : 0;
}

// Cells 0..length-1 that stand for real draws get the colour.
void paint(MonitorRow &row, int length, MonitorCell colour)
{
    // Cell i stands for draw d - 1 - i, so only d - 1 cells reach draw 1: with d = 5 and length
    // 10, just 4 cells are painted.
    const int cells = std::min({length, kStripCells, row.source.draw - 1});
    for (int i = 0; i < cells; ++i)
        row.cells[static_cast<std::size_t>(i)] = colour;
}

}  // namespace

MonitorStrip buildMonitorStrip(const DrawTable &table, const MonitorFeed &feed, ProgressSink *pb1, ProgressSink *pb2)
{
    MonitorStrip strip;
    strip.referenceDraw = clampDraw(table, feed.referenceDraw);
    const int n = static_cast<int>(feed.cases.size());
    if (n == 0)
        return strip;

    strip.rows.resize(static_cast<std::size_t>(n));
    // Every case draw is held first, so that the gaps and the draws of the cells below are
    // differences of held draws.
    for (int r = 0; r < n; ++r) {
        MonitorCase &source = strip.rows[static_cast<std::size_t>(r)].source;
        source = feed.cases[static_cast<std::size_t>(r)];
        source.draw = clampCaseDraw(source.draw);
    }
    for (int r = 0; r < n; ++r) {
        MonitorRow &row = strip.rows[static_cast<std::size_t>(r)];
        const bool oldest = r == n - 1;
        row.delay = oldest ? gapBefore(table, row.source.draw, feed.wheel)
                           : gapBetween(strip.rows[static_cast<std::size_t>(r + 1)].source.draw, row.source.draw);
        // The oldest case paints its gap only once it reaches shortestOldestGap, taken as at least
        // 1; the other cases paint any gap of 1 or more.
        if (row.delay >= (oldest ? std::max(feed.shortestOldestGap, 1) : 1))
            paint(row, row.delay, MonitorCell::Gap);
        // The window is painted after the gap, so green overwrites cyan where the two overlap.
        paint(row, feed.playCount, MonitorCell::Window);
    }

    if (pb1)
        pb1->setMaximum(n);
    if (pb2)
        pb2->setMaximum(static_cast<double>(feed.markers.size()));
    for (std::size_t s = 0; s < feed.markers.size(); ++s) {
        if (pb2)
            pb2->setValue(static_cast<double>(s + 1));
        const MarkerSet &set = feed.markers[s];
        const NumberMask markers = maskOf(set.numbers);
        for (int r = 0; r < n; ++r) {
            if (pb1)
                pb1->setValue(r + 1);
            MonitorRow &row = strip.rows[static_cast<std::size_t>(r)];
            for (int i = 0; i < kStripCells; ++i) {
                MonitorCell &cell = row.cells[static_cast<std::size_t>(i)];
                // Empty cells are skipped, so a hit never lands outside both bands or before draw
                // 1. A cell once marked Hit stays Hit for the later sets.
                if (cell != MonitorCell::Empty &&
                    table.mask(row.drawAt(i), feed.wheel).commonWith(markers) >= set.minimumHits)
                    cell = MonitorCell::Hit;
            }
        }
    }

    // rows holds n > 0 entries here, and front is the newest case.
    const int newest = strip.rows.front().source.draw;
    strip.currentDelay = delayFrom(newest, strip.referenceDraw);
    // The header gets 0..kStripCells cells, so a negative delay gives none.
    strip.headerCells = std::clamp(strip.currentDelay, 0, kStripCells);
    return strip;
}

}  // namespace qv
