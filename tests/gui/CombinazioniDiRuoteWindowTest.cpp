/*
 * Tests the wheel-combinations window, which the main window's toolbar opens from a 400-draw
 * fixture with a handful of 90s. The ranking buttons fill Fg2 with one row for each set of wheels
 * of a given size, and they also fill the per-wheel table FgRu. The second page analyses one
 * chosen set and is checked cell by cell against AnalyseSelectedWheels, using the window's own
 * delayRange. The tests read grid texts and colours, the count in Label1 and the main window's
 * progress bar Pb1.
 */
#include "wheelpairs/gui/CombinazioniDiRuoteWindow.h"
#include "core/AppState.h"
#include "core/gui/DrawRangeBars.h"
#include "core/gui/MainWindow.h"
#include "core/gui/PositionSelectionGrid.h"
#include "core/gui/WheelSelectionGrid.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "platform/gui/FlexGrid.h"
#include "platform/testing/FakePrompter.h"
#include "tests/support/SpyFixtures.h"
#include "wheelpairs/gui/CombinazioniDiRuoteRuotePage.h"
#include "wheelpairs/gui/WheelPairWindows.h"
#include "tests/support/GridTexts.h"
#include "tests/support/MainWindowRoad.h"
#include "wheelpairs/WheelSetDelays.h"
#include "core/Tables.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace qv;

namespace {

// Wheel indexes 0 to 10, used both as bit positions in the wheel masks and as the wheel argument
// of the fixture builder.
enum { BA, CA, FI, GE, MI, NA, PA, RO, TO, VE, NZ };

const QColor kGreen{0, 255, 0};
const QColor kRed{255, 0, 0};
const QColor kWhite{255, 255, 255};

// 400 draws, range 41..400 at load: the 90 on Bari in 100 and 390 (position 1), on
// Cagliari in 390 (position 3), on Genova in 395 (position 5); on Nazionale in 30,
// before the range.
DrawTable combinationsFixture()
{
    // A builder of 400 draws. Each ninety call places the 90 on one wheel in one draw, at the
    // position given when there is one.
    test::SpyArchiveBuilder b(400);
    b.ninety(100, BA).ninety(390, BA).ninety(390, CA, 3).ninety(395, GE, 5).ninety(30, NZ);
    return b.build();
}

struct CombinationsRoad : test::MainWindowRoad {
    CombinazioniDiRuoteWindow *window = nullptr;

    CombinationsRoad()
    {
        state.setDraws(std::make_shared<DrawTable>(combinationsFixture()));
        registerWheelPairWindows(windows);
        openMain();
        main->findChild<QToolButton *>(QStringLiteral("Command5"))->click();
        // The click creates the window, which the registry then holds under
        // WindowName::WheelCombinations.
        window = qobject_cast<CombinazioniDiRuoteWindow *>(windows.find(WindowName::WheelCombinations));
    }
    template <class T> T *find(const char *name) const { return window->findChild<T *>(QLatin1String(name)); }
    // The range pair has no name of its own: the window holds one.
    DrawRangeBars *range() const { return window->findChild<DrawRangeBars *>(); }
    PositionSelectionGrid *positions() const { return find<PositionSelectionGrid>("Fgp"); }
    QTabWidget *tabs() const { return find<QTabWidget>("SSTab1"); }
    void click(const char *button) const { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }
    FlexGridModel *ranking() const { return find<FlexGrid>("Fg2")->grid(); }
    FlexGridModel *page(const char *name) const
    {
        // Searches inside the second page, so a grid name there cannot resolve to a grid elsewhere
        // in the window.
        return window->findChild<CombinazioniDiRuoteRuotePage *>()->findChild<FlexGrid *>(QLatin1String(name))->grid();
    }
    // Columns 1 to 11 of a ranking row hold a wheel's code when that wheel is in the set. The
    // blank cells are skipped, so the list holds only the set's wheels in column order.
    QStringList wheelsOfRow(int r) const
    {
        QStringList t;
        for (int c = 1; c <= 11; ++c)
            if (!ranking()->text(r, c).isEmpty())
                t << ranking()->text(r, c);
        return t;
    }
};

QStringList texts(std::initializer_list<const char *> items)
{
    QStringList t;
    for (const char *i : items)
        t << QString::fromLatin1(i);
    return t;
}

}  // namespace

