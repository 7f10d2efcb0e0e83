/*
 * Checks case lists built from synthetic archives against rows worked out by hand. Each scenario
 * puts a 90 on wheel BA at the given draws and positions and runs ListSpyCases with settings from
 * spy(). It then compares every row's window columns and marks, along with the list's inPlay flag,
 * search end and requested count. The other tests run the precursor, follower, ambata and signal
 * listings over one archive, showing where each places its windows relative to the case draw and
 * which marks it sets.
 */
#include "analysis/CaseSearch.h"
#include "tests/support/SpyFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace qv;
using qv::test::SpyArchiveBuilder;

namespace {

// Wheel indices passed to the archive builder and to the settings. BA is the detection wheel of
// every spy list here, and CA only receives a decoy 90.
constexpr int BA = 0;
constexpr int CA = 1;
constexpr int NZ = 10;

// One expected case row: the window columns and the marks drawn from them.
struct Row {
    // These are the case draw, the window's first draw, Fine and End. In the worked example the
    // case on 188 with Colpi 10 has start 189, Fine 198 and End 195, because its window is cut at
    // the newer case on 195.
    int draw, start, fine, end;
    bool pending = false;
    bool startsInOlder = false;
    bool cut = false;
};

// A draw with the 90 on Bari at a position.
struct Ninety {
    int draw;
    int position = 1;
};

// Holds the archive length, where the 90s fall on BA, the settings, the expected rows newest
// first, and the expected inPlay flag and searchEnd.
struct Scenario {
    std::string name;
    int drawCount;
    std::vector<Ninety> ninetyOnBari;
    CaseSearchSettings settings;
    std::vector<Row> rows;
    bool inPlay;
    int searchEnd;
};

// Every other field keeps its default. Scenarios that need another endAtReference, avoidOverlaps
// or positions change it through with().
CaseSearchSettings spy(int reference, int colpi, int requested = 12)
{
    CaseSearchSettings s;
    s.referenceDraw = reference;
    s.playCount = colpi;
    s.requestedCases = requested;
    s.detectionWheel = BA;
    return s;
}

// Takes the settings by value, lets the lambda edit the copy and returns it, so a changed setting
// can be written inline in the scenario table.
template <class F> CaseSearchSettings with(CaseSearchSettings s, F change)
{
    change(s);
    return s;
}

void expectRows(const CaseList &list, const std::vector<Row> &rows)
{
    // ASSERT stops at a size mismatch, so the loop never indexes past the list's cases.
    ASSERT_EQ(list.size(), static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        const CaseRecord &c = list.cases[i];
        const Row &r = rows[i];
        EXPECT_EQ(c.draw, r.draw);
        EXPECT_EQ(c.start, r.start);
        EXPECT_EQ(c.fine, r.fine);
        EXPECT_EQ(c.end, r.end);
        EXPECT_EQ(c.pending, r.pending);
        EXPECT_EQ(c.startsInOlder, r.startsInOlder);
        EXPECT_EQ(c.cut, r.cut);
    }
}

}  // namespace

TEST(CaseSearch, SpyListScenarios)
{
    const std::vector<Scenario> scenarios{
        {"worked example: overlap cut at the newer case, pending from the top",
         200,
         {{195}, {188}, {150}},
         spy(200, 10),
         {{195, 196, 200, 200, true, true, false}, {188, 189, 198, 195, false, false, true}, {150, 151, 160, 160}},
         false,
         200},
        {"reference draw itself is a case: empty window, in play",
         200,
         {{200}, {170}},
         spy(200, 10),
         {{200, 201, 200, 200, true}, {170, 171, 180, 180}},
         true,
         200},
        {"no search end at the reference: windows run past it to the archive's end",
         200,
         {{196}, {150}},
         with(spy(197, 10), [](auto &s) { s.endAtReference = false; }),
         {{196, 197, 200, 200, true}, {150, 151, 160, 160}},
         false,
         200},
        {"the archive's last draw is the case in play when the search runs to the end",
         120,
         {{120}},
         with(spy(120, 10), [](auto &s) { s.endAtReference = false; }),
         {{120, 121, 120, 120, true}},
         true,
         120},
        {"overlap kept when overlaps are allowed, marks stay",
         100,
         {{50}, {47}},
         with(spy(100, 10), [](auto &s) { s.avoidOverlaps = false; }),
         {{50, 51, 60, 60, false, true, false}, {47, 48, 57, 57, false, false, true}},
         false,
         100},
        {"cases exactly Colpi apart do not overlap",
         100,
         {{50}, {40}},
         spy(100, 10),
         {{50, 51, 60, 60}, {40, 41, 50, 50}},
         false,
         100},
        {"the N limit keeps the newest cases",
         100,
         {{90}, {80}, {70}, {60}, {50}, {40}},
         spy(100, 5, 5),
         {{90, 91, 95, 95}, {80, 81, 85, 85}, {70, 71, 75, 75}, {60, 61, 65, 65}, {50, 51, 55, 55}},
         false,
         100},
        {"a 90 at an unticked position is no case",
         100,
         {{90, 2}, {80, 3}, {70, 5}},
         with(spy(100, 5), [](auto &s) { s.positions = (1U << 1) | (1U << 3) | (1U << 5); }),
         {{80, 81, 85, 85}, {70, 71, 75, 75}},
         false,
         100},
        {"no position ticked finds nothing",
         100,
         {{90}},
         with(spy(100, 5), [](auto &s) { s.positions = 0; }),
         {},
         false,
         100},
        {"Colpi 12 written by another window sets Fine and the pending test",
         100,
         {{90}, {85}},
         spy(100, 12),
         {{90, 91, 100, 100, true, true}, {85, 86, 97, 90, false, false, true}},
         false,
         100},
        {"a reference past the archive starts at its last draw",
         50,
         {{50}},
         spy(400, 10),
         {{50, 51, 50, 50, true}},
         true,
         50},
    };
    for (const Scenario &s : scenarios) {
        SCOPED_TRACE(s.name);
        SpyArchiveBuilder b(s.drawCount);
        for (const Ninety &n : s.ninetyOnBari)
            b.ninety(n.draw, BA, n.position);
        // A 90 on another wheel is never a case of the Bari list.
        b.ninety(s.drawCount, CA, 4);
        const DrawTable t = b.build();
        const CaseList list = ListSpyCases(t, s.settings);
        expectRows(list, s.rows);
        EXPECT_EQ(list.inPlay, s.inPlay);
        EXPECT_EQ(list.searchEnd, s.searchEnd);
        // The list echoes the requested count even when it finds fewer cases, as in the scenario
        // that finds none.
        EXPECT_EQ(list.requestedCases, s.settings.requestedCases);
    }
}

