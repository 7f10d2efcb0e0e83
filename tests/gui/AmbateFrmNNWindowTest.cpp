/*
 * Tests for the "Tutto sul 90" window. Each test opens the window through the main window's
 * toolbar on a draw table, works its named controls, and checks the grid texts, colours, clipboard
 * text, prompts and chart pixels that result. Most expected values come from calling the same
 * computations the window uses (ComputeNinetyStats, ListNinetyOnWheel, CountNinetyByPosition,
 * LastTenDelays, ninetyDelayDistribution) on the same fixture, with the same range, positions and
 * wheels. AmbateFrmNNRoad holds the shared set-up: it loads the draws, registers the windows,
 * opens the main window and then this window. A result grid is filled only after its button is
 * clicked, so each test applies its change first and presses "ELABORA" (Command9) or the tab's
 * button after it.
 */
#include "ambata/gui/AmbateFrmNNWindow.h"
#include "ambata/gui/AmbataWindows.h"
#include "ambata/gui/AmbateFrmNNDelayChart.h"
#include "ambata/gui/AmbateFrmNNGrids.h"
#include "analysis/SelectionBits.h"
#include "core/AppState.h"
#include "core/SyntheticDraws.h"
#include "core/Tables.h"
#include "core/gui/ColorLabel.h"
#include "core/gui/DrawRangeBars.h"
#include "core/gui/MainWindow.h"
#include "core/gui/WheelSelectionGrid.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "platform/gui/FlexGrid.h"
#include "platform/testing/FakePrompter.h"
#include "tests/support/GridTexts.h"
#include "tests/support/NinetyFixtures.h"
#include "tests/support/SpyFixtures.h"
#include "tests/support/MainWindowRoad.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace qv;
using test::columnTexts;
using test::fixtureDate;
using test::rowTexts;

namespace {

// Exact RGB values, compared for equality with grid fore, back and flood colours and with grabbed
// chart pixels, so any other shade fails the check.
const QColor kRed{255, 0, 0};
const QColor kBlue{0, 0, 255};
const QColor kGreen{0, 255, 0};
const QColor kYellow{255, 255, 0};
const QColor kCyan{0, 255, 255};

// "Tutto sul 90" opened from the main window's toolbar on a draw table.
struct AmbateFrmNNRoad : test::MainWindowRoad {
    // A QPointer becomes null once the window is destroyed; reopeningKeepsTheStudiedNumber waits
    // on this after close().
    QPointer<AmbateFrmNNWindow> win;

    // The order matters: the draws go into the state and the windows are registered before the
    // main window opens, and open() then looks the new window up in that same registry. By default
    // the table is the ninety fixture, whose range later tests read as draws 1 to 40.
    explicit AmbateFrmNNRoad(DrawTable table = test::makeNinetyArchive())
    {
        state.setDraws(std::make_shared<DrawTable>(std::move(table)));
        registerAmbataWindows(windows);
        openMain();
        open();
    }
    // Clicks the toolbar button Command12 and fetches the window by its registry name. win stays
    // null if nothing was opened. It is called again after a close to reopen.
    void open()
    {
        main->findChild<QToolButton *>(QStringLiteral("Command12"))->click();
        win = qobject_cast<AmbateFrmNNWindow *>(windows.find(WindowName::AllAbout90));
    }
    // Finds a child by object name anywhere under the window. It returns null when there is none,
    // and the helpers below dereference the result without a check.
    template <class T> T *find(const char *name) const { return win->findChild<T *>(QLatin1String(name)); }
    // The range pair has no name of its own: the window holds one.
    DrawRangeBars *range() const { return win->findChild<DrawRangeBars *>(); }
    WheelSelectionGrid *wheels() const { return find<WheelSelectionGrid>("FgRG"); }
    QTabWidget *tabs() const { return find<QTabWidget>("SSTab1"); }
    // The model behind a named FlexGrid. Its row 0 is the header row in every check here, so data
    // rows start at 1.
    FlexGridModel *grid(const char *name) const { return find<FlexGrid>(name)->grid(); }
    // Tries a QAbstractButton first (push buttons, tool buttons, check boxes); otherwise the name
    // must be a ColorLabel such as the presets Label4 to Label8 or Label21. A real mouse click
    // reaches both kinds through their own click handling.
    void click(const char *name) const
    {
        if (auto *b = find<QAbstractButton>(name))
            QTest::mouseClick(b, Qt::LeftButton);
        else
            QTest::mouseClick(find<ColorLabel>(name), Qt::LeftButton);
    }
    QString text(const char *label) const { return find<QLabel>(label)->text(); }
    // Start and end are the current values of the window's range bars, read at the time of the
    // call.
    int start() const { return range()->start(); }
    int end() const { return range()->end(); }
};

}  // namespace

