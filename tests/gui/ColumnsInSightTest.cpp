// A grid that keeps its columns in sight makes its window grow instead of scrolling
// sideways, at opening and when later texts widen its columns.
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
};

QTEST_MAIN(ColumnsInSightTest)
#include "ColumnsInSightTest.moc"
