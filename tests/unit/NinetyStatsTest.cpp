#include "ambata/NinetyStats.h"
#include "core/SyntheticDraws.h"
#include "tests/support/NinetyFixtures.h"
#include "tests/support/SpyFixtures.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace qv;
using test::fixtureDate;

namespace {

constexpr unsigned kPos1 = 1U << 1;
constexpr unsigned kPos3 = 1U << 3;

struct Fixture {
    DrawTable table = test::makeNinetyArchive();
    OccurrenceIndex index{table};

    NinetyStats run(int first, int last, unsigned positions = kAllPositionBits, unsigned wheels = kAllWheelBits) const
    {
        return ComputeNinetyStats(index, table, {first, last, positions, wheels});
    }
};

// Cells joined with '|', so that a failure shows the whole row.
std::string texts(const NinetyStatsRow &row)
{
    const auto t = row.texts();
    return QStringList(t.begin(), t.end()).join(u'|').toStdString();
}

std::string row(std::initializer_list<QString> cells)
{
    return QStringList(cells).join(u'|').toStdString();
}

}  // namespace

// Every column of a wheel row against counts worked by hand: "R.Att" from the end of
// the range, "Data Max" the last draw of the longest absence, "Freq." the valid draws
// per 90, "Margine" against 18.
TEST(NinetyStatsTest, WheelRowsMatchTheHandCounts)
{
    const Fixture f;
    struct Case {
        const char *what;
        int first, last;
        unsigned positions;
        int wheel;
        std::string cells;
        bool marginRed, validRed;
    };
    const QString none;
    const Case cases[] = {
        {"three 90s", 1, 40, kAllPositionBits, 0,
         row({u"Bari"_qs, u"10"_qs, fixtureDate(30), u"14"_qs, fixtureDate(29), u"3"_qs, u"13,33"_qs, u"4,67"_qs,
              u"40"_qs}),
         false, false},
        {"no 90, partly not drawn", 1, 40, kAllPositionBits, 1,
         row({u"Cagliari"_qs, none, none, none, none, u"0"_qs, none, none, u"29"_qs}), false, true},
        {"first and last draw of the range", 1, 40, kAllPositionBits, 2,
         row({u"Firenze"_qs, u"0"_qs, fixtureDate(40), u"38"_qs, fixtureDate(39), u"2"_qs, u"20,00"_qs, u"-2,00"_qs,
              u"40"_qs}),
         true, false},
        {"single 90 on draw 1", 1, 40, kAllPositionBits, 3,
         row({u"Genova"_qs, u"39"_qs, fixtureDate(1), u"0"_qs, none, u"1"_qs, u"40,00"_qs, u"-22,00"_qs, u"40"_qs}),
         true, false},
        {"consecutive 90s", 1, 40, kAllPositionBits, 8,
         row({u"Torino"_qs, u"19"_qs, fixtureDate(21), u"0"_qs, fixtureDate(20), u"2"_qs, u"20,00"_qs, u"-2,00"_qs,
              u"40"_qs}),
         true, false},
        {"wheel drawn in half the range", 1, 40, kAllPositionBits, 10,
         row({u"Nazionale"_qs, u"15"_qs, fixtureDate(25), u"0"_qs, fixtureDate(24), u"1"_qs, u"20,00"_qs, u"-2,00"_qs,
              u"20"_qs}),
         true, true},
        {"wheel never drawn in the range", 1, 20, kAllPositionBits, 10,
         row({u"Nazionale"_qs, none, none, none, none, u"0"_qs, none, none, u"0"_qs}), false, true},
        {"position 3 only", 1, 40, kPos3, 0,
         row({u"Bari"_qs, u"25"_qs, fixtureDate(15), u"0"_qs, fixtureDate(14), u"1"_qs, u"40,00"_qs, u"-22,00"_qs,
              u"40"_qs}),
         true, false},
        {"position 1 only", 1, 40, kPos1, 2,
         row({u"Firenze"_qs, u"39"_qs, fixtureDate(1), u"0"_qs, none, u"1"_qs, u"40,00"_qs, u"-22,00"_qs, u"40"_qs}),
         true, false},
        {"range after the first 90", 11, 40, kAllPositionBits, 0,
         row({u"Bari"_qs, u"10"_qs, fixtureDate(30), u"14"_qs, fixtureDate(29), u"2"_qs, u"15,00"_qs, u"3,00"_qs,
              u"30"_qs}),
         false, false},
        {"exactly 18 draws per 90", 23, 40, kAllPositionBits, 2,
         row({u"Firenze"_qs, u"0"_qs, fixtureDate(40), u"0"_qs, fixtureDate(39), u"1"_qs, u"18,00"_qs, u"0,00"_qs,
              u"18"_qs}),
         false, false},
    };
    for (const Case &c : cases) {
        // A copy: the statistics are a temporary that ends with this statement.
        const NinetyStatsRow r = f.run(c.first, c.last, c.positions).wheels[static_cast<std::size_t>(c.wheel)];
        EXPECT_EQ(texts(r), c.cells) << c.what;
        EXPECT_EQ(r.marginNegative, c.marginRed) << c.what;
        EXPECT_EQ(r.validShort, c.validRed) << c.what;
    }
}