// The private slots run one by one under QTest. Each builds its own AmbateFrmNNRoad, so no window
// or state carries over from one test to the next.
class AmbateFrmNNWindowTest : public QObject {
    Q_OBJECT
private slots:
    // With 5000 draws the range covers the last 1800: 5000 - 1800 + 1 = 3201 up to 5000. Label9
    // shows that count, and LabelInizio shows the start draw, a space, then its date.
    void opensOnTheLast1800Draws()
    {
        AmbateFrmNNRoad r(DrawTable(syntheticDraws(5000, 3)));
        QVERIFY(r.win);
        QCOMPARE(r.win->windowTitle(), QStringLiteral("Tutto sul 90"));
        QCOMPARE(r.start(), 3201);
        QCOMPARE(r.end(), 5000);
        QCOMPARE(r.text("LabelInizio"), QStringLiteral("3201 ") + r.state.draws().date(3201));
        QCOMPARE(r.text("Label9"), QStringLiteral("1800"));
        // Before any "ELABORA" the studied number is 1. Every position box is ticked, and the
        // wheel list holds 11 entries with Bari current.
        QCOMPARE(r.win->studiedNumber(), 1);
        for (int p = 1; p <= 5; ++p)
            QVERIFY(r.win->findChild<QCheckBox *>(QStringLiteral("Ch_P_%1").arg(p))->isChecked());
        auto *list = r.find<QListWidget>("List1");
        QCOMPARE(list->count(), 11);
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Bari"));
    }

    // Each row gives the archive size, the end set before the click, the preset label and the
    // range that must result. Examples: "360" from end 1000 gives 1000 - 360 + 1 = 641; "1800"
    // from 2000 gives 201. A preset start past the end pulls the end up to it (314/314). NAZ past
    // a 40-draw archive clamps to 40, and 30 - 360 + 1 clamps to draw 1.
    void startPresets_data()
    {
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("endBefore");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::newRow("360 back from 1000") << 5000 << 1000 << "Label6" << 641 << 1000;
        QTest::newRow("720") << 5000 << 5000 << "Label7" << 4281 << 5000;
        QTest::newRow("1800") << 5000 << 2000 << "Label8" << 201 << 2000;
        QTest::newRow("1945 pushes a lower end") << 5000 << 200 << "Label4" << 314 << 314;
        QTest::newRow("NAZ") << 5000 << 5000 << "Label5" << 3893 << 5000;
        QTest::newRow("NAZ beyond a short archive") << 40 << 40 << "Label5" << 40 << 40;
        QTest::newRow("360 before draw 360") << 40 << 30 << "Label6" << 1 << 30;
    }
    void startPresets()
    {
        QFETCH(int, draws);
        QFETCH(int, endBefore);
        QFETCH(QString, preset);
        QFETCH(int, start);
        QFETCH(int, end);
        // Rows with 40 draws use the ninety fixture, so the short-archive cases run on a real
        // 40-draw table.
        AmbateFrmNNRoad r(draws == 40 ? test::makeNinetyArchive() : DrawTable(syntheticDraws(draws, 3)));
        // The end moves first because each preset counts back from the current end.
        r.range()->endBar()->setValue(endBefore);
        r.click(preset.toLatin1().constData());
        QCOMPARE(r.start(), start);
        QCOMPARE(r.end(), end);
        // Label9 is the inclusive count, e.g. 1000 - 641 + 1 = 360.
        QCOMPARE(r.text("Label9"), QString::number(end - start + 1));
    }