class CombinazioniDiRuoteWindowTest : public QObject {
    Q_OBJECT
private slots:
    void buttonSixRanksEverySetByCurrentDelay()
    {
        CombinationsRoad r;
        QVERIFY(r.window);
        QCOMPARE(r.window->windowTitle(), QStringLiteral("Combinazioni di ruote"));
        QCOMPARE(r.range()->start(), 41);
        QCOMPARE(r.tabs()->currentIndex(), 0);
        // Before any button is pressed, the ranking already has 50 rows.
        QCOMPARE(r.ranking()->rows(), 50);

        // Command14 lists the sets of six, C(11,6)=462, plus a header row.
        r.click("Command14");
        QCOMPARE(r.find<QLabel>("Label1")->text(), QStringLiteral("462"));
        QCOMPARE(r.ranking()->rows(), 463);
        // Sets without a 90 in the range come first, their delay counted to the last draw.
        QCOMPARE(r.wheelsOfRow(1), texts({"FI", "MI", "NA", "PA", "RO", "TO"}));
        QCOMPARE(r.ranking()->text(1, 12), QStringLiteral("0"));
        QCOMPARE(r.ranking()->text(1, 13), QStringLiteral("400"));
        QCOMPARE(r.ranking()->text(1, 14), QStringLiteral("0"));
        QCOMPARE(r.ranking()->foreColor(1, 13), kRed);
        // The last: the last set in enumeration order among those with Genova.
        QCOMPARE(r.wheelsOfRow(462), texts({"GE", "PA", "RO", "TO", "VE", "NZ"}));
        // The last set contains Genova, whose 90 is in draw 395, so its delay is 400-395=5.
        QCOMPARE(r.ranking()->text(462, 13), QStringLiteral("5"));

        FlexGridModel *perWheel = r.find<FlexGrid>("FgRu")->grid();
        QCOMPARE(perWheel->text(1, 0), QStringLiteral("BA"));
        QCOMPARE(perWheel->text(1, 1), QStringLiteral("2"));
        QCOMPARE(perWheel->text(1, 2), QStringLiteral("289"));
        QCOMPARE(perWheel->text(1, 3), QStringLiteral("10"));
        // Bari has two hits in the range (100 and 390) and its delay is 400-390=10.
        QCOMPARE(perWheel->text(11, 3), QStringLiteral("400"));  // the 90 of draw 30 is before the range
    }

    // Every ranking button lists C(11, k) sets, as often as it is pressed; the sets of
    // 3 to 8 wheels, the long ones, show their progress on Pb1 and the others leave it.
    void everyRankingButtonListsItsSetsAndShowsProgress()
    {
        CombinationsRoad r;
        auto *pb1 = r.main->findChild<QProgressBar *>(QStringLiteral("Pb1"));
        QVERIFY(pb1);
        const struct {
            const char *button;
            int sets;
        } buttons[] = {{"Command19", 11}, {"Command1", 55},   {"Command3", 165},  {"Command11", 330},
                       {"Command6", 462}, {"Command14", 462}, {"Command15", 330}, {"Command16", 165},
                       {"Command17", 55}, {"Command18", 11},  {"Command20", 1}};
        // Entry k-1 is the button for sets of k wheels, so row b.sets, the last one, must hold k
        // codes. Resetting Pb1 before each click shows what that click wrote: the long sizes leave
        // maximum and value at the set count, while the others leave the reset values.
        for (int pass = 0; pass < 2; ++pass)
            for (int k = 1; k <= 11; ++k) {
                const auto &b = buttons[k - 1];
                pb1->setRange(0, 1);
                pb1->setValue(0);
                r.click(b.button);
                QCOMPARE(r.find<QLabel>("Label1")->text(), QString::number(b.sets));
                QCOMPARE(r.ranking()->rows(), b.sets + 1);
                QCOMPARE(r.wheelsOfRow(b.sets).size(), k);
                const bool long_ = k >= 3 && k <= 8;
                QCOMPARE(pb1->maximum(), long_ ? b.sets : 1);
                QCOMPARE(pb1->value(), long_ ? b.sets : 0);
            }
    }

