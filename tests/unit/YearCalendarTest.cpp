/*
 * Tests that building a year's calendar from stored draw dates gives a grid with one heading row,
 * then one row per month holding draws, three leading columns, and one column per day of the month
 * that holds a draw anywhere in that year. Each day cell shows a weekday as a number, or as a
 * letter when asked. The tests check day-to-date mapping, cursor placement and lookup of a draw by
 * date, first on hand-picked dates and then against weekdays computed independently for whole
 * archives.
 */
#include "archive/YearCalendar.h"
#include "tests/support/ArchiveStoreFixtures.h"
#include "tests/support/GeneratedArchives.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace qv;
using namespace qv::test;

TEST(YearCalendar, DaysOfAFixtureYearWithWeekdays)
{
    TempArchive archive;
    // The drawn numbers are random because only the dates shape the calendar.
    Random random;
    // 2020: Tue 7 Jan, Wed 8 Jan, Sat 7 Mar, Thu 31 Dec; one draw of 2019 that must not show.
    for (const char *iso : {"2020-01-07", "2020-01-08", "2020-03-07", "2020-12-31", "2019-12-31"})
        insertStoredDraw(archive.db(), QString::fromLatin1(iso), fieldsOf(randomNumbers(random)));
    const YearCalendar cal = loadYearCalendar(archive.db(), 2020);
    EXPECT_EQ(cal.days(), (std::vector<int>{7, 8, 31}));
    // The 2019 draw adds no row. There are six columns: the three leading ones plus days 7, 8 and
    // 31.
    ASSERT_EQ(cal.rowCount(), 4);  // heading + January, March, December
    ASSERT_EQ(cal.columnCount(), 6);

    struct Case {
        int row, col;
        const char *number, *letter;
    };
    const Case cases[] = {
        {0, 1, "A", "A"}, {0, 2, "M", "M"}, {0, 3, "7", "7"},   {0, 5, "31", "31"}, {1, 1, "2020", "2020"},
        {1, 2, "1", "1"}, {1, 3, "3", "M"}, {1, 4, "4", "m"},   {1, 5, "", ""},     {2, 2, "3", "3"},
        {2, 3, "7", "S"}, {2, 4, "", ""},   {3, 2, "12", "12"}, {3, 5, "5", "G"},   {0, 0, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.col);
        // With the flag false a day cell holds the weekday numbered 1 for Sunday, so Tue 7 Jan
        // gives 3. Heading and month cells read the same under either flag.
        EXPECT_EQ(cal.cell(c.row, c.col, false).text, QString::fromLatin1(c.number));
        EXPECT_EQ(cal.cell(c.row, c.col, true).text, QString::fromLatin1(c.letter));
    }
    EXPECT_TRUE(cal.cell(2, 1, false).bold);
    EXPECT_EQ(cal.cell(2, 1, false).back, QColor(255, 255, 192));
    EXPECT_EQ(cal.cell(2, 2, false).back, QColor(192, 255, 192));
    EXPECT_FALSE(cal.cell(2, 3, false).back.isValid());
    // The cursor sits on the last draw: December's row 3, and column 5, which is day 31.
    EXPECT_EQ(cal.cursorCell(), std::make_pair(3, 5));
    EXPECT_EQ(cal.dateAt(2, 3), QStringLiteral("07/03/2020"));
    // Column 2 is the month column, not a day, so it maps to no date.
    EXPECT_EQ(cal.dateAt(1, 2), QString());
    // Past the last month row and the last day column there is no date.
    EXPECT_EQ(cal.dateAt(3, 5), QStringLiteral("31/12/2020"));
    EXPECT_EQ(cal.dateAt(4, 5), QString());
    EXPECT_EQ(cal.dateAt(3, 6), QString());

    // With no draw in the year there is only the heading row and the three leading columns, and
    // the cursor is (-1, -1).
    const YearCalendar empty = loadYearCalendar(archive.db(), 1950);
    EXPECT_EQ(empty.rowCount(), 1);
    EXPECT_EQ(empty.columnCount(), 3);
    EXPECT_EQ(empty.cursorCell(), std::make_pair(-1, -1));

    // The last month's only draw on the year's first day column: the cursor starts there.
    EXPECT_EQ(YearCalendar(2021, {{1, 5}, {1, 9}, {2, 1}}).cursorCell(), std::make_pair(2, 3));
    // Day 1 is the only day column, so it is column 3.
    EXPECT_EQ(YearCalendar(2021, {{1, 1}}).cursorCell(), std::make_pair(1, 3));
}

