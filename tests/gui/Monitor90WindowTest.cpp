#include "analysis/gui/MonitorTarget.h"
#include "core/AppState.h"
#include "core/Tables.h"
#include "core/gui/MainWindow.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "platform/gui/FlexGrid.h"
#include "platform/testing/FakePrompter.h"
#include "precursors/gui/Monitor90Window.h"
#include "precursors/gui/MonitorStripModel.h"
#include "precursors/gui/PrecursorWindows.h"
#include "tests/support/PrecursorFixtures.h"
#include "tests/support/SpyFixtures.h"
#include "tests/support/MainWindowRoad.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace qv;

namespace {

const QColor kGreen{0, 255, 0};
const QColor kRed{255, 0, 0};

// The hand-worked precursor archive with the precursor window open at reference 26 and
// play wheels Bari, Napoli and Roma.
struct MonitorRoad : test::MainWindowRoad {
    QWidget *precursors = nullptr;

    MonitorRoad()
    {
        state.setDraws(std::make_shared<DrawTable>(test::makePrecursorArchive()));
        registerPrecursorWindows(windows);
        openMain();
        main->findChild<QToolButton *>(QStringLiteral("Command9"))->click();
        precursors = windows.find(WindowName::Precursors);
        if (!precursors)
            return;
        precursors->findChild<QScrollBar *>(QStringLiteral("hFine"))->setValue(26);
        for (int w : {5, 7})
            emit precursors->findChild<FlexGrid *>(QStringLiteral("FgRG"))->cellClicked(0, w);
    }
    template <class T> T *find(const char *name) const { return precursors->findChild<T *>(QLatin1String(name)); }
    void press(const char *name) const { QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton); }
    Monitor90Window *monitor() const { return qobject_cast<Monitor90Window *>(windows.find(WindowName::Monitor)); }
    template <class T> T *inMonitor(const char *name) const { return monitor()->findChild<T *>(QLatin1String(name)); }
    void clickCell(int row, int col) const
    {
        QTableView *v = monitor()->stripView();
        v->scrollTo(v->model()->index(row, col));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(row, col)).center());
    }
};

}  // namespace

