// "Tutto sul 90" toured as a user goes through it: the main table and the delay
// distribution of a wheel, the wheel strip and the positions, the range bars with their
// buttons and presets, copy and print, corrections of the archive at the range start;
// then the list of the 90 on a wheel (with a delay of 0 made by a correction), the 90 in
// the five positions and the last ten delays.

#include "core/gui/WindowNames.h"
#include "tests/tours/support/TourExtras.h"
#include "tests/tours/support/WindowTour.h"

#include <QTest>

using namespace qv;
using namespace qv::test;

class AllAbout90Tour : public QObject {
    Q_OBJECT
private slots:
    void generalAndRange()
    {
        WindowTour t(QStringLiteral("AllAbout90"), WindowName::AllAbout90);
        QVERIFY(t.ready());
        // Before any table a wheel row has no distribution.
        t.clickCell(QStringLiteral("fg2"), 7, 0);
        t.click(QStringLiteral("Command9"));
        t.clickCell(QStringLiteral("fg2"), 7, 0);
        t.clickCell(QStringLiteral("fg2"), 11, 0);
        t.clickCell(QStringLiteral("fg2"), 13, 0);
        t.clickCell(QStringLiteral("FgRG"), 0, 1);
        t.click(QStringLiteral("Ch_P_5"));
        t.click(QStringLiteral("Command9"));
        t.click(QStringLiteral("Command20"));
        readClipboard(t);
        t.prompter().answerPrint(false);
        t.click(QStringLiteral("Command1"));
        t.click(QStringLiteral("Label21"));
        t.click(QStringLiteral("Label22"));

        t.click(QStringLiteral("Label6"));
        t.click(QStringLiteral("Label7"));
        t.click(QStringLiteral("Label4"));
        t.click(QStringLiteral("Label5"));
        t.click(QStringLiteral("CmdRii2"));
        t.click(QStringLiteral("CmdRff2"));
        t.click(QStringLiteral("CmdRff1"));
        t.click(QStringLiteral("CmdRii1"));
        t.moveBar(QStringLiteral("HsFine"), 2500);
        t.moveBar(QStringLiteral("HsInizio"), 3000);
        t.prompter().answerInput(QStringLiteral("2222"));
        t.click(QStringLiteral("CmdRN1"));
        t.prompter().answerInput(QStringLiteral("0"));
        t.click(QStringLiteral("CmdRN1"));
        t.prompter().answerInput(QStringLiteral("02/06/2022"));
        t.click(QStringLiteral("CmdRD2"));
        t.prompter().answerInput(QStringLiteral("2/6/2022"));
        t.click(QStringLiteral("CmdRD2"));
        t.prompter().answerInput(QStringLiteral("3333"));
        t.click(QStringLiteral("CmdRN2"));
        t.prompter().answerInput(QStringLiteral("14/05/2026"));
        t.click(QStringLiteral("CmdRD1"));

        // The range start corrected: a 90 put on BA, then the table computed again.
        t.click(QStringLiteral("CmdRff2"));
        t.click(QStringLiteral("Label8"));
        t.correctDraw(1801, 0, {13, 3, 90, 10, 20});
        t.click(QStringLiteral("Command9"));
        // The draw at the range start deleted: the start label shows the draw now there.
        deleteDraw(t, 1801);
        QV_COMPARE_TOUR(t);
    }

    void listsAndLastDelays()
    {
        WindowTour t(QStringLiteral("AllAbout90-lists"), WindowName::AllAbout90);
        QVERIFY(t.ready());
        t.showPage(QStringLiteral("SSTab1"), 1);
        chooseRow(t, QStringLiteral("List1"), 4);
        t.click(QStringLiteral("Command2"));
        // A 90 on MI in the end draw, after the one of draw 3599: two delays of 0.
        t.correctDraw(3600, 4, {24, 62, 90, 86, 39});
        t.click(QStringLiteral("Command2"));
        chooseRow(t, QStringLiteral("List1"), 10);
        t.click(QStringLiteral("Label6"));
        t.click(QStringLiteral("Ch_P_4"));
        t.click(QStringLiteral("Command4"));
        t.click(QStringLiteral("Command2"));

        t.showPage(QStringLiteral("SSTab1"), 2);
        t.click(QStringLiteral("Command3"));
        t.moveBar(QStringLiteral("HsFine"), 3000);
        t.click(QStringLiteral("Command3"));
        t.click(QStringLiteral("Command5"));
        readClipboard(t);
        t.prompter().answerPrint(false);
        t.click(QStringLiteral("Command6"));
        QV_COMPARE_TOUR(t);
    }
};

QTEST_MAIN(AllAbout90Tour)
#include "AllAbout90Tour.moc"