    // "ELABORA" over the whole fixture, then Bari's distribution and chart.
    void elaboraAndTheDelayChart()
    {
        AmbateFrmNNRoad r;
        // Opening with fewer draws than the 1800 default is itself a case to check.
        QCOMPARE(r.start(), 1);  // fewer than 1800 draws: the range starts at draw 1
        // Before "ELABORA" a wheel row has no distribution, whatever its cell shows.
        r.grid("fg2")->setText(1, 0, u"Bari"_qs);
        emit r.find<FlexGrid>("fg2")->cellClicked(1, 0);
        QVERIFY(r.win->findChild<AmbateFrmNNDelayChart *>(QStringLiteral("pic1"))->isEmpty());
        // Yellow is the highlight a clicked wheel row gets once results exist (checked later on
        // the same cell).
        QVERIFY(r.grid("fg2")->backColor(1, 0) != kYellow);

        // Wheel 10 is Nazionale. Leaving it out of "Selezionate" must show in the shared state,
        // and "ELABORA" must finish with no prompt and make 90 the studied number.
        r.wheels()->clickWheel(10);  // Nazionale out of "Selezionate"
        r.click("Command9");
        QVERIFY(r.prompter.shown().empty());
        QCOMPARE(r.win->studiedNumber(), 90);
        QCOMPARE(r.state.wheelSelected[10], false);

        FlexGridModel *g = r.grid("fg2");
        // 20 rows: the header, 11 wheel rows and the summary rows, with row 13 "Selezionate" and
        // row 15 the all-wheels row. The copy to the clipboard later gives the same 20 lines.
        QCOMPARE(g->rows(), 20);
        // The columns read are the wheel, current delay, longest delay, presences, frequency,
        // margin and valid draws. Bari's frequency 13,33 agrees with 40 valid draws over 3
        // presences, printed with a decimal comma.
        const QStringList bari{g->text(1, 0), g->text(1, 1), g->text(1, 3), g->text(1, 5),
                               g->text(1, 6), g->text(1, 7), g->text(1, 8)};
        QCOMPARE(bari, (QStringList{u"Bari"_qs, u"10"_qs, u"14"_qs, u"3"_qs, u"13,33"_qs, u"4,67"_qs, u"40"_qs}));
        QCOMPARE(g->text(2, 1), QString());  // Cagliari never had the 90
        // Cagliari has no presence of the 90, so its valid-draws cell is red.
        QCOMPARE(g->foreColor(2, 8), kRed);  // nor was it always drawn
        QCOMPARE(g->text(13, 0), QStringLiteral("Selezionate"));
        // On the all-wheels row the presence count is filled but the frequency is left empty.
        QCOMPARE(g->text(15, 5), QStringLiteral("23"));
        QCOMPARE(g->text(15, 6), QString());
        // Marks: the longest current delay (Genova and Palermo tied) red, the shortest blue.
        QCOMPARE(g->foreColor(4, 1), kRed);
        QCOMPARE(g->foreColor(7, 1), kRed);
        QVERIFY(g->bold(7, 1));
        QCOMPARE(g->foreColor(3, 1), kBlue);
        QCOMPARE(g->foreColor(3, 3), kRed);
        QCOMPARE(g->foreColor(3, 7), kRed);  // "Margine" -2,00
        QCOMPARE(g->foreColor(1, 0), kRed);
        QCOMPARE(g->foreColor(11, 0), kBlue);
        QCOMPARE(g->backColor(1, 1), QColor(255, 255, 200));
        QCOMPARE(g->backColor(15, 3), Palette::White);
        QCOMPARE(g->backColor(14, 1), Palette::White);

        // Command20 copies fg2 as tab-separated lines, one per grid row, starting with the header
        // texts.
        QTest::mouseClick(r.find<QAbstractButton>("Command20"), Qt::LeftButton);
        const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
        QCOMPARE(lines.size(), 20);
        QCOMPARE(lines[0], QStringLiteral("Ruota\tR.Att\tData Att\tR.Max\tData Max\tPres.\tFreq.\tMargine\tN° valide"));

        // The fake prompter turns down the print. The message must name the number and the range's
        // end draw, here 40, with that draw's date.
        r.prompter.answerPrint(false);
        r.click("Command1");
        QCOMPARE(r.prompter.shown().back().kind, FakePrompter::Shown::Print);
        QCOMPARE(r.prompter.shown().back().text, QStringLiteral("Numero 90 al 40 ") + fixtureDate(40));

        // A summary row shows nothing; a wheel row its occurrences, histogram and chart.
        emit r.find<FlexGrid>("fg2")->cellClicked(13, 0);
        // A click on a summary row leaves the occurrence grid with only its header and the chart
        // empty.
        QCOMPARE(r.grid("FG1")->rows(), 1);
        QVERIFY(r.win->findChild<AmbateFrmNNDelayChart *>(QStringLiteral("pic1"))->isEmpty());
        // A click in any column of a wheel row selects it; here column 2 selects Bari and lights
        // its name cell yellow.
        emit r.find<FlexGrid>("fg2")->cellClicked(1, 2);
        QCOMPARE(g->backColor(1, 0), kYellow);
        FlexGridModel *occ = r.grid("FG1");
        // Header plus Bari's three presences. The first presence (draw 10) has no delay before it,
        // so its cell is blank; the one at draw 30 shows 30 and delay 14.
        QCOMPARE(occ->rows(), 4);
        QCOMPARE(occ->text(1, 0), fixtureDate(10));
        QCOMPARE(occ->text(1, 2), QString());
        QCOMPARE(occ->text(3, 1), QStringLiteral("30"));
        QCOMPARE(occ->text(3, 2), QStringLiteral("14"));
        FlexGridModel *hist = r.grid("fg3");
        // Header plus two distinct delays; the delay 14 occurs once. The chart title repeats the
        // presences (3) and the longest delay (14).
        QCOMPARE(hist->rows(), 3);
        QCOMPARE(hist->text(2, 0) + u'/' + hist->text(2, 1), QStringLiteral("14/1"));
        AmbateFrmNNDelayChart *chart = r.win->findChild<AmbateFrmNNDelayChart *>(QStringLiteral("pic1"));
        QCOMPARE(chart->title(), QStringLiteral("Distribuzione del n° 90  Presenze = 3    Rit.Max = 14"));

        // The picture: the longest bar red up to the top of the plot, the others blue,
        // and it is laid out again at a new size.
        for (const QSize size : {QSize(600, 160), QSize(1200, 400)}) {
            chart->resize(size);
            const QImage image = chart->grab().toImage();
            const QRect plot = chart->plotArea();
            QVERIFY(plot.width() > size.width() / 2);
            QCOMPARE(image.pixelColor(chart->barX(30), plot.top() + 2), kRed);
            QCOMPARE(image.pixelColor(chart->barX(30), plot.bottom() - 2), kRed);
            QCOMPARE(image.pixelColor(chart->barX(15), plot.bottom() - 2), kBlue);
            QVERIFY(image.pixelColor(chart->barX(15), plot.top() + 2) != kBlue);
        }

        // A new "ELABORA" empties the distribution.
        r.click("Command9");
        QCOMPARE(r.grid("FG1")->rows(), 1);
        QVERIFY(chart->isEmpty());
    }

