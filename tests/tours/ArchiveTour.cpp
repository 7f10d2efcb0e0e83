// The archive window toured as a user goes through it: the draw editor with its bar,
// searches, entry boxes, calendars and the three writes with their confirmations, the
// list of every draw seen after the writes, the exports into a folder of the test, and
// the update from a text file that adds a deleted draw and corrects a changed one.

#include "archive/ArchiveParameters.h"
#include "core/AppState.h"
#include "core/ProgramDatabase.h"
#include "core/gui/WindowNames.h"
#include "platform/gui/FlexGrid.h"
#include "tests/tours/support/WindowTour.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;

namespace {

// The day the tours run on: a Wednesday four days after the demo's last draw, so a
// draw saved today shows its weekday letter "m".
const QDateTime kNow(QDate(2026, 12, 16), QTime(21, 5, 0));

// Opens the archive window on the demo archive with the clock fixed, so the calendar,
// the date box and the year list read the same on every run.
QWidget *openArchive(test::WindowTour &t)
{
    t.state().setClock([] { return kNow; });
    return t.program().windows.show(WindowName::Archive);
}

// One record of the update text: the date, the eleven wheels as "nn-nn-nn-nn-nn" in
// their fixed columns, and the closing "pr".
QString updateRecord(const DrawTable &table, int draw, int changedWheel = -1)
{
    QString line = table.date(draw);
    for (int w = 0; w < kWheelCount; ++w) {
        QStringList numbers;
        for (int p = 1; p <= kPositions; ++p) {
            int n = table.number(draw, w, p);
            if (w == changedWheel && p == kPositions)
                n = n == 90 ? 1 : 90;
            numbers << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        }
        line += QLatin1Char(' ') + numbers.join(QLatin1Char('-'));
    }
    return line + QStringLiteral(" pr");
}

bool writeText(const QString &path, const QString &text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text.toUtf8()) == text.toUtf8().size();
}

}  // namespace

class ArchiveTour : public QObject {
    Q_OBJECT
private slots:
    // Tab "&Gestione estrazioni": the bar and its searches, the boxes, the calendars, the
    // year calendar, a save, a modify and a delete, and the list after each write.
    void editor()
    {
        test::WindowTour t(QStringLiteral("Archive"), QString());
        t.follow(openArchive(t), QStringLiteral("opened"));
        QVERIFY(t.ready());

        t.key(QStringLiteral("HScrestrazione"), Qt::Key_Left);
        t.moveBar(QStringLiteral("HScrestrazione"), 1);
        t.click(QStringLiteral("Command4"));
        t.prompter().answerInput(QStringLiteral("19"));
        t.click(QStringLiteral("Command42_1"));
        t.prompter().answerInput(QStringLiteral("20"));
        t.click(QStringLiteral("Command42_1"));
        t.prompter().answerInput(QStringLiteral("13/6/2015"));
        t.click(QStringLiteral("Command59"));
        t.prompter().answerInput(QStringLiteral("13/06/2015"));
        t.click(QStringLiteral("Command59"));
        t.prompter().answerInput(QStringLiteral("3601"));
        t.click(QStringLiteral("pAN_DC"));
        t.prompter().answerInput(QStringLiteral("3599"));
        t.click(QStringLiteral("pAN_DC"));

        // The boxes: 95 is refused, a single digit shows two, the keys move the focus.
        t.type(QStringLiteral("txtin_3"), QStringLiteral("95"));
        t.type(QStringLiteral("txtin_12"), QStringLiteral("7"), true);
        t.key(QStringLiteral("txtin_3"), Qt::Key_Up);
        t.key(QStringLiteral("txtin_53"), Qt::Key_Down);
        t.click(QStringLiteral("Command3"));
        t.type(QStringLiteral("txtin_3"), QStringLiteral("90"));
        t.prompter().answerMessage(MsgAnswer::No);
        t.click(QStringLiteral("Command3"));
        t.prompter().answerMessage(MsgAnswer::Yes);
        t.click(QStringLiteral("Command3"));

        // The entry calendar and the date a new draw is saved under.
        t.key(QStringLiteral("qt_calendar_calendarview"), Qt::Key_Right);
        t.click(QStringLiteral("Command6"));
        t.click(QStringLiteral("Command9"));

        t.click(QStringLiteral("Command1"));
        QApplication::clipboard()->setText(QStringLiteral("Estrazione del 22/12/2022: 5 12 30 45 90"));
        t.click(QStringLiteral("Command12"));
        t.click(QStringLiteral("Command8"));
        t.click(QStringLiteral("Command4"));
        t.type(QStringLiteral("txtin_55"), QStringLiteral("90"));
        t.prompter().answerMessage(MsgAnswer::Yes);
        t.click(QStringLiteral("Command8"));
        t.prompter().answerMessage(MsgAnswer::Yes);
        t.click(QStringLiteral("Command8"));

        t.prompter().answerInput(QStringLiteral("3598"));
        t.click(QStringLiteral("pAN_DC"));
        t.prompter().answerMessage(MsgAnswer::No);
        t.click(QStringLiteral("Command2"));
        t.prompter().answerMessage(MsgAnswer::Yes);
        t.click(QStringLiteral("Command2"));

        // The list shows the writes: the modified, the deleted and the saved draw.
        t.showPage(QStringLiteral("SSTab1"), 1);
        const int rows = t.find<FlexGrid>(QStringLiteral("FgDB"))->grid()->rows();
        t.clickCell(QStringLiteral("FgDB"), 1800, 3);
        t.click(QStringLiteral("Command14"));
        t.click(QStringLiteral("Command13"));
        t.clickCell(QStringLiteral("FgDB"), rows - 2, 12);
        t.click(QStringLiteral("Command11"));

        // The year calendar: its first year with draws, a year without, letters, a day
        // opened by a double-click and a day without a draw.
        t.choose(QStringLiteral("Combo1"), QStringLiteral("2003"));
        const int days2003 = t.find<FlexGrid>(QStringLiteral("Fg1"))->grid()->cols();
        t.doubleClickCell(QStringLiteral("Fg1"), 1, days2003 - 1);
        t.choose(QStringLiteral("Combo1"), QStringLiteral("1939"));
        t.choose(QStringLiteral("Combo1"), QStringLiteral("2026"));
        t.click(QStringLiteral("Check2"));
        t.doubleClickCell(QStringLiteral("Fg1"), 12, 2 + 10);
        t.doubleClickCell(QStringLiteral("Fg1"), 12, 2 + 11);
        t.click(QStringLiteral("Command5"));
        QV_COMPARE_TOUR(t);
    }

