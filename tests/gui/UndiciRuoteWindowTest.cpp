/*
 * Drives the window that maps the last 360 draws on a small fixture archive. MapRoad builds 500
 * draws with a few 90s, opens the main window and reaches the window through a toolbar button;
 * each slot then presses the window's commands and reads back painted columns and table texts.
 * Command1 fills the wheel map fg1 and its table Fg2. Command3 fills the position map Fg11 and its
 * table Fg12 for the wheel chosen in Combo1. The strip Fg3 follows the wheel names clicked in Fg2.
 * In every map, column c stands for the draw c before the end draw, so with end 500 the draws 500,
 * 450 and 200 fall in columns 0, 50 and 300.
 */
#include "core/AppState.h"
#include "core/Tables.h"
#include "core/gui/ColorLabel.h"
#include "core/gui/MainWindow.h"
#include "core/gui/ReferenceDrawBar.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "analysis/OccurrenceIndex.h"
#include "cycles/Last360Map.h"
#include "cycles/gui/CycleWindows.h"
#include "cycles/gui/UndiciRuoteWindow.h"
#include "platform/gui/FlexGrid.h"
#include "platform/testing/FakePrompter.h"
#include "tests/support/GridTexts.h"
#include "tests/support/SpyFixtures.h"
#include "tests/support/MainWindowRoad.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace qv;

namespace {

// The colour a map paints a hit with; marked() looks for it unless told otherwise.
const QColor kBlue{0, 0, 255};
// Yellow and green are the two colours the strip Fg3 is checked for.
const QColor kYellow{255, 255, 0};
const QColor kGreen{0, 255, 0};

// 500 draws; the 90 on Bari at 500 (position 2), 450 and 200; on Cagliari at 450 and 5
// (position 5); on Firenze at 450 (position 3).
struct MapRoad : test::MainWindowRoad {
    UndiciRuoteWindow *window = nullptr;

    MapRoad()
    {
        state.setDraws(std::make_shared<DrawTable>(test::SpyArchiveBuilder(500)
                                                       .ninety(500, 0, 2)
                                                       .ninety(450, 0)
                                                       .ninety(200, 0)
                                                       .ninety(450, 1)
                                                       .ninety(5, 1, 5)
                                                       .ninety(450, 2, 3)
                                                       .build()));
        // Registration comes before openMain, so the main window's button has a window to open.
        registerCycleWindows(windows);
        openMain();
        // Opened the way the user opens it, then looked up in the registry; window stays null if
        // the button opened nothing, which the first slot checks.
        main->findChild<QToolButton *>(QStringLiteral("Command7"))->click();
        window = qobject_cast<UndiciRuoteWindow *>(windows.find(WindowName::Last360));
    }
    // Children are found by object name inside the opened window, so every helper below needs
    // window to be non-null.
    template <class T> T *find(const char *name) const { return window->findChild<T *>(QLatin1String(name)); }
    ReferenceDrawBar *bar() const { return find<ReferenceDrawBar>("hFine"); }
    FlexGridModel *grid(const char *name) const { return find<FlexGrid>(name)->grid(); }
    void click(const char *button) const { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }
    // Emits the grid's own signal at column 1 of the row instead of sending a mouse event, so the
    // row need not be on screen.
    void clickWheelRow(int row) const { emit find<FlexGrid>("Fg2")->cellClicked(row, 1); }
    // The map columns painted in a row.
    std::vector<int> marked(const char *name, int row, const QColor &colour = kBlue) const
    {
        std::vector<int> out;
        // Scans the columns in order, so the result is ascending and compares directly with a
        // literal vector.
        for (int c = 0; c < kMapColumns; ++c)
            if (grid(name)->backColor(row, c) == colour)
                out.push_back(c);
        return out;
    }
    QString cell(const char *name, int r, int c) const { return grid(name)->text(r, c); }
};

}  // namespace

