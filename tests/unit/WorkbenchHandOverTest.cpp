#include "analysis/AmbataRanking.h"
#include "analysis/CaseHandOver.h"
#include "precursors/MonitorStrip.h"
#include "tests/support/SpyFixtures.h"
#include "tests/support/WorkbenchFixtures.h"
#include "workbench/WorkbenchCases.h"
#include "workbench/WorkbenchForecasts.h"
#include "workbench/WorkbenchMonitorFeed.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

constexpr unsigned kAllPositions = 0x3E;

// Strip cells compared as numbers: the cell type's name is taken twice in the program.
constexpr int kEmpty = static_cast<int>(MonitorCell::Empty);
constexpr int kGap = static_cast<int>(MonitorCell::Gap);
constexpr int kWindow = static_cast<int>(MonitorCell::Window);
constexpr int kHit = static_cast<int>(MonitorCell::Hit);

std::vector<int> cellCodes(const MonitorRow &row, int count)
{
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        out.push_back(static_cast<int>(row.cells[static_cast<std::size_t>(i)]));
    return out;
}

// The hand-worked cases at reference 28 with forecast 1 {7 12} ambo verified on Bari,
// forecast 2 {45} with a blank sorte.
struct Listed {
    DrawTable table = test::makeWorkbenchArchive();
    CaseList cases = listWorkbenchCases(table, {0, 28, 12, 5, kAllPositions});
    ForecastList forecasts{kForecastCapacity};
    Listed()
    {
        WorkbenchForecasts book(cases, forecasts);
        book.addBoard({7, 12}, 2, {table, 1U, 28});
        book.addBoard({45}, 0, {table, 1U, 28});
    }
};

}  // namespace

TEST(workbenchMonitorFeed, CasesForecastsAndStrips)
{
    const Listed l;
    const MonitorFeed feed = workbenchMonitorFeed(l.cases, l.forecasts, 0, 30, 5);
    ASSERT_EQ(feed.cases.size(), 4U);
    EXPECT_EQ(feed.cases[0].draw, 28);
    EXPECT_EQ(feed.cases[3].start, -2);
    EXPECT_EQ(feed.cases[0].mark, MonitorCaseMark::Marked);  // positive at the last verification
    EXPECT_EQ(feed.cases[1].mark, MonitorCaseMark::None);
    ASSERT_EQ(feed.markers.size(), 1U);  // the blank sorte marks nothing
    EXPECT_EQ(feed.markers[0].numbers, (std::vector<int>{7, 12}));
    EXPECT_EQ(feed.markers[0].minimumHits, 2);
    EXPECT_FALSE(feed.playWheels.has_value());
    EXPECT_FALSE(feed.shownMarkers.has_value());

    const MonitorStrip strip = buildMonitorStrip(l.table, feed);
    EXPECT_EQ(strip.currentDelay, 2);
    EXPECT_EQ(strip.headerCells, 2);  // draws 29 and 28, rebuilt by every feed
    const MonitorRow &newest = strip.rows[0];
    EXPECT_EQ(newest.delay, 7);
    // Draws 27..21: the window with hits in draws 26 and 24, then the gap to case 20.
    EXPECT_EQ(cellCodes(newest, 8), (std::vector<int>{kWindow, kHit, kWindow, kHit, kWindow, kGap, kGap, kEmpty}));
    // The oldest case, within the first Colpi draws: nothing painted below draw 1.
    const MonitorRow &oldest = strip.rows[3];
    EXPECT_EQ(oldest.delay, 0);
    EXPECT_EQ(cellCodes(oldest, 3), (std::vector<int>{kWindow, kHit, kEmpty}));  // draw 1 holds 7 and 12
}

TEST(workbenchMonitorFeed, LongStretchIsCutAndAnEmptyListFeedsNothing)
{
    test::SpyArchiveBuilder b(400);
    b.ninety(50, 0).ninety(300, 0);
    const DrawTable t = b.build();
    const CaseList cases = listWorkbenchCases(t, {0, 400, 12, 5, kAllPositions});
    ForecastList forecasts;
    ForecastCandidate c;
    c.setNumbers({81});
    forecasts.append(c, 1);
    const MonitorStrip strip = buildMonitorStrip(t, workbenchMonitorFeed(cases, forecasts, 0, 400, 5));
    ASSERT_EQ(strip.rows.size(), 2U);
    EXPECT_EQ(strip.rows[0].delay, 249);
    EXPECT_EQ(static_cast<int>(strip.rows[0].cells.back()), kHit);  // the stretch ends at the last strip cell

    const MonitorFeed none = workbenchMonitorFeed(CaseList{}, forecasts, 0, 400, 5);
    EXPECT_TRUE(none.cases.empty());
    EXPECT_TRUE(buildMonitorStrip(t, none).rows.empty());
}

TEST(WorkbenchHandOver, FollowersRankTheDrawsAfterTheHandedCases)
{
    const Listed l;
    const CaseList handed = handedCaseList(handOverOf(l.cases, 3));
    ASSERT_EQ(handed.size(), 4);
    EXPECT_EQ(handed.cases[0].draw, 28);
    EXPECT_EQ(handed.cases[0].start, 29);
    EXPECT_EQ(handed.cases[0].end, 31);  // d + Colpi, past the archive's end
    EXPECT_EQ(handed.cases[3].end, 6);
    PlayWheels bari{};
    bari[0] = true;
    // 7 stands in draw 29 (after case 28) and in no draw 4..6, 13..15 or 21..23 on Bari.
    const std::vector<AmbataRow> ranked = RankSingleNumbers(l.table, handed, bari, true);
    const auto seven = std::find_if(ranked.begin(), ranked.end(), [](const AmbataRow &r) { return r.prog == 7; });
    ASSERT_NE(seven, ranked.end());
    EXPECT_EQ(seven->covered, 1);
}
