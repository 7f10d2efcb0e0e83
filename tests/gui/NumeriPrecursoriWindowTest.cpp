#include "core/AppState.h"
#include "core/Tables.h"
#include "core/gui/ColorLabel.h"
#include "core/gui/MainWindow.h"
#include "core/gui/ReferenceDrawBar.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "platform/gui/FlexGrid.h"
#include "platform/testing/FakePrompter.h"
#include "precursors/PrecursorCaseGrid.h"
#include "precursors/PrecursorDetail.h"
#include "precursors/PrecursorRanking.h"
#include "precursors/gui/NumeriPrecursoriWindow.h"
#include "precursors/gui/PrecursorWindows.h"
#include "tests/support/GridTexts.h"
#include "tests/support/ControlsInSight.h"
#include "tests/support/PrecursorFixtures.h"
#include "tests/support/SpyFixtures.h"
#include "tests/support/MainWindowRoad.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>

using namespace qv;
using test::columnTexts;
using test::rowTexts;
using Win = NumeriPrecursoriWindow;

namespace {

const QColor kGreen{0, 255, 0};
const QColor kYellow{255, 255, 0};
const QColor kRed{255, 0, 0};
const QColor kBlue{0, 0, 255};

// The hand-worked precursor archive, the window opened from the toolbar with reference
// 26 and play wheels Bari, Napoli and Roma.
struct PrecursorRoad : test::MainWindowRoad {
    NumeriPrecursoriWindow *window = nullptr;

    explicit PrecursorRoad(DrawTable table = test::makePrecursorArchive())
    {
        state.setDraws(std::make_shared<DrawTable>(std::move(table)));
        registerPrecursorWindows(windows);
        openMain();
        main->findChild<QToolButton *>(QStringLiteral("Command9"))->click();
        window = qobject_cast<NumeriPrecursoriWindow *>(windows.find(WindowName::Precursors));
        if (!window)
            return;
        find<QScrollBar>("hFine")->setValue(26);
        for (int w : {5, 7})
            emit find<FlexGrid>("FgRG")->cellClicked(0, w);
    }
    template <class T> T *find(const char *name) const { return window->findChild<T *>(QLatin1String(name)); }
    FlexGridModel *grid(const char *name) const { return find<FlexGrid>(name)->grid(); }
    void press(const char *name) const { QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton); }
    // A click on a data row of a grid, as the user makes it.
    void clickRow(const char *name, int row) const
    {
        FlexGrid *g = find<FlexGrid>(name);
        g->scrollToRow(row);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->grid()->index(row, 1)).center());
    }
};

}  // namespace

class NumeriPrecursoriWindowTest : public QObject {
    Q_OBJECT
private slots:
    void elencoListsTheCasesBeforeEachNinety()
    {
        PrecursorRoad r;
        QVERIFY(r.window);
        QCOMPARE(r.window->windowTitle(), QStringLiteral("Numeri precursori"));
        QCOMPARE(test::controlsOutOfSight(r.window), QStringList());
        r.press("Command1");

        FlexGridModel *g = r.grid("Fg1");
        QCOMPARE(g->rows(), 5);
        const int draws[] = {25, 20, 12, 3};
        const char *starts[] = {"20", "15", "7", "-2"};  // the oldest window starts before draw 1
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(g->text(i + 1, 1), QString::number(draws[i]));
            QCOMPARE(g->text(i + 1, 2), test::fixtureDate(draws[i]));
            QCOMPARE(g->text(i + 1, 3), QLatin1String(starts[i]));
            QCOMPARE(g->text(i + 1, 5), QString::number(draws[i] - 1));
        }
        // One row for the draw with the 90 on three play wheels; Cagliari's 90 is no case.
        for (int w : {7, 12, 14})
            QCOMPARE(g->backColor(2, w), kGreen);
        QVERIFY(g->colHidden(4) && g->colHidden(6) && g->colHidden(8) && !g->colHidden(12));
        QCOMPARE(g->backColor(1, 0), kYellow);  // 25 lies within Colpi draws of the search end 26
        QVERIFY(g->backColor(2, 0) != kYellow);
        QVERIFY(g->backColor(1, 1) != kRed);
        QCOMPARE(r.find<QLabel>("LBL_NC")->text(), QStringLiteral("4"));
        QCOMPARE(r.state.playCount, 5);

