/*
 * Unit tests for the absent-numbers list and the last-360 map of the 90, run on small archives
 * built with SpyArchiveBuilder. The first test runs ListAbsentNumbers on one fixture for several
 * ends and wheel masks. It checks how many depths are listed, that each deeper row is contained in
 * the one above, and the exact numbers at chosen depths. The map tests place the 90 at known draws
 * and positions, so every expected column is the end minus the draw.
 */
#include "analysis/OccurrenceIndex.h"
#include "analysis/SelectionBits.h"
#include "cycles/AbsentNumbers.h"
#include "cycles/Last360Map.h"
#include "tests/support/SpyFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace qv;
using qv::test::SpyArchiveBuilder;

namespace {

// In the builder's calls, bit w of a mask selects wheel w: Bari is wheel 0 and Cagliari is wheel
// 1.
constexpr unsigned kBari = 1U << 0;
constexpr unsigned kCagliari = 1U << 1;

// The numbers 1..90 without the ones given.
std::vector<int> without(const std::vector<int> &drawn)
{
    std::vector<int> out;
    for (int n = 1; n <= 90; ++n)
        if (std::find(drawn.begin(), drawn.end(), n) == drawn.end())
            out.push_back(n);
    return out;
}

// The same without the fillers 81..85 either.
std::vector<int> allBut(std::vector<int> drawn)
{
    // A wheel not given numbers in a draw holds 81..85. For example, at end 10 with both wheels,
    // depth 0 lacks them because Cagliari's draw 10 holds them.
    drawn.insert(drawn.end(), {81, 82, 83, 84, 85});
    return without(drawn);
}

// 400 draws: numbers placed near draws 10, 100 and 400 on Bari and Cagliari.
DrawTable absentFixture()
{
    return SpyArchiveBuilder(400)
        .wheel(10, 0, {1, 2, 3, 4, 5})
        .wheel(9, 1, {6, 7, 8, 9, 10})  // Cagliari
        .wheel(3, 0, {1, 11, 12, 13, 14})
        .wheel(100, 0, {20, 21, 22, 23, 24})
        .wheel(100, 1, {20, 21, 30, 31, 32})  // the same numbers on two wheels count once
        .wheel(90, 0, {40, 41, 42, 43, 44})
        .wheel(79, 0, {50, 51, 52, 53, 54})  // depth 21 from 100: outside the list
        .notDrawn(400, 0)
        .wheel(399, 0, {60, 61, 62, 63, 64})
        .build();
}

}  // namespace

// Depth d covers the draws from end - d to end. At end 10 on Bari, depth 6 still misses draw 3,
// depth 7 takes in its 1 and 11..14, and depth 10 reaches slot 0. End 10 lists 11 depths, 0 to 10,
// while end 100 lists 21.
TEST(AbsentNumbers, EachDepthListsTheNumbersAbsentFromEveryDrawUpToTheEnd)
{
    const DrawTable table = absentFixture();
    struct Case {
        std::string name;
        int end;
        unsigned wheels;
        std::vector<std::pair<int, std::vector<int>>> rows;  // depth, numbers
        int listedDepths;
    };
    const std::vector<Case> cases{
        {"end 10, Bari",
         10,
         kBari,
         {{0, without({1, 2, 3, 4, 5})},
          {6, allBut({1, 2, 3, 4, 5})},
          {7, allBut({1, 2, 3, 4, 5, 11, 12, 13, 14})},
          {9, allBut({1, 2, 3, 4, 5, 11, 12, 13, 14})},
          {10, allBut({1, 2, 3, 4, 5, 11, 12, 13, 14})}},  // slot 0 holds no draw
         11},
        {"end 10, two wheels",
         10,
         kBari | kCagliari,
         {{0, allBut({1, 2, 3, 4, 5})}, {1, allBut({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})}},
         11},
        {"end 100, two wheels",
         100,
         kBari | kCagliari,
         {{0, without({20, 21, 22, 23, 24, 30, 31, 32})},
          {10, allBut({20, 21, 22, 23, 24, 30, 31, 32, 40, 41, 42, 43, 44})},
          {20, allBut({20, 21, 22, 23, 24, 30, 31, 32, 40, 41, 42, 43, 44})}},
         21},
        {"archive end, its wheel not drawn",
         400,
         kBari,
         {{0, without({})}, {1, without({60, 61, 62, 63, 64})}, {2, allBut({60, 61, 62, 63, 64})}},
         21},
        {"no wheel selected", 100, 0, {{0, without({})}, {20, without({})}}, 21},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto rows = ListAbsentNumbers(table, c.end, c.wheels);
        int listed = 0;
        for (int i = 0; i < kAbsentDepths; ++i) {
            const AbsentRow &row = rows[static_cast<std::size_t>(i)];
            listed += row.listed ? 1 : 0;
            if (!row.listed) {
                EXPECT_TRUE(row.numbers.empty());
            } else if (i > 0) {  // a deeper row never lists a number the row above lacks
                const std::vector<int> &above = rows[static_cast<std::size_t>(i - 1)].numbers;
                EXPECT_TRUE(std::includes(above.begin(), above.end(), row.numbers.begin(), row.numbers.end()));
            }
        }
        // The count of listed rows is checked apart from the exact rows, which name only a few
        // depths.
        EXPECT_EQ(listed, c.listedDepths);
        for (const auto &[depth, numbers] : c.rows)
            EXPECT_EQ(rows[static_cast<std::size_t>(depth)].numbers, numbers) << "depth " << depth;
    }
}

