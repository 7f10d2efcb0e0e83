// The classes window ("Analisi formazioni classiche") toured as a user goes through it:
// filled by "AF" of the workbench from the cases of the 90 on Roma, a column chosen in
// each family's grid and its class marked, then filled again with another Colpi.

#include "core/gui/WindowNames.h"
#include "tests/tours/support/WindowTour.h"
#include "tests/tours/support/WorkbenchDriver.h"

#include <QTest>

using namespace qv;

class FormazioniTour : public QObject {
    Q_OBJECT
private slots:
    void tour()
    {
        test::WindowTour t(QStringLiteral("Formazioni"), WindowName::Classes);
        QVERIFY(t.ready());
        test::WorkbenchDriver workbench(t);
        QVERIFY(workbench.ready());
        // Without a case "AF" does nothing.
        workbench.press(QStringLiteral("Command52"));
        t.step(QStringLiteral("AF on the workbench before any case"));
        // The 90 stands on Roma in 3555 and in the consecutive draws 3491 and 3492.
        workbench.listCases(3555, QStringLiteral("RO"));
        // 53 and 71 as an ambo make three cases positive.
        workbench.addBoardForecast({53, 71});
        workbench.press(QStringLiteral("Command52"));
        t.step(QStringLiteral("AF on the workbench: cases on Roma back from 3555, a forecast 53-71, Colpi 5"));
        // A class column, and a column that holds no class (class 0), of each family.
        t.clickCell(QStringLiteral("FGD"), 12, 11);
        t.click(QStringLiteral("Command30"));
        t.clickCell(QStringLiteral("FgC"), 3, 5);
        t.click(QStringLiteral("Command1"));
        t.clickCell(QStringLiteral("FgF"), 1, 1);
        t.click(QStringLiteral("Command2"));
        // Colpi 10: each case counts twice the numbers, against another expected count.
        workbench.choose(QStringLiteral("ComboC"), QStringLiteral("10"));
        workbench.press(QStringLiteral("Command52"));
        t.step(QStringLiteral("Colpi 10 and AF again"));
        QV_COMPARE_TOUR(t);
    }
};

QTEST_MAIN(FormazioniTour)
#include "FormazioniTour.moc"
