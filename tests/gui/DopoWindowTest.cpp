// The followers window through its controls: shown by the hidden toolbar button and by
// the hand-over, "CERCA 90", the follower map and counts, the list of the 90, the
// ranking's search end and the verification's counts.
#include "analysis/CaseWindows.h"
#include "analysis/CaseHandOver.h"
#include "analysis/NinetyPresenceList.h"
#include "analysis/OccurrenceIndex.h"
#include "analysis/ReferencePanel.h"
#include "analysis/gui/NinetyPresenceGrid.h"
#include "analysis/gui/CaseHandOverTarget.h"
#include "core/AppState.h"
#include "core/Tables.h"
#include "core/gui/ColorLabel.h"
#include "core/gui/MainWindow.h"
#include "core/gui/PositionToggles.h"
#include "core/gui/ReferenceDrawBar.h"
#include "core/gui/WheelSelectionGrid.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "platform/gui/FlexGrid.h"
#include "platform/testing/FakePrompter.h"
#include "precursors/FollowerForecasts.h"
#include "precursors/FollowerMap.h"
#include "precursors/gui/DopoWindow.h"
#include "precursors/gui/PrecursorWindows.h"
#include "tests/support/FollowerFixtures.h"
#include "tests/support/GridTexts.h"
#include "tests/support/MainWindowRoad.h"
#include "tests/support/SpyFixtures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>
#include <utility>

using namespace qv;
using test::columnTexts;

namespace {

const QColor kGreen{0, 255, 0};
const QColor kRed{255, 0, 0};
const QColor kWhite{255, 255, 255};
constexpr int BA = 0;
constexpr int CA = 1;
constexpr int FI = 2;
constexpr int NA = 5;

// The followers window opened from the main window's hidden "Dopo" button on the
// followers' fixture (cases 37, 20 and 10 on Bari from draw 40).
struct DopoRoad : test::MainWindowRoad {

    explicit DopoRoad(DrawTable table = test::makeFollowerArchive())
    {
        state.setDraws(std::make_shared<DrawTable>(std::move(table)));
        registerPrecursorWindows(windows);
        openMain();
    }
    DopoWindow *open() const
    {
        main->findChild<QToolButton *>(QStringLiteral("Command4"))->click();
        return qobject_cast<DopoWindow *>(windows.find(WindowName::Followers));
    }
    template <class T> T *find(const char *name) const
    {
        return windows.find(WindowName::Followers)->findChild<T *>(QLatin1String(name));
    }
    FlexGridModel *grid(const char *name) const { return find<FlexGrid>(name)->grid(); }
    void click(const char *name) const { QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton); }
    void pickCases(int n) const
    {
        auto *combo = find<QComboBox>("ComboPresenze");
        combo->setCurrentIndex(combo->findText(QString::number(n)));
        emit combo->activated(combo->currentIndex());
    }
    void playOn(std::initializer_list<int> wheels) const
    {
        auto *strip = find<WheelSelectionGrid>("FgRG");
        for (int w : wheels)
            strip->clickWheel(w);
    }
};

}  // namespace

class DopoWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheLastDrawWithItsPanel()
    {
        DopoRoad road;
        DopoWindow *dopo = road.open();
        QVERIFY(dopo);
        QCOMPARE(dopo->windowTitle(), QStringLiteral("Numeri estratti dopo il 90"));
        QCOMPARE(road.find<QLabel>("labend")->text(), QStringLiteral("40 del ") + road.state.draws().date(40));
        QCOMPARE(road.find<QTabWidget>("SSTab4")->tabText(road.find<QTabWidget>("SSTab4")->currentIndex()),
                 QStringLiteral("Elenco"));
        QCOMPARE(road.grid("FgV")->rows(), 1);
        QCOMPARE(road.grid("fg1")->cols(), 13);
        QCOMPARE(road.grid("fg1")->text(90, 0), QStringLiteral("90"));
        QCOMPARE(road.grid("Fg_ZZ")->rows(), 50);
        // Bari's 90 of draw 37: Rit S and Rit U 3, no presence after the last draw.
        QCOMPARE(road.grid("FgRRR")->text(1, 1), QStringLiteral("3"));
        QCOMPARE(road.grid("FgRRR")->text(1, 3), QStringLiteral("0"));

        road.find<ReferenceDrawBar>("hFine")->setValue(20);
        QCOMPARE(road.grid("FgEstratti")->backColor(1, 1), kGreen);
        QCOMPARE(road.grid("FgRRR")->text(1, 1), QStringLiteral("0"));
        QCOMPARE(road.grid("FgRRR")->text(1, 3), QStringLiteral("1"));
    }

    void searchListsTheCasesAndPairsCountOverThem()
    {
        DopoRoad road;
        road.open();
        road.find<QComboBox>("ComboR1")->setCurrentIndex(BA);
        road.click("Command26");
        FlexGridModel *cases = road.grid("FgV");
        QCOMPARE(cases->rows(), 4);
        QCOMPARE(cases->text(1, 1), QStringLiteral("37"));
        QCOMPARE(cases->text(1, 4), QStringLiteral("42"));  // past the last draw, listed as it is
        QCOMPARE(cases->text(3, 23), QStringLiteral("90"));
        QCOMPARE(cases->backColor(3, 23), kGreen);
        QCOMPARE(road.state.playCount, 5);
        auto *dopo = qobject_cast<DopoWindow *>(road.windows.find(WindowName::Followers));
        QCOMPARE(dopo->requestedCases(), 12);

        road.playOn({BA, CA});
        road.click("Command5");  // "2 AMBATE"
        FlexGridModel *sim = road.grid("FgSim");
        QCOMPARE(sim->rows(), 4006);
        QCOMPARE(sim->text(1, 1), QStringLiteral("1"));
        QCOMPARE(sim->text(1, 2), QStringLiteral("2"));
        int row78 = 0;
        for (int r = 1; r < sim->rows() && !row78; ++r)
            if (sim->text(r, 1) == QStringLiteral("7") && sim->text(r, 2) == QStringLiteral("8"))
                row78 = r;
        QVERIFY(row78 > 0);
        QCOMPARE(sim->text(row78, 5), QStringLiteral("3"));
        // The map: one column per case, red where the number followed it.
        FlexGridModel *map = road.grid("fg1");
        QCOMPARE(map->cols(), 4);
        QCOMPARE(map->backColor(8, 1), kRed);    // 8 after case 37
        QCOMPARE(map->backColor(8, 3), kWhite);  // 8 on Firenze only after case 10
        QCOMPARE(map->colWidthTwips(1), 80);

        // A smaller "N° Casi" shapes the map but the case list stays.
        road.pickCases(30);
        QCOMPARE(map->cols(), 31);
        QCOMPARE(map->colWidthTwips(30), 250);
        road.pickCases(100);
        QCOMPARE(map->cols(), 101);
        QCOMPARE(map->colWidthTwips(30), 250);
        QCOMPARE(cases->rows(), 4);

        // Command2 sets the case columns' width from Text1, within what the map can show
        // (15..1500 twips); a text that is no positive number changes nothing. Each is typed
        // over the box's text as the user does.
        auto *width = road.find<QLineEdit>("Text1");
        for (const auto &[typed, twips] : {std::pair{QStringLiteral("333.4"), 333},
                                           {QStringLiteral("1500"), 1500},
                                           {QStringLiteral("333.4"), 333},
                                           {QStringLiteral("1501"), 1500},
                                           {QStringLiteral("15"), 15},
                                           {QStringLiteral("333.4"), 333},
                                           {QStringLiteral("14"), 15},
                                           {QStringLiteral("99999999999999999999"), 1500},
                                           {QStringLiteral("333.4"), 333},
                                           {QStringLiteral("inf"), 1500},
                                           {QStringLiteral("333.4"), 333},
                                           {QStringLiteral("0"), 333},
                                           {QStringLiteral("Text1"), 333},
                                           {QStringLiteral("-5"), 333}}) {
            width->selectAll();
            QTest::keyClicks(width, typed);
            QCOMPARE(width->text(), typed);
            road.click("Command2");
            QCOMPARE(map->colWidthTwips(100), twips);
            QCOMPARE(map->colWidthTwips(1), twips);
        }
    }

    // The width reaches the first "N° Casi" columns of the map, even when the map was
    // drawn for a longer list of cases before the count was lowered.
    void columnWidthReachesTheChosenCasesOnly()
    {
        test::SpyArchiveBuilder archive(40);
        for (int draw : {4, 8, 12, 16, 20, 24, 28, 32})
            archive.ninety(draw, BA);
        DopoRoad road(archive.build());
        road.open();
        road.find<QComboBox>("ComboR1")->setCurrentIndex(BA);
        road.click("Command26");
        QCOMPARE(road.grid("FgV")->rows(), 1 + 8);
        road.pickCases(5);
        road.playOn({BA});
        road.click("Command5");
        FlexGridModel *map = road.grid("fg1");
        QCOMPARE(map->cols(), 1 + 8);
        const int drawn = map->colWidthTwips(6);
        QVERIFY(drawn != 333);
        auto *width = road.find<QLineEdit>("Text1");
        width->selectAll();
        QTest::keyClicks(width, u"333"_qs);
        road.click("Command2");
        for (int c = 1; c <= 8; ++c)
            QCOMPARE(map->colWidthTwips(c), c <= 5 ? 333 : drawn);
    }

    // Each control that "CERCA 90" reads, moved off its load value, changes the list (the
    // fixture's 90s all stand first, so position 2 off must leave it whole: a box read for
    // the wrong position shows); a second search shows the same list, never rows of the first.
    void searchFollowsEveryControlItReads()
    {
        const struct {
            const char *change;
            std::function<void(const DopoRoad &)> apply;
            QStringList caseDraws;
            QString firstEnd;
        } rows[] = {
            {"as loaded", [](const DopoRoad &) {}, {u"37"_qs, u"20"_qs, u"10"_qs}, u"42"_qs},
            {"position 1 off",
             [](const DopoRoad &r) { QTest::mouseClick(r.find<ColorLabel>("LblPN_1"), Qt::LeftButton); },
             {},
             {}},
            {"position 2 off",
             [](const DopoRoad &r) { QTest::mouseClick(r.find<ColorLabel>("LblPN_2"), Qt::LeftButton); },
             {u"37"_qs, u"20"_qs, u"10"_qs},
             u"42"_qs},
            {"Cagliari detects", [](const DopoRoad &r) { r.find<QComboBox>("ComboR1")->setCurrentIndex(CA); }, {}, {}},
            {"reference 30",
             [](const DopoRoad &r) { r.find<ReferenceDrawBar>("hFine")->setValue(30); },
             {u"20"_qs, u"10"_qs},
             u"25"_qs},
            {"Colpi 3",
             [](const DopoRoad &r) { r.find<QComboBox>("ComboC")->setCurrentIndex(2); },
             {u"37"_qs, u"20"_qs, u"10"_qs},
             u"40"_qs},
        };
        for (const auto &row : rows) {
            DopoRoad road;
            road.open();
            row.apply(road);
            for (int pass = 0; pass < 2; ++pass) {
                road.click("Command26");
                FlexGridModel *cases = road.grid("FgV");
                QVERIFY2(columnTexts(*cases, 1) == row.caseDraws, row.change);
                if (!row.caseDraws.isEmpty())
                    QVERIFY2(cases->text(1, 4) == row.firstEnd, row.change);
            }
        }
    }

    // "CERCA 90" lists no more cases than "N° Casi" asks for: seven cases on Bari, five asked.
    void searchListsNoMoreCasesThanAskedFor()
    {
        test::SpyArchiveBuilder b(40);
        for (int d : {5, 10, 15, 20, 25, 30, 35})
            b.ninety(d, BA);
        for (const auto &[asked, listed] : {std::pair{12, 7}, {5, 5}, {6, 6}}) {
            DopoRoad road(b.build());
            road.open();
            road.pickCases(asked);
            road.click("Command26");
            QCOMPARE(columnTexts(*road.grid("FgV"), 1),
                     (QStringList{u"35"_qs, u"30"_qs, u"25"_qs, u"20"_qs, u"15"_qs, u"10"_qs, u"5"_qs}.mid(0, listed)));
        }
    }

    // "1 AMBATA" counts the cases each number followed on the play wheels chosen now,
    // within the Colpi of the search; a second count shows the same rows.
    void singlesFollowThePlayWheelsAndColpi()
    {
        const struct {
            std::vector<int> wheels;
            int colpi;
            QStringList casesOf7To9;
        } rows[] = {
            {{BA}, 5, {u"2"_qs, u"2"_qs, QString()}},   {{CA}, 5, {u"1"_qs, QString(), u"1"_qs}},
            {{FI}, 5, {QString(), u"1"_qs, QString()}}, {{BA, CA, FI}, 5, {u"2"_qs, u"3"_qs, u"1"_qs}},
            {{BA}, 6, {u"2"_qs, u"2"_qs, u"1"_qs}},  // 9 in draw 16, the sixth after case 10
        };
        for (const auto &row : rows) {
            DopoRoad road;
            road.open();
            road.find<QComboBox>("ComboC")->setCurrentIndex(row.colpi - 1);
            road.click("Command26");
            auto *strip = road.find<WheelSelectionGrid>("FgRG");
            strip->clearAll();
            for (int w : row.wheels)
                strip->clickWheel(w);
            for (int pass = 0; pass < 2; ++pass) {
                road.click("Command3");
                FlexGridModel *sim = road.grid("FgSim");
                QStringList counts{QString(), QString(), QString()};  // a number without a case may be left out
                for (int r = 1; r < sim->rows(); ++r) {
                    const int n = sim->text(r, 1).toInt();
                    if (n >= 7 && n <= 9 && sim->text(r, 2).isEmpty())
                        counts[n - 7] = sim->text(r, 5);
                }
                QCOMPARE(counts, row.casesOf7To9);
            }
        }
    }

    // A hand-over whose windows hold more draws than any window asks for: the ranking says
    // why it counted nothing and shows no row of the cases handed over before.
    void aHandOverPastTheBoundIsToldByTheRanking()
    {
        DopoRoad road;
        QVERIFY(handCasesToFollowers(road.windows, CaseHandOver{{20, 10}, 5}));
        road.click("Command27");
        QCOMPARE(road.grid("Fg_CC")->rows(), 91);
        const int n = road.state.draws().drawCount();
        const std::vector<int> draws(static_cast<std::size_t>(kMaxWindowDraws / (n - 1) + 1), 1);
        QVERIFY(handCasesToFollowers(road.windows, CaseHandOver{draws, n}));
        road.prompter.clear();
        road.click("Command27");
        QCOMPARE(road.prompter.messageTexts(), QStringList{windowDrawsRefusal()});
        QCOMPARE(road.grid("Fg_CC")->rows(), 1);
    }

    void handedCasesShowWithTheirEndAndAreCounted()
    {
        DopoRoad road;
        // The workbench's route: the registry and the interface alone.
        QVERIFY(handCasesToFollowers(road.windows, handOverOf(CaseList{}, 5)));
        auto *dopo = qobject_cast<DopoWindow *>(road.windows.find(WindowName::Followers));
        QVERIFY(dopo);
        QCOMPARE(road.grid("FgV")->rows(), 1);

        QVERIFY(handCasesToFollowers(road.windows, CaseHandOver{{20, 10}, 5}));
        FlexGridModel *cases = road.grid("FgV");
        QCOMPARE(cases->rows(), 3);
        QCOMPARE(cases->text(2, 0), QString());  // the sender writes no rank
        QCOMPARE(cases->text(2, 1), QStringLiteral("10"));
        QCOMPARE(cases->text(2, 3), QStringLiteral("11"));
        QCOMPARE(cases->text(2, 5), QStringLiteral("15"));
        QCOMPARE(cases->text(2, 23), QString());
        QCOMPARE(dopo->requestedCases(), 0);  // only "CERCA 90" sets it
        // Uncovered handed cases are counted as such, whatever "CERCA 90" last asked for.
        road.click("Cmd_VerificaPrevisioni");
        QCOMPARE(road.find<ColorLabel>("Lbl_T")->text(), QStringLiteral("0"));
        QCOMPARE(road.find<ColorLabel>("Lbl_S")->text(), QStringLiteral("2"));
        QCOMPARE(road.find<ColorLabel>("Lbl_T")->backColor(), kWhite);

        road.playOn({BA, CA});
        road.click("Command3");  // "1 AMBATA"
        FlexGridModel *sim = road.grid("FgSim");
        QCOMPARE(sim->text(7, 1), QStringLiteral("7"));
        QCOMPARE(sim->text(7, 5), QStringLiteral("2"));
        QCOMPARE(sim->text(1, 5), QString());
        QCOMPARE(road.find<QListWidget>("List1")->count(), 2);
        road.click("Command5");
        QCOMPARE(road.grid("FgSim")->rows(), 4006);

        // "CERCA 90" replaces the handed rows with the window's own list.
        road.click("Command26");
        QCOMPARE(cases->rows(), 4);
        QCOMPARE(cases->text(1, 23), QStringLiteral("90"));
    }

    void verificationAfterRankingSetsTheCountsAndKeepsTheCaseDraw()
    {
        DopoRoad road;
        road.open();
        road.click("Command26");
        road.click("Cmd_VerificaPrevisioni");
        QCOMPARE(road.find<ColorLabel>("Lbl_T")->text(), QStringLiteral("0"));
        QCOMPARE(road.find<ColorLabel>("Lbl_S")->text(), QStringLiteral("12"));
        QCOMPARE(road.find<ColorLabel>("Lbl_T")->backColor(), kWhite);
        QCOMPARE(road.grid("FgV")->text(1, 23), QStringLiteral("90"));

        auto *dopo = qobject_cast<DopoWindow *>(road.windows.find(WindowName::Followers));
        QCOMPARE(dopo->searchEnd(), 0);
        road.find<ReferenceDrawBar>("hFine")->setValue(30);
        road.click("Command27");
        QCOMPARE(dopo->searchEnd(), 40);
        road.find<QCheckBox>("Ch_fine")->setChecked(true);
        road.click("Command27");
        QCOMPARE(dopo->searchEnd(), 30);
        QCOMPARE(road.grid("Fg_CC")->rows(), 91);
    }

    void ninetyListAndWindowValuesAcrossReopening()
    {
        DopoRoad road;
        road.open();
        road.find<QTabWidget>("SSTab4")->setCurrentIndex(2);
        road.click("Command7");
        FlexGridModel *list = road.grid("FgTut");
        QCOMPARE(list->rows(), 41);
        QCOMPARE(list->text(1, 1), QStringLiteral("40"));
        QCOMPARE(list->text(4, 0), QStringLiteral("1"));  // draw 37
        QCOMPARE(list->backColor(4, 3), Palette::Orange);

        road.find<QComboBox>("ComboR1")->setCurrentIndex(CA);
        road.pickCases(30);
        road.click("Command26");
        road.windows.find(WindowName::Followers)->close();
        QTest::qWait(0);
        DopoWindow *again = road.open();
        QVERIFY(again);
        QCOMPARE(again->detectionWheel(), CA);
        QCOMPARE(again->requestedCases(), 30);
        QCOMPARE(road.find<QComboBox>("ComboR1")->currentIndex(), BA);
    }

    // With play wheels Cagliari and Firenze and Colpi 6, none of them a load value, every
    // shown column of the counts and of the ranking is what the computations give.
    void countsAndRankingShowEveryColumnOfTheirComputations()
    {
        DopoRoad road;
        DopoWindow *dopo = road.open();
        road.find<QComboBox>("ComboC")->setCurrentIndex(5);
        road.click("Command26");
        road.playOn({CA, FI});
        const unsigned wheels = (1U << CA) | (1U << FI);
        const DrawTable &table = road.state.draws();
        const FollowerMap map(table, dopo->cases(), 6, wheels);
        FlexGridModel *sim = road.grid("FgSim");

        road.click("Command3");  // "1 AMBATA"
        QStringList numbers, cases;
        for (int n = 1; n <= 90; ++n) {
            const int k = map.cases(n).value_or(0);
            numbers << (k ? QString::number(n) : QString());
            cases << (k ? QString::number(k) : QString());
        }
        QVERIFY(cases.contains(u"1"_qs) && cases.contains(u"3"_qs));
        QCOMPARE(columnTexts(*sim, DopoWindow::SimFirst), numbers);
        QCOMPARE(columnTexts(*sim, DopoWindow::SimSecond), QStringList(90, QString()));
        QCOMPARE(columnTexts(*sim, DopoWindow::SimCases), cases);

        road.click("Command5");  // "2 AMBATE"
        QStringList firsts, seconds, pairCases;
        for (const FollowerPairCount &p : countFollowerPairs(map)) {
            firsts << QString::number(p.first);
            seconds << QString::number(p.second);
            pairCases << QString::number(p.cases);
        }
        QCOMPARE(columnTexts(*sim, DopoWindow::SimFirst), firsts);
        QCOMPARE(columnTexts(*sim, DopoWindow::SimSecond), seconds);
        QCOMPARE(columnTexts(*sim, DopoWindow::SimCases), pairCases);

        // The ranking over the same wheels differs from the one over every wheel.
        road.click("Command27");
        const std::vector<FollowerRankRow> ranked = RankFollowers(table, dopo->cases(), wheels);
        QVERIFY(ranked != RankFollowers(table, dopo->cases(), 0x7FF));
        QStringList rankCases, rankNumbers;
        for (const FollowerRankRow &row : ranked) {
            rankCases << QString::number(row.cases);
            rankNumbers << QString::number(row.number);
        }
        FlexGridModel *ranking = road.grid("Fg_CC");
        QCOMPARE(columnTexts(*ranking, DopoWindow::RankCases), rankCases);
        QCOMPARE(columnTexts(*ranking, DopoWindow::RankNumber), rankNumbers);
    }

    // The list of the 90 and the reference panel count a 90 only at a ticked position:
    // here it stands at position 1 on Bari (draw 10), 3 on Cagliari (20) and 5 on Napoli
    // (25). Each box unticked changes both as the computations say; a second list shows
    // the same rows.
    void ninetyListAndPanelFollowThePositions()
    {
        const DrawTable table =
            test::SpyArchiveBuilder(30).ninety(10, BA, 1).ninety(20, CA, 3).ninety(25, NA, 5).build();
        const OccurrenceIndex index(table);
        const struct {
            const char *change;
            std::vector<int> off;
        } rows[] = {
            {"as loaded", {}},       {"position 1 off", {1}},           {"position 3 off", {3}},
            {"position 5 off", {5}}, {"only position 3", {1, 2, 4, 5}},
        };
        for (const auto &row : rows) {
            DopoRoad road{DrawTable(table)};
            road.open();
            unsigned bits = kAllPositionBits;
            for (int p : row.off) {
                QTest::mouseClick(road.find<ColorLabel>(QStringLiteral("LblPN_%1").arg(p).toLatin1().constData()),
                                  Qt::LeftButton);
                bits &= ~(1U << p);
            }
            road.find<ReferenceDrawBar>("hFine")->setValue(26);
            const ReferencePanelData panel = computeReferencePanel(table, index, 26, bits);
            FlexGridModel *delays = road.grid("FgRRR");
            for (int w = 0; w < kWheelCount; ++w) {
                const int delay = panel.wheels[static_cast<std::size_t>(w)].delayAtReference;
                QVERIFY2(delays->text(w + 1, 1) == (delay >= 0 ? QString::number(delay) : QString()), row.change);
            }

            const std::vector<NinetyPresenceRow> expected = ListNinetyPresences(table, index, bits);
            QStringList counts, draws, dates;
            for (const NinetyPresenceRow &e : expected) {
                counts << (e.wheels ? QString::number(e.wheelCount()) : QString());
                draws << QString::number(e.draw);
                dates << table.date(e.draw);
            }
            road.find<QTabWidget>("SSTab4")->setCurrentIndex(2);
            for (int pass = 0; pass < 2; ++pass) {
                road.click("Command7");
                FlexGridModel *list = road.grid("FgTut");
                QVERIFY2(columnTexts(*list, NinetyPresenceGrid::Wheels) == counts, row.change);
                QVERIFY2(columnTexts(*list, NinetyPresenceGrid::Draw) == draws, row.change);
                QVERIFY2(columnTexts(*list, NinetyPresenceGrid::Date) == dates, row.change);
                for (std::size_t i = 0; i < expected.size(); ++i)
                    for (int w = 0; w < kWheelCount; ++w)
                        QVERIFY2((list->backColor(static_cast<int>(i) + 1, NinetyPresenceGrid::FirstWheel + w) ==
                                  Palette::Orange) == (((expected[i].wheels >> w) & 1U) != 0),
                                 row.change);
            }
        }
    }
};

QTEST_MAIN(DopoWindowTest)
#include "DopoWindowTest.moc"
