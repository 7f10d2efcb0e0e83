// The multi-wheel presence window toured as a user goes through it: the listing for all
// wheels, for chosen ones and for none, with and without the draws lacking the 90, each
// page, the precursor counts on a chosen precursor wheel, the bars and a corrected draw.

#include "core/AppState.h"
#include "core/gui/WindowNames.h"
#include "tests/tours/support/WindowTour.h"

#include <QTest>

using namespace qv;

class NovantaTour : public QObject {
    Q_OBJECT
private slots:
    void tour()
    {
        test::WindowTour t(QStringLiteral("Novanta"), WindowName::ManyWheels);
        QVERIFY(t.ready());
        const QString list = QStringLiteral("Command1");
        const QString count = QStringLiteral("Command6");
        t.click(list);
        t.showPage(QStringLiteral("SSTab1"), 0);
        t.click(QStringLiteral("Check1"));
        t.click(list);
        t.showPage(QStringLiteral("SSTab1"), 1);

        // Two wheels only, with the first position off.
        t.click(QStringLiteral("Label1"));
        t.clickCell(QStringLiteral("FgRG"), 0, 4);
        t.clickCell(QStringLiteral("FgRG"), 0, 10);
        t.click(QStringLiteral("LblPN_1"));
        t.click(list);
        t.click(QStringLiteral("LblPN_1"));
        t.showPage(QStringLiteral("SSTab1"), 0);

        // The precursors on Torino; a wheel dropped after the listing drops its occurrences.
        t.showPage(QStringLiteral("SSTab1"), 2);
        t.clickCell(QStringLiteral("FgRP"), 0, 8);
        t.click(count);
        t.clickCell(QStringLiteral("FgRG"), 0, 10);
        t.click(count);
        t.clickCell(QStringLiteral("FgPP"), 0, 4);
        t.choose(QStringLiteral("Combo_ColpiP"), QStringLiteral("10"));
        t.click(count);

        // No wheel at all, then every wheel again over the range's last draws.
        t.click(QStringLiteral("Label1"));
        t.click(list);
        t.click(QStringLiteral("Label2"));
        t.click(QStringLiteral("Check1"));
        t.moveBar(QStringLiteral("HsFine"), 3590);
        t.moveBar(QStringLiteral("HsInizio"), 3581);
        t.click(list);
        t.showPage(QStringLiteral("SSTab1"), 0);
        t.showPage(QStringLiteral("SSTab1"), 2);
        t.click(count);

        // Milano and Torino with a 90 in draw 3590, at position 1, which is in use again.
        t.correctDraw(3590, 4, {90, 66, 72, 20, 30});
        t.correctDraw(3590, 8, {8, 44, 31, 63, 90});
        t.click(list);
        t.showPage(QStringLiteral("SSTab1"), 0);
        QV_COMPARE_TOUR(t);
    }
};

QTEST_MAIN(NovantaTour)
#include "NovantaTour.moc"
