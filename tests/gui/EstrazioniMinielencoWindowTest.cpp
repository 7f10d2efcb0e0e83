#include "archive/gui/ArchiveWindows.h"
#include "archive/gui/EstrazioniMinielencoWindow.h"
#include "core/AppState.h"
#include "core/gui/MainWindow.h"
#include "core/gui/ReferenceDrawBar.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/FlexGridAccessible.h"
#include "platform/testing/FakePrompter.h"
#include "tests/support/ControlsInSight.h"
#include "tests/support/SpyFixtures.h"
#include "tests/support/GridTexts.h"
#include "tests/support/MainWindowRoad.h"
#include "core/Tables.h"

#include <QAccessible>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace qv;

namespace {
const QColor kGreen{0, 255, 0};

// Ten draws; draw 5 holds 7 23 45 61 90 on Bari and no Napoli.
struct MiniRoad : test::MainWindowRoad {
    EstrazioniMinielencoWindow *mini = nullptr;

    MiniRoad()
    {
        test::SpyArchiveBuilder b(10);
        b.wheel(5, 0, {7, 23, 45, 61, 90}).notDrawn(5, 5);
        state.setDraws(std::make_shared<DrawTable>(b.build()));
        registerArchiveWindows(windows);
        openMain();
        main->findChild<QToolButton *>(QStringLiteral("Command2"))->click();
        mini = qobject_cast<EstrazioniMinielencoWindow *>(windows.find(WindowName::MiniDrawList));
    }
    QString label(const char *name) const { return mini->findChild<QLabel *>(QLatin1String(name))->text(); }
    ReferenceDrawBar *bar() const { return mini->findChild<ReferenceDrawBar *>(QStringLiteral("hs1")); }
    FlexGrid *numbers() const { return mini->findChild<FlexGrid *>(QStringLiteral("fg3")); }
};
}  // namespace

class EstrazioniMinielencoWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensAtTheLastDrawAndShowsAnother()
    {
        MiniRoad r;
        QVERIFY(r.mini);
        QCOMPARE(r.mini->windowTitle(), QStringLiteral("Mini elenco"));
        QCOMPARE(r.label("Label2"), QStringLiteral("10"));
        QCOMPARE(r.label("Label1"), test::fixtureDate(10));

        r.mini->showDraw(5);
        FlexGridModel *g = r.numbers()->grid();
        QCOMPARE(r.label("Label2"), QStringLiteral("5"));
        QCOMPARE(r.label("Label3"), QStringLiteral("PM=") + QString::number(r.state.draws().monthProgressive(5)) +
                                        QStringLiteral("   PA=") + QString::number(r.state.draws().yearProgressive(5)));
        QCOMPARE(test::rowTexts(*g, 1), (QStringList{u"BA"_qs, u"7"_qs, u"23"_qs, u"45"_qs, u"61"_qs, u"90"_qs}));
        QCOMPARE(g->text(6, 0), QStringLiteral("NA"));
        QCOMPARE(g->text(6, 3), QStringLiteral("0"));
    }

    // The draw bar takes the focus and its keys step through the draws, the older one to
    // the left, never past the first or the last.
    void barKeysStepThroughTheDraws()
    {
        MiniRoad r;
        QVERIFY(r.bar()->focusPolicy() & Qt::TabFocus);
        r.bar()->setFocus(Qt::TabFocusReason);
        const std::pair<Qt::Key, int> steps[] = {
            {Qt::Key_Right, 10}, {Qt::Key_Left, 9},      {Qt::Key_Up, 8},     {Qt::Key_Down, 9},   {Qt::Key_Home, 1},
            {Qt::Key_Left, 1},   {Qt::Key_PageDown, 10}, {Qt::Key_Right, 10}, {Qt::Key_PageUp, 1}, {Qt::Key_End, 10}};
        for (const auto &[key, draw] : steps) {
            QTest::keyClick(r.bar(), key);
            QCOMPARE(r.label("Label2"), QString::number(draw));
            QCOMPARE(r.label("Label1"), test::fixtureDate(draw));
        }
    }

    // Every wheel's numbers in its own row and every position in its own column, and the
    // month and year progressives each in their place, at a draw where they differ.
    void everyCellShowsItsWheelAndPosition()
    {
        test::SpyArchiveBuilder b(40);
        b.wheel(30, 9, {11, 12, 13, 14, 15}).wheel(30, 10, {81, 72, 63, 54, 45}).notDrawn(30, 2);
        MiniRoad r;
        r.state.setDraws(std::make_shared<DrawTable>(b.build()));
        const DrawTable &t = r.state.draws();
        QVERIFY(t.monthProgressive(30) != t.yearProgressive(30));
        r.mini->showDraw(30);
        QCOMPARE(r.label("Label2"), QStringLiteral("30"));
        QCOMPARE(r.label("Label1"), test::fixtureDate(30));
        QCOMPARE(r.label("Label3"),
                 QStringLiteral("PM=%1   PA=%2").arg(t.monthProgressive(30)).arg(t.yearProgressive(30)));
        const FlexGridModel &g = *r.numbers()->grid();
        QCOMPARE(g.rows(), 1 + kWheelCount);
        for (int w = 0; w < kWheelCount; ++w) {
            QStringList expected{wheelAbbrev(w)};
            for (int p = 1; p <= kPositions; ++p)
                expected << QString::number(t.number(30, w, p));
            QCOMPARE(test::rowTexts(g, w + 1), expected);
        }
    }

    // Every cell is in sight and whole: the grid is as large as its columns, each
    // column at least as wide as its widest text ("Ruota" included).
    void everyCellIsWhole()
    {
        MiniRoad r;
        FlexGrid *grid = r.numbers();
        FlexGridModel *g = grid->grid();
        QCoreApplication::processEvents();
        for (int c = 0; c < g->cols(); ++c) {
            QVERIFY(grid->columnViewportPosition(c) + grid->columnWidth(c) <= grid->viewport()->width());
            QFont f = grid->font();
            f.setBold(g->bold(0, c));
            QVERIFY2(grid->columnWidth(c) > QFontMetrics(f).horizontalAdvance(g->text(0, c)),
                     qPrintable(g->text(0, c)));
        }
        QVERIFY(grid->rowViewportPosition(g->rows() - 1) + grid->rowHeight(g->rows() - 1) <=
                grid->viewport()->height());
        QCOMPARE(test::controlsOutOfSight(r.mini), QStringList());
    }

    void marksToggleAndVanishWithTheDraw()
    {
        MiniRoad r;
        FlexGrid *grid = r.numbers();
        FlexGridModel *g = grid->grid();
        for (int c : {1, 2, 3})
            emit grid->cellClicked(1, c);
        emit grid->cellClicked(1, 2);  // a second click unmarks
        QCOMPARE(g->backColor(1, 1), kGreen);
        QVERIFY(g->backColor(1, 2) != kGreen);
        emit grid->cellClicked(0, 1);  // headers are no numbers
        QVERIFY(g->backColor(0, 1) != kGreen);
        emit grid->cellClicked(kWheelCount, kPositions);  // the last wheel's fifth number
        QCOMPARE(g->backColor(kWheelCount, kPositions), kGreen);
        emit grid->cellClicked(kWheelCount, kPositions);
        QVERIFY(g->backColor(kWheelCount, kPositions) != kGreen);

        r.bar()->setValue(9);
        QVERIFY(g->backColor(1, 1) != kGreen);
        QVERIFY(g->backColor(1, 3) != kGreen);
        emit grid->cellClicked(1, 3);  // marked afresh on the new draw
        QCOMPARE(g->backColor(1, 3), kGreen);

        emit grid->cellClicked(2, 2);
        QTest::mouseClick(r.mini->findChild<QToolButton *>(QStringLiteral("Command81")), Qt::LeftButton);
        QVERIFY(g->backColor(2, 2) != kGreen);
        QVERIFY(g->backColor(1, 3) != kGreen);
        emit grid->cellClicked(2, 2);
        QCOMPARE(g->backColor(2, 2), kGreen);

        // A cell painted green by anything but a click is no mark: the click marks it.
        g->setBackColor(3, 4, kGreen);
        emit grid->cellClicked(3, 4);
        QCOMPARE(g->backColor(3, 4), kGreen);
        emit grid->cellClicked(3, 4);
        QVERIFY(g->backColor(3, 4) != kGreen);
    }

    // The numbers are marks from the keyboard too, to the last wheel and the last position:
    // the arrow keys reach the cell, Space marks it and a screen reader hears it checked,
    // Space again takes the mark away. The wheels' names and the header are no marks.
    void keysMarkANumberAsAScreenReaderHearsIt_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("mark");
        QTest::newRow("N5 of Bari") << 1 << kPositions << true;
        QTest::newRow("N5 of Nazionale") << kWheelCount << kPositions << true;
        QTest::newRow("N1 of Nazionale") << kWheelCount << 1 << true;
        QTest::newRow("the name of Nazionale") << kWheelCount << 0 << false;
        QTest::newRow("the header of N5") << 0 << kPositions << false;
    }
    void keysMarkANumberAsAScreenReaderHearsIt()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(bool, mark);
        MiniRoad r;
        FlexGrid *grid = r.numbers();
        const FlexGridModel &g = *grid->grid();
        grid->setFocus(Qt::TabFocusReason);
        while (grid->row() != row || grid->col() != col) {
            const int at = grid->row(), atCol = grid->col();
            QTest::keyClick(grid, at < row      ? Qt::Key_Down
                                  : at > row    ? Qt::Key_Up
                                  : atCol < col ? Qt::Key_Right
                                                : Qt::Key_Left);
            QVERIFY2(grid->row() != at || grid->col() != atCol, "the arrow keys do not reach the cell");
        }
        const QColor unmarked = g.backColor(row, col);
        const auto heard = [&] { return FlexGridAccessible::cellOf(grid, g.index(row, col))->state(); };
        QCOMPARE(bool(heard().checkable), mark);
        QVERIFY(!heard().checked);
        for (const bool marked : {mark, false}) {
            QTest::keyClick(grid, Qt::Key_Space);
            QCOMPARE(g.backColor(row, col), marked ? kGreen : unmarked);
            QCOMPARE(bool(heard().checked), marked);
            QCOMPARE(bool(heard().checkable), mark);
            // No other cell turned.
            int green = 0;
            for (int r2 = 0; r2 < g.rows(); ++r2)
                for (int c2 = 0; c2 < g.cols(); ++c2)
                    green += g.backColor(r2, c2) == kGreen;
            QCOMPARE(green, marked ? 1 : 0);
        }
    }

    // Each answer from draw 4, so that a refused index and one held to a bound differ.
    void indexSearchAcceptsOneToTheLastDraw_data()
    {
        QTest::addColumn<QString>("answer");    // "cancel": the box is cancelled
        QTest::addColumn<bool>("archiveGrew");  // a draw was added while the list stayed open
        QTest::addColumn<int>("shown");
        QTest::newRow("the first draw") << u"1"_qs << false << 1;
        QTest::newRow("zero") << u"0"_qs << false << 4;
        QTest::newRow("the last draw") << u"10"_qs << false << 10;
        QTest::newRow("past the last draw") << u"11"_qs << false << 4;
        QTest::newRow("no number") << u"abc"_qs << false << 4;
        QTest::newRow("cancelled") << u"cancel"_qs << false << 4;
        QTest::newRow("a draw added while the list is open") << u"11"_qs << true << 11;
        QTest::newRow("past the added draw") << u"12"_qs << true << 4;
    }
    void indexSearchAcceptsOneToTheLastDraw()
    {
        QFETCH(QString, answer);
        QFETCH(bool, archiveGrew);
        QFETCH(int, shown);
        MiniRoad r;
        r.bar()->setValue(4);
        QCOMPARE(r.mini->shownDraw(), 4);
        if (archiveGrew)
            r.state.setDraws(std::make_shared<DrawTable>(test::SpyArchiveBuilder(11).build()));
        r.prompter.answerInput(answer == u"cancel"_qs ? std::nullopt : std::optional<QString>(answer));
        QTest::mouseClick(r.mini->findChild<QToolButton *>(QStringLiteral("Command42_0")), Qt::LeftButton);
        QCOMPARE(r.mini->shownDraw(), shown);
        QCOMPARE(r.label("Label2"), QString::number(shown));
        QVERIFY(r.prompter.messageTexts().isEmpty());
    }

    void dateSearchCancelledSaysNotFound()
    {
        MiniRoad r;
        r.prompter.answerInput(std::nullopt);
        QTest::mouseClick(r.mini->findChild<QToolButton *>(QStringLiteral("Command42_1")), Qt::LeftButton);
        QCOMPARE(r.prompter.messageTexts(), QStringList{u"Data non trovata"_qs});
        QCOMPARE(r.mini->shownDraw(), 10);
    }
};

QTEST_MAIN(EstrazioniMinielencoWindowTest)
#include "EstrazioniMinielencoWindowTest.moc"
