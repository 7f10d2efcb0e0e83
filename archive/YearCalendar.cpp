/*
 * Turns a year's draw dates into a grid for the calendar window. The constructor first collects
 * the distinct days of the month used by any valid date; these become the columns. It then builds
 * one Month row per month, holding the weekday of each draw in its day column. cell, cursorCell
 * and dateAt read that grid in the window's layout, where row 0 and columns 0..2 are headings, so
 * grid positions sit 1 row and 3 columns away from m_months and m_days. loadYearCalendar fills the
 * grid from the archive, and drawOfCalendarDate maps a picked date back to a draw number.
 */
#include "archive/YearCalendar.h"

#include "core/Tables.h"

#include <QDate>

#include <algorithm>

namespace qv {

int weekdayNumber(int year, int month, int day)
{
    const QDate d(year, month, day);
    // QDate numbers Monday 1 .. Sunday 7; % 7 + 1 moves Sunday (7) to 1 and Monday (1) to 2, e.g.
    // Saturday 6 becomes 7, while an invalid date gives 0, the same value an empty cell holds.
    return d.isValid() ? d.dayOfWeek() % 7 + 1 : 0;
}

QString weekdayLetter(int weekday)
{
    static const char *const letters[] = {"D", "L", "M", "m", "G", "V", "S"};
    // The table is indexed by weekday - 1, so 1 gives "D" and 7 gives "S"; 0 and anything above 7
    // give an empty text.
    return weekday >= 1 && weekday <= 7 ? QString::fromLatin1(letters[weekday - 1]) : QString();
}

YearCalendar::YearCalendar(int year, const std::vector<std::pair<int, int>> &monthDays) : m_year(year)
{
    // First pass: the columns. Invalid dates make no column, and sorting plus unique leaves each
    // day once in increasing order, which the lower_bound below relies on.
    for (const auto &[m, d] : monthDays)
        if (weekdayNumber(year, m, d) != 0)
            m_days.push_back(d);
    std::sort(m_days.begin(), m_days.end());
    m_days.erase(std::unique(m_days.begin(), m_days.end()), m_days.end());
    // Second pass: a row is made the first time its month appears, sized to all columns with 0
    // meaning no draw, so the columns must be final before this loop.
    for (const auto &[m, d] : monthDays) {
        const int wd = weekdayNumber(year, m, d);
        if (wd == 0)
            continue;
        auto row = std::find_if(m_months.begin(), m_months.end(), [m = m](const Month &r) { return r.month == m; });
        if (row == m_months.end()) {
            m_months.push_back({m, std::vector<int>(m_days.size(), 0)});
            row = m_months.end() - 1;
        }
        // Every valid day was put into m_days, so lower_bound lands on it exactly; e.g. days {1,
        // 3, 5} and d = 5 give column index 2, shown as grid column 5.
        const auto col = std::lower_bound(m_days.begin(), m_days.end(), d) - m_days.begin();
        row->weekday[static_cast<std::size_t>(col)] = wd;
    }
    // Rows were created in input order; sorting puts the earliest month in grid row 1. A repeated
    // (month, day) pair only writes the same weekday again.
    std::sort(m_months.begin(), m_months.end(), [](const Month &a, const Month &b) { return a.month < b.month; });
}

YearCalendar::Cell YearCalendar::cell(int row, int column, bool letters) const
{
    Cell c;
    // A position outside the grid gets an empty Cell whose invalid back colour leaves the grid's
    // default look.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return c;
    // Heading row: column 0 stays blank, and grid column 3 shows m_days[0].
    if (row == 0) {
        if (column == 1)
            c.text = QStringLiteral("A");
        else if (column == 2)
            c.text = QStringLiteral("M");
        else if (column >= 3)
            c.text = QString::number(m_days[static_cast<std::size_t>(column - 3)]);
        return c;
    }
    // Row 0 is the heading row, so grid row r shows m_months[r - 1].
    const Month &m = m_months[static_cast<std::size_t>(row - 1)];
    if (column == 1) {
        c.text = QString::number(m_year);
        c.bold = true;
        c.back = Palette::LightYellow;
    } else if (column == 2) {
        c.text = QString::number(m.month);
        c.bold = true;
        c.back = Palette::LightGreen;
    } else if (column >= 3) {
        const int wd = m.weekday[static_cast<std::size_t>(column - 3)];
        if (wd != 0)
            c.text = letters ? weekdayLetter(wd) : QString::number(wd);
    }
    return c;
}

std::pair<int, int> YearCalendar::cursorCell() const
{
    if (m_months.empty())
        return {-1, -1};
    const Month &last = m_months.back();
    // Scans the last month from its rightmost column; e.g. draws only in columns 0 and 4 return
    // {rowCount() - 1, 7}.
    for (int col = static_cast<int>(m_days.size()) - 1; col >= 0; --col)
        if (last.weekday[static_cast<std::size_t>(col)] != 0)
            return {rowCount() - 1, col + 3};
    return {-1, -1};
}

QString YearCalendar::dateAt(int row, int column) const
{
    if (row < 1 || row >= rowCount() || column < 3 || column >= columnCount())
        return QString();
    const int day = m_days[static_cast<std::size_t>(column - 3)];
    const int month = m_months[static_cast<std::size_t>(row - 1)].month;
    // Day and month are padded to two digits, e.g. day 5, month 3, year 2020 gives "05/03/2020".
    // Any day cell in range gets a date, even one whose weekday is 0.
    return QStringLiteral("%1/%2/%3").arg(day, 2, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0')).arg(m_year);
}

YearCalendar loadYearCalendar(const db::Database &archive, int year)
{
    // The year is bound as a parameter, not pasted into the SQL; rows come ordered, though the
    // constructor sorts on its own anyway.
    db::Statement st = archive.prepare(QStringLiteral("SELECT M, G FROM Query_AAMMGG WHERE A = ?1 ORDER BY M, G"));
    st.bind(1, static_cast<qint64>(year));
    std::vector<std::pair<int, int>> monthDays;
    while (st.step())
        monthDays.emplace_back(static_cast<int>(st.integer(0)), static_cast<int>(st.integer(1)));
    return YearCalendar(year, monthDays);
}

std::vector<int> calendarYears(int currentYear)
{
    std::vector<int> years;
    // The first year is fixed at 1939; a currentYear before it gives an empty list.
    for (int y = 1939; y <= currentYear; ++y)
        years.push_back(y);
    return years;
}

int drawOfCalendarDate(const DrawTable &table, const QString &date)
{
    // Searching from the highest index down returns the latest draw when several share the date;
    // the match is exact text, so the date must be written as table.date writes it.
    for (int d = table.drawCount(); d >= 1; --d)
        if (table.date(d) == date)
            return d;
    return 0;
}

}  // namespace qv
