// The companions window ("Abbinamenti") toured as a user goes through it: filled by
// "ABB" of the workbench from the cases of the 90 on Roma, then from the same cases
// read on another wheel.

#include "core/gui/WindowNames.h"
#include "tests/tours/support/WindowTour.h"
#include "tests/tours/support/WorkbenchDriver.h"

#include <QTest>

using namespace qv;

class SimpaticiTour : public QObject {
    Q_OBJECT
private slots:
    void tour()
    {
        test::WindowTour t(QStringLiteral("Simpatici"), WindowName::Companions);
        QVERIFY(t.ready());
        test::WorkbenchDriver workbench(t);
        QVERIFY(workbench.ready());
        // Without a case "ABB" does nothing.
        workbench.press(QStringLiteral("Command53"));
        t.step(QStringLiteral("ABB on the workbench before any case"));
        workbench.listCases(3555, QStringLiteral("RO"));
        workbench.press(QStringLiteral("Command53"));
        t.step(QStringLiteral("ABB on the workbench: cases on Roma back from 3555"));
        t.clickCell(QStringLiteral("Fg1"), 89, 2);
        t.clickCell(QStringLiteral("Fg2"), 6, 3);
        // The wheel changed without a new search: the same case draws read on Napoli.
        workbench.choose(QStringLiteral("ComboR1"), QStringLiteral("NA"));
        workbench.press(QStringLiteral("Command53"));
        t.step(QStringLiteral("Napoli chosen and ABB again"));
        QV_COMPARE_TOUR(t);
    }
};

QTEST_MAIN(SimpaticiTour)
#include "SimpaticiTour.moc"