    // The positions and both ends of the range reach the ranking and the per-wheel table,
    // whether its own button or a ranking fills it:
    // Bari's 90s at 100 and 390 (position 1), the Nazionale's at 30.
    void rankingFollowsThePositionsAndTheRange()
    {
        // Each entry changes one setting of a fresh window. Turning position 1 off drops both of
        // Bari's hits, giving a delay of 400. Starting at 101 keeps only draw 390. Ending at 389
        // keeps only draw 100, giving 400-100=300. Starting at 1 brings in the Nazionale's 90,
        // giving 400-30=370.
        const struct {
            const char *change;
            std::function<void(const CombinationsRoad &)> apply;
            QString bariPresences, bariDelay, nazionaleDelay;
        } rows[] = {
            {"as loaded", [](const CombinationsRoad &) {}, u"2"_qs, u"10"_qs, u"400"_qs},
            {"position 1 off", [](const CombinationsRoad &r) { r.positions()->clickPosition(1); }, u"0"_qs, u"400"_qs,
             u"400"_qs},
            {"from 101", [](const CombinationsRoad &r) { r.range()->startBar()->setValue(101); }, u"1"_qs, u"10"_qs,
             u"400"_qs},
            // The current delay runs to the archive's last draw, whatever the range's end.
            {"to 389", [](const CombinationsRoad &r) { r.range()->endBar()->setValue(389); }, u"1"_qs, u"300"_qs,
             u"400"_qs},
            {"from 1", [](const CombinationsRoad &r) { r.range()->startBar()->setValue(1); }, u"2"_qs, u"10"_qs,
             u"370"_qs},
        };
        for (const auto &row : rows) {
            CombinationsRoad r;
            row.apply(r);
            const auto showsRow = [&] {
                FlexGridModel *perWheel = r.find<FlexGrid>("FgRu")->grid();
                QVERIFY2(perWheel->text(1, 1) == row.bariPresences, row.change);
                QVERIFY2(perWheel->text(1, 3) == row.bariDelay, row.change);
                QVERIFY2(perWheel->text(11, 3) == row.nazionaleDelay, row.change);
            };
            // The per-wheel table's own "ELABORA" first, then a ranking, which fills it too.
            for (int pass = 0; pass < 2; ++pass) {
                r.click("Command23");
                showsRow();
                r.click("Command1");
                // Command1 lists the pairs, C(11,2)=55, plus a header row.
                QCOMPARE(r.ranking()->rows(), 56);
                showsRow();
            }
        }
    }

