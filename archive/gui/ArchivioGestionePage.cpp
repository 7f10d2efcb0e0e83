/*
 * Edits one draw of the archive at a time. ReferenceDrawBar chooses the draw, and its drawChanged
 * leads to onDrawChanged, which fills the index, the date, the entry boxes and the progressives
 * from the shared draw table. Opening a day in YearCalendarPanel goes through openDraw, which
 * moves the bar and also sets the calendar and Text1 to that date. The calendar's selected date,
 * mirrored in Text1, is the date a save uses. The save, modify and delete buttons only emit
 * signals, so the writing is done by whoever is connected to them. showSummary refreshes the count
 * and the last date, then reloads the bar.
 */
#include "archive/gui/ArchivioGestionePage.h"

#include "archive/DrawValidation.h"

#include "archive/gui/SiteAddress.h"
#include "platform/gui/Buttons.h"
#include "platform/gui/Help.h"

#include "archive/EntryBoxes.h"
#include "archive/gui/ArchivePageControls.h"
#include "archive/gui/EntryBoxGrid.h"
#include "archive/gui/YearCalendarPanel.h"
#include "core/AppState.h"
#include "core/gui/ColorLabel.h"
#include "archive/gui/ArchivePresets.h"
#include "platform/gui/Prompter.h"
#include "platform/gui/SpokenNames.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {

namespace {

constexpr int kEditorHelpContext = 570;

QLabel *valueLabel(QWidget *parent, const QString &name, const QString &widest)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    // The minimum width is the widest sample text in the bold font plus 12 pixels, so a value such
    // as "99999" fits without clipping.
    l->setMinimumWidth(QFontMetrics(f).horizontalAdvance(widest) + 12);
    return l;
}

}  // namespace

// m_bar and m_date are created in buildDrawBand, which runs at the layout step below, before the
// connects at the end use m_bar.
ArchivioGestionePage::ArchivioGestionePage(AppState &state, QWidget *parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("GestioneEstrazioni"));
    setHelpContext(this, kEditorHelpContext);
    auto *columns = new QHBoxLayout;
    columns->addWidget(buildEntryColumn(), 0, Qt::AlignTop);
    auto *right = new QVBoxLayout;
    right->addWidget(buildCalendarBand());
    m_yearCalendar = new YearCalendarPanel(m_state, this);
    right->addWidget(m_yearCalendar, 1);
    columns->addLayout(right, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildDrawBand());
    layout->addLayout(columns, 1);

    connect(m_bar, &ReferenceDrawBar::drawChanged, this, &ArchivioGestionePage::onDrawChanged);
    connect(m_yearCalendar, &YearCalendarPanel::dayOpened, this, &ArchivioGestionePage::openDraw);
}

