/*
 * Checks the synthetic archive: drawCalendar against a day-by-day walk back over the dates, and
 * syntheticDraws for its dates, its numbers, the Nazionale starting in 2005, distinct wheels, and
 * the same output for the same seed.
 */
#include "core/SyntheticDraws.h"

#include <gtest/gtest.h>

#include <set>

using namespace qv;

// The calendar against a walk back over the days: the n newest Tuesdays, Thursdays and
// Saturdays up to the last day, whatever weekday that is.
TEST(SyntheticDraws, CalendarIsTheNewestDrawDaysUpToTheLastDay)
{
    // The end dates fall on draw days and on other weekdays, across the turn from 2004 to 2005,
    // and just after 29 February 2000, so the walk crosses a leap day.
    const QDate ends[] = {QDate(2026, 12, 12), QDate(2026, 12, 13), QDate(2026, 12, 15),
                          QDate(2005, 1, 1),   QDate(2004, 12, 31), QDate(2000, 3, 1)};
    for (const QDate &last : ends)
        for (int n : {0, 1, 2, 3, 4, 157}) {
            SCOPED_TRACE(last.toString(Qt::ISODate).toStdString() + " n " + std::to_string(n));
            std::vector<QDate> want;
            // The walk goes back one day at a time and inserts at the front, so the expected list
            // runs oldest first. Qt numbers Tuesday, Thursday and Saturday as 2, 4 and 6.
            for (QDate d = last; static_cast<int>(want.size()) < n; d = d.addDays(-1))
                if (d.dayOfWeek() == 2 || d.dayOfWeek() == 4 || d.dayOfWeek() == 6)
                    want.insert(want.begin(), d);
            EXPECT_EQ(drawCalendar(n, last), want);
        }
    EXPECT_EQ(drawCalendar(3).back(), kDemoLastDate) << "the demo archive ends on a Saturday";
}

// Every draw on its calendar day, five different numbers 1..90 on each wheel, the Nazionale
// empty before 2005 and drawn from its first draw day of 2005; one seed, one archive.
TEST(SyntheticDraws, DrawsFollowTheCalendarWithTheNazionaleFrom2005)
{
    const QDate last(2005, 1, 20);
    const std::vector<DrawRecord> draws = syntheticDraws(30, 7, last);
    const std::vector<QDate> days = drawCalendar(30, last);
    ASSERT_EQ(draws.size(), days.size());
    std::set<std::vector<int>> seen;
    std::size_t drawnWheels = 0, firstOf2005 = 0;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(draws[i].date, days[i].toString(QStringLiteral("dd/MM/yyyy")));
        for (int w = 0; w < kWheelCount; ++w) {
            const auto &v = draws[i].numbers[static_cast<std::size_t>(w)];
            const std::set<int> numbers(v.begin(), v.end());
            // The 30 draws ending on 20 January 2005 start in 2004, so this records the index of
            // the first draw day of 2005.
            if (w == 10 && days[i].year() == 2005 && firstOf2005 == 0)
                firstOf2005 = i;
            if (w == 10 && days[i].year() < 2005) {
                EXPECT_EQ(numbers, std::set<int>{0});
                continue;
            }
            EXPECT_EQ(numbers.size(), 5U) << "wheel " << w;
            EXPECT_GE(*numbers.begin(), 1);
            EXPECT_LE(*numbers.rbegin(), 90);
            seen.insert(std::vector<int>(v.begin(), v.end()));
            ++drawnWheels;
        }
    }
    ASSERT_GT(firstOf2005, 0U);
    EXPECT_NE(draws[firstOf2005].numbers[10][0], 0) << "the first draw of 2005 holds the Nazionale";
    // Ten wheels are counted for each of the 30 draws, plus wheel 10 for each draw from
    // firstOf2005 on.
    EXPECT_EQ(drawnWheels, 30 * 10 + (draws.size() - firstOf2005));
    // Every drawn wheel's sequence of five numbers differs from all the others in the archive.
    EXPECT_EQ(seen.size(), drawnWheels) << "no wheel is a copy of another";

    const std::vector<DrawRecord> again = syntheticDraws(30, 7, last);
    const std::vector<DrawRecord> other = syntheticDraws(30, 8, last);
    bool differs = false;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        EXPECT_EQ(again[i].numbers, draws[i].numbers);
        differs = differs || other[i].numbers != draws[i].numbers;
    }
    EXPECT_TRUE(differs);
}
