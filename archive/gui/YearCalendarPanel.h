#pragma once

#include "archive/YearCalendar.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;

namespace qv {

class AppState;
class FlexGrid;

// The year calendar of draw days beside the draw editor: the year list Combo1, the
// weekday-letter switch Check2, the grid Fg1 (one row per month with draws, one
// column per day of the month on which the year had a draw, the weekday in each
// draw's cell) and its legend. A double-click on a day asks to open its draw.
class YearCalendarPanel : public QWidget {
    Q_OBJECT
public:
    explicit YearCalendarPanel(AppState &state, QWidget *parent = nullptr);

    // Fills the year list with 1939 .. currentYear and picks the last year, which
    // loads its calendar (the window's load).
    void fillYears(int currentYear);
    // Reads the chosen year's draw days from the archive and shows them. A failure of
    // the query leaves the grid as it was and says nothing.
    void LoadYearCalendar();
    // Reads the year shown again after a write to the archive or its reload, so the
    // grid holds the year as it is stored now; the focus stays where it was.
    void reloadShownYear();
    // The day cell (row, column) as a double-click opens it.
    void OpenCalendarDay(int row, int column);

    const YearCalendar &calendar() const { return m_calendar; }

signals:
    // A double-click on a day whose draw is in the draw table: its index and date text.
    void dayOpened(int draw, const QString &date);

private:
    // Reads the chosen year into m_calendar; false when the query failed.
    bool readChosenYear();
    void showCalendar(bool takeFocus);

    AppState &m_state;
    QComboBox *m_years = nullptr;
    QCheckBox *m_letters = nullptr;
    FlexGrid *m_grid = nullptr;
    QLabel *m_legend = nullptr;
    YearCalendar m_calendar;
};

}  // namespace qv