    // "ELABORA" reads the positions and both ends of the range: each change below moves
    // Bari's row (90 at 10 position 1, 15 position 3, 30 position 5), and a second run
    // shows the same row.
    void elaboraFollowsThePositionsAndTheRange()
    {
        // Each row is a change made after opening and before "ELABORA", with Bari's expected
        // current delay and presences. Worked: dropping position 5 loses the 90 at 30, leaving 40
        // - 15 = 25 and 2 presences. Ending at 29 also loses draw 30, giving 29 - 15 = 14.
        const struct {
            const char *change;
            std::function<void(const AmbateFrmNNRoad &)> apply;
            QString delay, presences;
        } rows[] = {
            {"as loaded", [](const AmbateFrmNNRoad &) {}, u"10"_qs, u"3"_qs},
            {"position 5 off", [](const AmbateFrmNNRoad &r) { r.click("Ch_P_5"); }, u"25"_qs, u"2"_qs},
            {"position 1 off", [](const AmbateFrmNNRoad &r) { r.click("Ch_P_1"); }, u"10"_qs, u"2"_qs},
            {"range from 11", [](const AmbateFrmNNRoad &r) { r.range()->startBar()->setValue(11); }, u"10"_qs, u"2"_qs},
            {"range to 29", [](const AmbateFrmNNRoad &r) { r.range()->endBar()->setValue(29); }, u"14"_qs, u"2"_qs},
        };
        for (const auto &row : rows) {
            AmbateFrmNNRoad r;
            row.apply(r);
            // Two passes show that running "ELABORA" again gives the same row instead of adding to
            // the first run's counts.
            for (int pass = 0; pass < 2; ++pass) {
                r.click("Command9");
                FlexGridModel *g = r.grid("fg2");
                // The row's name is the failure message, so a failing case identifies itself.
                QVERIFY2(g->text(1, 1) == row.delay, row.change);
                QVERIFY2(g->text(1, 5) == row.presences, row.change);
            }
        }
    }

    // "ELENCO" of the second tab lists the 90s of the wheel chosen in the list, at the
    // ticked positions within the range; a second list shows the same rows.
    void elencoFollowsTheWheelThePositionsAndTheRange()
    {
        // Each row gives the index chosen in List1 and the expected FgUna row count including its
        // header: Bari's three 90s give 4, and Cagliari, with none, gives the header alone.
        const struct {
            const char *change;
            int wheelRow;
            std::function<void(const AmbateFrmNNRoad &)> apply;
            int rows;
        } rows[] = {
            {"Bari", 0, [](const AmbateFrmNNRoad &) {}, 4},
            {"Cagliari", 1, [](const AmbateFrmNNRoad &) {}, 1},
            {"Venezia", 9, [](const AmbateFrmNNRoad &) {}, 14},
            {"Bari, position 5 off", 0, [](const AmbateFrmNNRoad &r) { r.click("Ch_P_5"); }, 3},
            {"Bari from 11", 0, [](const AmbateFrmNNRoad &r) { r.range()->startBar()->setValue(11); }, 3},
            {"Bari to 29", 0, [](const AmbateFrmNNRoad &r) { r.range()->endBar()->setValue(29); }, 3},
        };
        for (const auto &row : rows) {
            AmbateFrmNNRoad r;
            row.apply(r);
            // The list and its button belong to the second tab, so the tab is chosen first, as a
            // user would.
            r.tabs()->setCurrentIndex(1);
            r.find<QListWidget>("List1")->setCurrentRow(row.wheelRow);
            for (int pass = 0; pass < 2; ++pass) {
                r.click("Command2");
                QVERIFY2(r.grid("FgUna")->rows() == row.rows, row.change);
            }
        }
    }

