#pragma once

#include "core/DrawTable.h"
#include "platform/db/Database.h"

#include <QColor>
#include <QString>

#include <vector>

namespace qv {

// The year calendar of draw days: one row per month of the year that had a draw,
// one column per day of the month on which any month of that year had a draw;
// a cell holds the weekday of that date's draw, 1 Sunday .. 7 Saturday.
//
// Grid layout as the window shows it: row 0 the headings ("A", "M", then the day
// numbers), column 0 empty, column 1 the year, column 2 the month, columns 3.. the
// days.
class YearCalendar {
public:
    struct Month {
        int month = 0;
        std::vector<int> weekday;  // by day column; 0 where no draw
    };
    // How one grid cell looks: its text, bold or not, and its back colour (invalid:
    // the grid's default).
    struct Cell {
        QString text;
        bool bold = false;
        QColor back;
    };

    YearCalendar() = default;
    // Builds the calendar from the (month, day) pairs of the year's draws.
    YearCalendar(int year, const std::vector<std::pair<int, int>> &monthDays);

    const std::vector<int> &days() const { return m_days; }

    int rowCount() const { return static_cast<int>(m_months.size()) + 1; }
    int columnCount() const { return static_cast<int>(m_days.size()) + 3; }
    // The cell's look; `letters` shows weekday letters instead of numbers.
    Cell cell(int row, int column, bool letters) const;

    // The cell the grid's cursor starts on: the last filled day of the last row;
    // {-1, -1} for a year without draws.
    std::pair<int, int> cursorCell() const;

    // The date text ("dd/mm/yyyy") of a day cell; empty outside the day cells.
    QString dateAt(int row, int column) const;

private:
    int m_year = 0;
    std::vector<int> m_days;
    std::vector<Month> m_months;
};

// Weekday 1 Sunday .. 7 Saturday of a date.
int weekdayNumber(int year, int month, int day);
// "D", "L", "M", "m", "G", "V", "S" by weekday 1..7; empty otherwise.
QString weekdayLetter(int weekday);

// Reads the year's draw days from the archive's year/month/day view with the
// year bound as a parameter. Throws db::DbError when the view cannot be read.
YearCalendar loadYearCalendar(const db::Database &archive, int year);

// The years the calendar offers: 1939 to the current year, in increasing order.
std::vector<int> calendarYears(int currentYear);

// The draw a double-click on a calendar day opens: the last draw of the table whose
// date equals the text, 0 when none does.
int drawOfCalendarDate(const DrawTable &table, const QString &date);

}  // namespace qv
