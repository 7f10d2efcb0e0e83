#include "analysis/gui/MonitorTarget.h"
#include "core/AppState.h"
#include "core/Tables.h"
#include "core/gui/MainWindow.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "platform/gui/FlexGrid.h"
#include "platform/testing/FakePrompter.h"
#include "precursors/gui/Monitor90Window.h"
#include "precursors/MonitorStrip.h"
#include "precursors/gui/MonitorStripModel.h"
#include "precursors/gui/PrecursorWindows.h"
#include "tests/support/ControlsInSight.h"
#include "tests/support/PrecursorFixtures.h"
#include "tests/support/SpyFixtures.h"
#include "tests/support/MainWindowRoad.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>

using namespace qv;

namespace {

const QColor kGreen{0, 255, 0};
const QColor kRed{255, 0, 0};
const QColor kYellow{255, 255, 0};
const QColor kWhite{255, 255, 255};
constexpr int BA = 0, NA = 5, RO = 7;

QColor stripColour(MonitorCell c)
{
    switch (c) {
    case MonitorCell::Gap:
        return Palette::Cyan;
    case MonitorCell::Window:
        return Palette::Green;
    case MonitorCell::Hit:
        return kRed;
    case MonitorCell::Empty:
        break;
    }
    return kWhite;
}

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
    QString monitorText(const char *label) const { return inMonitor<QLabel>(label)->text(); }
    // "1", its first row, then the monitor button: the precursor window's own feed.
    void feedFromTheRanking() const
    {
        press("Command1");
        press("Command2");
        FlexGrid *sim = find<FlexGrid>("FgSim");
        QTest::mouseClick(sim->viewport(), Qt::LeftButton, {}, sim->visualRect(sim->grid()->index(1, 1)).center());
        press("Command27");
    }
    void clickCell(int row, int col) const
    {
        QTableView *v = monitor()->findChild<QTableView *>(QStringLiteral("Fg1"));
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
        QCOMPARE(test::controlsOutOfSight(m), QStringList());
        MonitorStripModel *strip = m->findChild<MonitorStripModel *>();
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
        QCOMPARE(r.inMonitor<QLabel>("Label1")->text(),
                 QStringLiteral("25 del ") + test::fixtureDate(25) + QStringLiteral("     < N° Estrazioni > 1"));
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

        // A new feed of the precursor window empties the numbers of the cell shown before.
        r.clickCell(1, 7);
        QCOMPARE(numbers->backColor(0, 1), Palette::DarkOrange);
        r.press("Command27");
        for (int p = 0; p < kPositions; ++p) {
            QCOMPARE(numbers->text(0, p), QString());
            QCOMPARE(numbers->backColor(0, p), QColor(255, 255, 255));
        }
    }

