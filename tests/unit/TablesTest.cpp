/*
 * Checks the number classes of 1..90 (decade, figure, cadence, diametral), the cyclometric
 * distance, ReduceTo90, and the wheel names by index. It also checks DrawTable's dates, monthly
 * and yearly progressives and reads outside the table, and the WheelField functions that read and
 * write five-number fields and convert dates between the "dd/MM/yyyy" and ISO forms.
 */
#include "core/DrawTable.h"
#include "core/Tables.h"

#include <gtest/gtest.h>

using namespace qv;

TEST(Tables, NumberClassesAtTheirEdges)
{
    struct Case {
        int n, decade, figure, cadence, diam;
    };
    // Worked edges: 45 has figure 9 because 45 % 9 is 0, and diametral 90. 46 has figure 1 and
    // diametral 1. 90 has decade 0, figure 9, cadence 0 and diametral 45. Zero gives 0 everywhere.
    const Case cases[] = {{9, 0, 9, 9, 54}, {10, 1, 1, 0, 55}, {18, 1, 9, 8, 63}, {45, 4, 9, 5, 90},
                          {46, 4, 1, 6, 1}, {89, 8, 8, 9, 44}, {90, 0, 9, 0, 45}, {0, 0, 0, 0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(decadeOf(c.n), c.decade);
        EXPECT_EQ(figureOf(c.n), c.figure);
        EXPECT_EQ(cadenceOf(c.n), c.cadence);
        EXPECT_EQ(diametral(c.n), c.diam);
    }
}

TEST(Tables, CyclometricDistanceIsSymmetricAndAtMost45)
{
    // The distance runs around the circle of 90, so 1 and 90 are 1 apart. 1 and 47 differ by 46,
    // which is above 45, so the distance is 90 - 46 = 44. Any number outside 1..90 gives 0.
    EXPECT_EQ(cyclometricDistance(1, 90), 1);
    EXPECT_EQ(cyclometricDistance(1, 46), 45);
    EXPECT_EQ(cyclometricDistance(1, 47), 44);
    EXPECT_EQ(cyclometricDistance(5, 5), 0);
    EXPECT_EQ(cyclometricDistance(0, 7), 0);
    for (int a = 1; a <= 90; ++a)
        for (int b = 1; b <= 90; ++b) {
            EXPECT_EQ(cyclometricDistance(a, b), cyclometricDistance(b, a));
            EXPECT_LE(cyclometricDistance(a, b), 45);
        }
}

// Every number, and a step outside 1..90 on each side, against the tables' definitions.
TEST(Tables, EveryNumberAgainstTheDefinitions)
{
    for (int n = -2; n <= 92; ++n) {
        SCOPED_TRACE(n);
        const bool number = n >= 1 && n <= 90;
        // 90 belongs to decade 0 rather than 9, and every value outside 1..90 gives 0 for each
        // class.
        EXPECT_EQ(decadeOf(n), number && n != 90 ? n / 10 : 0);
        EXPECT_EQ(figureOf(n), number ? (n % 9 == 0 ? 9 : n % 9) : 0);
        EXPECT_EQ(cadenceOf(n), number ? n % 10 : 0);
        EXPECT_EQ(diametral(n), !number ? 0 : n <= 45 ? n + 45 : n - 45);
        for (int m = -1; m <= 91; ++m) {
            int d = 0;
            if (number && m >= 1 && m <= 90) {
                d = n > m ? n - m : m - n;
                if (d > 45)
                    d = 90 - d;
            }
            ASSERT_EQ(cyclometricDistance(n, m), d) << m;
        }
    }
    for (long long x = -200; x <= 200; ++x) {
        // In C++, % keeps the sign of x, so adding 90 and taking % again brings r into 0..89,
        // making -1 give 89. A remainder of 0 is reported as 90.
        long long r = ((x % 90) + 90) % 90;
        ASSERT_EQ(ReduceTo90(x), r == 0 ? 90 : r) << x;
    }
}

TEST(Tables, WheelNamesByIndex)
{
    // The abbreviations have a twelfth entry, "TU" at index 11, while names and initials stop at
    // index 10. Any other index gives an empty string.
    const char *abbrev[] = {"BA", "CA", "FI", "GE", "MI", "NA", "PA", "RO", "TO", "VE", "NZ", "TU"};
    const char *names[] = {"Bari",    "Cagliari", "Firenze", "Genova",  "Milano",   "Napoli",
                           "Palermo", "Roma",     "Torino",  "Venezia", "Nazionale"};
    const char *initials[] = {"B", "C", "F", "G", "M", "N", "P", "R", "T", "V", "Z"};
    for (int w = -1; w <= 12; ++w) {
        SCOPED_TRACE(w);
        EXPECT_EQ(wheelAbbrev(w), w >= 0 && w <= 11 ? QString::fromLatin1(abbrev[w]) : QString());
        EXPECT_EQ(wheelName(w), w >= 0 && w <= 10 ? QString::fromLatin1(names[w]) : QString());
        EXPECT_EQ(wheelInitial(w), w >= 0 && w <= 10 ? QString::fromLatin1(initials[w]) : QString());
    }
}

TEST(Tables, ReduceTo90NeverGivesZero)
{
    EXPECT_EQ(ReduceTo90(90), 90);
    EXPECT_EQ(ReduceTo90(180), 90);
    EXPECT_EQ(ReduceTo90(91), 1);
    EXPECT_EQ(ReduceTo90(0), 90);
    // 8100 is 90 times 90 and still reduces to 90.
    EXPECT_EQ(ReduceTo90(8100), 90);
}

namespace {
DrawRecord rec(const char *date, int first = 1)
{
    DrawRecord r;
    r.date = QString::fromLatin1(date);
    for (int w = 0; w < kWheelCount; ++w)
        for (int p = 0; p < kPositions; ++p)
            r.numbers[w][p] = static_cast<std::uint8_t>((first + w * 5 + p - 1) % 90 + 1);
    return r;
}
}  // namespace

TEST(DrawTable, ProgressivesRestartOnMonthAndYear)
{
    const DrawTable t({rec("03/01/2020"), rec("06/01/2020"), rec("10/01/2020"), rec("01/02/2020"), rec("31/12/2020"),
                       rec("02/01/2021")});
    // Index 0 is padding, since draws count from 1. The month progressive restarts at 1 on 1
    // February, on 31 December and on 2 January 2021, while the year progressive restarts only in
    // 2021.
    const int month[] = {0, 1, 2, 3, 1, 1, 1};
    const int year[] = {0, 1, 2, 3, 4, 5, 1};
    for (int d = 1; d <= 6; ++d) {
        EXPECT_EQ(t.monthProgressive(d), month[d]) << d;
        EXPECT_EQ(t.yearProgressive(d), year[d]) << d;
    }
}

TEST(DrawTable, ReadsOutsideTheTableGiveZero)
{
    DrawRecord r = rec("01/01/2020");
    // Wheel 3 is all zeros, so it counts as not drawn. Wheel 4 holds 95, a number outside 1..90.
    r.numbers[3] = {0, 0, 0, 0, 0};
    r.numbers[4] = {95, 12, 0, 0, 0};
    const DrawTable t({r});
    // Arguments run as draw, wheel, position: draws 0, 2 and -5, wheel 11 and position 6 all fall
    // outside the one-draw table.
    EXPECT_EQ(t.number(0, 0, 1), 0);
    EXPECT_EQ(t.number(2, 0, 1), 0);
    EXPECT_EQ(t.number(1, 11, 1), 0);
    EXPECT_EQ(t.number(1, 0, 6), 0);
    EXPECT_EQ(t.number(-5, 0, 1), 0);
    EXPECT_EQ(t.number(1, 0, 1), 1);
    EXPECT_FALSE(t.wheelDrawn(1, 3));
    EXPECT_EQ(t.number(1, 4, 1), 0) << "a number outside 1..90 loads as not drawn";
    EXPECT_TRUE(t.date(0).isEmpty());
    for (const int outside : {0, 2})
        EXPECT_EQ(std::vector<int>({t.day(outside), t.month(outside), t.year(outside), t.monthProgressive(outside),
                                    t.yearProgressive(outside)}),
                  std::vector<int>(5, 0))
            << outside;
    EXPECT_EQ(std::vector<int>({t.day(1), t.month(1), t.year(1)}), std::vector<int>({1, 1, 2020}));
    EXPECT_EQ(t.modelCount(), 1);
    EXPECT_EQ(t.modelOrder(1), 1);
}

#include "core/WheelField.h"

#include <QDate>

TEST(WheelField, ReadsTwoCharactersAtEachPlace)
{
    struct Case {
        const char *field;
        std::array<int, 5> want;
    };
    // Places start at characters 0, 3, 6, 9 and 12. Unlike parseComposition, 99 is kept and an
    // unread place gives 0. "1 " reads as 1, "9x" as 9, and a sixth number is ignored.
    const Case cases[] = {{"05-17-33-48-90", {5, 17, 33, 48, 90}},
                          {"", {0, 0, 0, 0, 0}},
                          {"12-34", {12, 34, 0, 0, 0}},
                          {" 7- 8-xx-1 -99", {7, 8, 0, 1, 99}},
                          {"--------------", {0, 0, 0, 0, 0}},
                          {"05-17-33-48-9x", {5, 17, 33, 48, 9}},
                          {"05 17 33 48 90", {5, 17, 33, 48, 90}},
                          {"05-17-33-48-90-11", {5, 17, 33, 48, 90}}};
    // The stored bytes read as the text does.
    for (const Case &c : cases) {
        EXPECT_EQ(parseWheelField(QString::fromLatin1(c.field)), c.want) << c.field;
        // The byte-view overload must read the same bytes as the text overload.
        EXPECT_EQ(parseWheelField(QByteArrayView(c.field)), c.want) << c.field;
    }
    // Digits of other scripts (Arabic-Indic, full-width) are not numbers of a draw.
    EXPECT_EQ(parseWheelField(QString::fromUtf8("\u0661\u0662-\uFF13\uFF14-05-06-07")),
              (std::array<int, 5>{0, 0, 5, 6, 7}));
    EXPECT_EQ(formatWheelField({5, 17, 33, 48, 90}), QStringLiteral("05-17-33-48-90"));
    // A field of only zeros is written as an empty text. Otherwise each number takes at least two
    // digits, so 0 becomes "00" and 100 stays three digits.
    EXPECT_TRUE(formatWheelField({0, 0, 0, 0, 0}).isEmpty());
    EXPECT_EQ(formatWheelField({12, 34, 0, 0, 0}), QStringLiteral("12-34-00-00-00"));
    EXPECT_EQ(formatWheelField({1, 2, 3, 4, 99}), QStringLiteral("01-02-03-04-99"));
    EXPECT_EQ(formatWheelField({100, 5, 0, 0, 0}), QStringLiteral("100-05-00-00-00"));
}

TEST(WheelField, DatesConvertOnlyWhenValid)
{
    EXPECT_EQ(isoFromShownDate(QStringLiteral("22/12/2022")), QStringLiteral("2022-12-22"));
    EXPECT_EQ(shownFromIsoDate(QStringLiteral("2022-12-22")), QStringLiteral("22/12/2022"));
    // A date missing from the calendar, or written without two digits for day and month, converts
    // to an empty text.
    EXPECT_TRUE(isoFromShownDate(QStringLiteral("31/02/2022")).isEmpty());
    EXPECT_TRUE(isoFromShownDate(QStringLiteral("1/2/2020")).isEmpty());
}

// Dates are read off their fixed places: every day of two centuries converts both ways as
// the calendar writes it, and texts that are no date of the form give nothing.
TEST(WheelField, DatesReadOffTheirPlacesAgreeWithTheCalendar)
{
    // Every day from late 1899 to early 2101 must round-trip between the ISO and shown forms,
    // through both overloads, and back to the same QDate.
    for (QDate d(1899, 12, 25); d <= QDate(2101, 1, 5); d = d.addDays(1)) {
        const QString iso = d.toString(Qt::ISODate), shown = d.toString(QStringLiteral("dd/MM/yyyy"));
        ASSERT_EQ(shownFromIsoDate(iso), shown) << iso.toStdString();
        ASSERT_EQ(shownFromIsoDate(QByteArrayView(iso.toLatin1())), shown) << iso.toStdString();
        ASSERT_EQ(isoFromShownDate(shown), iso) << shown.toStdString();
        ASSERT_EQ(dateFromShownDate(shown), d) << shown.toStdString();
    }
    // The first and last day a key of four year digits holds, with every digit 0 and 9.
    for (const auto &[iso, shown] : {std::pair{"0001-01-01", "01/01/0001"},
                                     {"9999-12-31", "31/12/9999"},
                                     {"0999-09-09", "09/09/0999"},
                                     {"9000-10-20", "20/10/9000"}}) {
        EXPECT_EQ(shownFromIsoDate(QString::fromLatin1(iso)), QString::fromLatin1(shown));
        EXPECT_EQ(shownFromIsoDate(QByteArrayView(iso)), QString::fromLatin1(shown));
        EXPECT_EQ(isoFromShownDate(QString::fromLatin1(shown)), QString::fromLatin1(iso));
        EXPECT_EQ(dateFromShownDate(QString::fromLatin1(shown)).toString(Qt::ISODate), QString::fromLatin1(iso));
    }
    // Rejected: 29 February in a common year, months 13 and 00, a one-digit month, a letter in the
    // year, slashes, an extra digit, the empty text and year 0000.
    for (const char *iso : {"2022-02-29", "2022-13-01", "2022-00-10", "2022-2-03", "20x2-12-22", "2022/12/22",
                            "2022-12-221", "", "0000-01-01"}) {
        EXPECT_TRUE(shownFromIsoDate(QString::fromLatin1(iso)).isEmpty()) << iso;
        EXPECT_TRUE(shownFromIsoDate(QByteArrayView(iso)).isEmpty()) << iso;
    }
    // Rejected: 29 February 2023, day 00, dashes, a one-digit day with a trailing blank, and day
    // 32.
    for (const char *shown : {"29/02/2023", "00/12/2022", "31-12-2022", "1/12/2022 ", "32/01/2022"}) {
        EXPECT_TRUE(isoFromShownDate(QString::fromLatin1(shown)).isEmpty()) << shown;
        EXPECT_FALSE(dateFromShownDate(QString::fromLatin1(shown)).isValid()) << shown;
    }
}