QWidget *ArchivioGestionePage::buildDrawBand()
{
    auto *band = new QWidget(this);
    m_bar = new ReferenceDrawBar(m_state, NavPresets::archivioDrawBar(), band);
    m_bar->setMinimumWidth(240);
    m_index = new ColorLabel(band);
    m_index->setObjectName(QStringLiteral("pAN_DC"));
    m_index->setToolTip(QStringLiteral("Numero indice dell'estrazione: clic per sceglierne un altro"));
    m_index->setAlignment(Qt::AlignCenter);
    m_index->setFrameShape(QFrame::Panel);
    m_index->setFrameShadow(QFrame::Raised);
    m_index->setCursor(Qt::PointingHandCursor);
    // The index label is sized the same way as valueLabel, for a five-digit index plus 12 pixels.
    m_index->setMinimumWidth(QFontMetrics(m_index->font()).horizontalAdvance(QStringLiteral("99999")) + 12);
    m_date = valueLabel(band, QStringLiteral("LBLESTRAZIONE"), QStringLiteral("00/00/0000"));
    m_monthProgressive = valueLabel(band, QStringLiteral("LabelPM"), QStringLiteral("999"));
    m_yearProgressive = valueLabel(band, QStringLiteral("LabelPA"), QStringLiteral("999"));
    m_updated = valueLabel(band, QStringLiteral("LBLAGGIORNATO"), QStringLiteral("00/00/0000"));
    m_count = valueLabel(band, QStringLiteral("Label2"), QStringLiteral("99999"));
    connect(m_index, &ColorLabel::clicked, this, &ArchivioGestionePage::askIndex);

    auto *grid = new QGridLayout(band);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *nav = new QHBoxLayout;
    // The bar's own controls are placed in this band's row in front of the bar itself.
    nav->addWidget(m_bar->lastButton());
    nav->addWidget(m_bar->indexChoice());
    nav->addWidget(m_bar->dateSearch());
    nav->addWidget(m_bar, 1);
    grid->addLayout(nav, 0, 0, 1, 8);
    auto caption = [band](const QString &text) { return new QLabel(text, band); };
    grid->addWidget(caption(QStringLiteral("Estrazione n°")), 1, 0);
    grid->addWidget(m_index, 1, 1);
    grid->addWidget(m_date, 1, 2);
    auto *progressives = new QHBoxLayout;
    progressives->addWidget(caption(QStringLiteral("Mensile")));
    progressives->addWidget(m_monthProgressive);
    progressives->addWidget(caption(QStringLiteral("Annuale")));
    progressives->addWidget(m_yearProgressive);
    grid->addLayout(progressives, 1, 3);
    grid->setColumnStretch(4, 1);
    grid->addWidget(caption(QStringLiteral("Dati aggiornati al")), 1, 5);
    grid->addWidget(m_updated, 1, 6);
    auto *count = new QHBoxLayout;
    count->addWidget(caption(QStringLiteral("Num estraz")));
    count->addWidget(m_count);
    grid->addLayout(count, 1, 7);
    return band;
}

QWidget *ArchivioGestionePage::buildEntryColumn()
{
    auto *column = new QWidget(this);
    m_boxes = new EntryBoxGrid(column);
    auto *clear = commandButton(QStringLiteral("Command1"), QStringLiteral("AZZERA GRID "), QString(),
                                QStyle::SP_ArrowRight, column);
    auto *paste = commandButton(QStringLiteral("Command12"), QStringLiteral("INCOLLA ESTRAZIONE"), QString(),
                                QStyle::SP_ArrowRight, column);
    auto *save = commandButton(QStringLiteral("Command8"), QStringLiteral("SALVA ESTRAZIONE"), QString(),
                               QStyle::SP_ArrowRight, column);
    auto *modify = commandButton(QStringLiteral("Command3"), QStringLiteral("MODIFICA ESTRAZIONE"), QString(),
                                 QStyle::SP_ArrowRight, column);
    auto *remove = commandButton(QStringLiteral("Command2"), QStringLiteral("ELIMINA ESTRAZIONE"), QString(),
                                 QStyle::SP_ArrowRight, column);
    connect(clear, &QPushButton::clicked, m_boxes, &EntryBoxGrid::clearAll);
    connect(paste, &QPushButton::clicked, this, &ArchivioGestionePage::pasteDraw);
    connect(save, &QPushButton::clicked, this, &ArchivioGestionePage::saveRequested);
    connect(modify, &QPushButton::clicked, this, &ArchivioGestionePage::modifyRequested);
    connect(remove, &QPushButton::clicked, this, &ArchivioGestionePage::deleteRequested);

    auto *buttons = new QGridLayout;
    buttons->addWidget(clear, 0, 0);
    buttons->addWidget(paste, 0, 1);
    buttons->addWidget(save, 1, 0, 1, 2);
    buttons->addWidget(modify, 2, 0, 1, 2);
    buttons->addWidget(remove, 3, 0, 1, 2);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_boxes, 0, Qt::AlignHCenter);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    layout->addStretch(1);
    return column;
}