class UndiciRuoteWindowTest : public QObject {
    Q_OBJECT
private slots:
    void mapsTheLast360DrawsWithDelaysAndPresences()
    {
        MapRoad r;
        QVERIFY(r.window);
        QCOMPARE(r.window->windowTitle(), QStringLiteral("Ultime 360 estrazioni"));
        QCOMPARE(r.state.rangeEnd, 500);
        // Row 11, after the ten named wheels, is the national wheel.
        QCOMPARE(r.cell("Fg2", 11, 0), QStringLiteral("NZ"));
        QVERIFY(r.marked("fg1", 1).empty());
        r.click("Command1");

        // Bari's draws 500, 450 and 200 give columns 0, 50 and 300; Cagliari's draw 5 lies 495
        // draws back, beyond the 360 columns.
        QCOMPARE(r.marked("fg1", 1), (std::vector<int>{0, 50, 300}));
        QCOMPARE(r.marked("fg1", 2), (std::vector<int>{50}));
        QCOMPARE(r.marked("fg1", 3), (std::vector<int>{50}));
        // The table's columns are name, delay and presences: Bari's last 90 is the end draw
        // itself, so delay 0 with 3 presences.
        QCOMPARE(r.cell("Fg2", 1, 1), QStringLiteral("0"));
        QCOMPARE(r.cell("Fg2", 1, 2), QStringLiteral("3"));
        QCOMPARE(r.cell("Fg2", 2, 1), QStringLiteral("50"));
        QCOMPARE(r.cell("Fg2", 10, 1), QString());  // no 90 on Venezia
        QCOMPARE(r.cell("Fg2", 10, 2), QStringLiteral("0"));
        const FlexGridModel *map = r.grid("fg1");
        // Header row 0 labels every 18th column with its 1-based count and alternates orange and
        // white in blocks of 18 across a merged row.
        QCOMPARE(map->text(0, 0), QStringLiteral("18"));
        QCOMPARE(map->text(0, 18), QStringLiteral("36"));
        QCOMPARE(map->text(0, 359), QStringLiteral("360"));
        QCOMPARE(map->backColor(0, 17), Palette::Orange);
        QCOMPARE(map->backColor(0, 18), Palette::White);
        QVERIFY(map->mergeRow(0));
        // Unmarked cells of a wheel row keep the light green background.
        QCOMPARE(map->backColor(1, 1), Palette::LightGreen);

        // All five positions off: an empty wheel map; the position map ignores them.
        for (int p = 1; p <= kPositions; ++p)
            QTest::mouseClick(r.find<ColorLabel>(QStringLiteral("LblPN_%1").arg(p).toLatin1().constData()),
                              Qt::LeftButton);
        r.click("Command1");
        for (int w = 1; w <= kWheelCount; ++w) {
            QVERIFY(r.marked("fg1", w).empty());
            QCOMPARE(r.cell("Fg2", w, 2), QStringLiteral("0"));
        }
        // Index 0 of Combo1 picks Bari for the position map.
        r.find<QComboBox>("Combo1")->setCurrentIndex(0);
        r.click("Command3");
        // Bari's 90 at draw 500 stood at position 2; the other two stood at position 1.
        QCOMPARE(r.marked("Fg11", 2), (std::vector<int>{0}));
        QCOMPARE(r.marked("Fg11", 1), (std::vector<int>{50, 300}));
        QCOMPARE(r.cell("Fg12", 1, 1), QStringLiteral("50"));
        QCOMPARE(r.cell("Fg12", 1, 2), QStringLiteral("2"));
        QCOMPARE(r.cell("Fg12", 2, 1), QStringLiteral("0"));
        QCOMPARE(r.cell("Fg12", 3, 1), QString());
        QCOMPARE(r.cell("Fg12", 3, 2), QStringLiteral("0"));
    }