    // A click on a wheel row shows that wheel's occurrences and delay histogram over the
    // range and positions read at the click: each row below moves one of them off its
    // load value (a range that starts after draw 1, a wheel other than Bari, a position
    // unticked) and every column of both grids and the chart's title must be what the
    // distribution gives; a second click shows the same rows.
    void delayDistributionFollowsTheWheelTheRangeAndThePositions()
    {
        // Here no expected counts are written by hand: each row's expectations come from
        // ninetyDelayDistribution on the same table, wheel, range and ticked positions.
        const struct {
            const char *change;
            int wheel;
            std::function<void(const AmbateFrmNNRoad &)> apply;
        } rows[] = {
            {"Bari as loaded", 0, [](const AmbateFrmNNRoad &) {}},
            {"Venezia", 9, [](const AmbateFrmNNRoad &) {}},
            {"Bari from 11", 0, [](const AmbateFrmNNRoad &r) { r.range()->startBar()->setValue(11); }},
            {"Venezia from 5 to 30", 9,
             [](const AmbateFrmNNRoad &r) {
                 r.range()->startBar()->setValue(5);
                 r.range()->endBar()->setValue(30);
             }},
            {"Bari to 29", 0, [](const AmbateFrmNNRoad &r) { r.range()->endBar()->setValue(29); }},
            {"Bari, position 3 off", 0, [](const AmbateFrmNNRoad &r) { r.click("Ch_P_3"); }},
            {"Bari, position 5 off", 0, [](const AmbateFrmNNRoad &r) { r.click("Ch_P_5"); }},
        };
        const DrawTable table = test::makeNinetyArchive();
        const OccurrenceIndex index(table, 90);
        // The distribution as loaded (wheel 0, draws 1 to 40, every position). The guard below
        // uses it so that each changed row really gives a different list.
        const DelayDistribution asLoaded = ninetyDelayDistribution(index, table, 0, 1, 40, kAllPositionBits);
        for (const auto &row : rows) {
            AmbateFrmNNRoad r;
            row.apply(r);
            // Position p sets bit p, so bit 0 stays clear, the same layout as kAllPositionBits.
            unsigned bits = 0;
            for (int p = 1; p <= kPositions; ++p)
                if (r.win->findChild<QCheckBox *>(QStringLiteral("Ch_P_%1").arg(p))->isChecked())
                    bits |= 1U << p;
            const DelayDistribution dist = ninetyDelayDistribution(index, table, row.wheel, r.start(), r.end(), bits);
            // Each change leaves the wheel a list other than the one as loaded.
            QVERIFY2((row.wheel == 0 && bits == kAllPositionBits && r.start() == 1 && r.end() == 40) ||
                         dist.presences() != asLoaded.presences() || dist.maxDelay != asLoaded.maxDelay,
                     row.change);
            QStringList dates, draws, delays, histDelays, histCounts;
            for (const DelayOccurrence &o : dist.occurrences) {
                dates << o.date;
                draws << QString::number(o.draw);
                // A negative delay marks a presence with none before it; the grid shows it blank,
                // as with Bari's draw 10.
                delays << (o.delay >= 0 ? QString::number(o.delay) : QString());
            }
            for (const auto &[delay, count] : dist.histogram) {
                histDelays << QString::number(delay);
                histCounts << QString::number(count);
            }
            // One "ELABORA" run, then two clicks on the same row. The second click must show the
            // same rows, not add to them.
            r.click("Command9");
            for (int pass = 0; pass < 2; ++pass) {
                // Grid rows are offset by one for the header, so wheel index w is row w + 1.
                emit r.find<FlexGrid>("fg2")->cellClicked(row.wheel + 1, 0);
                FlexGridModel *occ = r.grid("FG1");
                QVERIFY2(columnTexts(*occ, AmbateFrmNNGrids::OccurrenceCol::Date) == dates, row.change);
                QVERIFY2(columnTexts(*occ, AmbateFrmNNGrids::OccurrenceCol::Draw) == draws, row.change);
                QVERIFY2(columnTexts(*occ, AmbateFrmNNGrids::OccurrenceCol::Delay) == delays, row.change);
                FlexGridModel *hist = r.grid("fg3");
                QVERIFY2(columnTexts(*hist, AmbateFrmNNGrids::HistogramCol::Delay) == histDelays, row.change);
                QVERIFY2(columnTexts(*hist, AmbateFrmNNGrids::HistogramCol::Presences) == histCounts, row.change);
                QVERIFY2(r.win->findChild<AmbateFrmNNDelayChart *>(QStringLiteral("pic1"))->title() ==
                             QStringLiteral("Distribuzione del n° 90  Presenze = %1    Rit.Max = %2")
                                 .arg(dist.presences())
                                 .arg(dist.maxDelay),
                         row.change);
            }
        }
    }

