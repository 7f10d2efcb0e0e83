// "Elenco numeri assenti" toured as a user goes through it: the list of the absent
// numbers, a row shown on the board (the last row and a row in between), the wheels
// chosen, the end bar moved to both ends and to the draw whose deepest row reaches
// before the archive, and a correction of the end draw.

#include "core/gui/WindowNames.h"
#include "tests/tours/support/WindowTour.h"

#include <QTest>

using namespace qv;
using namespace qv::test;

class AbsentNumbersTour : public QObject {
    Q_OBJECT
private slots:
    void tour()
    {
        WindowTour t(QStringLiteral("AbsentNumbers"), WindowName::AbsentNumbers);
        QVERIFY(t.ready());
        t.click(QStringLiteral("Command1"));
        t.clickCell(QStringLiteral("fG1"), 6, 3);
        t.clickCell(QStringLiteral("fG1"), 21, 1);
        t.clickCell(QStringLiteral("fG1"), 0, 4);
        t.clickCell(QStringLiteral("FgRG"), 0, 10);
        t.clickCell(QStringLiteral("FgRG"), 0, 6);
        t.click(QStringLiteral("Command1"));
        t.click(QStringLiteral("Label22"));
        t.click(QStringLiteral("Command1"));
        t.clickCell(QStringLiteral("fG1"), 21, 1);
        t.click(QStringLiteral("Label21"));
        t.click(QStringLiteral("Command1"));

        t.clickCell(QStringLiteral("FgRG"), 0, 0);
        t.moveBar(QStringLiteral("hFine"), 1);
        t.click(QStringLiteral("Command1"));
        t.moveBar(QStringLiteral("hFine"), 20);
        t.click(QStringLiteral("Command1"));
        t.key(QStringLiteral("hFine"), Qt::Key_Right);
        t.moveBar(QStringLiteral("hFine"), 3600);
        t.click(QStringLiteral("Command1"));
        // The end draw corrected: BA now holds 1, 2, 3, 4 and 5, absent before.
        t.correctDraw(3600, 0, {1, 2, 3, 4, 5});
        t.click(QStringLiteral("Command1"));
        t.clickCell(QStringLiteral("fG1"), 1, 1);
        QV_COMPARE_TOUR(t);
    }
};

QTEST_MAIN(AbsentNumbersTour)
#include "AbsentNumbersTour.moc"