    // Each position box and the end draw reach both maps; each map, built twice, shows
    // the same marks.
    void mapsFollowThePositionsAndTheEndDraw()
    {
        // Each row names a change to a fresh fixture, applies it, and gives the expected Bari
        // marks in the wheel map and in position 1 of the position map.
        const struct {
            const char *change;
            std::function<void(const MapRoad &)> apply;
            std::vector<int> bariMarks, bariPosition1Marks;
        } rows[] = {
            {"as loaded", [](const MapRoad &) {}, {0, 50, 300}, {50, 300}},
            {"position 2 off",
             [](const MapRoad &r) { QTest::mouseClick(r.find<ColorLabel>("LblPN_2"), Qt::LeftButton); },
             {50, 300},
             {50, 300}},
            {"position 1 off",
             [](const MapRoad &r) { QTest::mouseClick(r.find<ColorLabel>("LblPN_1"), Qt::LeftButton); },
             {0},
             {50, 300}},
            {"ending at 450", [](const MapRoad &r) { r.bar()->setValue(450); }, {0, 250}, {0, 250}},
        };
        // A fresh MapRoad for each row, so no change leaks into the next row.
        for (const auto &row : rows) {
            MapRoad r;
            row.apply(r);
            r.find<QComboBox>("Combo1")->setCurrentIndex(0);
            // The second pass catches marks left over from the first build.
            for (int pass = 0; pass < 2; ++pass) {
                r.click("Command1");
                // With the end at 450, draws 450 and 200 move to columns 0 and 250, and draw 500
                // falls after the end.
                QVERIFY2(r.marked("fg1", 1) == row.bariMarks, row.change);
                r.click("Command3");
                QVERIFY2(r.marked("Fg11", 1) == row.bariPosition1Marks, row.change);
            }
        }
    }

    void theStripMarksTheDrawsOfTheSelectedWheels()
    {
        MapRoad r;
        r.click("Command1");
        QVERIFY(r.marked("Fg3", 0, kYellow).empty());
        r.clickWheelRow(1);  // Bari
        // The chosen wheel's name turns green in Fg2.
        QCOMPARE(r.grid("Fg2")->backColor(1, 0), kGreen);
        // With Bari alone selected, the strip marks each of Bari's draws yellow.
        QCOMPARE(r.marked("Fg3", 0, kYellow), (std::vector<int>{0, 50, 300}));
        // The choice is the window's own: a name painted green by anything else picks no wheel.
        r.grid("Fg2")->setBackColor(2, 0, kGreen);
        // Recounting directly must leave the strip unchanged: the window keeps its own selection
        // rather than reading colours back.
        r.window->onCountCoincidences();
        QCOMPARE(r.marked("Fg3", 0, kYellow), (std::vector<int>{0, 50, 300}));
        r.clickWheelRow(2);  // Cagliari: two wheels in draw 450
        // Bari and Cagliari share only draw 450, column 50, which the strip marks green.
        QCOMPARE(r.marked("Fg3", 0, kGreen), (std::vector<int>{50}));
        r.clickWheelRow(3);  // Firenze: three
        QCOMPARE(r.marked("Fg3", 0, kYellow), (std::vector<int>{0, 50, 300}));
        r.clickWheelRow(1);  // Bari off again
        QCOMPARE(r.marked("Fg3", 0, kGreen), (std::vector<int>{50}));
        // Cagliari and Firenze share only draw 450, so that column is green and no yellow remains.
        QCOMPARE(r.marked("Fg3", 0, kYellow), (std::vector<int>{}));

        // A new map keeps the selection and recomputes the strip on it.
        r.bar()->setValue(450);
        r.click("Command1");
        QCOMPARE(r.marked("fg1", 1), (std::vector<int>{0, 250}));  // no mark of the old map stays
        // At end 450 the shared draw 450 moves to column 0.
        QCOMPARE(r.marked("Fg3", 0, kGreen), (std::vector<int>{0}));

        // Label1 clears the selection: the names go back to white and the strip empties.
        QTest::mouseClick(r.find<ColorLabel>("Label1"), Qt::LeftButton);
        QCOMPARE(r.grid("Fg2")->backColor(2, 0), Palette::White);
        QVERIFY(r.marked("Fg3", 0, kGreen).empty());
    }