TEST(YearCalendar, DoubleClickFindsTheDrawOfTheDay)
{
    std::vector<DrawRecord> draws(3);
    draws[0].date = QStringLiteral("05/03/2020");
    draws[1].date = QStringLiteral("07/03/2020");
    draws[2].date = QStringLiteral("10/03/2020");
    const DrawTable t(std::move(draws));
    // The result is the 1-based index of the draw, so draws[1] gives 2; 0 means no draw on that
    // date or an empty date.
    EXPECT_EQ(drawOfCalendarDate(t, QStringLiteral("07/03/2020")), 2);
    EXPECT_EQ(drawOfCalendarDate(t, QStringLiteral("08/03/2020")), 0);
    EXPECT_EQ(drawOfCalendarDate(t, QString()), 0);
    EXPECT_EQ(calendarYears(1941), (std::vector<int>{1939, 1940, 1941}));
}

// The calendar of every year of a stored archive against a plain reading of its dates:
// the day columns, each month's weekdays counted from a known Thursday, the cursor on the
// last draw day, and each day's draw found again.
TEST(YearCalendar, EveryYearMatchesThePlainReadingOfTheDates)
{
    Random random;
    // Two archives: a stored reference fixture and 300 generated draws starting in November 1999.
    for (const std::vector<DrawRecord> &draws :
         {test::referenceArchive("sparse-400").draws, syntheticDraws(300, random, QDate(1999, 11, 2))}) {
        TempArchive archive;
        storeDraws(archive.db(), draws);
        const DrawTable table{std::vector<DrawRecord>(draws)};
        std::map<int, std::map<int, std::map<int, int>>> weekdays;  // year, month, day -> 1 Sunday .. 7 Saturday
        for (const DrawRecord &r : draws) {
            const QDate d = QDate::fromString(r.date, QStringLiteral("dd/MM/yyyy"));
            const qint64 fromThursday = d.toJulianDay() - QDate(1970, 1, 1).toJulianDay();
            // 1970-01-01 is a Thursday, which maps to (0 + 7 + 4) % 7 + 1 = 5. The + 7 keeps dates
            // before 1970 in range: one day earlier gives -1 % 7 = -1, then (-1 + 11) % 7 + 1 = 4,
            // a Wednesday.
            weekdays[d.year()][d.month()][d.day()] = static_cast<int>((fromThursday % 7 + 7 + 4) % 7) + 1;
        }
        for (const auto &[year, months] : weekdays) {
            const YearCalendar cal = loadYearCalendar(archive.db(), year);
            std::set<int> days;
            for (const auto &[month, byDay] : months)
                for (const auto &[day, wd] : byDay)
                    days.insert(day);
            // The day columns are the union of all days holding draws in the year, in ascending
            // order.
            ASSERT_EQ(cal.days(), std::vector<int>(days.begin(), days.end())) << year;
            ASSERT_EQ(cal.rowCount(), static_cast<int>(months.size()) + 1) << year;
            int row = 1;
            for (const auto &[month, byDay] : months) {
                ASSERT_EQ(cal.cell(row, 2, false).text, QString::number(month)) << year;
                int column = 3;
                for (int day : days) {
                    const auto it = byDay.find(day);
                    // A weekday of 0 marks a month with no draw on this day column, so the cell
                    // must be blank.
                    const int wd = it == byDay.end() ? 0 : it->second;
                    ASSERT_EQ(cal.cell(row, column, false).text, wd ? QString::number(wd) : QString())
                        << year << '/' << month << '/' << day;
                    ASSERT_EQ(cal.cell(row, column, true).text, wd ? weekdayLetter(wd) : QString());
                    const QString date = cal.dateAt(row, column);
                    // Built from the cell's numbers, also where the month has no such day.
                    ASSERT_EQ(date, QStringLiteral("%1/%2/%3")
                                        .arg(day, 2, 10, QLatin1Char('0'))
                                        .arg(month, 2, 10, QLatin1Char('0'))
                                        .arg(year));
                    const int draw = drawOfCalendarDate(table, date);
                    // A draw is found exactly when the month has a draw on that day.
                    ASSERT_EQ(draw > 0, wd != 0) << date.toStdString();
                    if (draw > 0) {
                        ASSERT_EQ(table.date(draw), date);
                    }
                    ++column;
                }
                ++row;
            }
            const int lastMonth = months.rbegin()->first;
            const int lastDay = months.rbegin()->second.rbegin()->first;
            // The cursor sits on the last month's row, and its column is the position of the
            // year's last draw day plus the three leading columns.
            const auto index = std::find(cal.days().begin(), cal.days().end(), lastDay) - cal.days().begin();
            ASSERT_EQ(cal.cursorCell(), std::make_pair(static_cast<int>(months.size()), static_cast<int>(index) + 3))
                << year << '/' << lastMonth;
        }
    }
    // Weekdays 0 and 8 lie outside 1..7 and give empty text.
    const char *const letters[] = {"", "D", "L", "M", "m", "G", "V", "S", ""};
    for (int wd = 0; wd <= 8; ++wd)
        ASSERT_EQ(weekdayLetter(wd), QString::fromLatin1(letters[wd])) << wd;
}