QWidget *ArchivioGestionePage::buildCalendarBand()
{
    auto *band = new QWidget(this);
    m_calendar = new QCalendarWidget(band);
    m_calendar->setObjectName(QStringLiteral("MonthView1"));
    m_calendar->setAccessibleName(QStringLiteral("Calendario"));
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    m_calendar->setMaximumSize(300, 210);
    // Only the days a draw may have, as the store checks them.
    m_calendar->setDateRange(QDate(kFirstDrawYear, 1, 1), lastDrawDateAllowed(m_state.today()));
    m_selectedDate = new QLineEdit(band);
    m_selectedDate->setObjectName(QStringLiteral("Text1"));
    m_selectedDate->setReadOnly(true);
    m_selectedDate->setAccessibleName(QStringLiteral("Data selezionata"));
    m_selectedDate->setMaximumWidth(QFontMetrics(font()).horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    auto *setDate = iconButton(band, QStringLiteral("Command6"), QStringLiteral("Imposta data"), QStyle::SP_ArrowDown);
    auto *today =
        iconButton(band, QStringLiteral("Command9"), QStringLiteral("Imposta data odierna"), QStyle::SP_BrowserReload);
    auto *warning = new QLabel(QStringLiteral("Attenzione: la data considerata è quella del calendario e riportata "
                                              "anche nella casella Data selezionata"),
                               band);
    warning->setObjectName(QStringLiteral("LabelAvvisoData"));
    warning->setWordWrap(true);
    warning->setStyleSheet(QStringLiteral("QLabel { color: #c00000; }"));
    // This reads the shown draw's date label. If the text does not parse, setCalendarDate leaves
    // the calendar as it was.
    connect(setDate, &QToolButton::clicked, this, [this] { setCalendarDate(parseDate(currentDrawDate())); });
    connect(today, &QToolButton::clicked, this, &ArchivioGestionePage::showToday);
    // The box always shows the calendar's date, the one a save uses, however the
    // calendar was moved (click, keys, a shown or modified draw, "Imposta data").
    connect(m_calendar, &QCalendarWidget::selectionChanged, this,
            [this] { setSelectedDateText(dateText(calendarDate())); });
    // A click also moves focus to the Data selezionata box after updating its text.
    connect(m_calendar, &QCalendarWidget::clicked, this, [this](QDate) {
        setSelectedDateText(dateText(calendarDate()));
        m_selectedDate->setFocus(Qt::MouseFocusReason);
    });
    // Set directly here because no selectionChanged has come yet for the calendar's starting date.
    m_selectedDate->setText(dateText(m_calendar->selectedDate()));

    m_address = new QLabel(band);
    keepFromScreenReaderWhileEmpty(m_address);
    m_address->setObjectName(QStringLiteral("Label5"));
    m_address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_address->setWordWrap(true);
    auto *openSite = commandButton(QStringLiteral("Command5"), QStringLiteral("COLLEGA AL SITO"), QString(),
                                   QStyle::SP_ArrowRight, band);
    connect(openSite, &QPushButton::clicked, this, &ArchivioGestionePage::openSite);
    auto *help = helpButton(band, kEditorHelpContext);

    auto *dateBox = new QGridLayout;
    auto *dateCaption = new QLabel(QStringLiteral("Data selezionata"), band);
    dateCaption->setBuddy(m_selectedDate);
    dateBox->addWidget(dateCaption, 0, 0, 1, 2);
    dateBox->addWidget(m_selectedDate, 1, 0, 1, 2);
    dateBox->addWidget(setDate, 2, 0);
    dateBox->addWidget(today, 2, 1);
    dateBox->addWidget(warning, 3, 0, 1, 3);
    dateBox->setColumnStretch(2, 1);
    dateBox->setRowStretch(4, 1);

    auto *site = new QVBoxLayout;
    auto *helpRow = new QHBoxLayout;
    helpRow->addStretch(1);
    helpRow->addWidget(help);
    site->addLayout(helpRow);
    site->addStretch(1);
    auto *addressCaption = new QLabel(QStringLiteral("Indirizzo Internet"), band);
    addressCaption->setObjectName(QStringLiteral("Label6"));
    site->addWidget(addressCaption);
    site->addWidget(m_address);
    site->addWidget(openSite, 0, Qt::AlignLeft);

    auto *layout = new QHBoxLayout(band);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_calendar);
    layout->addLayout(dateBox, 1);
    layout->addLayout(site, 1);
    return band;
}

