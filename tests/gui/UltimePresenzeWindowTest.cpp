/*
 * Drives the absent-numbers window, opened from the main window over a 120-draw fixture, and
 * checks its list grid fG1 and its number board Fg2. AbsentRoad builds the archive, registers the
 * cycle windows, opens the main window, clicks Command14 and keeps the window found in the
 * registry. Its helpers look up child widgets by object name, and run() clicks Command1 to rebuild
 * the list. The first test checks the rows against ListAbsentNumbers and the board after a row is
 * clicked; the second checks which end draw is read and where the list stops.
 */
#include "core/AppState.h"
#include "core/gui/MainWindow.h"
#include "core/gui/ReferenceDrawBar.h"
#include "core/gui/WheelSelectionGrid.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "cycles/gui/UltimePresenzeWindow.h"
#include "cycles/AbsentNumbers.h"
#include "cycles/gui/CycleWindows.h"
#include "platform/gui/FlexGrid.h"
#include "platform/testing/FakePrompter.h"
#include "tests/support/SpyFixtures.h"
#include "tests/support/MainWindowRoad.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace qv;

namespace {

// 120 draws of fillers (81..85); Bari holds 1..5 in draw 120 and 11..15 in draw 10,
// Cagliari 6..10 in draw 119.
struct AbsentRoad : test::MainWindowRoad {
    UltimePresenzeWindow *window = nullptr;

    AbsentRoad()
    {
        // Wheel 0 is Bari and wheel 1 Cagliari, the same order as wheelSelected below; every other
        // draw keeps the fillers.
        state.setDraws(std::make_shared<DrawTable>(test::SpyArchiveBuilder(120)
                                                       .wheel(120, 0, {1, 2, 3, 4, 5})
                                                       .wheel(119, 1, {6, 7, 8, 9, 10})
                                                       .wheel(10, 0, {11, 12, 13, 14, 15})
                                                       .build()));
        registerCycleWindows(windows);
        openMain();
        // The registry is searched only after this click, which is what opens the window.
        main->findChild<QToolButton *>(QStringLiteral("Command14"))->click();
        window = qobject_cast<UltimePresenzeWindow *>(windows.find(WindowName::AbsentNumbers));
    }
    FlexGridModel *grid(const char *name) const { return window->findChild<FlexGrid *>(QLatin1String(name))->grid(); }
    ReferenceDrawBar *bar() const { return window->findChild<ReferenceDrawBar *>(QStringLiteral("hFine")); }
    WheelSelectionGrid *wheels() const { return window->findChild<WheelSelectionGrid *>(QStringLiteral("FgRG")); }
    void run() const
    {
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    }
    // The numbers of a row of the list, as shown.
    std::vector<int> row(int r) const
    {
        std::vector<int> out;
        const FlexGridModel *g = grid("fG1");
        // Column 0 holds the depth, so numbers start at column 1; reading stops at the first empty
        // cell, so a blank row gives an empty vector.
        for (int c = 1; c < g->cols() && !g->text(r, c).isEmpty(); ++c)
            out.push_back(g->text(r, c).toInt());
        return out;
    }
};

std::vector<int> without(std::initializer_list<int> drawn)
{
    std::vector<int> out;
    // Yields 1..90 in ascending order minus the drawn numbers, the order a list row is compared
    // in; an empty list gives all 90.
    for (int n = 1; n <= 90; ++n)
        if (std::find(drawn.begin(), drawn.end(), n) == drawn.end())
            out.push_back(n);
    return out;
}

}  // namespace

