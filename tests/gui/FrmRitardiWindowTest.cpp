/*
 * Checks the delay table window end to end: opened through the registry on a throwaway state, its
 * grid's size and headers are checked, rows are marked and unmarked, the filter and show-all
 * buttons hide and restore rows, and the copy button puts the grid on the clipboard as
 * tab-separated text. Later steps depend on the marks set earlier, so the order matters.
 */
#include "core/AppState.h"
#include "core/Tables.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "cycles/gui/CycleWindows.h"
#include "cycles/gui/FrmRitardiWindow.h"
#include "platform/gui/FlexGrid.h"
#include "platform/testing/FakePrompter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMdiArea>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace qv;

class FrmRitardiWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Nothing in the program opens the table: it is shown through the registry.
    void showsFiltersAndCopiesItsTable()
    {
        QTemporaryDir dir;
        // dir is declared first, so it outlives the state built on its path.
        AppState state{dir.path()};
        FakePrompter prompter;
        QMdiArea area;
        area.show();
        WindowRegistry windows{state};
        windows.setArea(&area);
        registerCycleWindows(windows);
        QWidget *window = windows.show(WindowName::DelayTable);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Ritardo dei numeri"));

        FlexGridModel *g = window->findChild<FlexGrid *>(QStringLiteral("Fgg1"))->grid();
        QCOMPARE(g->rows(), 50);
        QCOMPARE(g->cols(), 13);
        QCOMPARE(g->text(0, 1), QStringLiteral("Num"));
        QCOMPARE(g->text(0, 12), QStringLiteral("NZ"));
        auto *table = qobject_cast<FrmRitardiWindow *>(window);
        QVERIFY(table);
        table->setRowMarked(3, true);
        table->setRowMarked(7, true);
        table->setRowMarked(9, true);
        table->setRowMarked(9, false);
        QCOMPARE(g->backColor(3, 1), Palette::SelectGreen);
        QCOMPARE(g->backColor(9, 1), Palette::White);
        // Row 8 is painted green without a mark, so the filter must still hide it.
        g->setBackColor(8, 1, Palette::SelectGreen);  // a painted cell alone is not the mark
        // A row past the table is no row to mark, even once the table grows to hold it;
        // a row the table gains takes a mark.
        table->setRowMarked(50, true);
        // Row 50 lay past the 50-row table (rows 0 to 49) when marked, so it stays unmarked after
        // the table grows.
        g->setRows(52);
        table->setRowMarked(51, true);
        QCOMPARE(g->backColor(51, 1), Palette::SelectGreen);

        QTest::mouseClick(window->findChild<QToolButton *>(QStringLiteral("Command4")), Qt::LeftButton);
        // Only the header row 0 and the marked rows 3, 7 and 51 stay visible; row 9 was unmarked,
        // row 8 only painted, and row 50 marked too early.
        for (int r = 0; r < g->rows(); ++r)
            QCOMPARE(g->rowHidden(r), r != 0 && r != 3 && r != 7 && r != 51);
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        for (int r = 0; r < g->rows(); ++r)
            QVERIFY(!g->rowHidden(r));

        g->setText(1, 1, QStringLiteral("90"));
        QTest::mouseClick(window->findChild<QToolButton *>(QStringLiteral("Command2")), Qt::LeftButton);
        const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
        // One line for each of the 52 rows.
        QCOMPARE(lines.size(), 52);
        QCOMPARE(lines[0], QStringLiteral("  \tNum\tBA\tCA\tFI\tGE\tMI\tNA\tPA\tRO\tTO\tVE\tNZ"));
        // The text set in cell (1,1) is copied, so the copy reads the grid as it stands.
        QVERIFY(lines[1].startsWith(QStringLiteral("\t90\t")));
    }
};

QTEST_MAIN(FrmRitardiWindowTest)
#include "FrmRitardiWindowTest.moc"
