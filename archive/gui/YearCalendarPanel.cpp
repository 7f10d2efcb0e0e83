#include "archive/gui/YearCalendarPanel.h"

#include "archive/ArchiveTexts.h"
#include "core/AppState.h"
#include "platform/gui/FlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace qv {

YearCalendarPanel::YearCalendarPanel(AppState &state, QWidget *parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("YearCalendar"));
    m_years = new QComboBox(this);
    m_years->setObjectName(QStringLiteral("Combo1"));
    m_years->setAccessibleName(QStringLiteral("Anno del calendario"));
    m_letters = new QCheckBox(QStringLiteral("Sigla giorno settimana"), this);
    m_letters->setObjectName(QStringLiteral("Check2"));
    m_grid = new FlexGrid(this, QStringLiteral("Fg1"));
    m_grid->setAccessibleName(QStringLiteral("Calendario dell'anno"));
    m_legend = new QLabel(archivetext::calendarLegend(), this);
    m_legend->setObjectName(QStringLiteral("Label16"));
    m_legend->setWordWrap(true);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Anno"), this), 0, 0);
    layout->addWidget(m_years, 0, 1);
    layout->addWidget(m_letters, 0, 2);
    layout->setColumnStretch(3, 1);
    layout->addWidget(m_grid, 1, 0, 1, 4);
    layout->addWidget(m_legend, 2, 0, 1, 4);
    layout->setRowStretch(1, 1);

    // Picking a year loads it even when it is the year already shown, so a new draw
    // of that year appears.
    connect(m_years, &QComboBox::activated, this, &YearCalendarPanel::LoadYearCalendar);
    connect(m_letters, &QCheckBox::toggled, this, &YearCalendarPanel::LoadYearCalendar);
    connect(m_grid, &FlexGrid::cellDoubleClicked, this, &YearCalendarPanel::OpenCalendarDay);
}

void YearCalendarPanel::fillYears(int currentYear)
{
    m_years->clear();
    for (int y : calendarYears(currentYear))
        m_years->addItem(QString::number(y));
    m_years->setCurrentIndex(m_years->count() - 1);
    LoadYearCalendar();
}

bool YearCalendarPanel::readChosenYear()
{
    const int year = m_years->currentText().toInt();
    try {
        m_calendar = loadYearCalendar(m_state.archiveDb, year);
    } catch (const db::DbError &) {
        // An archive without the year/month/day view keeps the grid as it was.
        return false;
    }
    return true;
}

void YearCalendarPanel::LoadYearCalendar()
{
    if (readChosenYear())
        showCalendar(true);
}

void YearCalendarPanel::reloadShownYear()
{
    if (readChosenYear())
        showCalendar(false);
}

void YearCalendarPanel::showCalendar(bool takeFocus)
{
    FlexGridModel &m = *m_grid->grid();
    const bool letters = m_letters->isChecked();
    {
        FlexGridModel::Batch batch(m);
        m.clearAll();
        m.setCols(m_calendar.columnCount());
        m.setRows(m_calendar.rowCount());
        m.setFixedRows(1);
        // The year and the month stay in sight when the days scroll sideways.
        m.setFixedCols(std::min(3, m.cols()));
        for (int r = 0; r < m.rows(); ++r)
            for (int c = 0; c < m.cols(); ++c) {
                const YearCalendar::Cell cell = m_calendar.cell(r, c, letters);
                m.setText(r, c, cell.text);
                m.setBold(r, c, cell.bold);
                if (cell.back.isValid())
                    m.setBackColor(r, c, cell.back);
                else
                    m.resetBackColor(r, c);
            }
        m.setColWidthTwips(0, 150);
        for (int c = 0; c < m.cols(); ++c)
            m.setColAlignment(c, Qt::AlignCenter);
    }
    // The year and the two-digit days need more room than the narrow day columns give
    // in this font.
    m_grid->autoSizeColumns(1, -1);
    const auto [row, col] = m_calendar.cursorCell();
    if (row >= 0) {
        m_grid->setCurrentCell(row, col);
        // The grid takes the focus, but not from the year list or the weekday switch the
        // user is changing: the next arrow there goes on changing the year.
        if (takeFocus && !m_years->hasFocus() && !m_letters->hasFocus())
            m_grid->setFocus(Qt::OtherFocusReason);
    }
}

void YearCalendarPanel::OpenCalendarDay(int row, int column)
{
    const QString date = m_calendar.dateAt(row, column);
    if (date.isEmpty())
        return;
    const int draw = drawOfCalendarDate(m_state.draws(), date);
    if (draw >= 1)
        emit dayOpened(draw, date);
}

}  // namespace qv