namespace {

// One expected map row: the columns that hold the 90, and the delay (-1 when no column is set).
struct MapRowWant {
    int wheel;
    std::vector<int> columns;
    int delay;
};

// Turns the hit bits into the ascending list of set columns, for comparison with
// MapRowWant::columns.
std::vector<int> columnsOf(const MapRow &row)
{
    std::vector<int> out;
    for (int t = 0; t < kMapColumns; ++t)
        if (row.hits.test(static_cast<std::size_t>(t)))
            out.push_back(t);
    return out;
}

}  // namespace

// At end 500, Bari's 90s at draws 500, 450 and 200 fall in columns 0, 50 and 300, and the delay is
// the newest column. Cagliari's draw 5 falls at column 495, past the map, and Firenze has no
// column, so its delay is -1 though it was drawn. At end 100 only Cagliari's draw 5 remains, at
// column 95.
TEST(Last360Map, MarksTheDrawsOfThe90PerWheelNewestFirst)
{
    // 500 draws: the 90 on Bari at 500 (position 2), 450 and 200; on Cagliari at 450 and 5
    // (position 5); on Firenze at 140 (position 1).
    const DrawTable table = SpyArchiveBuilder(500)
                                .ninety(500, 0, 2)
                                .ninety(450, 0)
                                .ninety(450, 1)
                                .ninety(200, 0)
                                .ninety(5, 1, 5)
                                .ninety(140, 2)
                                .build();
    const OccurrenceIndex index(table);
    struct Case {
        std::string name;
        int end;
        // Bit p enables position p. A 90 placed without a position is at position 1, as the detail
        // rows show.
        unsigned positions;
        std::vector<MapRowWant> rows;  // the other wheels stay empty
    };
    const std::vector<Case> cases{
        {"archive end",
         500,
         kAllPositionBits,
         {{0, {0, 50, 300}, 0}, {1, {50}, 50}, {2, {}, -1}}},  // Firenze at 140 is 360 draws back
        {"end 100", 100, kAllPositionBits, {{1, {95}, 95}}},
        {"end 10, columns before the table empty", 10, kAllPositionBits, {{1, {5}, 5}}},
        {"position 2 and 5 disabled",
         500,
         kAllPositionBits & ~(1U << 2) & ~(1U << 5),
         {{0, {50, 300}, 50}, {1, {50}, 50}}},
        {"every position disabled", 500, 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto map = BuildLast360Map(index, c.end, c.positions);
        for (int w = 0; w < kWheelCount; ++w) {
            const auto want =
                std::find_if(c.rows.begin(), c.rows.end(), [w](const MapRowWant &r) { return r.wheel == w; });
            const MapRow &row = map[static_cast<std::size_t>(w)];
            const std::vector<int> columns = want == c.rows.end() ? std::vector<int>{} : want->columns;
            EXPECT_EQ(columnsOf(row), columns) << "wheel " << w;
            EXPECT_EQ(row.presences, static_cast<int>(columns.size()));
            EXPECT_EQ(row.delay, want == c.rows.end() ? -1 : want->delay) << "wheel " << w;
        }
    }

    // Index p - 1 holds position p, so Bari's draw-500 90 at position 2 sits in detail[1] and the
    // other two in detail[0]. At end 10, Cagliari's position-5 90 at draw 5 gives detail[4] a
    // delay of 5.
    const auto detail = BuildPositionDetail(index, 500, 0);
    EXPECT_EQ(columnsOf(detail[0]), (std::vector<int>{50, 300}));
    EXPECT_EQ(detail[0].delay, 50);
    EXPECT_EQ(columnsOf(detail[1]), (std::vector<int>{0}));
    EXPECT_EQ(detail[4].presences, 0);
    EXPECT_EQ(BuildPositionDetail(index, 10, 1)[4].delay, 5);
}

// Column 10 (draw 390) holds the 90 on three wheels, of which two are in the first mask.
TEST(Last360Map, CoincidencesCountTheSelectedWheelsWithThe90InEachDraw)
{
    const DrawTable table = SpyArchiveBuilder(400)
                                .ninety(400, 0)
                                .ninety(400, 1)
                                .ninety(390, 0)
                                .ninety(390, 1)
                                .ninety(390, 2)
                                .ninety(380, 3)
                                .build();
    const auto map = BuildLast360Map(OccurrenceIndex(table), 400);
    const auto two = countCoincidences(map, kBari | kCagliari);
    EXPECT_EQ(two[0], 2);
    EXPECT_EQ(two[10], 2);
    EXPECT_EQ(two[20], 0);  // Genova is not selected
    const auto three = countCoincidences(map, kBari | kCagliari | (1U << 2));
    EXPECT_EQ(three[10], 3);
    EXPECT_EQ(countCoincidences(map, 0), (std::array<int, kMapColumns>{}));
    // Bits above the eleven wheels name no wheel.
    EXPECT_EQ(countCoincidences(map, ~0U), countCoincidences(map, kAllWheelBits));

    // Columns are grouped in blocks of 18, each labelled with the count of draws at its end:
    // columns 0..17 read 18, column 18 reads 36, and column 359 reads 360. Blocks 0 and 2 are
    // painted; block 1 and the block of column 359 are not.
    EXPECT_EQ(mapBlockLabel(0), 18);
    EXPECT_EQ(mapBlockLabel(17), 18);
    EXPECT_EQ(mapBlockLabel(18), 36);
    EXPECT_EQ(mapBlockLabel(359), 360);
    EXPECT_TRUE(mapBlockPainted(17) && !mapBlockPainted(18) && mapBlockPainted(36) && !mapBlockPainted(359));
}
