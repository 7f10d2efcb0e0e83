// "Ambata Magica" toured as a user goes through it: the reference draw and its 90s on the
// tab "Estrazione", the five-draw window and the formula computed on it, the navigation
// of the reference bar, a correction of the draw shown; then the case list, its
// verification, the companions, the method description, the three formula searches
// and the ranking of the fixed numbers.

#include "core/gui/WindowNames.h"
#include "tests/tours/support/TourExtras.h"
#include "tests/tours/support/WindowTour.h"

#include <QTest>

using namespace qv;
using namespace qv::test;

class AmbataMethodTour : public QObject {
    Q_OBJECT
private slots:
    void referenceDrawAndFormula()
    {
        WindowTour t(QStringLiteral("AmbataMethod"), WindowName::AmbataMethod);
        QVERIFY(t.ready());
        t.showPage(QStringLiteral("SSTab1"), 0);
        // Position 4 unticked: the 90 of NZ at position 4 of draw 3590 is marked blue and cyan.
        t.click(QStringLiteral("Ch_P_4"));
        t.moveBar(QStringLiteral("hFine"), 3590);
        t.doubleClickCell(QStringLiteral("fga"), 2, 2);
        t.doubleClickCell(QStringLiteral("fga"), 10, 4);
        t.click(QStringLiteral("Command1"));
        pickInCell(t, QStringLiteral("FgX"), 1, 1, QStringLiteral("4"));
        pickInCell(t, QStringLiteral("FgX"), 1, 2, QStringLiteral("3"));
        pickInCell(t, QStringLiteral("FgX"), 1, 3, QStringLiteral("1"));
        pickInCell(t, QStringLiteral("FgX"), 1, 4, QStringLiteral("5"));
        pickInCell(t, QStringLiteral("FgX"), 1, 5, QStringLiteral("X"));
        t.choose(QStringLiteral("ComboFix"), QStringLiteral("89"));
        t.click(QStringLiteral("Command1"));

        t.click(QStringLiteral("Command22"));
        t.prompter().answerInput(QStringLiteral("3601"));
        t.click(QStringLiteral("Command23"));
        t.prompter().answerInput(QStringLiteral("1"));
        t.click(QStringLiteral("Command23"));
        t.prompter().answerInput(QStringLiteral("5/12/2026"));
        t.click(QStringLiteral("Command24"));
        t.prompter().answerInput(QStringLiteral("05/12/2026"));
        t.click(QStringLiteral("Command24"));
        // The draw shown corrected: a 90 put on NA, where the draw had none.
        t.correctDraw(3597, 5, {88, 20, 9, 21, 90});
        QV_COMPARE_TOUR(t);
    }

    void casesAndSearches()
    {
        WindowTour t(QStringLiteral("AmbataMethod-search"), WindowName::AmbataMethod);
        QVERIFY(t.ready());
        // Few draws to play on one wheel, so that the searches rank formulas of unequal scores.
        t.choose(QStringLiteral("ComboPresenze"), QStringLiteral("20"));
        t.choose(QStringLiteral("ComboC"), QStringLiteral("2"));
        t.choose(QStringLiteral("ComboR"), QStringLiteral("MI"));
        t.click(QStringLiteral("Ch_P_1"));
        t.click(QStringLiteral("Command3"));
        // Adding to a list that no search has started does nothing.
        t.click(QStringLiteral("Check1"));
        t.click(QStringLiteral("Command7"));
        t.click(QStringLiteral("Check1"));
        t.clickCell(QStringLiteral("FgRG"), 0, 4);
        t.clickCell(QStringLiteral("FgRG"), 0, 0);
        t.click(QStringLiteral("Command4"));
        t.doubleClickCell(QStringLiteral("FgAmbi"), 2, 0);
        t.click(QStringLiteral("Command30"));
        readClipboard(t, 1200);

        t.showPage(QStringLiteral("SSTab1"), 0);
        t.click(QStringLiteral("Command7"));
        t.doubleClickCell(QStringLiteral("Fg8"), 200, 1);
        t.doubleClickCell(QStringLiteral("Fg8"), 3, 1);
        // The loaded formula verified: its count of positive cases is the row's Esiti.
        t.click(QStringLiteral("Command4"));
        t.click(QStringLiteral("Check1"));
        t.click(QStringLiteral("Command8"));
        t.click(QStringLiteral("Check1"));
        t.click(QStringLiteral("Command9"));
        t.click(QStringLiteral("Command5"));
        t.clickCell(QStringLiteral("FgFix"), 2, 1);
        t.clickCell(QStringLiteral("FgFix"), 90, 1);
        t.click(QStringLiteral("Label22"));
        t.click(QStringLiteral("Label21"));
        // Cases listed back from the draw after a case of MI, its window cut there or not.
        t.moveBar(QStringLiteral("hFine"), 3598);
        t.click(QStringLiteral("Command3"));
        t.click(QStringLiteral("Ch_Fine"));
        t.click(QStringLiteral("Command3"));
        QV_COMPARE_TOUR(t);
    }
};

QTEST_MAIN(AmbataMethodTour)
#include "AmbataMethodTour.moc"
