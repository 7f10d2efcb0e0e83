// The monitor's strips against the steps of the feed: per case the gap back to the next
// older case (for the oldest, to the 90 before it on the monitor wheel), the Colpi band
// over it, both cut at the strip's end and at draw 1, every marker set scanned over the
// coloured cells, and the header band of the current delay.
#include "core/Random.h"
#include "precursors/MonitorStrip.h"
#include "tests/support/GeneratedCases.h"
#include "tests/support/ProgressRecorder.h"

#include <gtest/gtest.h>

#include <string>

using namespace qv;

// Each generated case list is run through three rounds of wheel, reference, Colpi and marker sets.
// Every row, cell, header value and progress step of `buildMonitorStrip` is recomputed here step
// by step.
TEST(MonitorStripReference, StripsOfEveryListAndMarkerSets)
{
    // A fixed seed makes the random wheels and marker sets the same on every run.
    Random random(131);
    for (const test::GeneratedCases &g : test::generatedCaseLists()) {
        const DrawTable &t = *g.table;
        // Round 0 reads wheel 10 with Colpi 20; rounds 1 and 2 take a random wheel with Colpi 6
        // and then 1.
        for (int round = 0; round < 3; ++round) {
            MonitorFeed feed;
            for (const CaseRecord &c : g.cases.cases)
                feed.cases.push_back({c.draw, c.start, MonitorCaseMark::None});
            // `oneTo(kWheelCount) - 1` gives a wheel index from 0 to `kWheelCount - 1`.
            feed.wheel = round == 0 ? 10 : random.oneTo(kWheelCount) - 1;
            // The reference lies 0, 3 or 6 draws past the newest case, which is the front of the
            // list; with no cases it is the last draw.
            feed.referenceDraw = g.cases.empty() ? t.drawCount() : g.cases.cases.front().draw + round * 3;
            feed.playCount = std::vector<int>{20, 6, 1}[static_cast<std::size_t>(round)];
            // The last round paints the oldest gap from exactly its own length, with a band of
            // one draw that does not hide it.
            feed.shortestOldestGap = 1;
            // In round 2 the shortest oldest gap is taken from a 90 found walking back from the
            // oldest case, `oldest - e - 1`, never below 1.
            if (round == 2 && !g.cases.empty()) {
                const int oldest = g.cases.cases.back().draw;
                for (int e = oldest - 1; e >= 1 && feed.shortestOldestGap == 1; --e)
                    if (t.positionOf(e, feed.wheel, 90) != 0)
                        feed.shortestOldestGap = std::max(1, oldest - e - 1);
            }
            // Round r builds r + 1 marker sets.
            for (int s = 0; s < 1 + round; ++s) {
                MarkerSet set;
                const int size = random.oneTo(6);
                for (int k = 0; k < size; ++k)
                    set.numbers.push_back(random.oneTo(s % 2 ? 14 : 90));
                if (s == 1)
                    set.numbers.push_back(0);  // an empty cell of the feeder's row
                // Set 2 needs no hits at all, so every coloured cell it scans becomes a Hit; the
                // other sets need 1 or 2.
                set.minimumHits = s == 2 ? 0 : 1 + random.oneTo(2) - 1;
                feed.markers.push_back(set);
            }
            SCOPED_TRACE(g.name + " wheel " + std::to_string(feed.wheel) + " colpi " + std::to_string(feed.playCount) +
                         " reference " + std::to_string(feed.referenceDraw));
            // `pb1` records progress by rows and `pb2` by marker sets.
            test::ProgressRecorder pb1, pb2;
            const MonitorStrip strip = buildMonitorStrip(t, feed, &pb1, &pb2);
            const int n = static_cast<int>(feed.cases.size());
            const int reference = std::min(feed.referenceDraw, t.drawCount());
            ASSERT_EQ(strip.referenceDraw, reference);
            ASSERT_EQ(strip.rows.size(), feed.cases.size());
            // An empty list gives no rows and a zero header and delay; the round ends there.
            if (n == 0) {
                EXPECT_EQ(strip.currentDelay, 0);
                EXPECT_EQ(strip.headerCells, 0);
                continue;
            }
            for (int r = 0; r < n; ++r) {
                const MonitorRow &row = strip.rows[static_cast<std::size_t>(r)];
                const int d = feed.cases[static_cast<std::size_t>(r)].draw;
                int delay = 0;
                // Inner gap: the draws strictly between this case and the next older one, for
                // example 25 and 20 give 4.
                if (r + 1 < n) {
                    delay = d - feed.cases[static_cast<std::size_t>(r + 1)].draw - 1;
                } else {
                    // The oldest case's gap runs back to the nearest 90 on the feed wheel; it
                    // stays 0 if none lies before it.
                    for (int e = d - 1; e >= 1; --e)
                        if (t.positionOf(e, feed.wheel, 90) != 0) {
                            delay = d - e - 1;
                            break;
                        }
                }
                ASSERT_EQ(row.source.draw, d);
                ASSERT_EQ(row.delay, delay) << "row " << r;
                // An inner gap is painted from one draw up; the oldest only from
                // `shortestOldestGap` up.
                const bool gap = delay >= (r + 1 < n ? 1 : feed.shortestOldestGap);
                for (int i = 0; i < kStripCells; ++i) {
                    const int x = d - 1 - i;
                    ASSERT_EQ(row.drawAt(i), x);
                    MonitorCell want = MonitorCell::Empty;
                    // Cells below draw 1 stay empty. The first Colpi cells are Window even inside
                    // the gap; the rest of the gap is Gap.
                    if (x >= 1 && (i < feed.playCount || (gap && i < delay)))
                        want = i < feed.playCount ? MonitorCell::Window : MonitorCell::Gap;
                    // Only coloured cells are scanned, and any set that reaches its minimum turns
                    // the cell into a Hit.
                    if (want != MonitorCell::Empty)
                        for (const MarkerSet &set : feed.markers) {
                            int k = 0;
                            // Values outside 1 to 90, such as the 0 of an empty cell, never count
                            // toward a hit.
                            for (int v : t.wheel(x, feed.wheel))
                                k += v >= 1 && v <= 90 &&
                                     std::find(set.numbers.begin(), set.numbers.end(), v) != set.numbers.end();
                            if (k >= set.minimumHits)
                                want = MonitorCell::Hit;
                        }
                    ASSERT_EQ(row.cells[static_cast<std::size_t>(i)], want) << "row " << r << " cell " << i;
                }
            }
            // The current delay may exceed the strip; the header cells are the same delay clamped
            // to 0 to `kStripCells`.
            EXPECT_EQ(strip.currentDelay, reference - feed.cases.front().draw);
            EXPECT_EQ(strip.headerCells, std::clamp(reference - feed.cases.front().draw, 0, kStripCells));
            EXPECT_EQ(pb1.maxima, std::vector<double>{static_cast<double>(n)});
            EXPECT_EQ(pb2.maxima, std::vector<double>{static_cast<double>(feed.markers.size())});
            // `pb2` steps through 1 to the number of sets, while `pb1` runs through 1 to n once
            // for each set.
            std::vector<double> sets, rows;
            for (std::size_t s = 1; s <= feed.markers.size(); ++s) {
                sets.push_back(static_cast<double>(s));
                for (int r = 1; r <= n; ++r)
                    rows.push_back(r);
            }
            EXPECT_EQ(pb2.values, sets);
            EXPECT_EQ(pb1.values, rows);
        }
    }
}
