#include "precursors/MonitorStrip.h"
#include "tests/support/PrecursorFixtures.h"
#include "tests/support/SpyFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qv;

namespace {

constexpr int BA = 0, MI = 4;

// A row's cells as letters: . empty, c gap, g window, r hit; trailing empties dropped.
std::string cellsOf(const MonitorRow &row)
{
    std::string s;
    for (MonitorCell c : row.cells)
        s += c == MonitorCell::Empty ? '.' : c == MonitorCell::Gap ? 'c' : c == MonitorCell::Window ? 'g' : 'r';
    return s.substr(0, s.find_last_not_of('.') + 1);
}

MonitorFeed handFeed()
{
    MonitorFeed f;
    for (int d : {25, 20, 12, 3})
        f.cases.push_back({d, d - 5, MonitorCaseMark::None});
    f.cases[0].mark = MonitorCaseMark::Pending;
    f.wheel = BA;
    f.referenceDraw = 28;
    f.playCount = 5;
    // {7 12} both in one draw: 22 and 9; {40} alone: 17.
    f.markers = {{{7, 12}, 2}, {{40}, 1}};
    return f;
}

struct Recorder final : ProgressSink {
    std::vector<double> values;
    double maximum = -1;
    void setMaximum(double m) override { maximum = m; }
    void setValue(double v) override { values.push_back(v); }
};

}  // namespace

TEST(MonitorStrip, BandsAndMarkersOfTwoSetsWorkedByHand)
{
    const DrawTable t = test::makePrecursorArchive();
    Recorder pb1, pb2;
    const MonitorStrip s = buildMonitorStrip(t, handFeed(), &pb1, &pb2);
    ASSERT_EQ(s.rows.size(), 4U);
    struct Row {
        int delay;
        std::string cells;  // cell i stands for draw d - 1 - i
    };
    const Row expected[] = {
        {4, "ggrgg"},     // 24..20, 22 holds 7 and 12
        {7, "ggrggcc"},   // 19..13, 17 holds 40
        {8, "ggrggccc"},  // 11..4, 9 holds 7 and 12
        {0, "gg"},        // draws 2 and 1 only: nothing below draw 1, no 90 before draw 3
    };
    for (std::size_t r = 0; r < 4; ++r) {
        EXPECT_EQ(s.rows[r].delay, expected[r].delay) << r;
        EXPECT_EQ(cellsOf(s.rows[r]), expected[r].cells) << r;
    }
    EXPECT_EQ(s.rows[0].source.mark, MonitorCaseMark::Pending);
    EXPECT_EQ(s.rows[1].drawAt(2), 17);
    EXPECT_EQ(s.headerCells, 3);  // 27, 26, 25
    EXPECT_EQ(s.currentDelay, 3);
    EXPECT_EQ(pb1.maximum, 4);
    EXPECT_EQ(pb2.maximum, 2);
    EXPECT_EQ(pb2.values, (std::vector<double>{1, 2}));
    EXPECT_EQ(pb1.values.size(), 8U);
}

TEST(MonitorStrip, LongStretchesAreCutAndEmptyFieldsAreNoMarkers)
{
    // The 90 on Bari at 400, 150, 40 and 37; Milano not drawn in 149.
    const DrawTable t = test::SpyArchiveBuilder(400)
                            .ninety(400, BA)
                            .ninety(150, BA)
                            .ninety(40, BA)
                            .ninety(37, BA)
                            .notDrawn(149, MI)
                            .build();
    MonitorFeed f;
    f.cases = {{400, 399}, {150, 149}, {40, 39}};
    f.wheel = MI;
    f.referenceDraw = 400;
    f.playCount = 1;
    f.markers = {{{7, 0}, 1}};
    const MonitorStrip s = buildMonitorStrip(t, f);
    EXPECT_EQ(s.rows[0].delay, 249);
    EXPECT_EQ(cellsOf(s.rows[0]).size(), std::size_t(kStripCells));  // cut at the last column
    EXPECT_EQ(cellsOf(s.rows[1]).substr(0, 2), "gc");                // Milano's empty draw 149 is no hit for 0
    EXPECT_EQ(s.rows[2].delay, 0);  // the oldest gap is read on the monitor wheel, which has no 90
    EXPECT_EQ(s.headerCells, 0);

    f.cases.erase(f.cases.begin());
    f.wheel = BA;
    EXPECT_EQ(buildMonitorStrip(t, f).headerCells, kStripCells);  // 250 draws back to 150, cut
    EXPECT_EQ(cellsOf(buildMonitorStrip(t, f).rows[1]), "gc");    // two draws back to the 90 at 37
    f.shortestOldestGap = 5;
    EXPECT_EQ(cellsOf(buildMonitorStrip(t, f).rows[1]), "g");

    f.cases.clear();
    const MonitorStrip none = buildMonitorStrip(t, f);
    EXPECT_TRUE(none.rows.empty());
    EXPECT_EQ(none.headerCells, 0);
}
