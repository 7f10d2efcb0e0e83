#include "archive/YearCalendar.h"
#include "tests/support/ArchiveStoreFixtures.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

TEST(YearCalendar, DaysOfAFixtureYearWithWeekdays)
{
    TempArchive archive;
    Random random;
    // 2020: Tue 7 Jan, Wed 8 Jan, Sat 7 Mar, Thu 31 Dec; one draw of 2019 that must not show.
    for (const char *iso : {"2020-01-07", "2020-01-08", "2020-03-07", "2020-12-31", "2019-12-31"})
        insertStoredDraw(archive.db(), QString::fromLatin1(iso), fieldsOf(randomNumbers(random)));
    const YearCalendar cal = loadYearCalendar(archive.db(), 2020);
    EXPECT_EQ(cal.days(), (std::vector<int>{7, 8, 31}));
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
        EXPECT_EQ(cal.cell(c.row, c.col, false).text, QString::fromLatin1(c.number));
        EXPECT_EQ(cal.cell(c.row, c.col, true).text, QString::fromLatin1(c.letter));
    }
    EXPECT_TRUE(cal.cell(2, 1, false).bold);
    EXPECT_EQ(cal.cell(2, 1, false).back, QColor(255, 255, 192));
    EXPECT_EQ(cal.cell(2, 2, false).back, QColor(192, 255, 192));
    EXPECT_FALSE(cal.cell(2, 3, false).back.isValid());
    EXPECT_EQ(cal.cursorCell(), std::make_pair(3, 5));
    EXPECT_EQ(cal.dateAt(2, 3), QStringLiteral("07/03/2020"));
    EXPECT_EQ(cal.dateAt(1, 2), QString());

    const YearCalendar empty = loadYearCalendar(archive.db(), 1950);
    EXPECT_EQ(empty.rowCount(), 1);
    EXPECT_EQ(empty.columnCount(), 3);
    EXPECT_EQ(empty.cursorCell(), std::make_pair(-1, -1));
}

TEST(YearCalendar, DoubleClickFindsTheDrawOfTheDay)
{
    std::vector<DrawRecord> draws(3);
    draws[0].date = QStringLiteral("05/03/2020");
    draws[1].date = QStringLiteral("07/03/2020");
    draws[2].date = QStringLiteral("10/03/2020");
    const DrawTable t(std::move(draws));
    EXPECT_EQ(drawOfCalendarDate(t, QStringLiteral("07/03/2020")), 2);
    EXPECT_EQ(drawOfCalendarDate(t, QStringLiteral("08/03/2020")), 0);
    EXPECT_EQ(drawOfCalendarDate(t, QString()), 0);
    EXPECT_EQ(calendarYears(1941), (std::vector<int>{1939, 1940, 1941}));
}