    // With a range from draw 5 to 38, position 2 unticked, Venezia out of "Selezionate" and
    // chosen in the list, every column of every result grid is what its computation gives.
    void everyGridShowsEveryColumnOfItsComputation()
    {
        // Every input is moved off its default at once: range 5 to 38, position 2 unticked,
        // Venezia out of "Selezionate".
        AmbateFrmNNRoad r;
        r.range()->startBar()->setValue(5);
        r.range()->endBar()->setValue(38);
        r.click("Ch_P_2");
        r.wheels()->clickWheel(9);
        const DrawTable &table = r.state.draws();
        const OccurrenceIndex index(table, 90);
        // The expected inputs repeat the UI state: all position bits except bit 2.
        constexpr unsigned bits = kAllPositionBits & ~(1U << 2);
        constexpr int VE = 9;

        r.click("Command9");
        // The window's computation input is built by hand from the same values, so
        // ComputeNinetyStats yields the rows the grid must show.
        NinetyStatsInput input;
        input.first = 5;
        input.last = 38;
        input.positions = bits;
        input.selectedWheels = kAllWheelBits & ~(1U << VE);
        const NinetyStats stats = ComputeNinetyStats(index, table, input);
        FlexGridModel *main = r.grid("fg2");
        // Turns a stats row's texts into a QStringList so it can be compared with rowTexts.
        const auto shown = [](const NinetyStatsRow &row) {
            QStringList texts;
            for (const QString &t : row.texts())
                texts << t;
            return texts;
        };
        for (int w = 0; w < kWheelCount; ++w)
            QCOMPARE(rowTexts(*main, w + 1), shown(stats.wheels[static_cast<std::size_t>(w)]));
        // Every mark of a wheel row in each column it colours: the largest and smallest
        // current delay, longest delay and presences, a negative margin, a short count of
        // valid draws, and the wheel's name by whether it is among "Selezionate".
        int marks[3] = {};
        for (int w = 0; w < kWheelCount; ++w) {
            const NinetyStatsRow &row = stats.wheels[static_cast<std::size_t>(w)];
            const int r = w + 1;
            const std::pair<int, StatMark> marked[] = {{AmbateFrmNNGrids::MainCol::CurrentDelay, row.currentMark},
                                                       {AmbateFrmNNGrids::MainCol::MaxDelay, row.maxMark},
                                                       {AmbateFrmNNGrids::MainCol::Presences, row.presenceMark}};
            for (const auto &[c, mark] : marked) {
                ++marks[static_cast<int>(mark)];
                // A marked cell is bold, red when it holds the largest value and blue when it
                // holds the smallest; an unmarked cell is neither.
                QCOMPARE(main->bold(r, c), mark != StatMark::None);
                QCOMPARE(main->foreColor(r, c) == kRed, mark == StatMark::Largest);
                QCOMPARE(main->foreColor(r, c) == kBlue, mark == StatMark::Smallest);
            }
            QCOMPARE(main->foreColor(r, AmbateFrmNNGrids::MainCol::Margin) == kRed, row.marginNegative);
            QCOMPARE(main->foreColor(r, AmbateFrmNNGrids::MainCol::Valid) == kRed, row.validShort);
            // A wheel's name is blue when it is left out of "Selezionate" and red when it is in.
            QCOMPARE(main->foreColor(r, AmbateFrmNNGrids::MainCol::Wheel), w == VE ? kBlue : kRed);
        }
        QVERIFY(marks[int(StatMark::Largest)] >= 3 && marks[int(StatMark::Smallest)] >= 3);
        QStringList selected = shown(stats.selectedRow);
        QStringList all = shown(stats.allRow);
        // The summary rows leave frequency and margin blank, so those expected cells are blanked
        // before the compare.
        for (int c : {AmbateFrmNNGrids::MainCol::Frequency, AmbateFrmNNGrids::MainCol::Margin})
            selected[c] = all[c] = QString();
        QCOMPARE(rowTexts(*main, 13), selected);
        QCOMPARE(rowTexts(*main, 15), all);
        // Leaving Venezia out must change the "Selezionate" presences, or the two summary rows
        // would prove nothing.
        QVERIFY(stats.selectedRow.presences != stats.allRow.presences);

        r.tabs()->setCurrentIndex(1);
        r.find<QListWidget>("List1")->setCurrentRow(VE);
        // Builds the expected FgUna rows: wheel abbreviation, draw, date, the drawn numbers, then
        // the delay. The delay is blank when there is none or when the listing has no delay
        // column.
        const auto listTexts = [](const NinetyWheelList &list, bool withDelays) {
            std::vector<QStringList> rows;
            for (const NinetyDrawRow &row : list.rows) {
                QStringList texts{wheelAbbrev(list.wheel), QString::number(row.draw), row.date};
                for (int n : row.numbers)
                    texts << QString::number(n);
                texts << (withDelays && row.delay >= 0 ? QString::number(row.delay) : QString());
                rows.push_back(texts);
            }
            return rows;
        };
        FlexGridModel *una = r.grid("FgUna");
        r.click("Command2");  // "ELENCO 90"
        const std::vector<QStringList> ninety = listTexts(ListNinetyOnWheel(index, table, VE, 5, 38, bits), true);
        // One row more than the list, for the header.
        QCOMPARE(una->rows(), static_cast<int>(ninety.size()) + 1);
        for (std::size_t i = 0; i < ninety.size(); ++i)
            QCOMPARE(rowTexts(*una, static_cast<int>(i) + 1), ninety[i]);

        r.click("Command4");  // "ELENCO" of the five positions
        // The position listing also gives the presences per position, indexed 1 to 5, and a total,
        // which Fg5 and Label2 must show.
        const NinetyWheelList byPosition = CountNinetyByPosition(index, table, VE, 5, 38, bits);
        const std::vector<QStringList> draws = listTexts(byPosition, false);
        QCOMPARE(una->rows(), static_cast<int>(draws.size()) + 1);
        for (std::size_t i = 0; i < draws.size(); ++i)
            QCOMPARE(rowTexts(*una, static_cast<int>(i) + 1), draws[i]);
        QVERIFY(una->backColor(1, AmbateFrmNNGrids::ListCol::Delay) != kYellow);  // no delay column here
        QStringList presences;
        for (int p = 1; p <= kPositions; ++p)
            presences << QString::number(byPosition.positionCounts[static_cast<std::size_t>(p)]);
        QCOMPARE(columnTexts(*r.grid("Fg5"), AmbateFrmNNGrids::PositionCol::Presences), presences);
        QCOMPARE(r.text("Label2"), QString::number(byPosition.total));

        r.tabs()->setCurrentIndex(2);
        r.click("Command3");
        FlexGridModel *z = r.grid("FgZ");
        // Builds each FgZ row from LastTenDelays at the given end: abbreviation, the current delay
        // and the span, each blank when absent, then up to ten delays with blanks after. It also
        // checks each bar's colour from its mark, the cyan current cell, and zero fill in the
        // unused cells.
        const auto lastDelaysShown = [&](int end) {
            const LastDelays last = LastTenDelays(index, end, bits);
            for (int w = 0; w < kWheelCount; ++w) {
                const LastDelaysRow &row = last.wheels[static_cast<std::size_t>(w)];
                QStringList want{wheelAbbrev(w), row.hasCurrent ? QString::number(row.currentDelay) : QString(),
                                 row.spanDraws > 0 ? QString::number(row.spanDraws) : QString()};
                for (int k = 0; k < 10; ++k)
                    want << (k < static_cast<int>(row.delays.size())
                                 ? QString::number(row.delays[static_cast<std::size_t>(k)])
                                 : QString());
                QCOMPARE(rowTexts(*z, w + 1), want);
                // Each delay's bar in the colour of its mark, the current delay lit when it
                // reaches the wheel's longest.
                for (std::size_t k = 0; k < row.delays.size(); ++k) {
                    const DelayCellMark mark = row.marks[k];
                    QCOMPARE(z->floodColor(w + 1, AmbateFrmNNGrids::DelayCol::FirstDelay + static_cast<int>(k)),
                             mark == DelayCellMark::TableLargest   ? Palette::DarkOrange
                             : mark == DelayCellMark::WheelLargest ? Palette::LightBlue
                                                                   : kGreen);
                }
                QCOMPARE(z->backColor(w + 1, AmbateFrmNNGrids::DelayCol::Current) == kCyan,
                         row.currentAtLeastLargest());
                for (std::size_t k = row.delays.size(); k < 10; ++k)
                    QCOMPARE(z->floodPercent(w + 1, AmbateFrmNNGrids::DelayCol::FirstDelay + static_cast<int>(k)), 0.0);
            }
        };
        lastDelaysShown(38);
        // Venezia's tenth delay column is filled at end 38, which the earlier end below takes
        // away.
        QVERIFY(!z->text(VE + 1, z->cols() - 1).isEmpty());  // Venezia's ten delays fill the row
        r.prompter.answerPrint(false);
        // The print prompt names the range's end draw, 38, and its date.
        r.click("Command6");
        QCOMPARE(r.prompter.shown().back().text,
                 QStringLiteral("Ultimi ritardi del numero 90 al 38 ") + fixtureDate(38));

        // An earlier end leaves Venezia nine delays: the tenth of the last table goes.
        r.range()->endBar()->setValue(30);
        // The table is rebuilt only on Command3, so the button is pressed again after the end
        // moves.
        r.click("Command3");
        lastDelaysShown(30);
    }

