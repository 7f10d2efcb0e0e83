/*
 * Checks computeReferencePanel and ListNinetyPresences on a small hand-built archive whose 90s sit
 * at known draws, wheels and positions. Every test builds the same 30-draw table and an
 * OccurrenceIndex over it. It then reads the delays, presences, number marks and the newest-first
 * list for chosen references and position masks.
 */
#include "analysis/NinetyPresenceList.h"
#include "analysis/ReferencePanel.h"
#include "tests/support/SpyFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qv;
using qv::test::SpyArchiveBuilder;

namespace {

// Wheel indexes into the panel arrays. The position masks set bit p for position p, so kPos1 is
// bit 1.
constexpr int BA = 0;
constexpr int CA = 1;
constexpr int FI = 2;
constexpr int NZ = 10;
constexpr unsigned kPos1 = 1U << 1;
constexpr unsigned kPos2 = 1U << 2;

// 30 draws. Bari: the 90 at position 1 in draws 5, 12 and 20, at position 2 in draw 25.
// Cagliari: the 90 at position 3 in draw 30 (the last draw). Firenze never holds it.
// Nazionale was not drawn in draw 20.
DrawTable panelArchive()
{
    return SpyArchiveBuilder(30)
        .ninety(5, BA, 1)
        .ninety(12, BA, 1)
        .ninety(20, BA, 1)
        .ninety(25, BA, 2)
        .ninety(30, CA, 3)
        .notDrawn(20, NZ)
        .build();
}

struct PanelCase {
    std::string name;
    int reference;
    unsigned positions;
    int wheel;
    // -1 in either delay means no selected occurrence at or before that draw.
    int delayAtReference;  // -1: none
    int delayAtLast;
    int presences;
};

TEST(ReferencePanel, DelaysAndPresencesCountSelectedPositionsOnly)
{
    const DrawTable table = panelArchive();
    const OccurrenceIndex index(table);
    // Worked case "between occurrences": Bari's latest 90 before 15 is in draw 12, giving 3. The
    // latest up to draw 30 is in draw 25, giving 5. Draws 20 and 25 fall after 15, giving 2
    // presences. With kPos1 only and reference 25, draw 25 drops out, giving 5, 10 and 0.
    const std::vector<PanelCase> cases{
        {"reference holds the 90", 20, kAllPositionBits, BA, 0, 5, 1},
        {"between occurrences", 15, kAllPositionBits, BA, 3, 5, 2},
        {"unselected position is ignored", 25, kPos1, BA, 5, 10, 0},
        {"last draw: both delays agree, no presence", 30, kAllPositionBits, BA, 5, 5, 0},
        {"last draw holds the 90", 30, kAllPositionBits, CA, 0, 0, 0},
        {"before any occurrence", 4, kAllPositionBits, BA, -1, 5, 4},
        {"wheel without the 90", 15, kAllPositionBits, FI, -1, -1, 0},
        {"no position selected", 20, 0, BA, -1, -1, 0},
        {"only the late position", 30, kPos2, BA, 5, 5, 0},
    };
    for (const PanelCase &c : cases) {
        SCOPED_TRACE(c.name);
        const ReferencePanelData panel = computeReferencePanel(table, index, c.reference, c.positions);
        const PanelWheelDelays &d = panel.wheels[static_cast<std::size_t>(c.wheel)];
        EXPECT_EQ(d.delayAtReference, c.delayAtReference);
        EXPECT_EQ(d.delayAtLast, c.delayAtLast);
        EXPECT_EQ(d.presences, c.presences);
    }
}

TEST(ReferencePanel, NumbersMarkTheNinetyBySelectedPosition)
{
    const DrawTable table = panelArchive();
    const OccurrenceIndex index(table);

    const ReferencePanelData selected = computeReferencePanel(table, index, 25, kAllPositionBits);
    EXPECT_EQ(selected.caption, QStringLiteral("25 del ") + table.date(25));
    EXPECT_EQ(selected.numbers[BA][1], 90);
    EXPECT_EQ(selected.marks[BA][1], PanelNumberMark::NinetySelected);
    EXPECT_EQ(selected.marks[BA][0], PanelNumberMark::Plain);

    const ReferencePanelData unselected = computeReferencePanel(table, index, 25, kPos1);
    EXPECT_EQ(unselected.marks[BA][1], PanelNumberMark::NinetyUnselected);

    // Draw 20 has Nazionale undrawn, so all its numbers read 0.
    const ReferencePanelData missingWheel = computeReferencePanel(table, index, 20, kAllPositionBits);
    for (int p = 0; p < kPositions; ++p)
        EXPECT_EQ(missingWheel.numbers[NZ][static_cast<std::size_t>(p)], 0);

    // A reference past the archive is read as its last draw.
    EXPECT_EQ(computeReferencePanel(table, index, 99, kAllPositionBits).draw, 30);
}

TEST(NinetyPresenceList, EveryDrawNewestFirstWithTheWheelsOfTheNinety)
{
    const DrawTable table = panelArchive();
    const OccurrenceIndex index(table);

    const auto all = ListNinetyPresences(table, index, kAllPositionBits);
    ASSERT_EQ(all.size(), 30U);
    EXPECT_EQ(all.front().draw, 30);
    EXPECT_EQ(all.back().draw, 1);
    EXPECT_EQ(all[0].wheels, 1U << CA);  // draw 30
    // Row i holds draw 30 - i, so index 5 is draw 25.
    EXPECT_EQ(all[5].wheels, 1U << BA);  // draw 25, position 2
    EXPECT_EQ(all[1].wheelCount(), 0);   // draw 29

    const auto firstOnly = ListNinetyPresences(table, index, kPos1);
    // With only position 1 selected, draw 25's 90 at position 2 no longer counts, while draw 20's
    // 90 at position 1 still does.
    EXPECT_EQ(firstOnly[5].wheels, 0U);
    EXPECT_EQ(firstOnly[10].wheels, 1U << BA);  // draw 20

    // With no positions selected, every row has no wheels.
    for (const NinetyPresenceRow &row : ListNinetyPresences(table, index, 0))
        EXPECT_EQ(row.wheels, 0U);
}

}  // namespace
