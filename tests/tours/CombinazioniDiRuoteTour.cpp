// The wheel-combinations window toured as a user goes through it: every ranking button,
// the sort choice, a ranked row handed to the other page, the positions, both bars and
// their buttons, the last-N box, a corrected draw; then the selected-wheels page with
// chosen sets of wheels.

#include "core/AppState.h"
#include "core/gui/WindowNames.h"
#include "tests/tours/support/WindowTour.h"

#include <QTest>

using namespace qv;

class CombinazioniDiRuoteTour : public QObject {
    Q_OBJECT
private slots:
    void ranking()
    {
        test::WindowTour t(QStringLiteral("CombinazioniDiRuote"), WindowName::WheelCombinations);
        QVERIFY(t.ready());
        // The buttons "1" .. "11", in the order of their set sizes.
        const char *sizes[] = {"Command19", "Command1",  "Command3",  "Command11", "Command6", "Command14",
                               "Command15", "Command16", "Command17", "Command18", "Command20"};
        for (const char *b : sizes)
            t.click(QString::fromLatin1(b));
        t.click(QStringLiteral("Check1"));
        t.click(QStringLiteral("Command1"));
        t.click(QStringLiteral("Check1"));

        // A ranked row highlighted, then handed to the other page.
        t.clickCell(QStringLiteral("Fg2"), 3, 2);
        t.doubleClickCell(QStringLiteral("Fg2"), 55, 1);
        t.click(QStringLiteral("Command21"));
        t.showPage(QStringLiteral("SSTab1"), 0);

        // Positions: the first and the last off, the table of wheels again; then none.
        t.clickCell(QStringLiteral("Fgp"), 0, 0);
        t.clickCell(QStringLiteral("Fgp"), 0, 4);
        t.click(QStringLiteral("Command23"));
        t.click(QStringLiteral("Label30"));
        t.click(QStringLiteral("Command19"));
        t.click(QStringLiteral("Label32"));

        // The range: both bars at a telling draw and at their ends, their buttons.
        t.moveBar(QStringLiteral("HsFine"), 1800);
        t.moveBar(QStringLiteral("HsInizio"), 1);
        t.click(QStringLiteral("Command19"));
        t.moveBar(QStringLiteral("HsInizio"), 3000);
        t.click(QStringLiteral("Command12"));
        t.click(QStringLiteral("Command19"));
        t.click(QStringLiteral("Command5"));
        t.click(QStringLiteral("Command4"));
        t.prompter().answerInput(QStringLiteral("3241"));
        t.click(QStringLiteral("Command61"));
        for (const char *refused : {"0", "3601", "tre"}) {
            t.prompter().answerInput(QString::fromLatin1(refused));
            t.click(QStringLiteral("Command61"));
        }
        const DrawTable &draws = t.state().draws();
        t.prompter().answerInput(draws.date(3500));
        t.click(QStringLiteral("Command10"));
        t.prompter().answerInput(draws.date(3500).mid(1));
        t.click(QStringLiteral("Command62"));
        t.prompter().answerInput(QStringLiteral("3550"));
        t.click(QStringLiteral("Command8"));
        t.click(QStringLiteral("Command9"));
        t.click(QStringLiteral("Command19"));

        // The last-N box: a count, letters that the box drops, a double-click that empties it.
        t.type(QStringLiteral("Txt_Ultime"), QStringLiteral("260"));
        t.click(QStringLiteral("Command13"));
        t.type(QStringLiteral("Txt_Ultime"), QStringLiteral("9x9"));
        t.click(QStringLiteral("Command13"));
        t.doubleClickLabel(QStringLiteral("Txt_Ultime"));

        // Milano with a 90 in the last draw: its delays read 0 at the next ranking.
        t.correctDraw(3600, 4, {24, 62, 31, 90, 39});
        t.click(QStringLiteral("Command19"));
        QV_COMPARE_TOUR(t);
    }

    void selectedWheels()
    {
        test::WindowTour t(QStringLiteral("CombinazioniDiRuote-selected"), WindowName::WheelCombinations);
        QVERIFY(t.ready());
        t.showPage(QStringLiteral("SSTab1"), 1);
        t.click(QStringLiteral("Command2"));
        t.click(QStringLiteral("Label9"));
        t.click(QStringLiteral("Command2"));
        t.clickCell(QStringLiteral("FgR"), 0, 4);
        t.click(QStringLiteral("Command2"));
        t.clickCell(QStringLiteral("FgR"), 0, 10);
        t.clickCell(QStringLiteral("Fgp"), 0, 0);
        t.click(QStringLiteral("Command2"));
        t.moveBar(QStringLiteral("HsFine"), 3300);
        t.click(QStringLiteral("Command2"));
        t.click(QStringLiteral("Label6"));
        t.click(QStringLiteral("Label32"));
        t.click(QStringLiteral("Command9"));
        t.click(QStringLiteral("Command2"));
        t.correctDraw(3600, 4, {24, 62, 31, 90, 39});
        t.click(QStringLiteral("Command2"));
        QV_COMPARE_TOUR(t);
    }
};

QTEST_MAIN(CombinazioniDiRuoteTour)
#include "CombinazioniDiRuoteTour.moc"