        // The companions and the delays follow every list.
        QCOMPARE(r.grid("fG2")->rows(), 90);
        QCOMPARE(r.grid("fG2")->text(1, 0), QStringLiteral("84"));
        QCOMPARE(r.grid("Fg7")->text(12, 1), QStringLiteral("4"));

        // The case draw on the reference draw is in play.
        r.find<QScrollBar>("hFine")->setValue(25);
        r.press("Command1");
        QCOMPARE(g->backColor(1, 1), kRed);
        QCOMPARE(g->backColor(1, 0), kYellow);

        QTest::mouseClick(r.find<QToolButton>("Command25"), Qt::LeftButton);
        const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines[4].startsWith(QStringLiteral("4\t3\t") + test::fixtureDate(3) + QStringLiteral("\t-2\t2\t2\t")));
    }

    // Each control that "ELENCO" reads, moved off its value, changes the case list or
    // the pending mark of its newest case; a second list shows the same rows.
    void elencoFollowsEveryControlItReads()
    {
        const QStringList all{u"25"_qs, u"20"_qs, u"12"_qs, u"3"_qs};
        const QStringList from20{u"20"_qs, u"12"_qs, u"3"_qs};
        const struct {
            const char *change;
            std::function<void(const PrecursorRoad &)> apply;
            QStringList caseDraws;
            QString firstStart;
            bool firstPending;
        } rows[] = {
            {"as loaded", [](const PrecursorRoad &) {}, all, u"20"_qs, true},
            {"Colpi 3", [](const PrecursorRoad &r) { r.find<QComboBox>("ComboC")->setCurrentIndex(2); }, all, u"22"_qs,
             true},
            {"position 2 off", [](const PrecursorRoad &r) { r.find<QCheckBox>("Ch_P_2")->click(); }, from20, u"15"_qs,
             false},
            {"reference 21", [](const PrecursorRoad &r) { r.find<QScrollBar>("hFine")->setValue(21); }, from20,
             u"15"_qs, true},
            // Case 25 is played in 26..30, all of them drawn by the archive's last draw.
            {"search to the last draw", [](const PrecursorRoad &r) { r.find<QCheckBox>("Ch_Fine")->click(); }, all,
             u"20"_qs, false},
        };
        for (const auto &row : rows) {
            PrecursorRoad r;
            row.apply(r);
            for (int pass = 0; pass < 2; ++pass) {
                r.press("Command1");
                FlexGridModel *g = r.grid("Fg1");
                QVERIFY2(columnTexts(*g, PrecursorColumn::Draw) == row.caseDraws, row.change);
                QVERIFY2(g->text(1, 3) == row.firstStart, row.change);
                QVERIFY2((g->backColor(1, 0) == kYellow) == row.firstPending, row.change);
            }
        }
    }

    // "ELENCO" lists no more cases than "Presenze" asks for: seven cases on Bari before
    // the reference draw, five or six asked.
    void elencoListsNoMoreCasesThanAskedFor()
    {
        test::SpyArchiveBuilder b(40);
        for (int d : {2, 5, 8, 11, 14, 17, 20})
            b.ninety(d, 0);
        const QStringList all{u"20"_qs, u"17"_qs, u"14"_qs, u"11"_qs, u"8"_qs, u"5"_qs, u"2"_qs};
        for (const auto &[asked, listed] : {std::pair{12, 7}, {5, 5}, {6, 6}}) {
            PrecursorRoad r{b.build()};
            auto *presenze = r.find<QComboBox>("ComboPresenze");
            presenze->setCurrentIndex(presenze->findText(QString::number(asked)));
            r.press("Command1");
            QCOMPARE(columnTexts(*r.grid("Fg1"), PrecursorColumn::Draw), all.mid(0, listed));
        }
    }

    void rankingRowShowsDetailAlertAndCaseMarks()
    {
        PrecursorRoad r;
        r.press("Command1");
        r.press("Command3");  // "2"
        FlexGridModel *sim = r.grid("FgSim");
        QCOMPARE(sim->rows(), 4006);
        QCOMPARE(sim->text(1, 1), QStringLiteral("1"));  // the first pair holding 12, in all four windows
        QCOMPARE(sim->text(1, 2), QStringLiteral("12"));
        QCOMPARE(sim->text(1, 3), QStringLiteral("4"));
        QCOMPARE(sim->text(1, 4), QStringLiteral("1"));

        r.press("Command2");  // "1": 12, 81 .. 85, then 7 in three windows
        QCOMPARE(sim->rows(), 91);
        QCOMPARE(sim->text(7, 1), QStringLiteral("7"));
        QVERIFY(sim->text(7, 2).isEmpty());
        r.clickRow("FgSim", 7);
        QCOMPARE(sim->backColor(7, 1), kYellow);
        QCOMPARE(r.find<QLabel>("Label8")->text(), QStringLiteral("4"));
        QCOMPARE(r.find<ColorLabel>("Label7")->backColor(), kRed);  // 7 in draw 29, within the newest 6
        FlexGridModel *fg1 = r.grid("Fg1");
        for (int row : {1, 2, 3})
            QCOMPARE(fg1->backColor(row, 0), kGreen);
        QVERIFY(fg1->backColor(4, 0) != kGreen && fg1->backColor(4, 0) != kYellow);
        FlexGridModel *fg5 = r.grid("Fg5");
        QCOMPARE(fg5->rows(), 26);                        // draws 1..25
        QCOMPARE(fg5->text(16, 3), QStringLiteral("7"));  // draw 16
        QCOMPARE(fg5->backColor(16, 0), kRed);            // the 90 comes at 20
        QCOMPARE(fg5->text(20, 0), QStringLiteral("2"));  // draw 20, the second newest 90
        QCOMPARE(fg5->text(20, 5), QStringLiteral("3"));
        QCOMPARE(fg5->backColor(20, 1), kGreen);
        QCOMPARE(fg5->backColor(16, 3), kGreen);  // the precursor found in draw 16
        // A draw the 90 follows is red in "N°" and green in "Num"; a draw with the 90 on a
        // play wheel is green in its draw column: every row, from the counts it shows.
        int followed = 0;
        for (int row = 1; row < fg5->rows(); ++row) {
            const bool follows = !fg5->text(row, 4).isEmpty();
            followed += follows;
            QCOMPARE(fg5->backColor(row, 0) == kRed, follows);
            QCOMPARE(fg5->backColor(row, 3) == kGreen, follows);
            QCOMPARE(fg5->backColor(row, 1) == kGreen, !fg5->text(row, 5).isEmpty());
        }
        QCOMPARE(followed, 4);

        // A ranking puts the lamp out and takes the precursor marks away.
        r.press("Command4");  // "AMBI"
        QCOMPARE(r.find<ColorLabel>("Label7")->backColor(), QColor(255, 255, 255));
        QVERIFY(fg1->backColor(1, 0) != kGreen);
        QCOMPARE(sim->text(1, 1), QStringLiteral("12"));
        QCOMPARE(sim->text(1, 2), QStringLiteral("81"));
        QCOMPARE(sim->text(1, 4), QStringLiteral("2"));
    }

    // The pair rankings walk the first number of every pair on Pb1, each time they run,
    // and leave it empty once they are over; "1" is quick and leaves the bar alone.
    void pairRankingsMoveTheProgressBar()
    {
        PrecursorRoad r;
        r.press("Command1");
        auto *pb1 = r.main->findChild<QProgressBar *>(QStringLiteral("Pb1"));
        QVERIFY(pb1);
        const struct {
            const char *button;
            int rows, maximum, value;
        } runs[] = {
            {"Command3", 4006, 89, 89},  // "2"
            {"Command4", 4006, 89, 89},  // "AMBI"
            {"Command2", 91, 1, 0},      // "1"
        };
        for (int pass = 0; pass < 2; ++pass)
            for (const auto &run : runs) {
                pb1->setRange(0, 1);
                pb1->setValue(0);
                r.press(run.button);
                QCOMPARE(r.grid("FgSim")->rows(), run.rows);
                QCOMPARE(pb1->maximum(), run.maximum);
                QCOMPARE(pb1->value(), run.value);
                QTRY_COMPARE(pb1->value(), 0);
            }
    }

    // The delays at the last draw follow a reload: a correction that puts the 90 on Napoli
    // in the last draw shows a delay of 0 there, as a window opened afresh would.
    void lastDelaysFollowAReload()
    {
        PrecursorRoad r;
        FlexGridModel *last = r.grid("FgRT");
        QCOMPARE(last->text(0, 5), QStringLiteral("10"));  // Napoli: the 90 at 20, 30 draws
        QCOMPARE(last->text(0, 1), QStringLiteral("2"));   // Cagliari: at 28
        r.state.setDraws(std::make_shared<DrawTable>(
            test::SpyArchiveBuilder(30).ninety(28, 1, 1).ninety(20, 5, 5).ninety(30, 5, 3).build()));
        r.state.notifyDrawsReloaded();
        QCOMPARE(last->text(0, 5), QStringLiteral("0"));
        QCOMPARE(last->backColor(0, 5), Palette::DarkOrange);
        QCOMPARE(last->text(0, 1), QStringLiteral("2"));
        QCOMPARE(last->backColor(0, 1), Palette::White);
        QVERIFY(last->text(0, 0).isEmpty());  // Bari holds no 90 any more
    }

    void referenceDrawShowsTheNinetyAndItsDelays()
    {
        PrecursorRoad r;
        FlexGridModel *rit = r.grid("FgRit");
        QCOMPARE(rit->text(1, 1), QStringLiteral("1"));  // Bari at 26: the 90 at 25
        QCOMPARE(rit->text(6, 1), QStringLiteral("6"));  // Napoli: at 20
        QVERIFY(rit->text(2, 1).isEmpty());              // Cagliari: not before 28
        QCOMPARE(rit->backColor(2, 1), kYellow);

        // The delays at the last draw, filled at load; a double-click goes to that 90.
        FlexGridModel *last = r.grid("FgRT");
        QCOMPARE(last->text(0, 1), QStringLiteral("2"));
        emit r.find<FlexGrid>("FgRT")->cellDoubleClicked(0, 1);
        QCOMPARE(r.find<QScrollBar>("hFine")->value(), 28);
        QCOMPARE(rit->text(2, 1), QStringLiteral("0"));
        QCOMPARE(rit->backColor(2, 1), Palette::DarkOrange);

        // The 90 of the reference draw: red at a ticked position, blue at another.
        FlexGridModel *strip = r.grid("FgRG");
        r.find<QScrollBar>("hFine")->setValue(25);
        QVERIFY(strip->bold(0, 0));
        QCOMPARE(strip->foreColor(0, 0), kRed);
        r.find<QCheckBox>("Ch_P_2")->click();
        r.find<QScrollBar>("hFine")->setValue(24);
        r.find<QScrollBar>("hFine")->setValue(25);
        QCOMPARE(strip->foreColor(0, 0), kBlue);
        r.press("Command1");
        QCOMPARE(r.grid("Fg1")->text(1, 1), QStringLiteral("20"));  // 25 is no case without position 2

        // "G" reads the delays on the play wheels, "R" on the detection wheel. Cagliari
        // detects and plays nothing, so the two readings differ.
        r.find<QScrollBar>("hFine")->setValue(26);
        r.find<QComboBox>("ComboR")->setCurrentIndex(1);
        const struct {
            const char *option;
            QString delayOf90;
        } readings[] = {
            {"Option2", QStringLiteral("6")},  // 25 (position 2) unticked: the 90s of 20
            {"OptionR", QString()},            // Cagliari's 90 comes after the reference draw
            {"Option2", QStringLiteral("6")},
        };
        for (const auto &reading : readings) {
            r.find<QRadioButton>(reading.option)->setChecked(true);
            r.press("Command6");
            QCOMPARE(r.grid("Fg7")->text(90, 1), reading.delayOf90);
        }
    }

    // Rilevaz Napoli and Colpi 4, neither a load value: every shown column of the case
    // grid, of each ranking, of the detail of a row and of the companions is what the
    // computations give for the window's cases, and differs from Bari's.
    void everyGridShowsEveryColumnOfItsComputation()
    {
        constexpr int BA = 0, NA = 5, RO = 7;
        PrecursorRoad r;
        r.find<QComboBox>("ComboR")->setCurrentIndex(NA);
        r.find<QComboBox>("ComboC")->setCurrentIndex(3);
        r.press("Command1");
        const DrawTable &table = r.state.draws();
        const CaseList &cases = r.window->cases();
        QCOMPARE(cases.size(), 4);
        FlexGridModel *fg1 = r.grid("Fg1");
        for (int i = 0; i < cases.size(); ++i)
            for (int c = PrecursorColumn::Number; c <= PrecursorColumn::Fine; ++c)
                QCOMPARE(fg1->text(i + 1, c), precursorCaseText(cases, i, c, table));
        QCOMPARE(fg1->text(1, PrecursorColumn::Start), QStringLiteral("21"));

        const auto companions = [&](int wheel) {
            QStringList numbers, counts;
            for (const NinetyCompanionRow &row : CountNinetyCompanions(table, cases, wheel)) {
                numbers << QString::number(row.number);
                counts << QString::number(row.cases);
            }
            return std::pair{numbers, counts};
        };
        const auto [numbers, counts] = companions(NA);
        QVERIFY(numbers != companions(BA).first);
        QCOMPARE(columnTexts(*r.grid("fG2"), Win::CompanionCol::Number), numbers);
        QCOMPARE(columnTexts(*r.grid("fG2"), Win::CompanionCol::Cases), counts);

        const auto shown = [](const std::vector<PrecursorRow> &rows) {
            std::vector<QStringList> out;
            for (const PrecursorRow &row : rows)
                out.push_back({QString::number(row.prog), QString::number(row.first),
                               row.second ? QString::number(row.second) : QString(), QString::number(row.cases),
                               QString::number(row.sorte)});
            return out;
        };
        FlexGridModel *sim = r.grid("FgSim");
        for (const auto &[button, kind] : {std::pair{"Command2", PrecursorRankingKind::Singles},
                                           {"Command3", PrecursorRankingKind::PairsEither},
                                           {"Command4", PrecursorRankingKind::PairsBoth}}) {
            r.press(button);
            const std::vector<QStringList> want = shown(rankPrecursors(table, cases, NA, kind));
            QVERIFY2(want != shown(rankPrecursors(table, cases, BA, kind)), button);
            QCOMPARE(sim->rows(), static_cast<int>(want.size()) + 1);
            for (int i : {0, 1, 4, 5, 6, static_cast<int>(want.size()) - 1})
                QVERIFY2(rowTexts(*sim, i + 1) == want[static_cast<std::size_t>(i)], button);
            // The precursor numbers in blue, their count of cases in red.
            const QList<QColor> inks{sim->foreColor(1, 1), sim->foreColor(1, 2), sim->foreColor(1, 3)};
            QVERIFY2(inks == (QList<QColor>{kBlue, kBlue, kRed}), button);
        }

        // The detail of 85, which Bari's draws mostly lack.
        r.press("Command2");
        const std::vector<PrecursorRow> &ranking = r.window->ranking();
        const auto chosen =
            std::find_if(ranking.begin(), ranking.end(), [](const PrecursorRow &row) { return row.first == 85; });
        QVERIFY(chosen != ranking.end());
        r.clickRow("FgSim", static_cast<int>(chosen - ranking.begin()) + 1);
        PlayWheels play{};
        play[BA] = play[NA] = play[RO] = true;
        const PrecursorDetail detail =
            ShowPrecursorDetail(table, cases, {chosen->first, chosen->second, chosen->sorte}, NA, 4, play);
        const PrecursorDetail onBari =
            ShowPrecursorDetail(table, cases, {chosen->first, chosen->second, chosen->sorte}, BA, 4, play);
        QVERIFY(detail.presences != onBari.presences);
        FlexGridModel *fg5 = r.grid("Fg5");
        QCOMPARE(fg5->rows(), static_cast<int>(detail.rows.size()) + 1);
        const auto blankZero = [](int n) { return n ? QString::number(n) : QString(); };
        int followedNinety = 0;
        for (std::size_t i = 0; i < detail.rows.size(); ++i) {
            const PrecursorDetailRow &d = detail.rows[i];
            const int row = static_cast<int>(i) + 1;
            QCOMPARE(rowTexts(*fg5, row),
                     (QStringList{blankZero(d.ninetyRank), QString::number(d.draw), table.date(d.draw), d.found,
                                  blankZero(d.followHits), blankZero(d.ninetyWheels)}));
            // The marks of every row, a draw with the 90 that the 90 also follows included.
            followedNinety += d.followed() && d.ninetyRank > 0;
            QCOMPARE(fg5->backColor(row, 0) == kRed, d.followed());
            QCOMPARE(fg5->backColor(row, 3) == kGreen, d.followed());
            QCOMPARE(fg5->backColor(row, 1) == kGreen, d.ninetyWheels > 0);
        }
        QVERIFY(followedNinety > 0);
        QCOMPARE(r.find<QLabel>("Label8")->text(), QString::number(detail.presences));
    }
};

QTEST_MAIN(NumeriPrecursoriWindowTest)
#include "NumeriPrecursoriWindowTest.moc"