// "Selezionate" adds the presences of its wheels while its delays run between draws;
// "Tutte" is Bari .. Venezia whatever the strip; a set without a 90 stays an empty row.
TEST(NinetyStatsTest, CombinedRows)
{
    const Fixture f;
    const QString none;
    const NinetyStats s = f.run(1, 40, kAllPositionBits, (1U << 0) | (1U << 7));  // Bari and Roma share draw 30
    EXPECT_EQ(texts(s.selectedRow), row({u"Selezionate"_qs, u"10"_qs, fixtureDate(30), u"14"_qs, fixtureDate(29),
                                         u"4"_qs, none, none, u"40"_qs}));
    // Union 1 4 7 10 13 15 16 19 20 21 22 25 28 30 31 34 37 40; the Nazionale's 25 is left out.
    EXPECT_EQ(texts(s.allRow),
              row({u"Tutte"_qs, u"0"_qs, fixtureDate(40), u"2"_qs, fixtureDate(3), u"23"_qs, none, none, u"40"_qs}));

    const NinetyStats empty = f.run(1, 40, kAllPositionBits, 0);
    EXPECT_EQ(texts(empty.selectedRow), row({u"Selezionate"_qs, none, none, none, none, u"0"_qs, none, none, u"0"_qs}));
    EXPECT_TRUE(empty.selectedRow.validShort);
    // The wheel rows are complete all the same.
    EXPECT_EQ(empty.wheels[10].texts()[1], u"15"_qs);
}

// The first row of the largest and of the smallest value is marked; every wheel tied for
// the longest current delay is marked; without a gap anywhere "R.Max" has no mark.
TEST(NinetyStatsTest, MarksOfTheWheelRows)
{
    const Fixture f;
    const NinetyStats s = f.run(1, 40);
    const auto marks = [&](StatMark NinetyStatsRow::*m) {
        std::vector<int> largest, smallest;
        for (int w = 0; w < kWheelCount; ++w) {
            const StatMark v = s.wheels[static_cast<std::size_t>(w)].*m;
            if (v == StatMark::Largest)
                largest.push_back(w);
            if (v == StatMark::Smallest)
                smallest.push_back(w);
        }
        return std::pair(largest, smallest);
    };
    EXPECT_EQ(marks(&NinetyStatsRow::currentMark), std::pair(std::vector{3, 6}, std::vector{2}));
    EXPECT_EQ(marks(&NinetyStatsRow::maxMark), std::pair(std::vector{2}, std::vector{3}));
    EXPECT_EQ(marks(&NinetyStatsRow::presenceMark), std::pair(std::vector{9}, std::vector{1}));

    const NinetyStats noGap = f.run(38, 40);  // Firenze alone, once
    for (const NinetyStatsRow &r : noGap.wheels)
        EXPECT_EQ(r.maxMark, StatMark::None) << r.name.toStdString();
}

// On the demo archive every wheel's "R.Att" is the number of draws since its last 90,
// counted straight from the draws.
TEST(NinetyStatsTest, DemoArchiveCurrentDelays)
{
    const DrawTable table(syntheticDraws(3600, 90));
    const OccurrenceIndex index(table);
    const int last = table.drawCount();
    const NinetyStats s = ComputeNinetyStats(index, table, {last - 1799, last, kAllPositionBits, kAllWheelBits});
    for (int w = 0; w < kWheelCount; ++w) {
        int since = 0;
        while (since < 1800 && table.positionOf(last - since, w, 90) == 0)
            ++since;
        ASSERT_LT(since, 1800) << w;
        EXPECT_EQ(s.wheels[static_cast<std::size_t>(w)].currentDelay, since) << w;
        EXPECT_EQ(s.wheels[static_cast<std::size_t>(w)].validDraws, 1800) << w;
    }
}
