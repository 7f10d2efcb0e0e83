// The draw editor of the archive window: its boxes and keys, and the save, modify and
// delete buttons, each checked in the archive file and in the reloaded draw table.
#include "ArchivioWindowFixture.h"

#include "archive/ArchiveTexts.h"
#include "archive/gui/YearCalendarPanel.h"
#include "core/Random.h"
#include "core/SyntheticDraws.h"
#include "core/Tables.h"
#include "platform/gui/ReadingOrder.h"
#include "tests/support/ArchiveStoreFixtures.h"

#include <QAbstractItemView>
#include <QAccessible>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QSignalSpy>

using namespace qv;
using namespace qv::test;
using test::Numbers;

namespace {

// The registration date (datareg) that a save or a modify stamps on a record is compared with this
// text of the current day in ISO form.
QString today()
{
    return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}

// Pads to two digits in base 10 with a leading zero, so 7 gives "07" and 42 stays "42". That is
// the form a box takes once the focus leaves it.
QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Builds the expected box texts for a whole draw. Wheel w, position p goes to slot
// entryBoxIndex(w, p) − 1 because box indexes start at 1 and the array starts at 0. Numbers holds
// positions from 0, hence p − 1. With five boxes to a wheel, as the arrow tests lay them out,
// wheel 1 position 2 is box 7, slot 6.
EntryBoxTexts boxTextsOf(const Numbers &n)
{
    EntryBoxTexts out;
    for (int w = 0; w < kWheelCount; ++w)
        for (int p = 1; p <= kPositions; ++p)
            out[static_cast<std::size_t>(entryBoxIndex(w, p) - 1)] = twoDigits(n[w][p - 1]);
    return out;
}

// Checks every wheel and position of one draw in the reloaded table; the table counts positions
// from 1 and Numbers from 0. A failing QCOMPARE returns from this helper only, but the failure is
// still recorded against the calling test.
void checkTableHolds(const DrawTable &t, int draw, const Numbers &n)
{
    for (int w = 0; w < kWheelCount; ++w)
        for (int p = 1; p <= kPositions; ++p)
            QCOMPARE(t.number(draw, w, p), n[w][p - 1]);
}

// The dates the year calendar marks with a draw, read from its model.
QSet<QString> markedDates(const YearCalendar &calendar)
{
    // Row 0 and columns 0 to 2 are never read. A cell with any text counts as marked, and dateAt
    // gives its date in the same text form that storedDatesOfYear builds, so the two sets compare
    // directly.
    QSet<QString> dates;
    for (int r = 1; r < calendar.rowCount(); ++r)
        for (int c = 3; c < calendar.columnCount(); ++c)
            if (!calendar.cell(r, c, false).text.isEmpty())
                dates.insert(calendar.dateAt(r, c));
    return dates;
}

// Each stored record is parsed from its ISO date, kept only if it falls in the year, and turned
// into the page's display text. A date that does not parse gives an invalid QDate whose year() is
// 0, so such a record is left out for any real year.
QSet<QString> storedDatesOfYear(const db::Database &archive, int year)
{
    QSet<QString> dates;
    for (const test::StoredDraw &d : test::readAllStoredDraws(archive)) {
        const QDate date = QDate::fromString(d.iso, Qt::ISODate);
        if (date.year() == year)
            dates.insert(ArchivioGestionePage::dateText(date));
    }
    return dates;
}

}  // namespace

