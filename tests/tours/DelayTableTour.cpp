// "Ritardo dei numeri" toured as a user goes through it. Nothing in the program fills or
// marks its table, so the tour marks two rows as a filler would before the filter shows
// only them; "T" shows every row again, and the copy takes the whole table.

#include "core/gui/WindowNames.h"
#include "cycles/gui/FrmRitardiWindow.h"
#include "tests/tours/support/TourExtras.h"
#include "tests/tours/support/WindowTour.h"

#include <QTest>

using namespace qv;
using namespace qv::test;

class DelayTableTour : public QObject {
    Q_OBJECT
private slots:
    void tour()
    {
        WindowTour t(QStringLiteral("DelayTable"), WindowName::DelayTable);
        QVERIFY(t.ready());
        t.click(QStringLiteral("Command4"));
        t.click(QStringLiteral("Command1"));
        auto *table = qobject_cast<FrmRitardiWindow *>(t.window());
        QVERIFY(table);
        table->setRowMarked(7, true);
        table->setRowMarked(49, true);
        t.step(QStringLiteral("rows 7 and 49 marked"));
        t.click(QStringLiteral("Command4"));
        t.click(QStringLiteral("Command1"));
        t.click(QStringLiteral("Command2"));
        readClipboard(t);
        QV_COMPARE_TOUR(t);
    }
};

QTEST_MAIN(DelayTableTour)
#include "DelayTableTour.moc"
