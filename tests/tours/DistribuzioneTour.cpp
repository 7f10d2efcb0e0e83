// The verification-periods window, as the spy window opens it on the demo archive: the
// play windows of fifty cases of the 90 on Milano up to 3599, Colpi 9; a click on a
// case scrolls the strip to its draw; a new listing and a new Colpi fill it again.

#include "core/gui/WindowNames.h"
#include "tests/tours/support/OtherWindow.h"
#include "tests/tours/support/WindowTour.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

using namespace qv;

namespace {

// Where a click lands on the strip's grid: a cell, the number of a case at the left,
// the draw over a column.
enum class Spot { Cell, CaseNumber, DrawHeader };

// A click at row, column (model indices) of the strip where it is shown now: nothing is
// scrolled first, as a user clicks what is in sight. A column below 0 stands for the
// column in the middle of the strip's view.
void clickStrip(test::WindowTour &t, int row, int column, Spot spot = Spot::Cell)
{
    auto *v = t.find<QTableView>(QStringLiteral("Fg1"));
    if (!v)
        return;
    if (column < 0)
        column = v->columnAt(v->viewport()->width() / 2);
    const QRect cell = v->visualRect(v->model()->index(row, column));
    QWidget *target = v->viewport();
    QPoint at = cell.center();
    QString what = QStringLiteral("Fg1 cell %1,%2").arg(row).arg(column);
    if (spot == Spot::CaseNumber) {
        target = v->verticalHeader()->viewport();
        at = QPoint(target->width() / 2, cell.center().y());
        what = QStringLiteral("the number of case %1").arg(row + 1);
    } else if (spot == Spot::DrawHeader) {
        target = v->horizontalHeader()->viewport();
        at = QPoint(cell.center().x(), target->height() / 2);
        what = QStringLiteral("the draw over column %1").arg(column);
    }
    const bool shown = target->rect().contains(at);
    if (shown)
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
    t.step(QStringLiteral("click %1%2").arg(what, shown ? QString() : QStringLiteral(": !! not in sight")));
}

}  // namespace

class DistribuzioneTour : public QObject {
    Q_OBJECT
private slots:
    void tour()
    {
        test::WindowTour t(QStringLiteral("Distribuzione"), QString());
        const test::OtherWindow spy{t.program().windows.show(WindowName::Spy)};
        QVERIFY(spy.window);
        spy.find<QAbstractSlider>("hFine")->setValue(3599);
        spy.choose("ComboR", QStringLiteral("MI"));
        spy.choose("ComboC", QStringLiteral("9"));
        QTest::mouseClick(spy.find<QWidget>("Label17"), Qt::LeftButton);  // "A": 50 cases
        spy.click("Command1");
        spy.click("Command28");
        t.follow(t.program().windows.find(WindowName::VerificationPeriods), QStringLiteral("opened"));
        QVERIFY(t.ready());

        // A case in sight, the oldest case, the number of a case, the draws' header.
        clickStrip(t, 29, 5);
        clickStrip(t, 49, -1);
        clickStrip(t, 30, -1, Spot::CaseNumber);
        clickStrip(t, 40, -1, Spot::DrawHeader);

        // Filled again, from the start of the strip: fewer cases at Colpi 4.
        spy.choose("ComboC", QStringLiteral("4"));
        spy.choose("ComboPresenze", QStringLiteral("20"));
        spy.click("Command1");
        spy.click("Command28");
        t.step(QStringLiteral("20 cases at Colpi 4 listed and \"Visualizza evoluzione dei colpi di gioco\" pressed"));
        QV_COMPARE_TOUR(t);
    }
};

QTEST_MAIN(DistribuzioneTour)
#include "DistribuzioneTour.moc"