// Each slot opens its own OpenArchiveWindow over synthetic draws, so no state passes between
// tests. Answers to the window's questions are queued on w.prompter before the click that asks
// them.
class DrawEditorTest : public QObject {
    Q_OBJECT
private slots:
    // keys are typed into box 12 once it has the focus, and leave says whether the focus then goes
    // to box 13. kept is the text the box must hold afterwards. 91 and 95 empty the box, while 99
    // is kept here and refused only when saving, as refusedSavesWriteNothing shows.
    void typingInABox_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("leave");
        QTest::addColumn<QString>("kept");
        QTest::newRow("95 is above 90") << u"95"_qs << false << QString();
        QTest::newRow("91 is above 90") << u"91"_qs << false << QString();
        QTest::newRow("a third digit is refused") << u"071"_qs << false << u"07"_qs;
        QTest::newRow("99 stays") << u"99"_qs << false << u"99"_qs;
        QTest::newRow("90 stays") << u"90"_qs << false << u"90"_qs;
        QTest::newRow("a letter first") << u"a"_qs << false << QString();
        QTest::newRow("a letter second empties the box") << u"5a"_qs << false << QString();
        QTest::newRow("one digit while focused") << u"7"_qs << false << u"7"_qs;
        QTest::newRow("one digit left behind") << u"7"_qs << true << u"07"_qs;
    }
    void typingInABox()
    {
        QFETCH(QString, keys);
        QFETCH(bool, leave);
        QFETCH(QString, kept);
        OpenArchiveWindow w(syntheticDraws(10, 1));
        // Box 12 takes the focus through the editor rather than by a click. It must show the focus
        // colour with all its text selected, so the typed keys replace whatever the loaded draw
        // put there.
        EntryBox *b = w.box(12);
        w.editor()->boxes()->focusBox(12);
        QCOMPARE(b->backColor(), EntryBox::focusColor());
        QCOMPARE(b->selectedText(), b->text());
        QTest::keyClicks(b, keys);
        // Moving the focus away is what pads a single digit: "7" turns into "07", while a box that
        // keeps the focus still shows "7". The colour goes back to plain only when the focus has
        // left.
        if (leave)
            w.editor()->boxes()->focusBox(13);
        QCOMPARE(b->text(), kept);
        QCOMPARE(b->backColor(), leave ? EntryBox::plainColor() : EntryBox::focusColor());
    }

    // A screen reader says each box by its wheel and position, as a person reads the box
    // from its row's caption and its column; no box is labelled by its row's caption, which
    // a screen reader would say instead.
    void eachBoxSaysItsWheelAndPosition()
    {
        OpenArchiveWindow w(syntheticDraws(10, 1));
        // Wheels 0 and 10 are the first and last rows and positions 1 and 5 the ends of a row, so
        // names are checked at every corner and at one inner box.
        const struct {
            int wheel, position;
            const char *name;
        } cases[] = {{0, 1, "Bari, 1"},
                     {0, 5, "Bari, 5"},
                     {1, 2, "Cagliari, 2"},
                     {10, 1, "Nazionale, 1"},
                     {10, 5, "Nazionale, 5"}};
        for (const auto &c : cases) {
            QAccessibleInterface *box =
                QAccessible::queryAccessibleInterface(w.box(entryBoxIndex(c.wheel, c.position)));
            QVERIFY(box);
            QCOMPARE(box->text(QAccessible::Name), QString::fromLatin1(c.name));
        }
        // None of the 55 boxes (eleven wheels of five) may carry a Label relation. Such a relation
        // would make a screen reader speak the row's caption instead of the name checked above.
        for (int k = 1; k <= 55; ++k)
            QVERIFY(QAccessible::queryAccessibleInterface(w.box(k))->relations(QAccessible::Label).isEmpty());
    }

    // box gets the focus and text before key is pressed. focus is the box that must have the focus
    // afterwards, and left is the text the first box keeps. Right from 10 goes to 6 because boxes
    // 6 to 10 form one wheel's row. Enter on box 55 goes to box 1 and pads "7" to "07". A box
    // holding "00" or one digit is emptied by Enter or an arrow and keeps the focus.
    void keysMoveOrClear_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("focus");
        QTest::addColumn<QString>("left");
        QTest::newRow("right wraps in its row") << 10 << QString() << int(Qt::Key_Right) << 6 << QString();
        QTest::newRow("left wraps in its row") << 6 << u"12"_qs << int(Qt::Key_Left) << 10 << u"12"_qs;
        QTest::newRow("up from Bari to Nazionale") << 3 << QString() << int(Qt::Key_Up) << 53 << QString();
        QTest::newRow("down from Nazionale to Bari") << 53 << u"45"_qs << int(Qt::Key_Down) << 3 << u"45"_qs;
        QTest::newRow("enter from the last box") << 55 << u"7"_qs << int(Qt::Key_Return) << 1 << u"07"_qs;
        QTest::newRow("enter on 00 empties") << 4 << u"00"_qs << int(Qt::Key_Return) << 4 << QString();
        QTest::newRow("arrow on one digit empties") << 8 << u"7"_qs << int(Qt::Key_Right) << 8 << QString();
    }
    void keysMoveOrClear()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(int, focus);
        QFETCH(QString, left);
        OpenArchiveWindow w(syntheticDraws(10, 1));
        w.editor()->boxes()->focusBox(box);
        w.box(box)->setText(text);
        // The key column holds plain ints, so Qt::Key(key) turns the value back into a key.
        QTest::keyClick(w.box(box), Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), w.box(focus));
        QCOMPARE(w.box(box)->text(), left);
    }

    // Each arrow at both ends of every row (wheel) and column (position) of the boxes, and
    // one step in from each end: the rows and the columns wrap around, the others step.
    void everyArrowAtEveryEdge()
    {
        // Within a wheel the focus steps by one box (Right from 1 gives 2) and wraps (Right from 5
        // gives 1). Along a position it steps by five (Down from 1 gives 6) and wraps between
        // wheel 0 and wheel 10 (Up from 1 gives 51).
        const struct {
            Qt::Key key;
            int from, to;
        } moves[] = {{Qt::Key_Right, 5, 1},   {Qt::Key_Left, 1, 5},   {Qt::Key_Right, 1, 2},   {Qt::Key_Left, 5, 4},
                     {Qt::Key_Right, 10, 6},  {Qt::Key_Left, 6, 10},  {Qt::Key_Right, 6, 7},   {Qt::Key_Left, 10, 9},
                     {Qt::Key_Right, 15, 11}, {Qt::Key_Left, 11, 15}, {Qt::Key_Right, 11, 12}, {Qt::Key_Left, 15, 14},
                     {Qt::Key_Right, 20, 16}, {Qt::Key_Left, 16, 20}, {Qt::Key_Right, 16, 17}, {Qt::Key_Left, 20, 19},
                     {Qt::Key_Right, 25, 21}, {Qt::Key_Left, 21, 25}, {Qt::Key_Right, 21, 22}, {Qt::Key_Left, 25, 24},
                     {Qt::Key_Right, 30, 26}, {Qt::Key_Left, 26, 30}, {Qt::Key_Right, 26, 27}, {Qt::Key_Left, 30, 29},
                     {Qt::Key_Right, 35, 31}, {Qt::Key_Left, 31, 35}, {Qt::Key_Right, 31, 32}, {Qt::Key_Left, 35, 34},
                     {Qt::Key_Right, 40, 36}, {Qt::Key_Left, 36, 40}, {Qt::Key_Right, 36, 37}, {Qt::Key_Left, 40, 39},
                     {Qt::Key_Right, 45, 41}, {Qt::Key_Left, 41, 45}, {Qt::Key_Right, 41, 42}, {Qt::Key_Left, 45, 44},
                     {Qt::Key_Right, 50, 46}, {Qt::Key_Left, 46, 50}, {Qt::Key_Right, 46, 47}, {Qt::Key_Left, 50, 49},
                     {Qt::Key_Right, 55, 51}, {Qt::Key_Left, 51, 55}, {Qt::Key_Right, 51, 52}, {Qt::Key_Left, 55, 54},
                     {Qt::Key_Up, 1, 51},     {Qt::Key_Down, 51, 1},  {Qt::Key_Down, 1, 6},    {Qt::Key_Up, 51, 46},
                     {Qt::Key_Up, 2, 52},     {Qt::Key_Down, 52, 2},  {Qt::Key_Down, 2, 7},    {Qt::Key_Up, 52, 47},
                     {Qt::Key_Up, 3, 53},     {Qt::Key_Down, 53, 3},  {Qt::Key_Down, 3, 8},    {Qt::Key_Up, 53, 48},
                     {Qt::Key_Up, 4, 54},     {Qt::Key_Down, 54, 4},  {Qt::Key_Down, 4, 9},    {Qt::Key_Up, 54, 49},
                     {Qt::Key_Up, 5, 55},     {Qt::Key_Down, 55, 5},  {Qt::Key_Down, 5, 10},   {Qt::Key_Up, 55, 50}};
        OpenArchiveWindow w(syntheticDraws(10, 1));
        int i = 0;
        for (const auto &m : moves) {
            // Empty boxes and boxes of two digits move alike.
            const QString text = i++ % 2 ? u"42"_qs : QString();
            w.editor()->boxes()->focusBox(m.from);
            w.box(m.from)->setText(text);
            QTest::keyClick(w.box(m.from), m.key);
            // QVERIFY2 puts the key, the box it left and the box wanted into the failure text.
            QVERIFY2(QApplication::focusWidget() == w.box(m.to),
                     qPrintable(u"key %1 from box %2: box %3 wanted"_qs.arg(m.key).arg(m.from).arg(m.to)));
            // An arrow never changes the box left behind when it holds two digits or nothing,
            // unlike the one-digit and "00" cases of keysMoveOrClear.
            QCOMPARE(w.box(m.from)->text(), text);
        }
    }

    // atTheEnd puts the pasted draw after draw 30, or between draws 15 and 16.
    void pastedDrawIsSavedUnderTheCalendarDate_data()
    {
        QTest::addColumn<bool>("atTheEnd");
        QTest::newRow("after the last draw") << true;
        QTest::newRow("between two draws") << false;
    }
    void pastedDrawIsSavedUnderTheCalendarDate()
    {
        QFETCH(bool, atTheEnd);
        OpenArchiveWindow w(syntheticDraws(30, 5));
        const DrawTable &before = w.state.draws();
        Random random(77);
        const Numbers n = test::randomNumbers(random);
        // A copied table: wheel names, tabs, dashes and line breaks around 55 numbers.
        QString text;
        for (int wheel = 0; wheel < kWheelCount; ++wheel) {
            text += wheelName(wheel) + QLatin1Char('\t');
            for (int p = 0; p < kPositions; ++p)
                text += QString::number(n[wheel][p]) + (p < 4 ? u"-"_qs : u"\n"_qs);
        }
        QApplication::clipboard()->setText(text);
        // Command12 reads the clipboard into the boxes. The 55 numbers must land wheel by wheel,
        // with the wheel names, tabs and dashes left out.
        w.click("Command12");
        QCOMPARE(w.editor()->boxes()->texts(), boxTextsOf(n));

        // Draw days fall on Tuesday, Thursday and Saturday; the day after one is free.
        const QDate date = ArchivioGestionePage::parseDate(before.date(atTheEnd ? 30 : 15)).addDays(1);
        // The table numbers draws by date from 1. A date one day after draw 15 therefore sorts
        // between 15 and 16, so the new draw takes index 16 and the old 16 to 30 move up one;
        // after draw 30 it becomes 31.
        const int index = atTheEnd ? 31 : 16;
        w.calendar()->setSelectedDate(date);
        // A single save must emit editorDrawWritten exactly once.
        QSignalSpy written(w.window.get(), &ArchivioWindow::editorDrawWritten);
        // The queued Yes answers the save's confirmation; the second message is only a notice.
        w.prompter.answerMessage(MsgAnswer::Yes);
        w.click("Command8");

        const QString shown = ArchivioGestionePage::dateText(date);
        QCOMPARE(w.prompter.messageTexts(), (QStringList{archivetext::confirmSave(shown), archivetext::saved()}));
        QCOMPARE(w.prompter.shown()[0].buttons, MsgButtons::YesNo);
        QCOMPARE(w.prompter.shown()[0].title, QStringLiteral("Salvataggio estrazione"));
        QCOMPARE(w.prompter.shown()[1].icon, MsgIcon::Information);
        const auto stored = test::readStoredDraw(w.state.archiveDb, iso(shown));
        QVERIFY(stored);
        QCOMPARE(stored->fields, test::fieldsOf(n));
        // datareg holds the day of the write, not the draw's date.
        QCOMPARE(stored->datareg, today());
        QCOMPARE(test::storedCount(w.state.archiveDb), 31);

        const DrawTable &t = w.state.draws();
        QCOMPARE(t.drawCount(), 31);
        QCOMPARE(t.date(index), shown);
        checkTableHolds(t, index, n);
        // After the save the bar stands on the newest draw, 31, whatever place the new draw took.
        // When the draw went in at 16, the boxes therefore show draw 31 rather than the pasted
        // numbers.
        QCOMPARE(w.bar()->maximum(), 31);
        QCOMPARE(w.bar()->value(), 31);
        QCOMPARE(w.editor()->boxes()->texts(), entryBoxesOf(t, 31));
        QCOMPARE(w.text("LBLAGGIORNATO"), t.date(31));
        QCOMPARE(w.text("Label2"), QStringLiteral("31"));
        // The grid has one row more than there are draws (32 for 31), and the new date appears in
        // the row of its index.
        QCOMPARE(w.list()->grid()->rows(), 32);
        QCOMPARE(w.list()->grid()->text(index, 1), shown);
        QCOMPARE(w.text("Label9"), QStringLiteral("31"));
        QCOMPARE(written.count(), 1);
    }

    // A wheel not drawn is pasted as a run of zeros, "00-00-00-00-00": its five boxes show
    // 00 and every later wheel keeps its own numbers, in the boxes and in the saved draw,
    // wherever the wheel stands.
    void aPastedWheelOfZerosStaysNotDrawn_data()
    {
        QTest::addColumn<int>("notDrawn");
        QTest::newRow("first wheel") << 0;
        QTest::newRow("a middle wheel") << 5;
        QTest::newRow("last wheel") << kWheelCount - 1;
    }
    void aPastedWheelOfZerosStaysNotDrawn()
    {
        QFETCH(int, notDrawn);
        OpenArchiveWindow w(syntheticDraws(30, 5));
        Random random(31);
        Numbers n = test::randomNumbers(random);
        // With the chosen wheel zeroed and pasted through twoDigits as "00-00-00-00-00", its boxes
        // must show 00. The stored fields must still equal fieldsOf(n), zeros included, while the
        // other wheels keep their numbers.
        n[notDrawn].fill(0);
        QString text;
        for (int wheel = 0; wheel < kWheelCount; ++wheel) {
            text += wheelName(wheel) + QLatin1Char('\t');
            for (int p = 0; p < kPositions; ++p)
                text += twoDigits(n[wheel][p]) + (p < 4 ? u"-"_qs : u"\n"_qs);
        }
        QApplication::clipboard()->setText(text);
        w.click("Command12");
        QCOMPARE(w.editor()->boxes()->texts(), boxTextsOf(n));

        // The day after draw 30 is free and later than every stored draw, so the saved draw
        // becomes 31.
        const QDate date = ArchivioGestionePage::parseDate(w.state.draws().date(30)).addDays(1);
        w.calendar()->setSelectedDate(date);
        w.prompter.answerMessage(MsgAnswer::Yes);
        w.click("Command8");
        const QString shown = ArchivioGestionePage::dateText(date);
        QCOMPARE(w.prompter.messageTexts(), (QStringList{archivetext::confirmSave(shown), archivetext::saved()}));
        const auto stored = test::readStoredDraw(w.state.archiveDb, iso(shown));
        QVERIFY(stored);
        QCOMPARE(stored->fields, test::fieldsOf(n));
        checkTableHolds(w.state.draws(), 31, n);
    }

    // A draw typed from the keyboard, Tab after each number as every window's walk takes
    // it, fills the boxes wheel by wheel and is saved as typed under the calendar's date,
    // which no key moved on the way.
    void aDrawTypedWithTabIsSavedAsTyped()
    {
        OpenArchiveWindow w(syntheticDraws(30, 4));
        // followReadingOrder sets the window's Tab order before any key is pressed. Command1 then
        // empties the boxes (the "empty boxes" row of refusedSavesWriteNothing relies on this),
        // and a click gives box 1 the focus.
        followReadingOrder(w.window.get());
        const QDate date = ArchivioGestionePage::parseDate(w.state.draws().date(30)).addDays(1);
        w.calendar()->setSelectedDate(date);
        const QString shown = ArchivioGestionePage::dateText(date);
        w.click("Command1");
        QTest::mouseClick(w.box(1), Qt::LeftButton);
        Random random(41);
        const Numbers n = test::randomNumbers(random);
        // Box k takes wheel (k−1)/kPositions, position (k−1)%kPositions. The focus check before
        // each number proves that the Tab walked from box k−1 to box k.
        for (int k = 1; k <= 55; ++k) {
            QWidget *at = QApplication::focusWidget();
            QVERIFY2(at == w.box(k), qPrintable(QStringLiteral("box %1 wanted, %2 has the focus")
                                                    .arg(k)
                                                    .arg(at ? at->objectName() : QStringLiteral("nothing"))));
            // Numbers below 10 as a user types them, one digit.
            QTest::keyClicks(
                at,
                QString::number(
                    n[static_cast<std::size_t>((k - 1) / kPositions)][static_cast<std::size_t>((k - 1) % kPositions)]));
            // Box 55 ends the draw, so no Tab follows it.
            if (k < 55)
                QTest::keyClick(at, Qt::Key_Tab);
        }
        // Neither the typing nor the Tabs may move the calendar or change the selected-date text
        // that the save uses.
        QCOMPARE(w.calendar()->selectedDate(), date);
        QCOMPARE(w.selectedDate(), shown);

        w.prompter.answerMessage(MsgAnswer::Yes);
        w.click("Command8");
        QCOMPARE(w.prompter.messageTexts(), (QStringList{archivetext::confirmSave(shown), archivetext::saved()}));
        const auto stored = test::readStoredDraw(w.state.archiveDb, iso(shown));
        QVERIFY(stored);
        QCOMPARE(stored->fields, test::fieldsOf(n));
        checkTableHolds(w.state.draws(), 31, n);
    }

    // situation picks what goes wrong before the save, and message is a text the last message must
    // contain (empty means no message). asked says whether the Yes/No confirmation appears, and
    // focus is the box that must hold the focus afterwards (0 means none is checked). Only the
    // duplicate and the No rows reach the question; the others are refused before it.
    void refusedSavesWriteNothing_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("focus");
        QTest::newRow("date already stored") << u"duplicate"_qs << archivetext::duplicateDate() << true << 0;
        QTest::newRow("95 typed") << u"typed 95"_qs << u"casella 7 (posizione 2)"_qs << false << 7;
        QTest::newRow("99 in a box") << u"99"_qs << u"il numero 99 non è compreso tra 1 e 90."_qs << false << 23;
        QTest::newRow("a number twice") << u"twice"_qs << u"è già nella casella 1"_qs << false << 2;
        QTest::newRow("empty boxes") << u"cleared"_qs << u"Nessuna ruota compilata"_qs << false << 0;
        QTest::newRow("answered No") << u"no"_qs << QString() << true << 0;
    }
    void refusedSavesWriteNothing()
    {
        QFETCH(QString, situation);
        QFETCH(QString, message);
        QFETCH(bool, asked);
        QFETCH(int, focus);
        OpenArchiveWindow w(syntheticDraws(30, 2));
        const auto before = test::readAllStoredDraws(w.state.archiveDb);
        const DrawTable &t = w.state.draws();
        // Every row starts from a free date after draw 30, so only the row's own situation can
        // refuse the save.
        w.calendar()->setSelectedDate(ArchivioGestionePage::parseDate(t.date(30)).addDays(1));
        if (situation == u"duplicate"_qs) {
            w.calendar()->setSelectedDate(ArchivioGestionePage::parseDate(t.date(10)));
        } else if (situation == u"typed 95"_qs) {
            w.editor()->boxes()->focusBox(7);
            // Typing 95 empties box 7 at once, as typingInABox shows, so the save finds that box
            // empty.
            QTest::keyClicks(w.box(7), u"95"_qs);
        } else if (situation == u"99"_qs) {
            // setText bypasses the key checks, so 99 reaches the save's own range check.
            w.box(23)->setText(u"99"_qs);
        } else if (situation == u"twice"_qs) {
            w.box(2)->setText(w.box(1)->text());
        } else if (situation == u"cleared"_qs) {
            w.click("Command1");
        }
        w.prompter.answerMessage(situation == u"no"_qs ? MsgAnswer::No : MsgAnswer::Yes);
        w.click("Command8");

        const auto &shown = w.prompter.shown();
        // The expected message count is one for the confirmation if asked plus one for the refusal
        // if any. For "answered No" that is the confirmation alone.
        QCOMPARE(shown.size(), std::size_t(asked ? 1 : 0) + (message.isEmpty() ? 0 : 1));
        if (asked)
            QCOMPARE(shown.front().buttons, MsgButtons::YesNo);
        if (!message.isEmpty()) {
            QVERIFY2(shown.back().text.contains(message), qPrintable(shown.back().text));
            // A refusal may use either the Critical or the Warning icon.
            QVERIFY(shown.back().icon == MsgIcon::Critical || shown.back().icon == MsgIcon::Warning);
        }
        if (situation == u"duplicate"_qs)
            QCOMPARE(shown.back().title, QStringLiteral("Anomalia archivio"));
        if (focus > 0)
            QCOMPARE(QApplication::focusWidget(), w.box(focus));
        // Neither the stored records nor the table may change on any refusal.
        QCOMPARE(test::readAllStoredDraws(w.state.archiveDb), before);
        QCOMPARE(w.state.draws().drawCount(), 30);
    }

    void modifyRewritesTheWheelsOfTheCurrentDrawOnly()
    {
        OpenArchiveWindow w(syntheticDraws(30, 6));
        const QString date10 = w.state.draws().date(10);
        // Moving the bar to 10 loads draw 10 into the boxes and makes it the draw that Command3
        // rewrites.
        w.bar()->setValue(10);
        const auto before = test::readAllStoredDraws(w.state.archiveDb);
        // The expected numbers are those of draw 10 with only wheel 0 replaced; typeWheel types
        // that wheel into its five boxes.
        Numbers n = test::drawNumbersOf(w.state.draws(), 10);
        n[0] = {1, 2, 3, 4, 5};
        w.typeWheel(0, n[0]);
        QSignalSpy written(w.window.get(), &ArchivioWindow::editorDrawWritten);
        w.prompter.answerMessage(MsgAnswer::Yes);
        w.click("Command3");

        QCOMPARE(w.prompter.messageTexts(), (QStringList{archivetext::confirmModify(date10), archivetext::modified()}));
        const auto after = test::readAllStoredDraws(w.state.archiveDb);
        QCOMPARE(after.size(), before.size());
        // Records are compared by position in the read list, and every record but draw 10's must
        // be unchanged. Draw 10's wheel 0 is stored dashed and zero-padded, its other wheels stay
        // as they were, and datareg takes today.
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (after[i].iso != iso(date10)) {
                QCOMPARE(after[i], before[i]);
                continue;
            }
            QCOMPARE(after[i].fields[0], QStringLiteral("01-02-03-04-05"));
            for (int wheel = 1; wheel < kWheelCount; ++wheel)
                QCOMPARE(after[i].fields[wheel], before[i].fields[wheel]);
            QCOMPARE(after[i].datareg, today());
        }
        checkTableHolds(w.state.draws(), 10, n);
        // After the modify the bar stays on draw 10 and the calendar moves to that draw's date.
        QCOMPARE(w.bar()->value(), 10);
        QCOMPARE(w.text("LBLESTRAZIONE"), date10);
        QCOMPARE(w.editor()->boxes()->texts(), boxTextsOf(n));
        QCOMPARE(w.calendar()->selectedDate(), ArchivioGestionePage::parseDate(date10));
        QCOMPARE(written.count(), 1);
    }

    // "Data selezionata" shows the date a save uses, the calendar's, whatever moved it.
    void selectedDateBoxShowsTheCalendarDate()
    {
        OpenArchiveWindow w(syntheticDraws(30, 6));
        // agree compares the "Data selezionata" text with the calendar's date, and step names the
        // step in the failure text.
        const auto agree = [&w](const char *step) {
            QVERIFY2(w.selectedDate() == ArchivioGestionePage::dateText(w.calendar()->selectedDate()), step);
        };
        agree("open");
        w.bar()->setValue(10);
        w.click("Command6");  // "Imposta data": the calendar to the draw shown
        QCOMPARE(w.calendar()->selectedDate(), ArchivioGestionePage::parseDate(w.state.draws().date(10)));
        agree("Imposta data");
        // The Right key goes to the calendar's item view and moves the selection by one day
        // without any editor call.
        QTest::keyClick(w.calendar()->findChild<QAbstractItemView *>(), Qt::Key_Right);
        agree("keys in the calendar");
        w.editor()->setCalendarDate(ArchivioGestionePage::parseDate(w.state.draws().date(20)));
        agree("a draw shown or modified");
        // Command9 moves the calendar to today.
        w.click("Command9");
        QCOMPARE(w.selectedDate(), ArchivioGestionePage::dateText(QDate::currentDate()));
        agree("today");
    }

    void modifyOfADrawNoLongerStoredWritesNothing()
    {
        OpenArchiveWindow w(syntheticDraws(30, 6));
        const DrawTable &t = w.state.draws();
        const QString date10 = t.date(10);
        w.bar()->setValue(10);
        // Draw 10's record is deleted through a second connection, so the window's table still
        // holds that draw when Command3 runs.
        w.otherConnection()
            .prepare(QStringLiteral("DELETE FROM EstrazioniLotto WHERE DataEstrazione = ?1"))
            .bind(1, iso(date10))
            .run();
        w.typeWheel(0, {1, 2, 3, 4, 5});
        w.prompter.answerMessage(MsgAnswer::Yes);
        w.click("Command3");
        // The modify ends in the notFound message with no icon and writes nothing: 29 records
        // remain and none for draw 10.
        QCOMPARE(w.prompter.lastMessage().text, archivetext::notFound());
        QCOMPARE(w.prompter.lastMessage().icon, MsgIcon::None);
        QCOMPARE(test::storedCount(w.state.archiveDb), 29);
        QVERIFY(!test::readStoredDraw(w.state.archiveDb, iso(date10)));
        // The editor shows the draw as the table holds it again.
        QCOMPARE(w.bar()->value(), 10);
        QCOMPARE(w.editor()->boxes()->texts(), entryBoxesOf(w.state.draws(), 10));
    }

    void deleteRemovesExactlyTheCurrentDraw()
    {
        OpenArchiveWindow w(syntheticDraws(30, 8));
        const QString date5 = w.state.draws().date(5);
        const QString date6 = w.state.draws().date(6);
        auto expected = test::readAllStoredDraws(w.state.archiveDb);
        // The read list has records in draw order from index 0, so index 4 is draw 5, the draw the
        // bar will stand on.
        expected.erase(expected.begin() + 4);

        w.bar()->setValue(5);
        // Answering No must leave all 30 records.
        w.prompter.answerMessage(MsgAnswer::No);
        w.click("Command2");
        QCOMPARE(test::storedCount(w.state.archiveDb), 30);

        // clear empties the prompter's record, so shown holds only the second attempt's messages.
        w.prompter.clear();
        w.prompter.answerMessage(MsgAnswer::Yes);
        w.click("Command2");
        const auto &shown = w.prompter.shown();
        QCOMPARE(shown.size(), std::size_t{2});
        QCOMPARE(shown[0].text, QStringLiteral("Attenzione: sarà eliminata l'estrazione del ") + date5 +
                                    QStringLiteral(".  Confermi ?"));
        QCOMPARE(shown[0].title, QStringLiteral("Eliminazione record"));
        QCOMPARE(shown[0].buttons, MsgButtons::YesNo);
        QCOMPARE(shown[1].text, archivetext::deleted());
        QCOMPARE(shown[1].title, QStringLiteral("Sistemazione Archivio estrazioni"));
        QCOMPARE(test::readAllStoredDraws(w.state.archiveDb), expected);

        const DrawTable &t = w.state.draws();
        QCOMPARE(t.drawCount(), 29);
        // The table closes the gap: draw 6's date now stands at index 5, and findDate gives 0 for
        // the deleted date among the 29 draws.
        QCOMPARE(t.date(5), date6);
        QCOMPARE(t.findDate(date5, 29), 0);
        QCOMPARE(w.bar()->maximum(), 29);
        // The bar goes to the new last draw, 29, and the grid keeps one row more than the draw
        // count.
        QCOMPARE(w.bar()->value(), 29);
        QCOMPARE(w.list()->grid()->rows(), 30);
        QCOMPARE(w.text("Label2"), QStringLiteral("29"));
    }

    void deleteNeverEmptiesTheArchive()
    {
        OpenArchiveWindow w(syntheticDraws(1, 3));
        w.prompter.answerMessage(MsgAnswer::Yes);
        w.click("Command2");
        // With a single draw, the confirmation (answered Yes) is followed by a refusal, and the
        // only record stays.
        QCOMPARE(w.prompter.shown().size(), std::size_t{2});
        QVERIFY(w.prompter.lastMessage().text.contains(QStringLiteral("non può restare vuoto")));
        QCOMPARE(test::storedCount(w.state.archiveDb), 1);
        QCOMPARE(w.state.draws().drawCount(), 1);
    }

    // The year calendar shows the year as stored right after each write and each reload
    // of the archive, the second time as the first, without the year being picked again.
    void yearCalendarFollowsEveryWrite_data()
    {
        QTest::addColumn<QString>("command");
        for (const char *command : {"save", "modify", "delete", "reload"})
            QTest::newRow(command) << QString::fromLatin1(command);
    }
    void yearCalendarFollowsEveryWrite()
    {
        QFETCH(QString, command);
        // The draws are built with last as their date argument, and year 2020 is then looked up in
        // the combo.
        const QDate last(2020, 6, 27);
        OpenArchiveWindow w(syntheticDraws(30, 3, last));
        auto *years = w.child<QComboBox>(QStringLiteral("Combo1"));
        const int year = years->findText(QStringLiteral("2020"));
        years->setCurrentIndex(year);
        // setCurrentIndex does not emit activated, which QComboBox sends only for a user's choice.
        // The test emits it so the year calendar loads 2020.
        emit years->activated(year);
        const YearCalendar &calendar = w.editor()->yearCalendar()->calendar();
        QCOMPARE(markedDates(calendar), storedDatesOfYear(w.state.archiveDb, 2020));

        // The second round checks that the calendar follows a later write without the year being
        // picked again.
        for (int round = 1; round <= 2; ++round) {
            w.prompter.clear();
            QDate changed;
            bool marked = true;
            if (command == u"save") {
                // Round 1 saves on June 28 and round 2 on June 29, both after the last draw; each
                // date must appear as marked.
                changed = last.addDays(round);
                w.calendar()->setSelectedDate(changed);
                w.prompter.answerMessage(MsgAnswer::Yes);
                w.click("Command8");
            } else if (command == u"delete") {
                // The bar stands on the last draw after the load and after each reload.
                changed = ArchivioGestionePage::parseDate(w.state.draws().date(w.state.draws().drawCount()));
                // The deleted date must drop out of the marks.
                marked = false;
                w.prompter.answerMessage(MsgAnswer::Yes);
                w.click("Command2");
            } else {
                // A draw stored behind the window's back shows with the next write or reload.
                changed = QDate(2020, 7, round);
                // July 1 or 2 is stored through the other connection with draw 1's numbers. With
                // modify, the Command3 write of the current draw brings it into view. With reload,
                // reloadAfterWrite is called directly and must return true.
                db::Database other = w.otherConnection();
                test::insertStoredDraw(other, changed.toString(Qt::ISODate),
                                       test::fieldsOf(test::drawNumbersOf(w.state.draws(), 1)));
                if (command == u"modify") {
                    w.prompter.answerMessage(MsgAnswer::Yes);
                    w.click("Command3");
                } else {
                    QVERIFY(w.window->reloadAfterWrite());
                }
            }
            // Writes end with an Information notice. A reload shows no message after the clear, so
            // MsgIcon::None is expected.
            QCOMPARE(w.prompter.lastMessage().icon, command == u"reload" ? MsgIcon::None : MsgIcon::Information);
            const QSet<QString> dates = markedDates(calendar);
            QCOMPARE(dates.contains(ArchivioGestionePage::dateText(changed)), marked);
            QCOMPARE(dates, storedDatesOfYear(w.state.archiveDb, 2020));
        }
    }

    void failedReloadAfterAStoredDrawSaysBoth()
    {
        OpenArchiveWindow w(syntheticDraws(20, 2));
        // A record with an impossible date makes every later read of the archive fail.
        w.otherConnection().exec(QStringLiteral("INSERT INTO EstrazioniLotto (DataEstrazione) VALUES ('2001-02-31')"));
        // Two days after draw 20 is a free date for the save.
        const QDate date = ArchivioGestionePage::parseDate(w.state.draws().date(20)).addDays(2);
        w.calendar()->setSelectedDate(date);
        w.prompter.answerMessage(MsgAnswer::Yes);
        w.click("Command8");
        const QStringList texts = w.prompter.messageTexts();
        // Three messages are expected: the confirmation, the saved notice, then a Critical message
        // saying the data were written but the reload failed and naming the bad date.
        QCOMPARE(texts.size(), 3);
        QCOMPARE(texts[1], archivetext::saved());
        QVERIFY2(texts[2].startsWith(QStringLiteral("I dati sono stati scritti nell'archivio, ma il ricaricamento")),
                 qPrintable(texts[2]));
        QVERIFY(texts[2].contains(QStringLiteral("2001-02-31")));
        QCOMPARE(w.prompter.lastMessage().icon, MsgIcon::Critical);
        // The saved record stays in the archive while the table keeps its 20 draws.
        QVERIFY(test::readStoredDraw(w.state.archiveDb, iso(ArchivioGestionePage::dateText(date))));
        QCOMPARE(w.state.draws().drawCount(), 20);
    }
};

QTEST_MAIN(DrawEditorTest)
#include "DrawEditorTest.moc"
