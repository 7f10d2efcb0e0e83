#pragma once

#include <QDate>
#include <QWidget>

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class AppState;
class ColorLabel;
class DrawTable;
class EntryBoxGrid;
class ReferenceDrawBar;
class YearCalendarPanel;

// The tab "&Gestione estrazioni": the current-draw bar HScrestrazione with its
// buttons and labels, the 55 entry boxes showing the current draw, the buttons that
// clear, paste, save, modify and delete, the entry calendar MonthView1 whose date a
// new draw is saved under, the year calendar of draw days and the stored Internet
// address. The writes themselves are run by the window (DrawWriteCommands).
class ArchivioGestionePage : public QWidget {
    Q_OBJECT
public:
    explicit ArchivioGestionePage(AppState &state, QWidget *parent = nullptr);

    EntryBoxGrid *boxes() const { return m_boxes; }
    YearCalendarPanel *yearCalendar() const { return m_yearCalendar; }

    // The draw shown in the boxes (the bar's value) and its date text (LBLESTRAZIONE).
    int currentDraw() const { return m_currentDraw; }
    QString currentDrawDate() const;

    // The summary labels and the bar after a load or a reload of the draw table: the
    // date of the last draw, the number of draws, and the bar on the last draw. The
    // boxes show the last draw of the table afterwards, also when the bar was already
    // there.
    void showSummary();
    // Fills the boxes and the month and year progressives from the current draw.
    void ShowCurrentDraw();
    // Puts the bar on draw d and shows it, also when the bar is already there.
    void showDraw(int d);
    // Opens a draw chosen in the list or the year calendar: shows it and puts its date
    // (date text "dd/mm/yyyy") in the entry calendar and in Text1.
    void openDraw(int d, const QString &date);
    // Puts today's date in the entry calendar and in Text1.
    void showToday();

    // The entry calendar: the date a new draw is saved under.
    QDate calendarDate() const;
    void setCalendarDate(const QDate &date);
    // Text1, the date shown beside the calendar.
    void setSelectedDateText(const QString &text);

    // The stored Internet address (Label5) that "COLLEGA AL SITO" opens.
    void setAddress(const QString &address);

    // Dates shown and typed as "dd/mm/yyyy", never in the system's own form.
    static QString dateText(const QDate &date);
    static QDate parseDate(const QString &text);

signals:
    void saveRequested();
    void modifyRequested();
    void deleteRequested();

private:
    QWidget *buildDrawBand();
    QWidget *buildEntryColumn();
    QWidget *buildCalendarBand();
    void onDrawChanged(int draw);
    void askIndex();
    void pasteDraw();
    void openSite();

    AppState &m_state;
    int m_currentDraw = 0;
    ReferenceDrawBar *m_bar = nullptr;
    ColorLabel *m_index = nullptr;
    QLabel *m_date = nullptr;
    QLabel *m_updated = nullptr;
    QLabel *m_count = nullptr;
    QLabel *m_monthProgressive = nullptr;
    QLabel *m_yearProgressive = nullptr;
    EntryBoxGrid *m_boxes = nullptr;
    QCalendarWidget *m_calendar = nullptr;
    QLineEdit *m_selectedDate = nullptr;
    YearCalendarPanel *m_yearCalendar = nullptr;
    QLabel *m_address = nullptr;
};

}  // namespace qv
