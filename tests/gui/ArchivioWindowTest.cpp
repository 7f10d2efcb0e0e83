// The archive window's frame: its load, the current-draw choices, the list of draws,
// the year calendar of draw days, and its opening from the main window's toolbar.
#include "ArchivioWindowFixture.h"
#include "archive/gui/ArchiveWindows.h"

#include "archive/gui/ArchivioAggiornamentiPage.h"
#include "archive/gui/ArchivioElencoPage.h"
#include "archive/gui/ArchivioSalvataggiPage.h"
#include "archive/gui/YearCalendarPanel.h"
#include "core/SyntheticDraws.h"
#include "core/Tables.h"
#include "core/gui/ColorLabel.h"
#include "core/gui/MainWindow.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "platform/gui/Help.h"
#include "platform/gui/HelpViewer.h"
#include "platform/gui/RowHighlight.h"
#include "tests/support/GridTexts.h"
#include "tests/support/ArchiveStoreFixtures.h"
#include "tests/support/ControlsInSight.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMdiArea>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>

using namespace qv;
using namespace qv::test;

namespace {

// The numbers depend only on seed, wheel and position, and the modulo keeps each in 1..90; seed 1,
// wheel 0, position 0 gives (11 % 90) + 1 = 12.
DrawRecord record(const QString &date, int seed)
{
    DrawRecord r;
    r.date = date;
    for (int w = 0; w < kWheelCount; ++w)
        for (int p = 0; p < kPositions; ++p)
            r.numbers[w][p] = static_cast<std::uint8_t>((seed * 11 + w * 7 + p * 17) % 90 + 1);
    return r;
}

}  // namespace

// Almost every slot builds its own archive and window, so draws and prompter answers do not carry
// from one test to the next.
class ArchivioWindowTest : public QObject {
    Q_OBJECT
private slots:
    void loadShowsTheLastDrawTheSummaryAndTheList()
    {
        // Draws before 2005 have no Nazionale, whose boxes show "00".
        OpenArchiveWindow w(syntheticDraws(40, 7, QDate(2004, 12, 30)));
        const DrawTable &t = w.state.draws();
        QCOMPARE(w.window->objectName(), QStringLiteral("archivio"));
        QCOMPARE(w.window->windowTitle(), QStringLiteral("Gestione archivio DB"));
        const QStringList titles{QStringLiteral("&Gestione estrazioni"), QStringLiteral("Elenco estrazioni"),
                                 QStringLiteral("Salvataggi"), QStringLiteral("Aggiornamenti")};
        // The tab titles are compared in order, and the window opens on the first tab.
        QCOMPARE(w.tabs()->count(), titles.size());
        for (int i = 0; i < titles.size(); ++i)
            QCOMPARE(w.tabs()->tabText(i), titles[i]);
        QCOMPARE(w.tabs()->currentIndex(), 0);

        QCOMPARE(w.bar()->objectName(), QStringLiteral("HScrestrazione"));
        // With 40 draws the bar runs up to 40 and opens on the last draw, so the labels and the
        // boxes all show draw 40.
        QCOMPARE(w.bar()->maximum(), 40);
        QCOMPARE(w.bar()->value(), 40);
        QCOMPARE(w.text("pAN_DC"), QStringLiteral("40"));
        QCOMPARE(w.text("LBLESTRAZIONE"), t.date(40));
        QCOMPARE(w.text("LBLAGGIORNATO"), t.date(40));
        QCOMPARE(w.text("Label2"), QStringLiteral("40"));
        QCOMPARE(w.text("LabelPM"), QString::number(t.monthProgressive(40)));
        QCOMPARE(w.text("LabelPA"), QString::number(t.yearProgressive(40)));
        QCOMPARE(w.editor()->boxes()->texts(), entryBoxesOf(t, 40));
        // Box 51 is 5*10+1, the first position of wheel 10, which is the Nz column in the list
        // heading.
        QCOMPARE(w.box(51)->text(), QStringLiteral("00"));
        // Box 1 is wheel 0, position 1, and shows the table's number padded to two digits.
        QCOMPARE(w.box(1)->text(), QStringLiteral("%1").arg(t.number(40, 0, 1), 2, 10, QLatin1Char('0')));

        // The list holds one row per draw under a heading that names the date and each
        // wheel, each row with the wheels as stored.
        FlexGridModel &list = *w.list()->grid();
        QCOMPARE(w.text("Label9"), QStringLiteral("40"));
        // 41 rows are the heading plus one per draw; 13 columns are a blank, the date and the
        // eleven wheels.
        QCOMPARE(list.rows(), 41);
        QCOMPARE(list.cols(), 13);
        QCOMPARE(rowTexts(list, 0),
                 (QStringList{u""_qs, u"DataEstrazione"_qs, u"Ba"_qs, u"Ca"_qs, u"Fi"_qs, u"Ge"_qs, u"Mi"_qs, u"Na"_qs,
                              u"Pa"_qs, u"Ro"_qs, u"To"_qs, u"Ve"_qs, u"Nz"_qs}));
        // Row d holds draw d because row 0 is the heading; the wheel columns start at column 2.
        for (int d : {1, 17, 40}) {
            QCOMPARE(list.text(d, 1), t.date(d));
            // The row is compared with what the database holds, not with the in-memory table.
            const auto stored = test::readStoredDraw(w.state.archiveDb, iso(t.date(d)));
            QVERIFY(stored);
            for (int wheel = 0; wheel < kWheelCount; ++wheel)
                QCOMPARE(list.text(d, wheel + 2), stored->fields[wheel]);
        }
        // Before any draw is chosen, the date box and the calendar start on today's date.
        QCOMPARE(w.selectedDate(), ArchivioGestionePage::dateText(QDate::currentDate()));
        QCOMPARE(w.calendar()->selectedDate(), QDate::currentDate());
        auto *years = w.child<QComboBox>(QStringLiteral("Combo1"));
        // The year list starts at 1939 and opens on the current year.
        QCOMPARE(years->itemText(0), QStringLiteral("1939"));
        QCOMPARE(years->currentText(), QString::number(QDate::currentDate().year()));
    }