    // Every column of the occurrence list, the distance and position counts and the hits
    // and bounds of every window of draws hold what the analysis gives, for three wheels
    // and a range that starts later than the load's.
    void everyColumnShowsTheAnalysis()
    {
        using Occ = CombinazioniDiRuoteRuotePage::OccurrenceCol;
        using Stat = CombinazioniDiRuoteRuotePage::StatRow;
        CombinationsRoad r;
        r.range()->startBar()->setValue(60);
        const unsigned wheels = (1U << BA) | (1U << CA) | (1U << GE);
        r.window->findChild<CombinazioniDiRuoteRuotePage *>()->selectWheels(wheels);
        // Pressing "ELABORA" twice checks that a second run rebuilds the tables instead of adding
        // to them.
        for (int pass = 0; pass < 2; ++pass)
            r.click("Command2");
        const DelayRange range = r.window->delayRange();
        QCOMPARE(range.start, 60);
        const SelectedWheelsAnalysis a =
            AnalyseSelectedWheels(r.state.draws(), wheels, range.positions, range.start, range.end);
        // Three rows: draw 100 (Bari), draw 390 (Bari and Cagliari in one row) and draw 395
        // (Genova).
        QCOMPARE(a.rows.size(), std::size_t{3});

        FlexGridModel *list = r.page("Fg1");
        QCOMPARE(list->rows(), 1 + int(a.rows.size()));
        QCOMPARE(list->cols(), Occ::Rit + 1);
        for (int i = 0; i < int(a.rows.size()); ++i) {
            const OccurrenceRow &o = a.rows[std::size_t(i)];
            // Starts every column blank; only the draw, its date, the wheels that hit and the
            // delay get text.
            QStringList expected(list->cols());
            expected[Occ::Draw] = QString::number(o.draw);
            expected[Occ::Date] = r.state.draws().date(o.draw);
            for (int w = 0; w < kWheelCount; ++w)
                if ((o.wheels >> w) & 1U)
                    expected[Occ::FirstWheel + w] = QStringLiteral("90");
            expected[Occ::Rit] = QString::number(o.rit);
            QCOMPARE(test::rowTexts(*list, i + 1), expected);
            for (int w = 0; w < kWheelCount; ++w)
                QCOMPARE(list->backColor(i + 1, Occ::FirstWheel + w) == Palette::Green, ((o.wheels >> w) & 1U) != 0);
        }
        // The strip marks the draws of the occurrences, and only those.
        FlexGridModel *strip = r.page("FgG");
        for (int c = 0; c < strip->cols(); ++c)
            QCOMPARE(strip->backColor(0, c) == kRed,
                     std::find(a.stripColumns.begin(), a.stripColumns.end(), c) != a.stripColumns.end());
        QCOMPARE(int(a.stripColumns.size()), 3);

        QStringList distances, counts;
        for (int d = 0; d < int(a.distanceCounts.size()); ++d)
            if (a.distanceCounts[std::size_t(d)] > 0) {
                distances << QString::number(d);
                counts << QString::number(a.distanceCounts[std::size_t(d)]);
            }
        QCOMPARE(test::columnTexts(*r.page("FgQR"), 0), distances);
        QCOMPARE(test::columnTexts(*r.page("FgQR"), 1), counts);

        QStringList positionHits;
        // Entries are indexed from 1 to kPositions; a position without hits shows a blank cell.
        for (int p = 1; p <= kPositions; ++p)
            positionHits << (a.positionHits[std::size_t(p)] > 0 ? QString::number(a.positionHits[std::size_t(p)])
                                                                : QString());
        QCOMPARE(test::columnTexts(*r.page("FgQP"), 1), positionHits);

        FlexGridModel *stats = r.page("FgStat");
        // Columns 1 to 5 of FgStat hold the five draw windows of the analysis.
        for (int c = 1; c <= 5; ++c) {
            const WindowStatistic &w = a.windows[std::size_t(c - 1)];
            QCOMPARE(stats->text(Stat::Hits, c), QString::number(w.hits));
            QCOMPARE(stats->text(Stat::First, c), QString::number(w.first));
            QCOMPARE(stats->text(Stat::Last, c), QString::number(w.last));
            // Fewer hits than expected, more, or as many: in words and in colour.
            const int cmp = w.comparison();
            QCOMPARE(stats->text(Stat::Comparison, c), cmp < 0 ? u"--"_qs : cmp > 0 ? u"++"_qs : u"=="_qs);
            QCOMPARE(stats->backColor(Stat::Comparison, c), cmp < 0   ? Palette::Yellow
                                                            : cmp > 0 ? Palette::Orange
                                                                      : Palette::Green);
        }
        QCOMPARE(r.window->findChild<CombinazioniDiRuoteRuotePage *>()
                     ->findChild<QLabel *>(QStringLiteral("Label7"))
                     ->text(),
                 QString::number(a.totalHits));

        // A distance longer than those listed is counted, not listed: the Nazionale's 90
        // in 30 and Genova's in 395 stand 365 draws apart.
        r.range()->startBar()->setValue(1);
        const unsigned farApart = (1U << GE) | (1U << NZ);
        r.window->findChild<CombinazioniDiRuoteRuotePage *>()->selectWheels(farApart);
        r.click("Command2");
        const DelayRange from1 = r.window->delayRange();
        QCOMPARE(AnalyseSelectedWheels(r.state.draws(), farApart, from1.positions, from1.start, from1.end)
                     .distanceCounts[365],
                 1);
        // The two 90s are 395-30=365 draws apart, and that distance is counted but never listed.
        QCOMPARE(test::columnTexts(*r.page("FgQR"), 0), QStringList());
    }