QString ArchivioGestionePage::dateText(const QDate &date)
{
    // Dates are shown as dd/MM/yyyy, with two-digit day and month and a four-digit year.
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QDate ArchivioGestionePage::parseDate(const QString &text)
{
    // Surrounding spaces are trimmed first. Any text not in dd/MM/yyyy gives an invalid QDate,
    // which setCalendarDate ignores.
    return QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

QString ArchivioGestionePage::currentDrawDate() const
{
    // This is the label text set by onDrawChanged, not the calendar's date.
    return m_date->text();
}

void ArchivioGestionePage::onDrawChanged(int draw)
{
    // m_currentDraw is stored first because ShowCurrentDraw reads it.
    m_currentDraw = draw;
    m_index->setText(QString::number(draw));
    m_date->setText(m_state.draws().date(draw));
    ShowCurrentDraw();
}

void ArchivioGestionePage::ShowCurrentDraw()
{
    const DrawTable &t = m_state.draws();
    // The boxes are filled from the table through entryBoxesOf for the current draw.
    m_boxes->setTexts(entryBoxesOf(t, m_currentDraw));
    m_monthProgressive->setText(QString::number(t.monthProgressive(m_currentDraw)));
    m_yearProgressive->setText(QString::number(t.yearProgressive(m_currentDraw)));
}

void ArchivioGestionePage::showDraw(int d)
{
    // The draw is clamped to the bar's range: with a range of 1 to 100, a request for 150 shows
    // 100. If the bar already holds the target, rerun is called instead of setting the same value
    // again.
    const int target = std::clamp(d, m_bar->minimum(), m_bar->maximum());
    if (m_bar->value() == target)
        m_bar->rerun();
    else
        m_bar->setValue(target);
}

void ArchivioGestionePage::openDraw(int d, const QString &date)
{
    showDraw(d);
    setCalendarDate(parseDate(date));
    // Text1 gets the date text as given, even when it does not parse and the calendar stays where
    // it was.
    setSelectedDateText(date);
}

void ArchivioGestionePage::showToday()
{
    setCalendarDate(m_state.today());
    // The box takes the calendar's date after the move, so if today is refused, the box shows the
    // date the calendar kept.
    setSelectedDateText(dateText(calendarDate()));
}

void ArchivioGestionePage::showSummary()
{
    const DrawTable &t = m_state.draws();
    const int n = t.drawCount();
    // The last draw's date is shown as the date the data are updated to.
    m_updated->setText(t.date(n));
    m_count->setText(QString::number(n));
    // The bar's load goes to the last draw and shows it, also when the bar stayed where
    // it was, so the boxes and the index follow the replaced table.
    m_bar->load();
}

QDate ArchivioGestionePage::calendarDate() const
{
    return m_calendar->selectedDate();
}

void ArchivioGestionePage::setCalendarDate(const QDate &date)
{
    // An invalid date is ignored, so the calendar keeps its previous selection.
    if (date.isValid())
        m_calendar->setSelectedDate(date);
}

void ArchivioGestionePage::setSelectedDateText(const QString &text)
{
    m_selectedDate->setText(text);
}

void ArchivioGestionePage::setAddress(const QString &address)
{
    m_address->setText(address);
}

void ArchivioGestionePage::askIndex()
{
    const auto answer = Prompter::instance().input(QStringLiteral("Digitare il numero indice"),
                                                   QStringLiteral("Indice estrazione"), QStringLiteral("3894"));
    if (!answer)
        return;
    // If the answer does not parse or falls outside the bar's range, nothing changes and no
    // message is shown.
    const auto n = IndexChoice::parseWhole16(*answer);
    if (n && *n >= m_bar->minimum() && *n <= m_bar->maximum())
        m_bar->setValue(*n);
}

void ArchivioGestionePage::pasteDraw()
{
    // The clipboard text only fills the boxes; nothing is saved until a save is asked for.
    m_boxes->setTexts(pasteDrawText(QApplication::clipboard()->text()));
}

void ArchivioGestionePage::openSite()
{
    // Opens the text the address label shows at the moment.
    openSiteAddress(m_address->text());
}

}  // namespace qv