    // A current delay is lit once it reaches its wheel's longest of the last ten, when it
    // equals it too: the first end draw, back from the last, where a wheel's does.
    void aCurrentDelayAsLongAsTheLongestIsLit()
    {
        const DrawTable table = test::makeNinetyArchive();
        const OccurrenceIndex index(table, 90);
        // Searches back from end 40 for the first end and wheel where the current delay equals the
        // wheel's longest, not just exceeds it, so the equal case is the one tested.
        int end = 0, wheel = -1;
        for (int e = 40; e >= 5 && wheel < 0; --e) {
            const LastDelays last = LastTenDelays(index, e, kAllPositionBits);
            for (int w = 0; w < kWheelCount && wheel < 0; ++w) {
                const LastDelaysRow &row = last.wheels[static_cast<std::size_t>(w)];
                if (row.hasCurrent && !row.delays.empty() && row.currentDelay == row.wheelLargest) {
                    end = e;
                    wheel = w;
                }
            }
        }
        // The test needs the fixture to hold such a case; if none is found, it fails here rather
        // than checking nothing.
        QVERIFY(wheel >= 0);
        AmbateFrmNNRoad r;
        r.range()->endBar()->setValue(end);
        r.tabs()->setCurrentIndex(2);
        r.click("Command3");
        QCOMPARE(r.grid("FgZ")->backColor(wheel + 1, AmbateFrmNNGrids::DelayCol::Current), kCyan);
    }

    // With every wheel cleared the table is still completed, without a message.
    void noWheelSelectedStillCompletesTheTable()
    {
        AmbateFrmNNRoad r;
        // Label21 clears every wheel. The table is still filled: "Selezionate" shows 0 presences
        // and no current delay, Nazionale's frequency reads 20,00, and Bari's name turns blue as
        // unselected.
        r.click("Label21");
        r.click("Command9");
        QVERIFY(r.prompter.shown().empty());
        FlexGridModel *g = r.grid("fg2");
        QCOMPARE(g->text(13, 5) + u'/' + g->text(13, 1), QStringLiteral("0/"));
        QCOMPARE(g->text(11, 6), QStringLiteral("20,00"));
        QCOMPARE(g->foreColor(1, 0), kBlue);
    }