    void selectedRowIsAnalysedOnTheOtherTab()
    {
        CombinationsRoad r;
        // With Check1 off, the pair ranking starts with BA-CA, the first pair in enumeration
        // order.
        r.find<QCheckBox>("Check1")->setChecked(false);
        r.click("Command1");  // "2": BA-CA first, in enumeration order
        QCOMPARE(r.wheelsOfRow(1), texts({"BA", "CA"}));
        QCOMPARE(r.ranking()->text(1, 12), QStringLiteral("289"));
        QCOMPARE(r.ranking()->text(1, 13), QStringLiteral("10"));
        QCOMPARE(r.ranking()->text(1, 14), QStringLiteral("3"));  // the shared draw counts twice

        r.find<FlexGrid>("Fg2")->setCurrentCell(1, 1);
        // Command21 takes the current ranking row to the second page and selects its wheels there,
        // but does not run the analysis.
        r.click("Command21");
        QCOMPARE(r.tabs()->currentWidget(), r.window->findChild<CombinazioniDiRuoteRuotePage *>());
        const auto selection = r.find<WheelSelectionGrid>("FgR")->selection();
        for (int w = 0; w < kWheelCount; ++w)
            QCOMPARE(selection[static_cast<std::size_t>(w)], w == BA || w == CA);
        QCOMPARE(r.page("Fg1")->rows(), 1);  // nothing runs before "ELABORA"

        r.click("Command2");
        FlexGridModel *list = r.page("Fg1");
        QCOMPARE(list->rows(), 3);
        // The newest hit comes first: draw 390, with a 90 in both wheel columns 3 and 4.
        QCOMPARE(list->text(1, 1), QStringLiteral("390"));
        QCOMPARE(list->text(1, 3), QStringLiteral("90"));
        QCOMPARE(list->text(1, 4), QStringLiteral("90"));
        QCOMPARE(list->text(1, 14), QStringLiteral("10"));
        // The delay column holds 400-390=10 for draw 390. For draw 100 it holds 289, one less than
        // the 390-100=290 listed in FgQR.
        QCOMPARE(list->text(2, 14), QStringLiteral("289"));
        FlexGridModel *distances = r.page("FgQR");
        QCOMPARE(distances->rows(), 2);
        QCOMPARE(distances->text(1, 0), QStringLiteral("290"));
        FlexGridModel *positions = r.page("FgQP");
        // Position 1 has both of Bari's hits and position 3 has Cagliari's; position 2 has none
        // and stays blank.
        QCOMPARE(positions->text(1, 1), QStringLiteral("2"));
        QCOMPARE(positions->text(3, 1), QStringLiteral("1"));
        QCOMPARE(positions->text(2, 1), QString());
        QCOMPARE(r.window->findChild<CombinazioniDiRuoteRuotePage *>()
                     ->findChild<QLabel *>(QStringLiteral("Label7"))
                     ->text(),
                 QStringLiteral("3"));
        FlexGridModel *strip = r.page("FgG");
        // The strip counts back from the last draw: 400-390=10 and 400-100=300 are the two red
        // columns.
        QCOMPARE(strip->backColor(0, 10), kRed);
        QCOMPARE(strip->backColor(0, 300), kRed);
        QCOMPARE(strip->backColor(0, 11), kWhite);
        QCOMPARE(strip->backColor(1, 17), kGreen);
        QCOMPARE(strip->backColor(1, 18), kWhite);
        FlexGridModel *stats = r.page("FgStat");
        QCOMPARE(stats->text(1, 1), QStringLiteral("2"));
        QCOMPARE(stats->text(2, 1), QStringLiteral("2"));  // 18 x 2 wheels x 5 positions / 90
        QCOMPARE(stats->text(3, 1), QStringLiteral("=="));
        QCOMPARE(stats->text(3, 2), QStringLiteral("--"));
        QCOMPARE(stats->text(4, 5), QStringLiteral("41"));
        QCOMPARE(stats->text(5, 5), QStringLiteral("400"));

        // One position used: expectations with a decimal comma.
        r.positions()->clearAll();
        r.positions()->clickPosition(1);
        r.click("Command2");
        // With one position the expectation is 18 × 2 × 1 / 90 = 0,4. The 2 hits exceed it, hence
        // "++".
        QCOMPARE(stats->text(2, 1), QStringLiteral("0,4"));
        QCOMPARE(stats->text(3, 1), QStringLiteral("++"));
        QCOMPARE(positions->backColor(1, 0), kGreen);
        QCOMPARE(positions->backColor(3, 0), kWhite);

        // An analysis without hits leaves nothing of the previous one standing.
        r.window->findChild<CombinazioniDiRuoteRuotePage *>()->selectWheels(1U << NZ);
        r.click("Command2");
        QCOMPARE(list->rows(), 1);
        QCOMPARE(strip->backColor(0, 10), kWhite);
        QCOMPARE(r.window->findChild<CombinazioniDiRuoteRuotePage *>()
                     ->findChild<QLabel *>(QStringLiteral("Label7"))
                     ->text(),
                 QString());
        QCOMPARE(stats->text(3, 1), QString());
        QCOMPARE(stats->text(4, 1), QStringLiteral("383"));
    }
};

// QTEST_MAIN creates the application and runs each private slot in turn. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(CombinazioniDiRuoteWindowTest)
#include "CombinazioniDiRuoteWindowTest.moc"