    // Tab "Salvataggi": the three exports into a folder of the test, the stored paths
    // and the two addresses, each with a refused value.
    void exports()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        test::WindowTour t(QStringLiteral("Archive-exports"), QString());
        t.maskText(folder.path(), QStringLiteral("<folder>"));
        QVERIFY(
            storeParameter(t.state().programDb, Param::Dati32Folder, folder.path() + QStringLiteral("/KVEL3")).status ==
            ParameterWriteResult::Status::Stored);
        QWidget *archive = openArchive(t);
        QVERIFY(archive);
        archive->findChild<QTabWidget *>(QStringLiteral("SSTab1"))->setCurrentIndex(2);
        t.follow(archive, QStringLiteral("opened on \"Salvataggi\""));

        t.prompter().answerFile(std::nullopt);
        t.click(QStringLiteral("Command10"));
        t.prompter().answerFile(folder.path() + QStringLiteral("/Archivio"));
        t.click(QStringLiteral("Command10"));
        t.click(QStringLiteral("Command35"));
        t.click(QStringLiteral("Command7"));
        t.prompter().answerFile(folder.path() + QStringLiteral("/Nazionale"));
        t.click(QStringLiteral("Command34"));

        QApplication::clipboard()->setText(QStringLiteral("file:///home/utente/lotto.html"));
        t.click(QStringLiteral("Command16"));
        t.click(QStringLiteral("Command15"));
        t.type(QStringLiteral("Text2"), QStringLiteral("https://www.esempio.it/lotto"));
        t.click(QStringLiteral("Command15"));
        t.doubleClickLabel(QStringLiteral("Text2"));
        t.type(QStringLiteral("TxtAggiornamenti"), QStringLiteral("ftp://esempio.it"));
        t.click(QStringLiteral("CmdAggiornamenti"));
        t.type(QStringLiteral("TxtAggiornamenti"), QStringLiteral("esempio.it:8080"));
        t.click(QStringLiteral("CmdAggiornamenti"));
        QV_COMPARE_TOUR(t);
    }

    // Tab "Aggiornamenti": an update before any check, a cancelled and a refused file,
    // then a text that holds an equal draw, a draw deleted in the editor and a draw
    // whose Nazionale differs, applied with the correction ticked.
    void update()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        test::WindowTour t(QStringLiteral("Archive-update"), QString());
        t.maskText(folder.path(), QStringLiteral("<folder>"));
        const DrawTable &table = t.state().draws();
        const QString text = updateRecord(table, 3598) + QStringLiteral("\r\n") + updateRecord(table, 3599) +
                             QStringLiteral("\r\n") + updateRecord(table, 3600, 10) + QStringLiteral("\r\n");
        const QString good = folder.path() + QStringLiteral("/Estrazioni.txt");
        const QString wrong = folder.path() + QStringLiteral("/Altro.txt");
        QVERIFY(writeText(good, text));
        QVERIFY(writeText(wrong, QStringLiteral("12/12/2026 non è un archivio\r\n")));

        t.follow(openArchive(t), QStringLiteral("opened"));
        QVERIFY(t.ready());
        t.prompter().answerInput(QStringLiteral("3599"));
        t.click(QStringLiteral("pAN_DC"));
        t.prompter().answerMessage(MsgAnswer::Yes);
        t.click(QStringLiteral("Command2"));

        t.showPage(QStringLiteral("SSTab1"), 3);
        t.click(QStringLiteral("Command28"));
        t.showPage(QStringLiteral("SSTab1"), 3);
        t.prompter().answerFile(std::nullopt);
        t.click(QStringLiteral("Command21"));
        t.prompter().answerFile(wrong);
        t.click(QStringLiteral("Command21"));
        t.prompter().answerFile(good);
        t.click(QStringLiteral("Command21"));
        t.click(QStringLiteral("Check3"));
        t.click(QStringLiteral("Command28"));
        t.showPage(QStringLiteral("SSTab1"), 1);
        QV_COMPARE_TOUR(t);
    }
};

QTEST_MAIN(ArchiveTour)
#include "ArchiveTour.moc"