class UltimePresenzeWindowTest : public QObject {
    Q_OBJECT
private slots:
    void listsTheAbsentNumbersAndShowsARowOnTheBoard()
    {
        AbsentRoad r;
        QVERIFY(r.window);
        QCOMPARE(r.window->windowTitle(), QStringLiteral("Elenco numeri assenti"));
        QCOMPARE(r.window->findChild<QLabel *>(QStringLiteral("labend"))->text(),
                 QStringLiteral("120 del ") + test::fixtureDate(120));
        QCOMPARE(r.state.rangeEnd, 120);
        // The board lays 1..90 out in three rows of 30, so row 2, column 29 holds 2*30+29+1 = 90.
        QCOMPARE(r.grid("Fg2")->text(2, 29), QStringLiteral("90"));

        r.wheels()->clickWheel(1);  // Bari and Cagliari
        r.run();
        QCOMPARE(r.state.wheelSelected, (std::array<bool, 12>{true, true, false, false, false, false, false, false,
                                                              false, false, false, false}));
        QCOMPARE(r.grid("fG1")->text(1, 0), QStringLiteral("0"));
        // Depth 0 is draw 120 alone: Bari's 1..5 and Cagliari's fillers 81..85 are taken out.
        QCOMPARE(r.row(1), without({1, 2, 3, 4, 5, 81, 82, 83, 84, 85}));
        // Depth 1 adds draw 119, where Cagliari drew 6..10 and Bari the fillers.
        QCOMPARE(r.row(2), without({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 81, 82, 83, 84, 85}));
        // Draws 118 down to 100 hold only fillers, so depth 20 takes out nothing beyond depth 1.
        QCOMPARE(r.row(21), r.row(2));
        QCOMPARE(r.grid("fG1")->text(21, 0), QStringLiteral("20"));
        // Every row and its depth as the list computation gives them for Bari and Cagliari.
        const auto absent = ListAbsentNumbers(r.state.draws(), 120, 0b11);
        for (int i = 0; i < kAbsentDepths; ++i) {
            QCOMPARE(r.grid("fG1")->text(i + 1, 0), QString::number(i));
            QCOMPARE(r.row(i + 1), absent[static_cast<std::size_t>(i)].numbers);
        }

        // A click on row 2, depth 1, highlights that row and marks its numbers on the board.
        emit r.window->findChild<FlexGrid *>(QStringLiteral("fG1"))->cellClicked(2, 7);
        const FlexGridModel *list = r.grid("fG1");
        QCOMPARE(list->backColor(2, 1), Palette::Orange);
        QCOMPARE(list->backColor(2, 90), Palette::Orange);
        QCOMPARE(list->backColor(1, 1), Palette::White);
        const FlexGridModel *board = r.grid("Fg2");
        QCOMPARE(board->backColor(0, 10), Palette::DarkOrange);  // 11
        QCOMPARE(board->backColor(0, 0), Palette::White);        // 1 was drawn
        QCOMPARE(board->backColor(2, 20), Palette::White);       // 81 too

        // A new list clears the board.
        r.run();
        QCOMPARE(r.grid("Fg2")->backColor(0, 10), Palette::White);
    }

    void followsTheSharedEndDrawAndNeverReadsBeforeTheFirstDraw()
    {
        AbsentRoad r;
        r.bar()->setValue(100);
        r.state.rangeEnd = 10;  // another window's end bar moved last
        r.run();
        QCOMPARE(r.window->findChild<QLabel *>(QStringLiteral("labend"))->text(),
                 QStringLiteral("100 del ") + test::fixtureDate(100));
        // Rows 1 and 2 hold what draws 10 and 9 give (11..15, then the fillers), so the list reads
        // the shared end 10, while the label shows the bar's 100.
        QCOMPARE(r.row(1), without({11, 12, 13, 14, 15}));
        QCOMPARE(r.row(2), without({11, 12, 13, 14, 15, 81, 82, 83, 84, 85}));
        QCOMPARE(r.row(11), r.row(10));  // depth 10 reaches slot 0, which holds no draw
        // Depths 11 to 20 would read before draw 1, so those rows stay blank, with no depth shown.
        for (int i = 12; i <= 21; ++i) {
            QCOMPARE(r.grid("fG1")->text(i, 0), QString());
            QVERIFY(r.row(i).empty());
        }

        r.wheels()->clearAll();
        r.run();
        // With no wheel selected nothing is taken out, and the shared selection is cleared too.
        QCOMPARE(r.row(1), without({}));
        QCOMPARE(r.state.wheelSelected[0], false);
    }
};

QTEST_MAIN(UltimePresenzeWindowTest)
#include "UltimePresenzeWindowTest.moc"
