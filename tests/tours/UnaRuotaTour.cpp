// The one-wheel presence window toured as a user goes through it: the listing for
// chosen wheels and positions, each page, the precursor counts with their choices, both
// bars and their buttons, the last-N box, the companions button and a corrected draw.

#include "core/AppState.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "tests/tours/support/WindowTour.h"

#include <QTest>

using namespace qv;

class UnaRuotaTour : public QObject {
    Q_OBJECT
private slots:
    void tour()
    {
        test::WindowTour t(QStringLiteral("UnaRuota"), WindowName::OneWheel);
        QVERIFY(t.ready());
        const QString list = QStringLiteral("Command1");
        const QString count = QStringLiteral("Command6");
        // Before any listing the precursor counts are all 0.
        t.click(count);
        t.click(list);
        t.showPage(QStringLiteral("SSTab1"), 0);
        t.choose(QStringLiteral("ComboR1"), QStringLiteral("MI"));
        t.click(list);
        t.choose(QStringLiteral("ComboR1"), QStringLiteral("NZ"));
        t.click(list);
        // Positions 1 and 5 off: fewer presences, the companions still counted on all five.
        t.click(QStringLiteral("LblPN_1"));
        t.click(QStringLiteral("LblPN_5"));
        t.click(list);
        t.click(QStringLiteral("LblPN_1"));
        t.click(QStringLiteral("LblPN_5"));
        t.showPage(QStringLiteral("SSTab1"), 1);

        t.showPage(QStringLiteral("SSTab1"), 2);
        t.click(count);
        t.choose(QStringLiteral("ComboR2"), QStringLiteral("TO"));
        t.choose(QStringLiteral("Combo_ColpiP"), QStringLiteral("10"));
        t.click(count);
        t.clickCell(QStringLiteral("FgPP"), 0, 2);
        t.click(count);
        t.clickCell(QStringLiteral("FgPP"), 0, 2);
        t.choose(QStringLiteral("Combo_ColpiP"), QStringLiteral("0"));
        t.click(count);
        t.choose(QStringLiteral("Combo_ColpiP"), QStringLiteral("4"));

        // The end before the last draws: the draws to the next 90 on each wheel.
        t.moveBar(QStringLiteral("HsFine"), 3590);
        t.click(count);
        t.click(list);
        t.key(QStringLiteral("HsFine"), Qt::Key_Right);
        t.click(QStringLiteral("Command9"));
        t.click(QStringLiteral("Command4"));
        t.click(QStringLiteral("Command5"));
        t.click(list);
        t.prompter().answerInput(QStringLiteral("3400"));
        t.click(QStringLiteral("Command61"));
        t.prompter().answerInput(QStringLiteral("0"));
        t.click(QStringLiteral("Command61"));
        t.prompter().answerInput(QStringLiteral("3500"));
        t.click(QStringLiteral("Command8"));
        t.prompter().answerInput(QStringLiteral("3601"));
        t.click(QStringLiteral("Command8"));
        const DrawTable &draws = t.state().draws();
        t.prompter().answerInput(draws.date(3450));
        t.click(QStringLiteral("Command62"));
        t.prompter().answerInput(draws.date(3550));
        t.click(QStringLiteral("Command10"));
        t.prompter().answerInput(QStringLiteral("31/02/2026"));
        t.click(QStringLiteral("Command10"));
        t.click(QStringLiteral("Command9"));
        t.type(QStringLiteral("Txt_Ultime"), QStringLiteral("99.6"));
        t.click(QStringLiteral("Command13"));
        t.click(list);

        t.click(QStringLiteral("Command2"));
        QVERIFY(t.program().windows.find(WindowName::Companions));

        // Nazionale with a 90 in the last draw, at position 3.
        t.correctDraw(3600, 10, {84, 86, 90, 6, 16});
        t.click(list);
        // A range of that draw alone: one presence over no span.
        t.click(QStringLiteral("Command5"));
        t.click(list);
        QV_COMPARE_TOUR(t);
    }
};

QTEST_MAIN(UnaRuotaTour)
#include "UnaRuotaTour.moc"