class Monitor90WindowTest : public QObject {
    Q_OBJECT
private slots:
    void precursorRankingFeedsTheMonitor()
    {
        MonitorRoad r;
        QVERIFY(r.precursors);
        r.press("Command27");  // no ranking row yet: nothing happens
        QVERIFY(!r.monitor());

        r.press("Command1");
        r.press("Command3");  // "2": the first row is the pair 1 12
        FlexGrid *sim = r.find<FlexGrid>("FgSim");
        QTest::mouseClick(sim->viewport(), Qt::LeftButton, {}, sim->visualRect(sim->grid()->index(1, 1)).center());
        r.press("Command27");
        Monitor90Window *m = r.monitor();
        QVERIFY(m);
        QCOMPARE(m->windowTitle(), QStringLiteral("Monitor spaziometrico"));
        MonitorStripModel *strip = m->stripModel();
        QAbstractItemModelTester tester(strip);

        QCOMPARE(strip->rowCount(), 5);
        // Each case keeps the start of its window: Colpi 5 before its draw.
        const char *starts[] = {"20", "15", "7", "-2"};
        for (int row = 1; row <= 4; ++row)
            QCOMPARE(strip->text(row, 3), QLatin1String(starts[row - 1]));
        QCOMPARE(strip->text(1, 0), QStringLiteral("001 4"));
        QCOMPARE(strip->text(4, 0), QStringLiteral("004 0"));
        QCOMPARE(strip->backColor(1, 0), kGreen);  // every window holds 12: marked in the case grid
        QCOMPARE(strip->text(1, 2), test::fixtureDate(25));
        QCOMPARE(strip->backColor(1, 7), kRed);  // draw 22 holds 12
        QCOMPARE(strip->text(1, 7), QStringLiteral("22"));
        QCOMPARE(strip->foreColor(1, 7), kRed);
        QCOMPARE(strip->backColor(2, 10), Palette::Cyan);  // draw 14, between the cases 20 and 12
        QCOMPARE(strip->backColor(4, 6), kRed);            // draw 1 holds 12
        QVERIFY(strip->text(4, 7).isEmpty());              // no draw below 1
        QCOMPARE(strip->text(0, 5), QStringLiteral("25"));
        QCOMPARE(strip->backColor(0, 5), Palette::DarkOrange);
        QCOMPARE(m->findChild<QLabel *>(QStringLiteral("Label5"))->text(), QStringLiteral("1"));
        QCOMPARE(r.inMonitor<QLabel>("LblN1")->text(), QStringLiteral("1"));
        QCOMPARE(r.inMonitor<QLabel>("LblN2")->text(), QStringLiteral("12"));
        QCOMPARE(r.inMonitor<QLabel>("Label11")->text(), QStringLiteral("BA"));
        QCOMPARE(r.inMonitor<FlexGrid>("FgRG")->grid()->backColor(0, 5), kGreen);

        // A strip cell: its draw, its date and how far before the case, and its numbers.
        r.clickCell(1, 7);
        QCOMPARE(r.inMonitor<QLabel>("Label1")->text(),
                 QStringLiteral("22 del ") + test::fixtureDate(22) + QStringLiteral("     < N° Estrazioni > 3"));
        FlexGridModel *numbers = r.inMonitor<FlexGrid>("Fg2")->grid();
        QCOMPARE(numbers->text(0, 1), QStringLiteral("12"));
        QCOMPARE(numbers->backColor(0, 1), Palette::DarkOrange);
        QCOMPARE(numbers->backColor(0, 0), QColor(255, 255, 255));
        // The header measures from the reference draw of the feed; the titles say nothing.
        r.clickCell(0, 5);
        QVERIFY(r.inMonitor<QLabel>("Label1")->text().endsWith(QStringLiteral("> 1")));
        r.clickCell(1, 3);
        QVERIFY(r.inMonitor<QLabel>("Label1")->text().isEmpty());

        // The case draw beside the narrowed strip, then the full strip again.
        r.clickCell(2, 1);
        QTest::mouseClick(r.inMonitor<QPushButton>("Command2"), Qt::LeftButton);
        QVERIFY(m->narrowed());
        FlexGridModel *draw = r.inMonitor<FlexGrid>("fga")->grid();
        QCOMPARE(draw->text(5, 5), QStringLiteral("90"));  // Napoli at 20, a play wheel
        QCOMPARE(draw->backColor(5, 5), kGreen);
        QCOMPARE(r.inMonitor<QLabel>("Label44")->text(), QStringLiteral("20 del ") + test::fixtureDate(20));
        QTest::mouseClick(r.inMonitor<QPushButton>("Command37"), Qt::LeftButton);
        QVERIFY(!m->narrowed());
    }

    void anotherFeederReachesTheMonitorThroughTheRegistry()
    {
        MonitorRoad r;
        r.press("Command1");
        r.press("Command2");
        FlexGrid *sim = r.find<FlexGrid>("FgSim");
        QTest::mouseClick(sim->viewport(), Qt::LeftButton, {}, sim->visualRect(sim->grid()->index(1, 1)).center());
        r.press("Command27");

        // A feed of forecasts keeps the precursor labels and wheels, and sets the wheel.
        MonitorFeed feed;
        feed.cases = {{20, 15, MonitorCaseMark::Marked}, {12, 7, MonitorCaseMark::None}};
        feed.wheel = 0;
        feed.referenceDraw = 26;
        feed.playCount = 5;
        feed.markers = {{{40}, 1}, {{7, 12}, 2}};
        QVERIFY(feedMonitor(r.windows, feed));
        MonitorStripModel *strip = r.monitor()->stripModel();
        QCOMPARE(strip->rowCount(), 3);
        QCOMPARE(strip->backColor(1, 7), kRed);  // 17 holds 40
        QCOMPARE(strip->backColor(2, 7), kRed);  // 9 holds 7 and 12
        QCOMPARE(r.inMonitor<QLabel>("LblN1")->text(), QStringLiteral("12"));
        QCOMPARE(r.inMonitor<QLabel>("Label5")->text(), QStringLiteral("6"));

        // No case: an empty monitor, and a message that says so.
        feed.cases.clear();
        QVERIFY(feedMonitor(r.windows, feed));
        QCOMPARE(strip->rowCount(), 1);
        QCOMPARE(r.prompter.messageTexts().size(), 1);
        QVERIFY(r.inMonitor<QLabel>("Label5")->text().isEmpty());
    }
};

QTEST_MAIN(Monitor90WindowTest)
#include "Monitor90WindowTest.moc"