    void elencoNinetyPositionsAndLastDelays()
    {
        AmbateFrmNNRoad r;
        // Positions 1 and 2 unticked drop Bari's 90 at draw 10, leaving draws 30 and 15, listed
        // newest first with delays 10 and 14.
        r.click("Ch_P_1");
        r.click("Ch_P_2");
        r.tabs()->setCurrentIndex(1);  // the user's way to the buttons of a tab
        r.find<QListWidget>("List1")->setCurrentRow(0);
        r.click("Command2");
        FlexGridModel *una = r.grid("FgUna");
        QCOMPARE(una->rows(), 3);
        QCOMPARE(una->text(1, 1) + u' ' + una->text(1, 8), QStringLiteral("30 10"));
        QCOMPARE(una->text(2, 1) + u' ' + una->text(2, 8), QStringLiteral("15 14"));
        // Columns 3 to 7 hold positions 1 to 5, so column 7 is the 90 at position 5. Column 8, the
        // delay, is yellow, and the longest delay's bar fills to 100.
        QCOMPARE(una->backColor(1, 7), kGreen);  // the 90 at position 5
        QCOMPARE(una->backColor(1, 8), kYellow);
        QCOMPARE(una->floodPercent(2, 8), 100.0);

        r.click("Command4");
        // The position listing shows every draw in the range, 40 plus the header, newest first, so
        // draw 10 is row 31. Its 90 at the unticked position 1 is still marked yellow, and there
        // is no delay column.
        QCOMPARE(una->rows(), 41);
        QCOMPARE(una->text(31, 1), QStringLiteral("10"));
        QCOMPARE(una->backColor(31, 3), kYellow);  // a 90 at a position left out
        QCOMPARE(una->text(1, 8), QString());
        FlexGridModel *five = r.grid("Fg5");
        // Position 1 holds 1 of 3 presences, shown as 33,33; position 2 shows 0 and ",00".
        QCOMPARE(five->text(1, 1) + u' ' + five->text(1, 2), QStringLiteral("1 33,33"));
        QCOMPARE(five->text(2, 1) + u' ' + five->text(2, 2), QStringLiteral("0 ,00"));
        QCOMPARE(r.text("Label2"), QStringLiteral("3"));

        // Clicking again ticks positions 1 and 2 back before the last-delays table is built.
        r.click("Ch_P_1");
        r.click("Ch_P_2");
        r.tabs()->setCurrentIndex(2);
        r.click("Command3");
        FlexGridModel *z = r.grid("FgZ");
        // Row 10 is Venezia: abbreviation, current delay, span, then the first and tenth delays
        // (columns 3 and 12).
        const QStringList venezia{z->text(10, 0), z->text(10, 1), z->text(10, 2), z->text(10, 3), z->text(10, 12)};
        QCOMPARE(venezia, (QStringList{u"VE"_qs, u"3"_qs, u"34"_qs, u"2"_qs, u"2"_qs}));
        QCOMPARE(z->floodColor(3, 3), Palette::DarkOrange);  // Firenze's 38, the table's longest
        QCOMPARE(z->floodColor(1, 4), kGreen);
        QCOMPARE(z->floodColor(1, 3), Palette::LightBlue);
        QCOMPARE(z->backColor(10, 1), QColor(0, 255, 255));
        // Command5 copies FgZ with its header cells padded by spaces before each tab.
        r.click("Command5");
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Ruota  \tR.Att \tN° Est \t1\t")));
    }

    // The studied number outlives the window; the range and table start afresh.
    void reopeningKeepsTheStudiedNumber()
    {
        // The start moves and "ELABORA" runs before the close. QTRY_VERIFY waits for the deferred
        // deletion to null the QPointer, so open() really builds a new window.
        AmbateFrmNNRoad r;
        r.range()->startBar()->setValue(20);
        r.click("Command9");
        r.win->close();
        QTRY_VERIFY(r.win.isNull());
        r.open();
        QVERIFY(r.win);
        // The studied number set by "ELABORA" is kept across the reopen, while the range returns
        // to draw 1 and fg2 comes back empty.
        QCOMPARE(r.win->studiedNumber(), 90);
        QCOMPARE(r.start(), 1);
        QCOMPARE(r.grid("fg2")->text(1, 0), QString());
    }

    // Not a check: with QV_SCREENSHOT naming a .png it pictures the window on the demo
    // draws after "ELABORA" and a click on Bari, for the docs.
    void screenshotOnTheDemoDraws()
    {
        // Skipped unless QV_SCREENSHOT names a file. Three pictures are saved, the second and
        // third named by replacing ".png" with "-elenco.png" and "-ritardi.png".
        const QString out = qEnvironmentVariable("QV_SCREENSHOT");
        if (out.isEmpty())
            QSKIP("QV_SCREENSHOT names no picture to take");
        AmbateFrmNNRoad r(DrawTable(syntheticDraws(3600, 90)));
        r.win->parentWidget()->resize(1100, 760);
        r.click("Command9");
        emit r.find<FlexGrid>("fg2")->cellClicked(1, 0);
        // The short waits let pending layout and painting finish before each grab.
        QTest::qWait(200);
        QVERIFY(r.win->grab().save(out));
        r.tabs()->setCurrentIndex(1);
        r.click("Command2");
        r.click("Command4");
        QTest::qWait(200);
        QVERIFY(r.win->grab().save(QString(out).replace(QStringLiteral(".png"), QStringLiteral("-elenco.png"))));
        r.tabs()->setCurrentIndex(2);
        r.click("Command3");
        QTest::qWait(200);
        QVERIFY(r.win->grab().save(QString(out).replace(QStringLiteral(".png"), QStringLiteral("-ritardi.png"))));
    }
};

// QTEST_MAIN supplies main() and the application object. The .moc include is needed because the
// Q_OBJECT test class is declared in this .cpp file.
QTEST_MAIN(AmbateFrmNNWindowTest)
#include "AmbateFrmNNWindowTest.moc"