// Cases on 195 (position 1), 188 (position 3) and 150 (position 5) all count under the default
// positions. Each record keeps the position where its 90 stood.
TEST(CaseSearch, WorkedExampleLabels)
{
    const DrawTable t = SpyArchiveBuilder(200).ninety(195, BA).ninety(188, BA, 3).ninety(150, BA, 5).build();
    const CaseList list = ListSpyCases(t, spy(200, 10));
    EXPECT_EQ(list.size(), 3);            // LBL_NC
    EXPECT_EQ(list.drawsInvolved(), 46);  // Label15
    EXPECT_EQ(list.detectionWheel, BA);
    EXPECT_EQ(list.cases[1].position, 3);
}

TEST(CaseSearch, OtherWindowsArePresetsOfTheSameSearch)
{
    // 90 on Bari at 40 and 37, on Nazionale at 37 and 3; archive of 44 draws.
    const DrawTable t =
        SpyArchiveBuilder(44).ninety(40, BA, 2).ninety(37, BA).ninety(37, NZ, 5).ninety(3, NZ).ninety(44, CA).build();
    // Colpi 5 on a 44-draw archive. Only BA and NZ are play wheels, so the 90 on CA at draw 44
    // yields no precursor case.
    CaseSearchSettings s = spy(44, 5);
    s.playWheels = (1U << BA) | (1U << NZ);

    // Precursor list: the 90 on any play wheel, windows before the case, never cut;
    // one row per draw with every wheel that holds it.
    const CaseList pre = ListPrecursorCases(t, s);
    // Precursor windows run from draw minus Colpi to draw minus one, so the case on 3 starts at
    // -2. Only the case on 40 is pending, since 40 + 5 passes the search end 44 while 37 + 5 = 42
    // does not.
    expectRows(pre, {{40, 35, 39, 39, true}, {37, 32, 36, 36}, {3, -2, 2, 2}});
    EXPECT_EQ(pre.cases[1].detectedWheels, (1U << BA) | (1U << NZ));
    EXPECT_EQ(pre.detectionWheel, -1);

    // Followers list: full windows after the case, past the archive's end, no marks.
    const CaseList fol = ListFollowerCases(t, spy(44, 5));
    // Follower windows span draw + 1 to draw + 5 even past draw 44. Only BA cases appear, so the
    // NZ case on 3 is absent.
    expectRows(fol, {{40, 41, 45, 45}, {37, 38, 42, 42}});
    EXPECT_FALSE(fol.inPlay);
    EXPECT_EQ(fol.searchEnd, 0);

    // Ambata list: the spy's marks on overlapping windows, never cut.
    const CaseList amb = listAmbataCases(t, spy(44, 5));
    // The older case on 37 keeps End 42 past the newer case on 40, yet its cut flag is set.
    expectRows(amb, {{40, 41, 44, 44, true, true, false}, {37, 38, 42, 42, false, false, true}});

    // Workbench signal list: precursor windows of one wheel, no marks.
    const CaseList sig = ListSignalCases(t, with(spy(44, 5), [](auto &x) { x.detectionWheel = NZ; }));
    expectRows(sig, {{37, 32, 36, 36}, {3, -2, 2, 2}});
    EXPECT_EQ(sig.cases[0].position, 5);
}

TEST(CaseSearch, PrecursorListMarksInPlayAndPendingAgainstSearchEnd)
{
    const DrawTable t = SpyArchiveBuilder(30).ninety(30, BA).ninety(27, BA).ninety(10, BA).build();
    CaseSearchSettings s = spy(30, 5);
    const CaseList pre = ListPrecursorCases(t, s);
    EXPECT_TRUE(pre.inPlay);
    // The cases on 30 and 27 are pending because 35 and 32 pass the search end 30. The case on 10
    // reaches only 15.
    expectRows(pre, {{30, 25, 29, 29, true}, {27, 22, 26, 26, true}, {10, 5, 9, 9}});
}
