// A grid that keeps its columns in sight makes its window grow instead of scrolling
// sideways, at opening and when later texts widen its columns; a column widened ahead
// for texts to come keeps its width when one of them arrives.
#include "platform/gui/ColumnsInSight.h"
#include "platform/gui/FlexGrid.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QTest>

using namespace qv;

class ColumnsInSightTest : public QObject {
    Q_OBJECT
private slots:
    void windowGrowsWithTheColumns()
    {
        QWidget window;
        auto *grid = new FlexGrid(&window, QStringLiteral("Fg1"));
        FlexGridModel *m = grid->grid();
        m->setCols(6);
        m->setRows(4);
        for (int c = 0; c < 6; ++c)
            m->setText(0, c, QStringLiteral("Col %1").arg(c));
        keepColumnsInSight(grid);
        auto *layout = new QHBoxLayout(&window);
        layout->addWidget(grid);
        layout->addStretch(1);
        openAtLeastAtLayoutSize(&window, 120, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.width() > 120);
        QCOMPARE(grid->horizontalScrollBar()->maximum(), 0);

        // Four-digit counts arrive: the columns widen and the window follows.
        const int before = window.width();
        for (int c = 0; c < 6; ++c)
            m->setText(1, c, QStringLiteral("12345678 %1").arg(c));
        grid->flushLayout();
        QTest::qWait(0);
        QVERIFY(window.width() > before);
        QCOMPARE(grid->horizontalScrollBar()->maximum(), 0);
    }

    void columnWidenedAheadKeepsItsWidthWhenItsTextsArrive()
    {
        FlexGrid grid;
        FlexGridModel *m = grid.grid();
        m->setCols(2);
        m->setRows(2);
        m->setText(0, 0, QStringLiteral("A"));
        m->setBold(0, 0, true);
        const QStringList later{QStringLiteral("BARI e CAGLIARI"), QStringLiteral("NAZIONALE e VENEZIA")};
        grid.widenColumnTo(0, later, true);
        grid.flushLayout();
        const int ahead = grid.columnWidth(0);
        QCOMPARE(grid.shownColumnsWidth(), ahead + grid.columnWidth(1));
        for (const QString &t : later) {
            m->setText(0, 0, t);
            grid.flushLayout();
            QCOMPARE(grid.columnWidth(0), ahead);
        }
        // Shorter texts never narrow it; a hidden column leaves the shown width.
        m->setText(0, 0, QStringLiteral("A"));
        grid.widenColumnTo(0, {QStringLiteral("A")}, true);
        grid.flushLayout();
        QCOMPARE(grid.columnWidth(0), ahead);
        m->setColHidden(1, true);
        grid.flushLayout();
        QCOMPARE(grid.shownColumnsWidth(), ahead);
    }
};

QTEST_MAIN(ColumnsInSightTest)
#include "ColumnsInSightTest.moc"