    void followsTheSharedEndDrawAndLeavesColumnsBeforeTheFirstDrawEmpty()
    {
        MapRoad r;
        r.bar()->setValue(400);
        // Set after the bar and with no signal; Command1 builds from this shared value, so the end
        // is draw 10.
        r.state.rangeEnd = 10;  // another window's end bar moved last
        r.click("Command1");
        QCOMPARE(r.find<QLabel>("labend")->text(), QStringLiteral("400 del ") + test::fixtureDate(400));
        // At end 10, Cagliari's draw 5 lands in column 5 with delay 5; columns from 10 on stand
        // before draw 1 and stay empty.
        QCOMPARE(r.marked("fg1", 2), (std::vector<int>{5}));
        QCOMPARE(r.cell("Fg2", 2, 1), QStringLiteral("5"));
        QVERIFY(r.marked("fg1", 1).empty());
        // Cagliari's draw 5 stood at position 5.
        r.find<QComboBox>("Combo1")->setCurrentIndex(1);
        r.click("Command3");
        QCOMPARE(r.marked("Fg11", 5), (std::vector<int>{5}));
    }

    // End 480, position 3 off and Firenze in the position list, none of them a load
    // value: every row of both maps marks the columns the computations give, with their
    // presences and delays.
    void everyMapRowIsTheComputations()
    {
        MapRoad r;
        r.bar()->setValue(480);
        QTest::mouseClick(r.find<ColorLabel>("LblPN_3"), Qt::LeftButton);
        // Index 2 picks Firenze for the position map.
        r.find<QComboBox>("Combo1")->setCurrentIndex(2);
        r.click("Command1");
        r.click("Command3");
        // The expected rows come from the computations themselves, run on the same archive.
        const OccurrenceIndex ninety(r.state.draws());
        // For each row, the painted columns must be the set bits of the computed hits, and the
        // table's presences column must read the computed counts in order.
        const auto check = [&r](const char *mapName, const char *tableName, const MapRow *rows, int count) {
            QStringList presences;
            for (int i = 0; i < count; ++i) {
                std::vector<int> hits;
                for (int c = 0; c < kMapColumns; ++c)
                    if (rows[i].hits.test(static_cast<std::size_t>(c)))
                        hits.push_back(c);
                QCOMPARE(r.marked(mapName, i + 1), hits);
                presences << QString::number(rows[i].presences);
            }
            QCOMPARE(test::columnTexts(*r.grid(tableName), 2), presences);
        };
        // The mask holds bit p for position p, so clearing bit 3 matches unticking LblPN_3.
        const auto wheels = BuildLast360Map(ninety, 480, kAllPositionBits & ~(1U << 3));
        check("fg1", "Fg2", wheels.data(), kWheelCount);
        // Bari and Cagliari 30 draws after 450; Firenze's 90 stands at the unticked position.
        QCOMPARE(test::columnTexts(*r.grid("Fg2"), 1).mid(0, 3), (QStringList{u"30"_qs, u"30"_qs, QString()}));
        const auto positions = BuildPositionDetail(ninety, 480, 2);
        check("Fg11", "Fg12", positions.data(), kPositions);
        // Firenze's 90 at 450 stood at position 3, 30 draws before end 480; the position map shows
        // it although that box is unticked.
        QCOMPARE(r.marked("Fg11", 3), (std::vector<int>{30}));
        QCOMPARE(test::columnTexts(*r.grid("Fg12"), 1),
                 (QStringList{QString(), QString(), u"30"_qs, QString(), QString()}));
        // Each table's rows are named, every wheel and every position.
        QCOMPARE(test::columnTexts(*r.grid("Fg2"), 0),
                 (QStringList{u"BA"_qs, u"CA"_qs, u"FI"_qs, u"GE"_qs, u"MI"_qs, u"NA"_qs, u"PA"_qs, u"RO"_qs, u"TO"_qs,
                              u"VE"_qs, u"NZ"_qs}));
        // Positions are named by their numbers.
        QCOMPARE(test::columnTexts(*r.grid("Fg12"), 0), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs}));
    }
};

// QTEST_MAIN creates the QApplication the windows need and runs every private slot.
QTEST_MAIN(UndiciRuoteWindowTest)
#include "UndiciRuoteWindowTest.moc"
