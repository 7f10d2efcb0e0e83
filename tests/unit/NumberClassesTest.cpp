/*
 * Tests number classes (decades, figures, cadences): the expected count of a class over Colpi
 * draws and the band around it, the per-case and current counts of class members on one wheel, and
 * which numbers belong to each class. Counting is checked on a small built archive, where undrawn
 * draws and window starts before draw 1 add nothing.
 */
#include "workbench/NumberClasses.h"
#include "tests/support/SearchFixtures.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace qv;
using namespace qv::test;

TEST(NumberClasses, BandsLieAroundTheExpectedCountOfEachClassSize)
{
    // A decade or figure holds ten numbers, a cadence nine: over Colpi draws of five
    // numbers a class expects Colpi x 5 x size / 90.
    EXPECT_DOUBLE_EQ(expectedClassCount(NumberClass::Decade, 5), 25.0 / 9.0);
    // Ten numbers: 10 x 5 x 10 / 90 = 50/9.
    EXPECT_DOUBLE_EQ(expectedClassCount(NumberClass::Figure, 10), 50.0 / 9.0);
    // Nine numbers: 5 x 5 x 9 / 90 = 2.5.
    EXPECT_DOUBLE_EQ(expectedClassCount(NumberClass::Cadence, 5), 2.5);
    struct Case {
        NumberClass family;
        int colpi;
        int count;
        ClassBand band;
    };
    for (const Case &c : {
             // The listed bands are 0.85 and 1.15 times the expected count: 25/9, about 2.78,
             // gives 2.36 .. 3.19, so 2 lies below and 3 inside.
             Case{NumberClass::Decade, 5, 2, ClassBand::Below},  // band 2.36 .. 3.19
             Case{NumberClass::Decade, 5, 3, ClassBand::Inside},
             Case{NumberClass::Figure, 5, 4, ClassBand::Above},
             Case{NumberClass::Cadence, 5, 2, ClassBand::Below},  // band 2.125 .. 2.875
             Case{NumberClass::Cadence, 5, 3, ClassBand::Above},
             Case{NumberClass::Decade, 10, 4, ClassBand::Below},  // band 4.72 .. 6.39
             Case{NumberClass::Decade, 10, 5, ClassBand::Inside},
             Case{NumberClass::Decade, 10, 6, ClassBand::Inside},
             Case{NumberClass::Decade, 10, 7, ClassBand::Above},
             Case{NumberClass::Cadence, 10, 4, ClassBand::Below},  // band 4.25 .. 5.75
             Case{NumberClass::Cadence, 10, 5, ClassBand::Inside},
             Case{NumberClass::Cadence, 10, 6, ClassBand::Above},
         })
        EXPECT_EQ(bandOf(c.count, expectedClassCount(c.family, c.colpi)), c.band)
            << static_cast<int>(c.family) << " C=" << c.colpi << " count " << c.count;
}

TEST(NumberClasses, CountsPerCaseAndNowSkipUndrawnWheelsAndDrawsBeforeTheArchive)
{
    // Bari holds 1 11 21 90 45 in draws 1 and 6..10, except draw 8 where it was not drawn.
    ArchiveBuilder b(12);
    for (int d : {1, 6, 7, 9, 10})
        b.set(d, 0, {1, 11, 21, 90, 45});
    const DrawTable table = b.build();
    CaseRecord early;  // the window of a case in draw 2 with Colpi 5 starts at draw -3
    early.draw = 2;
    early.start = -3;
    early.fine = 1;
    early.end = 1;
    CaseList cases = caseList({windowCase(6, 10, true), early});

    const std::vector<ClassCountRow> decades = CountClassesPerCase(table, cases, 0, NumberClass::Decade);
    ASSERT_EQ(decades.size(), 2U);
    EXPECT_EQ(decades[0].caseNumber, 1);
    EXPECT_EQ(decades[0].draw, 5);
    EXPECT_TRUE(decades[0].positive);
    // Four drawn draws: 1 and 90 in decade 0, 11, 21 and 45 in decades 1, 2 and 4.
    EXPECT_EQ(decades[0].counts, (std::array<int, kClassSlots>{8, 4, 4, 0, 4, 0, 0, 0, 0, 0}));
    // The early case's window, -3 .. 1, keeps only draw 1, so each class counts one draw's
    // numbers.
    EXPECT_EQ(decades[1].counts, (std::array<int, kClassSlots>{2, 1, 1, 0, 1, 0, 0, 0, 0, 0}));
    // Cadence is the last digit: 1, 11 and 21 give 12 in cadence 1, 90 gives 4 in cadence 0 and 45
    // gives 4 in cadence 5.
    EXPECT_EQ(CountClassesPerCase(table, cases, 0, NumberClass::Cadence)[0].counts,
              (std::array<int, kClassSlots>{4, 12, 0, 0, 0, 4, 0, 0, 0, 0}));
    // 1, 11 and 21 fall in figures 1, 2 and 3; 90 and 45 both fall in figure 9, and slot 0 stays
    // empty.
    EXPECT_EQ(CountClassesPerCase(table, cases, 0, NumberClass::Figure)[0].counts,
              (std::array<int, kClassSlots>{0, 4, 4, 4, 0, 0, 0, 0, 0, 8}));

    // Wheel 0 up to draw 10 over Colpi 5 gives the same figure counts as the first case.
    const ClassCountRow now = CountClassesNow(table, 0, 10, 5, NumberClass::Figure);
    EXPECT_EQ(now.caseNumber, 0);
    EXPECT_EQ(now.draw, 10);
    EXPECT_EQ(now.counts, (std::array<int, kClassSlots>{0, 4, 4, 4, 0, 0, 0, 0, 0, 8}));
    // Wheel 3 is never set, so every slot is 0.
    const ClassCountRow undrawn = CountClassesNow(table, 3, 10, 5, NumberClass::Cadence);
    EXPECT_EQ(std::accumulate(undrawn.counts.begin(), undrawn.counts.end(), 0), 0);
}

TEST(NumberClasses, ClassMembersAreWhatTheBoardMarks)
{
    const auto members = [](NumberClass f, int cls) {
        std::vector<int> out;
        const NumberMask m = classMembers(f, cls);
        for (int n = 1; n <= 90; ++n)
            if (m.has(n))
                out.push_back(n);
        return out;
    };
    // Figure 3's members step by 9, from 3 to 84.
    EXPECT_EQ(members(NumberClass::Figure, 3), (std::vector<int>{3, 12, 21, 30, 39, 48, 57, 66, 75, 84}));
    // 90 falls in decade 0 together with 1 .. 9.
    EXPECT_EQ(members(NumberClass::Decade, 0), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 90}));
    // Cadence 0 holds the nine multiples of ten.
    EXPECT_EQ(members(NumberClass::Cadence, 0), (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90}));
    EXPECT_TRUE(classMembers(NumberClass::Figure, 0).empty());
}