    // Each row gives the control to click, the prompter's answer (empty for a cancel), the draw
    // set beforehand, the draw expected afterwards, and the one message expected, empty meaning
    // none.
    void currentDrawChoices_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<int>("from");  // the current draw before the choice
        QTest::addColumn<int>("draw");
        QTest::addColumn<QString>("message");
        const auto none = std::optional<QString>();
        const auto index = [](const char *name, const char *control, const char *answer, int from, int draw) {
            QTest::newRow(name) << QString::fromLatin1(control) << std::optional(QString::fromLatin1(answer)) << from
                                << draw << QString();
        };
        // With 30 draws, these rows fix the button's accepted range at 20..30: 19 and 31 leave the
        // draw where it was.
        index("index 19 is below the bound", "Command42_1", "19", 30, 30);
        index("index 20", "Command42_1", "20", 30, 20);
        index("index of the last draw", "Command42_1", "30", 10, 30);
        index("index past the end", "Command42_1", "31", 10, 10);
        QTest::newRow("index box cancelled") << u"Command42_1"_qs << none << 30 << 30 << QString();
        QTest::newRow("date found") << u"Command59"_qs << std::optional(u"@12"_qs) << 30 << 12 << QString();
        // A date written without leading zeros is not found, and a cancelled search reports the
        // same message.
        QTest::newRow("date without zeros")
            << u"Command59"_qs << std::optional(u"short"_qs) << 30 << 30 << u"Data non trovata"_qs;
        QTest::newRow("date search cancelled") << u"Command59"_qs << none << 30 << 30 << u"Data non trovata"_qs;
        // The label accepts 1..30; 0, 31, 3894 and a non-number leave the draw unchanged without
        // any message.
        index("index label", "pAN_DC", "3", 30, 3);
        index("index label first draw", "pAN_DC", "1", 10, 1);
        index("index label zero", "pAN_DC", "0", 10, 10);
        index("index label last draw", "pAN_DC", "30", 10, 30);
        index("index label past the end", "pAN_DC", "31", 10, 10);
        index("index label default", "pAN_DC", "3894", 30, 30);
        index("index label not a number", "pAN_DC", "tre", 30, 30);
    }
    void currentDrawChoices()
    {
        QFETCH(QString, control);
        QFETCH(std::optional<QString>, answer);
        QFETCH(int, from);
        QFETCH(int, draw);
        QFETCH(QString, message);
        OpenArchiveWindow w(syntheticDraws(30, 3));
        const DrawTable &t = w.state.draws();
        // The start draw is set first, so a refused answer shows as the unchanged value from.
        w.bar()->setValue(from);
        // "@12" stands for the date of draw 12, "short" for a draw's date without its
        // leading zeros.
        if (answer == std::optional(u"@12"_qs))
            answer = t.date(12);
        if (answer == std::optional(u"short"_qs)) {
            // Finds the first draw whose day has one digit, then writes day/month/year without
            // padding; day 3, month 5, year 2001 gives 3/5/2001.
            int d = 1;
            while (t.day(d) >= 10)
                ++d;
            answer = QStringLiteral("%1/%2/%3").arg(t.day(d)).arg(t.month(d)).arg(t.year(d));
        }
        // The answer is queued before the click that opens the input prompt.
        w.prompter.answerInput(answer);
        // pAN_DC is a label rather than a button, so it is clicked as a plain widget.
        if (control == u"pAN_DC"_qs)
            QTest::mouseClick(w.child<QWidget>(control), Qt::LeftButton);
        else
            QTest::mouseClick(w.child<QAbstractButton>(control), Qt::LeftButton);
        QCOMPARE(w.bar()->value(), draw);
        QCOMPARE(w.text("LBLESTRAZIONE"), t.date(draw));
        QCOMPARE(w.editor()->boxes()->texts(), entryBoxesOf(t, draw));
        // messageTexts holds only messages, not the input prompt; an empty expectation means no
        // message at all.
        QCOMPARE(w.prompter.messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        // For the label, the first prompt shown must carry this title.
        if (control == u"pAN_DC"_qs)
            QCOMPARE(w.prompter.shown().front().title, QStringLiteral("Indice estrazione"));
    }

    void listSelectionAndEntryCalendar()
    {
        OpenArchiveWindow w(syntheticDraws(60, 4));
        const DrawTable &t = w.state.draws();
        // Tab 1 holds the list of draws.
        w.window->showTab(1);
        // The first button scrolls to the top; a click on a row highlights it; the last
        // button scrolls to the end without touching the highlight.
        w.click("Command14");
        // Row 0 is the heading, so the first draw's row sits at the top after scrolling there.
        QCOMPARE(w.list()->topRow(), 1);
        FlexGrid *grid = w.list();
        // Clicks the centre of cell (5, 3), a wheel column of draw 5.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->grid()->index(5, 3)).center());
        QCOMPARE(test::highlightedRows(*w.list()->grid(), 12), QList<int>{5});
        // The highlight covers the whole row up to column 12, while row 6 keeps the plain colour.
        QCOMPARE(grid->grid()->backColor(5, 12), RowHighlight::highlightColor());
        QCOMPARE(grid->grid()->backColor(6, 1), RowHighlight::plainColor());
        w.click("Command13");
        QVERIFY(grid->verticalScrollBar()->maximum() > 0);
        QCOMPARE(grid->verticalScrollBar()->value(), grid->verticalScrollBar()->maximum());
        // After scrolling to the end, the bottom edge of row 60, the last draw, lies inside the
        // viewport.
        QVERIFY(grid->rowViewportPosition(60) + grid->rowHeight(60) <= grid->viewport()->height());
        QCOMPARE(test::highlightedRows(*w.list()->grid(), 12), QList<int>{5});
        // Scrolling keeps the current row on 5.
        QCOMPARE(w.list()->row(), 5);

        grid->grid()->setText(5, 1, QStringLiteral("01/01/1999"));  // the draw's date, not the cell's text
        // Command11 switches to the editor tab and opens draw 5, taking its date from the table;
        // it ignores the edited cell text.
        w.click("Command11");
        QCOMPARE(w.tabs()->currentIndex(), 0);
        QCOMPARE(w.bar()->value(), 5);
        QCOMPARE(w.selectedDate(), t.date(5));
        QCOMPARE(w.calendar()->selectedDate(), ArchivioGestionePage::parseDate(t.date(5)));

        // "Imposta data" and "Imposta data odierna" move the calendar, and the box with it.
        w.bar()->setValue(9);
        // Command6 takes the current draw's date, here draw 9, for both the calendar and the date
        // box.
        w.click("Command6");
        QCOMPARE(w.calendar()->selectedDate(), ArchivioGestionePage::parseDate(t.date(9)));
        QCOMPARE(w.selectedDate(), t.date(9));
        // Command9 resets both to today.
        w.click("Command9");
        QCOMPARE(w.calendar()->selectedDate(), QDate::currentDate());
        QCOMPARE(w.selectedDate(), ArchivioGestionePage::dateText(QDate::currentDate()));
    }

    void yearCalendarShowsTheDrawDays()
    {
        // 3 Jan 2020 a Friday, 7 Mar a Saturday, 10 Mar a Tuesday, 11 Mar a Wednesday.
        OpenArchiveWindow w({record(u"28/12/2019"_qs, 1), record(u"03/01/2020"_qs, 2), record(u"07/03/2020"_qs, 3),
                             record(u"10/03/2020"_qs, 4), record(u"11/03/2020"_qs, 5), record(u"02/01/2021"_qs, 6)});
        YearCalendarPanel *panel = w.editor()->yearCalendar();
        auto *years = w.child<QComboBox>(QStringLiteral("Combo1"));
        // setCurrentIndex alone does not emit activated, so the signal is sent by hand as a user's
        // choice would send it.
        auto pick = [&](const QString &year) {
            const int i = years->findText(year);
            years->setCurrentIndex(i);
            emit years->activated(i);
        };
        pick(u"2020"_qs);
        const FlexGridModel &g = *panel->findChild<FlexGrid *>(QStringLiteral("Fg1"))->grid();
        // The heading has a blank, A, M, then one column per day number that has a draw in the
        // year. Each month row holds the weekday as a number counting Sunday as 1: Friday 3 Jan
        // gives 6, Tuesday 10 Mar gives 3.
        const QStringList expected[] = {
            {QString(), u"A"_qs, u"M"_qs, u"3"_qs, u"7"_qs, u"10"_qs, u"11"_qs},
            {QString(), u"2020"_qs, u"1"_qs, u"6"_qs, QString(), QString(), QString()},
            {QString(), u"2020"_qs, u"3"_qs, QString(), u"7"_qs, u"3"_qs, u"4"_qs},
        };
        // Only the heading and the two months with draws appear; the 2019 and 2021 draws stay out.
        QCOMPARE(g.rows(), 3);
        QCOMPARE(g.cols(), 7);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 7; ++c)
                QCOMPARE(g.text(r, c), expected[r][c]);
        // In each month row the year and month cells are bold, the year on light yellow and the
        // month on light green.
        for (int r = 1; r < 3; ++r) {
            QVERIFY(g.bold(r, 1) && g.bold(r, 2));
            QCOMPARE(g.backColor(r, 1), Palette::LightYellow);
            QCOMPARE(g.backColor(r, 2), Palette::LightGreen);
        }
        // The cursor lands on row 2, column 6, the 11 March cell, which is the year's last draw.
        QCOMPARE(panel->findChild<FlexGrid *>(QStringLiteral("Fg1"))->row(), 2);
        QCOMPARE(panel->findChild<FlexGrid *>(QStringLiteral("Fg1"))->col(), 6);
        // Scrolled to its last days in a narrow grid, the year and the month stay in sight.
        FlexGrid *grid = panel->findChild<FlexGrid *>(QStringLiteral("Fg1"));
        // The width fits the first three columns plus 40 pixels, forcing horizontal scrolling;
        // processEvents applies the new width before the scrollbar maximum is read.
        grid->setFixedWidth(grid->columnWidth(0) + grid->columnWidth(1) + grid->columnWidth(2) + 40);
        QCoreApplication::processEvents();
        grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
        QVERIFY(grid->horizontalScrollBar()->maximum() > 0);
        // Scrolled fully right, the frozen pane still shows the year column near its left edge and
        // the month column at its right edge.
        QTableView *frozen = grid->frozenColsPane();
        QVERIFY(frozen->isVisible());
        QCOMPARE(frozen->columnAt(grid->columnWidth(0) + 2), 1);
        QCOMPARE(frozen->columnAt(frozen->width() - 2), 2);
        // setFixedWidth set both limits, so both are lifted again for the rest of the test.
        grid->setMinimumWidth(0);
        grid->setMaximumWidth(QWIDGETSIZE_MAX);

        // Check2 swaps the weekday numbers for letters in the same cells, and Tuesday's M is told
        // apart from Wednesday's lower-case m.
        w.child<QCheckBox>(QStringLiteral("Check2"))->setChecked(true);
        QCOMPARE(g.text(1, 3), QStringLiteral("V"));
        QCOMPARE(g.text(2, 4), QStringLiteral("S"));
        QCOMPARE(g.text(2, 5), QStringLiteral("M"));
        QCOMPARE(g.text(2, 6), QStringLiteral("m"));

        // A double-click on a day opens its draw; on an empty day or the year nothing.
        emit panel->findChild<FlexGrid *>(QStringLiteral("Fg1"))->cellDoubleClicked(2, 4);
        QCOMPARE(w.bar()->value(), 3);
        QCOMPARE(w.selectedDate(), QStringLiteral("07/03/2020"));
        QCOMPARE(w.calendar()->selectedDate(), QDate(2020, 3, 7));
        // Cell (2, 3) is an empty March day and (1, 1) is a year cell; neither moves the bar.
        emit panel->findChild<FlexGrid *>(QStringLiteral("Fg1"))->cellDoubleClicked(2, 3);
        emit panel->findChild<FlexGrid *>(QStringLiteral("Fg1"))->cellDoubleClicked(1, 1);
        QCOMPARE(w.bar()->value(), 3);

        // 1939 has no draws, so only the heading row remains and the calendar's cursor row is -1.
        pick(u"1939"_qs);
        QCOMPARE(g.rows(), 1);
        QCOMPARE(panel->calendar().cursorCell().first, -1);
    }

    // The arrow keys in the year list change the year and leave the focus there, so the
    // next arrow changes the year again; the grid shows each year as it comes.
    void yearListKeepsTheFocusWhileTheArrowsChangeTheYear()
    {
        OpenArchiveWindow w({record(u"28/12/2019"_qs, 1), record(u"03/01/2020"_qs, 2), record(u"02/01/2021"_qs, 3)});
        auto *years = w.child<QComboBox>(QStringLiteral("Combo1"));
        const FlexGridModel &g = *w.editor()->yearCalendar()->findChild<FlexGrid *>(QStringLiteral("Fg1"))->grid();
        // The test starts on 2021, and the focus is given as if reached with Tab.
        years->setCurrentIndex(years->findText(u"2021"_qs));
        years->setFocus(Qt::TabFocusReason);
        QVERIFY(years->hasFocus());
        const std::pair<Qt::Key, const char *> steps[] = {
            {Qt::Key_Up, "2020"}, {Qt::Key_Up, "2019"}, {Qt::Key_Down, "2020"}, {Qt::Key_Down, "2021"}};
        // Each key goes to whatever widget holds the focus, so a focus lost after one step would
        // send the next key elsewhere; Up moves to an earlier year, Down to a later one.
        for (const auto &[key, year] : steps) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QCOMPARE(years->currentText(), QLatin1String(year));
            QCOMPARE(g.text(1, 1), QLatin1String(year));
            QCOMPARE(QApplication::focusWidget(), years);
        }
    }

    // At the window's opening size a year of draws on every day number, 29 to 31
    // included, shows whole without scrolling, and every control of every tab is in sight.
    void everythingInSightAtTheOpeningSize()
    {
        // 400 draws span more than a year, so the heading reaches day 31; the check below requires
        // that last column to end inside the viewport.
        OpenArchiveWindow w(syntheticDraws(400, 4));
        // The window is sized to its own size hint, which must stay within 1280 by 800.
        w.window->resize(w.window->sizeHint());
        QCoreApplication::processEvents();
        FlexGrid *grid = w.editor()->yearCalendar()->findChild<FlexGrid *>(QStringLiteral("Fg1"));
        const FlexGridModel &g = *grid->grid();
        QCOMPARE(g.text(0, g.cols() - 1), QStringLiteral("31"));
        QVERIFY(grid->columnViewportPosition(g.cols() - 1) + grid->columnWidth(g.cols() - 1) <=
                grid->viewport()->width());
        QVERIFY(w.window->width() <= 1280 && w.window->height() <= 800);
        // Each tab is shown in turn and must report no control outside the visible area.
        for (int tab = 0; tab < w.tabs()->count(); ++tab) {
            w.window->showTab(tab);
            QCoreApplication::processEvents();
            QCOMPARE(test::controlsOutOfSight(w.window.get()), QStringList());
        }
    }

    void opensFromTheMainToolbarAndItsWritesReachTheRange()
    {
        // The main window is built before the archive window is registered, so Command1 starts
        // disabled and is enabled only by registerArchiveWindows.
        LoadedArchive a(syntheticDraws(25, 9));
        WindowRegistry windows(a.state);
        MainWindow main(a.state, windows);
        main.show();
        auto *command1 = main.findChild<QToolButton *>(QStringLiteral("Command1"));
        QVERIFY(!command1->isEnabled());
        registerArchiveWindows(windows);
        QVERIFY(command1->isEnabled());
        QTest::mouseClick(command1, Qt::LeftButton);
        // The click must open the window through the registry as a visible MDI subwindow, the only
        // one.
        auto *window = qobject_cast<ArchivioWindow *>(windows.find(WindowName::Archive));
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(main.findChild<QMdiArea *>()->subWindowList().size(), 1);

        // A save from the editor rewrites the main window's range.
        const QDate next = ArchivioGestionePage::parseDate(a.state.draws().date(25)).addDays(2);
        window->findChild<ArchivioGestionePage *>()->setCalendarDate(next);
        a.prompter.answerMessage(MsgAnswer::Yes);
        QTest::mouseClick(window->findChild<QAbstractButton *>(QStringLiteral("Command8")), Qt::LeftButton);
        QCOMPARE(a.state.draws().drawCount(), 26);
        QCOMPARE(main.findChild<QLabel *>(QStringLiteral("LblFine"))->text(), ArchivioGestionePage::dateText(next));
        QCOMPARE(main.findChild<QLabel *>(QStringLiteral("Lbl_fineNE"))->text(), QStringLiteral("26"));
        QCOMPARE(main.findChild<QLabel *>(QStringLiteral("Lbl_Ev"))->text(), QStringLiteral("26"));
    }

    void whatThePagesGetFromTheWindow()
    {
        OpenArchiveWindow w(syntheticDraws(12, 4));
        // A page's write, then its reload: the table, the list and the summary follow.
        const QDate next = ArchivioGestionePage::parseDate(w.state.draws().date(12)).addDays(3);
        // A draw with draw 12's numbers is written straight into the database three days after the
        // last draw, then reloadAfterWrite must succeed.
        test::insertStoredDraw(w.state.archiveDb, next.toString(Qt::ISODate),
                               test::fieldsOf(test::drawNumbersOf(w.state.draws(), 12)));
        QVERIFY(w.window->reloadAfterWrite());
        QCOMPARE(w.state.draws().drawCount(), 13);
        // 14 rows are the heading plus 13 draws, and the bar moves to the new last draw.
        QCOMPARE(w.list()->grid()->rows(), 14);
        QCOMPARE(w.text("LBLAGGIORNATO"), ArchivioGestionePage::dateText(next));
        QCOMPARE(w.bar()->value(), 13);

        w.window->showTab(ArchivioWindow::UpdateTab);
        QCOMPARE(w.tabs()->tabText(w.tabs()->currentIndex()), QStringLiteral("Aggiornamenti"));
        // While a page waits the pointer says so; once it is done the pointer is the usual one.
        w.window->setBusy(true);
        QVERIFY(!w.tabs()->isEnabled());
        QCOMPARE(w.window->cursor().shape(), Qt::WaitCursor);
        QVERIFY(!w.window->close());
        QVERIFY(w.window->isVisible());
        w.window->setBusy(false);
        QVERIFY(w.tabs()->isEnabled());
        QCOMPARE(w.window->cursor().shape(), Qt::ArrowCursor);

        // Each tab's help button opens its own page of the help book.
        w.click("CmDHelp");
        QCOMPARE(w.window->property("helpContext").toInt(), 570);
        w.click("Command22");
        QCOMPARE(w.window->property("helpContext").toInt(), 580);
    }

    // F1 opens the page of the tab in use from the window's first moment, whether it is
    // pressed inside a page or on the tab bar; a tab shown again keeps the one page it has.
    void f1OpensThePageOfTheTabShown()
    {
        // The help folder is pointed at the sources so that helpPagePath resolves to existing
        // files.
        setHelpBookFolder(test::sourceDir() + QStringLiteral("/data/help"));
        OpenArchiveWindow w(syntheticDraws(12, 2));
        QTabBar *tabBar = w.tabs()->tabBar();
        const std::pair<int, int> tabs[] = {{ArchivioWindow::EditorTab, 570},
                                            {ArchivioWindow::ListTab, 580},
                                            {ArchivioWindow::ExportTab, 590},
                                            {ArchivioWindow::UpdateTab, 600}};
        // Two rounds show each tab twice, so the count check at the end can see whether a page was
        // built again.
        for (int round = 0; round < 2; ++round)
            for (const auto &[tab, context] : tabs) {
                w.window->showTab(tab);
                const QUrl page = QUrl::fromLocalFile(helpPagePath(context));
                QWidget *inside = w.tabs()->currentWidget()->findChild<QWidget *>();
                for (QWidget *where : {inside, static_cast<QWidget *>(tabBar)}) {
                    // Opening another context first makes sure the viewer's page really comes from
                    // the F1 press.
                    openHelp(9999);
                    QTest::keyClick(where, Qt::Key_F1);
                    QCOMPARE(HelpViewer::existing()->source(), page);
                }
            }
        // After two rounds there is still exactly one page of each kind.
        QCOMPARE(w.window->findChildren<ArchivioSalvataggiPage *>().size(), 1);
        QCOMPARE(w.window->findChildren<ArchivioAggiornamentiPage *>().size(), 1);
    }

    void unreadableArchiveKeepsTheWindowClosedAndSaysWhy()
    {
        LoadedArchive a(syntheticDraws(10, 2));
        // The view and the table are dropped through a second connection, so the window's load
        // fails.
        a.otherConnection().exec(QStringLiteral("DROP VIEW Query_AAMMGG; DROP TABLE EstrazioniLotto;"));
        WindowRegistry windows(a.state);
        registerArchiveWindows(windows);
        // show returns false and exactly one message is shown, naming the missing table; the
        // loaded table keeps its 10 draws.
        QVERIFY(!windows.show(WindowName::Archive));
        QCOMPARE(a.prompter.shown().size(), std::size_t{1});
        QVERIFY(a.prompter.lastMessage().text.startsWith(QStringLiteral("Impossibile aprire la gestione archivio")));
        QVERIFY(a.prompter.lastMessage().text.contains(QStringLiteral("EstrazioniLotto")));
        QCOMPARE(a.state.draws().drawCount(), 10);
    }
};

QTEST_MAIN(ArchivioWindowTest)
#include "ArchivioWindowTest.moc"
