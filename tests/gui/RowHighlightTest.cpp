// Row picking on result grids: clicks paint the rows, double-clicks run the action.
#include "platform/gui/FlexGrid.h"
#include "platform/gui/RowHighlight.h"

#include "tests/support/GridTexts.h"
#include <QTest>

using qv::FlexGrid;
using qv::FlexGridModel;
using qv::RowHighlight;

namespace {
// kYellow is the colour of the highlighted row and kWhite the colour every other data row gets
// inside the painted column span; both are compared with exact QColor equality.
const QColor kYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);

// Sets the columns before the rows, then gives each cell its running index r * cols + c as text,
// so in an 8 by 7 grid cell 3,2 reads "23".
void fill(FlexGrid &g, int rows, int cols)
{
    FlexGridModel *m = g.grid();
    m->setCols(cols);
    m->setRows(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            m->setText(r, c, QStringLiteral("%1").arg(r * cols + c));
}

// Aims at the centre of the cell's visual rectangle in the pane that holds it, and sends the
// events to that view's viewport, where a user's clicks land.
void click(FlexGrid &g, int r, int c, bool twice = false)
{
    // Row 0 lies under the frozen header pane, which is what the user clicks there.
    QTableView *view = r < g.grid()->fixedRows() ? g.frozenRowsPane() : static_cast<QTableView *>(&g);
    const QPoint at = view->visualRect(g.grid()->index(r, c)).center();
    // A double-click arrives as a click followed by the double-click and its release.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    if (twice) {
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
    }
}
}  // namespace

class RowHighlightTest : public QObject {
    Q_OBJECT
private slots:
    // A lastCol of -1 stands for "up to the last column"; the three rows cover an open span from
    // 1, a closed span 1..3, and an open span that starts further right.
    void clickPaintsDataRowsWhiteAndTheClickedRowYellow_data()
    {
        QTest::addColumn<int>("firstCol");
        QTest::addColumn<int>("lastCol");
        QTest::newRow("1 .. last") << 1 << -1;
        QTest::newRow("1 .. 3") << 1 << 3;
        QTest::newRow("4 .. last") << 4 << -1;
    }

    void clickPaintsDataRowsWhiteAndTheClickedRowYellow()
    {
        QFETCH(int, firstCol);
        QFETCH(int, lastCol);
        FlexGrid g;
        g.resize(600, 300);
        fill(g, 8, 7);
        FlexGridModel *m = g.grid();
        const QColor green(0, 255, 0);
        // Paints every cell of the 8 by 7 grid, header included, so any cell the highlight leaves
        // alone still reads green afterwards.
        m->setBackColor(0, 0, 7, 6, green);  // colours the window gave before
        RowHighlight h(&g, firstCol, lastCol);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        // Two clicks in a row: the second must move the yellow to row 5 and leave row 3 white like
        // the other data rows.
        click(g, 3, 2);
        click(g, 5, 0);
        // Resolves -1 to column 6, the grid's last; for "4 .. last" columns 4, 5 and 6 are then
        // expected painted.
        const int last = lastCol < 0 ? 6 : lastCol;
        for (int r = 0; r < 8; ++r) {
            for (int c = 0; c < 7; ++c) {
                QColor expected = green;  // the header and the columns outside keep theirs
                // Row 0 is the header, so painting is expected only from row 1 down and only
                // inside firstCol..last.
                if (r >= 1 && c >= firstCol && c <= last)
                    expected = r == 5 ? kYellow : kWhite;
                QVERIFY2(m->backColor(r, c) == expected, qPrintable(QStringLiteral("cell %1,%2").arg(r).arg(c)));
            }
        }
    }

    void headerClickOrEmptyGridDoesNothing()
    {
        FlexGrid g;
        g.resize(400, 200);
        fill(g, 4, 3);
        RowHighlight h(&g, 1);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        click(g, 2, 1);
        click(g, 0, 1);  // the header: the highlight stays as it was
        QCOMPARE(qv::test::highlightedRows(*g.grid(), 1), QList<int>{2});
        // Column 0 lies outside the span from column 1 and is never painted, so equal colours show
        // the header cell in column 1 was not painted either.
        QCOMPARE(g.grid()->backColor(0, 1), g.grid()->backColor(0, 0));

        FlexGrid empty;
        // One row only: the header, with no data row below it.
        fill(empty, 1, 3);
        RowHighlight e(&empty, 1);
        // highlight() reports false both for the header row and for a row past the end, and paints
        // nothing in either case.
        QVERIFY(!e.highlight(0));
        QVERIFY(!e.highlight(1));
        QCOMPARE(empty.grid()->backColor(0, 1), empty.grid()->backColor(0, 0));
    }

    void doubleClickRunsTheActionOnDataRowsOnly()
    {
        FlexGrid g;
        g.resize(400, 200);
        fill(g, 4, 3);
        int runs = 0;
        int rowSeen = -1;
        // The action counts its runs and records which row is painted at the moment it runs.
        RowHighlight h(&g, 1, -1, [&] {
            ++runs;
            rowSeen = qv::test::highlightedRows(*g.grid(), 1).value(0, -1);  // the action finds its row painted
        });
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        // A double-click on the header must not run the action.
        click(g, 0, 1, true);
        QCOMPARE(runs, 0);
        // The click that starts the double-click paints row 3 first, so the action sees row 3
        // highlighted.
        click(g, 3, 2, true);
        QCOMPARE(runs, 1);
        QCOMPARE(rowSeen, 3);
    }
};

QTEST_MAIN(RowHighlightTest)
#include "RowHighlightTest.moc"