    // The feed walks the cases on Pb1 and its marker sets on Pb2 and leaves both empty
    // once it is over.
    void theFeedMovesBothBarsAndLeavesThemEmpty()
    {
        MonitorRoad r;
        QVERIFY(r.precursors);
        auto *pb1 = r.main->findChild<QProgressBar *>(QStringLiteral("Pb1"));
        auto *pb2 = r.main->findChild<QProgressBar *>(QStringLiteral("Pb2"));
        r.feedFromTheRanking();
        QVERIFY(r.monitor());
        QCOMPARE(pb1->maximum(), 4);
        QCOMPARE(pb1->value(), 4);
        QCOMPARE(pb2->maximum(), 1);
        QCOMPARE(pb2->value(), 1);
        QTRY_COMPARE(pb1->value(), 0);
        QTRY_COMPARE(pb2->value(), 0);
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
        MonitorStripModel *strip = r.monitor()->findChild<MonitorStripModel *>();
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

    // A feed on Napoli, whose draws differ from Bari's: every column of each case row is
    // what the strip computation gives for the feed, a strip cell shows that draw's
    // numbers on Napoli, and the case draw shows on every wheel with the feed's play wheels.
    void aFeedOnAnotherWheelShowsEveryColumnAndThatWheelsNumbers()
    {
        MonitorRoad r;
        MonitorFeed feed;
        feed.cases = {
            {25, 20, MonitorCaseMark::Marked}, {20, 15, MonitorCaseMark::None}, {12, 7, MonitorCaseMark::Pending}};
        feed.wheel = NA;
        feed.referenceDraw = 27;
        feed.playCount = 5;
        feed.markers = {{{90}, 1}};
        feed.playWheels = PlayWheels{};
        (*feed.playWheels)[NA] = (*feed.playWheels)[RO] = true;
        feed.shownMarkers = std::array<int, 2>{83, 0};
        QVERIFY(feedMonitor(r.windows, feed));
        const DrawTable &table = r.state.draws();
        const MonitorStrip expected = buildMonitorStrip(table, feed);
        QCOMPARE(expected.rows.size(), std::size_t{3});

        MonitorStripModel *strip = r.monitor()->findChild<MonitorStripModel *>();
        QCOMPARE(strip->rowCount(), 4);
        for (int row = 1; row <= 3; ++row) {
            const MonitorRow &e = expected.rows[static_cast<std::size_t>(row - 1)];
            const QStringList want{QStringLiteral("%1 %2").arg(row, 3, 10, QLatin1Char('0')).arg(e.delay),
                                   QString::number(e.source.draw), table.date(e.source.draw),
                                   QString::number(e.source.start), QString::number(e.source.draw - 1)};
            QStringList got;
            for (int c = MonitorStripModel::ProgDelay; c <= MonitorStripModel::End; ++c)
                got << strip->text(row, c);
            QCOMPARE(got, want);
            for (int i = 0; i < kStripCells; ++i) {
                const MonitorCell cell = e.cells[static_cast<std::size_t>(i)];
                const int c = MonitorStripModel::kFirstStripColumn + i;
                QCOMPARE(strip->text(row, c), cell == MonitorCell::Empty ? QString() : QString::number(e.drawAt(i)));
                QCOMPARE(strip->backColor(row, c), stripColour(cell));
            }
        }
        QCOMPARE(strip->backColor(1, MonitorStripModel::ProgDelay), kGreen);
        QCOMPARE(strip->backColor(3, MonitorStripModel::ProgDelay), kYellow);
        QCOMPARE(strip->backColor(1, MonitorStripModel::kFirstStripColumn + 4), kRed);  // 20 holds the 90 on Napoli
        QCOMPARE(r.monitorText("Label5"), QString::number(expected.currentDelay));
        QCOMPARE(r.monitorText("Label11"), QStringLiteral("NA"));
        QCOMPARE(r.monitorText("Label10"), QStringLiteral("5"));
        QCOMPARE(r.monitorText("LblN1"), QStringLiteral("83"));
        QVERIFY(r.monitorText("LblN2").isEmpty());
        FlexGridModel *wheels = r.inMonitor<FlexGrid>("FgRG")->grid();
        for (int w = 0; w < kWheelCount; ++w)
            QCOMPARE(wheels->backColor(0, w), w == NA || w == RO ? kGreen : kWhite);

        // A strip cell of each case row: its draw on Napoli, the shown marker in orange.
        FlexGridModel *numbers = r.inMonitor<FlexGrid>("Fg2")->grid();
        for (const auto &[row, draw] : {std::pair{1, 22}, {2, 16}, {3, 9}}) {
            r.clickCell(row, MonitorStripModel::kFirstStripColumn + strip->caseDraw(row) - 1 - draw);
            QCOMPARE(r.monitorText("Label1"), QStringLiteral("%1 del %2     < N° Estrazioni > %3")
                                                  .arg(draw)
                                                  .arg(table.date(draw))
                                                  .arg(strip->caseDraw(row) - draw));
            QVERIFY(table.number(draw, NA, 1) != table.number(draw, BA, 1));
            for (int p = 1; p <= kPositions; ++p) {
                const int n = table.number(draw, NA, p);
                QCOMPARE(numbers->text(0, p - 1), QString::number(n));
                QCOMPARE(numbers->backColor(0, p - 1), n == 83 ? Palette::DarkOrange : kWhite);
            }
        }
        // A header cell measures from the feed's reference draw.
        r.clickCell(0, MonitorStripModel::kFirstStripColumn);
        QCOMPARE(r.monitorText("Label1"),
                 QStringLiteral("26 del ") + table.date(26) + QStringLiteral("     < N° Estrazioni > 1"));

        // The case draw of the current row on every wheel: the 90 green on Napoli and Roma
        // only, Bari's 90 of draw 20 is not played.
        r.clickCell(2, MonitorStripModel::CaseDraw);
        QTest::mouseClick(r.inMonitor<QPushButton>("Command2"), Qt::LeftButton);
        FlexGridModel *draw = r.inMonitor<FlexGrid>("fga")->grid();
        for (int w = 0; w < kWheelCount; ++w)
            for (int p = 1; p <= kPositions; ++p)
                QCOMPARE(draw->text(w, p), QString::number(table.number(20, w, p)));
        QCOMPARE(draw->backColor(NA, 5), kGreen);
        QCOMPARE(draw->backColor(RO, 1), kGreen);
        QCOMPARE(draw->text(BA, 3), QStringLiteral("90"));
        QCOMPARE(draw->backColor(BA, 3), kWhite);
        QCOMPARE(r.monitorText("Label44"), QStringLiteral("20 del ") + table.date(20));
    }

    // Each control of the precursor window that its feed reads, moved off its value,
    // reaches the monitor; a second feed shows the same strip, never rows of the first.
    void thePrecursorFeedFollowsItsControls()
    {
        const struct {
            const char *change;
            std::function<void(const MonitorRoad &)> apply;
            QString wheel, wheelIndex, delay;
            QStringList starts;
            int band;  // the Colpi draws before the newest case
        } rows[] = {
            {"as loaded",
             [](const MonitorRoad &) {},
             u"BA"_qs,
             u"0"_qs,
             u"1"_qs,
             {u"20"_qs, u"15"_qs, u"7"_qs, u"-2"_qs},
             5},
            {"Rilevaz Napoli",
             [](const MonitorRoad &r) { r.find<QComboBox>("ComboR")->setCurrentIndex(NA); },
             u"NA"_qs,
             u"5"_qs,
             u"1"_qs,
             {u"20"_qs, u"15"_qs, u"7"_qs, u"-2"_qs},
             5},
            {"reference 22",
             [](const MonitorRoad &r) { r.find<QScrollBar>("hFine")->setValue(22); },
             u"BA"_qs,
             u"0"_qs,
             u"2"_qs,
             {u"15"_qs, u"7"_qs, u"-2"_qs},
             5},
            {"Colpi 3",
             [](const MonitorRoad &r) { r.find<QComboBox>("ComboC")->setCurrentIndex(2); },
             u"BA"_qs,
             u"0"_qs,
             u"1"_qs,
             {u"22"_qs, u"17"_qs, u"9"_qs, u"0"_qs},
             3},
        };
        for (const auto &row : rows) {
            MonitorRoad r;
            row.apply(r);
            for (int pass = 0; pass < 2; ++pass) {
                r.feedFromTheRanking();
                QVERIFY2(r.monitor(), row.change);
                MonitorStripModel *strip = r.monitor()->findChild<MonitorStripModel *>();
                QStringList starts;
                for (int i = 1; i < strip->rowCount(); ++i)
                    starts << strip->text(i, MonitorStripModel::Start);
                QVERIFY2(starts == row.starts, row.change);
                QVERIFY2(r.monitorText("Label11") == row.wheel, row.change);
                QVERIFY2(r.monitorText("Label10") == row.wheelIndex, row.change);
                QVERIFY2(r.monitorText("Label5") == row.delay, row.change);
                const MonitorRow &newest = strip->strip().rows.front();
                const auto band = std::find_if(newest.cells.begin(), newest.cells.end(), [](MonitorCell c) {
                    return c != MonitorCell::Window && c != MonitorCell::Hit;
                });
                QVERIFY2(band - newest.cells.begin() == row.band, row.change);
            }
        }
    }
};

QTEST_MAIN(Monitor90WindowTest)
#include "Monitor90WindowTest.moc"
