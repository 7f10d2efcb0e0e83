#include "analysis/OccurrenceIndex.h"
#include "tests/support/NinetyFixtures.h"

#include <gtest/gtest.h>

using namespace qv;

// Cagliari is not drawn in 15..25, the Nazionale in 1..20.
TEST(OccurrenceIndexWheelSetTest, DrawsWithAnyOfTheWheelsDrawn)
{
    const DrawTable table = test::makeNinetyArchive();
    const OccurrenceIndex index(table);
    constexpr unsigned ca = 1U << 1;
    constexpr unsigned nz = 1U << 10;
    struct Case {
        unsigned wheels;
        int first, last, expected;
    } cases[] = {
        {ca | nz, 1, 40, 34},  // 15..20 has neither
        {ca, 1, 40, 29},      {nz, 1, 40, 20},        {ca | nz | 1U, 1, 40, 40},
        {ca | nz, 16, 19, 0}, {ca | nz, -5, 100, 34},  // clamped to the table
        {0, 1, 40, 0},        {ca | nz, 30, 20, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(index.drawnAnyCount(c.wheels, c.first, c.last), c.expected)
            << c.wheels << " " << c.first << ".." << c.last;
}

// The one-pass lists agree with the per-wheel search for every wheel and position set,
// the empty set included.
TEST(OccurrenceIndexWheelSetTest, ListsPerWheelInOnePass)
{
    const DrawTable table = test::makeNinetyArchive();
    const OccurrenceIndex index(table);
    for (unsigned positions : {kAllPositionBits, 1U << 1, (1U << 3) | (1U << 4), 0U}) {
        const auto lists = index.listPerWheel(positions);
        for (int w = 0; w < kWheelCount; ++w)
            EXPECT_EQ(lists[static_cast<std::size_t>(w)].draws(), index.listOn(w, positions).draws())
                << "wheel " << w << " positions " << positions;
    }
    EXPECT_EQ(index.listPerWheel()[9].size(), 13);
}
