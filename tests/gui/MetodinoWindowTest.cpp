/*
 * Drives the Ambata Magica method window through a test road. The road opens the main window,
 * clicks the tool button that opens the method window and looks that window up in the registry,
 * then simulates clicks, picks and double-clicks on its controls and checks the grids, labels and
 * combo boxes that result. A hand-worked 40-draw archive gives exact expected figures. A synthetic
 * 400-draw archive is checked against ForecastAndVerify, RankFixedNumbers, SearchFormulas and
 * rankCompanions, which are called directly on the window's own cases and an AmbataMethod rebuilt
 * by hand. The tests follow the order the window needs: set the reference and controls, list cases
 * with "Command3", then verify ("Command4"), rank fixed numbers ("Command5") or search formulas
 * ("Command7" to "Command9"). Each test builds its own Road, so no state carries over between
 * them.
 */
#include "ambata/gui/MetodinoWindow.h"
#include "ambata/gui/AmbataWindows.h"
#include "ambata/AmbataFixedNumbers.h"
#include "ambata/AmbataVerification.h"
#include "ambata/FormulaSearch.h"
#include "ambata/gui/MetodinoGrids.h"
#include "core/AppState.h"
#include "core/gui/ColorLabel.h"
#include "core/gui/MainWindow.h"
#include "core/gui/PositionToggles.h"
#include "core/gui/ReferenceDrawBar.h"
#include "core/gui/WheelSelectionGrid.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "platform/gui/FlexGrid.h"
#include "tests/support/GridTexts.h"
#include "tests/support/SearchFixtures.h"
#include "tests/support/SpyFixtures.h"
#include "tests/support/MainWindowRoad.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>

using namespace qv;

namespace {

// Wheel indexes as the tests use them: rows of the "fga" draw grid, columns of the wheel strip,
// and indexes into playWheels.
enum { BA = 0, NA = 5, RO = 7 };
// Exact RGB values the grids must paint; QColor equality is exact, so a shade that is off by one
// channel fails the comparison.
const QColor kGreen{0, 255, 0};
const QColor kYellow{255, 255, 0};
const QColor kRed{255, 0, 0};
const QColor kBlue{0, 0, 255};
const QColor kCyan{0, 255, 255};

// 40 draws. The 90 on Bari at position 1 in draws 10, 20 and 30, whose third numbers
// 17, 25 and 40 are the ambate of the formula "first + third number" (90 + n is n).
// With Colpi 3 and reference 35: 40 on Napoli in draw 32 (colpo 2), 25 on Bari and
// Napoli in draw 21 (colpo 1), 17 only in draw 14, after its window. Draw 35 holds the
// 90 on Napoli at position 4 and on Roma at position 2.
DrawTable handWorked()
{
    // Only the cells written below are fixed by this test; every expectation built on this archive
    // rests on these cells alone.
    test::SpyArchiveBuilder b(40);
    // The second numbers 11, 1 and 4 are what the default formula would give, since it reads the
    // second position until a test picks "3".
    b.wheel(10, BA, {90, 11, 17, 12, 13}).wheel(20, BA, {90, 1, 25, 2, 3}).wheel(30, BA, {90, 4, 40, 5, 6});
    // Case 30 with Colpi 3 has the window 31..33, so the 40 here is a hit at colpo 32 - 30 = 2, on
    // Napoli only.
    b.wheel(32, NA, {40, 7, 8, 9, 81});
    // Case 20's window starts at 21, so 25 hits at colpo 1 on both Bari and Napoli; the list test
    // counts this as two wheel hits.
    b.wheel(21, BA, {25, 7, 50, 51, 52}).wheel(21, NA, {25, 7, 60, 61, 62});
    // Case 10's window with Colpi 3 is 11..13, so this 17 falls outside it and case 10 stays
    // negative.
    b.wheel(14, BA, {17, 1, 2, 3, 4});
    // Reference draw 35: with position box 2 toggled, Napoli's 90 at position 4 is expected yellow
    // and Roma's 90 at position 2 cyan.
    b.wheel(35, NA, {1, 2, 3, 90, 4}).wheel(35, RO, {5, 90, 6, 7, 8});
    return b.build();
}

// Test road for the method window. It adds the ambata windows to the registry and opens the main
// window. window stays null when no tool button carries the tooltip, or when the registry returns
// something other than a MetodinoWindow.
struct Road : test::MainWindowRoad {
    MetodinoWindow *window = nullptr;

    explicit Road(DrawTable table)
    {
        // The table moves into the shared state; tests read it back through state.draws() to feed
        // the library calls.
        state.setDraws(std::make_shared<DrawTable>(std::move(table)));
        registerAmbataWindows(windows);
        openMain();
        // Every tool button with that tooltip is clicked; if none matches, window stays null and
        // opensWithItsDefaults fails on its QVERIFY.
        for (QToolButton *b : main->findChildren<QToolButton *>())
            if (b->toolTip() == u"Ambata Magica")
                b->click();
        window = qobject_cast<MetodinoWindow *>(windows.find(WindowName::AmbataMethod));
    }
    // Looks up a child by object name and type; it returns null if either does not match, so
    // callers dereference at their own risk.
    template <class T> T *find(const char *name) const { return window->findChild<T *>(QLatin1String(name)); }
    ReferenceDrawBar *bar() const { return find<ReferenceDrawBar>("hFine"); }
    WheelSelectionGrid *wheels() const { return find<WheelSelectionGrid>("FgRG"); }
    // The position boxes have no name of their own: the window holds one set.
    PositionToggles *positions() const { return window->findChild<PositionToggles *>(); }
    // Returns the model behind a named FlexGrid, which is where texts, colours and bold marks are
    // read.
    FlexGridModel *grid(const char *name) const { return find<FlexGrid>(name)->grid(); }
    // A real mouse click through QTest, so the button emits clicked() just as it does for a user.
    void click(const char *name) const { QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton); }
    // Picks an entry of a formula cell's drop-down list, as the user does.
    void pickFormula(int col, const QString &choice) const
    {
        FlexGrid *g = find<FlexGrid>("FgX");
        // Row 1 of "FgX" is the formula row; its columns hold the formula's parts.
        const QModelIndex cell = g->grid()->index(1, col);
        g->setCurrentIndex(cell);
        // Opening the editor creates the drop-down whose activation the window listens to.
        g->edit(cell);
        // The cell's own drop-down: an earlier pick may leave its editor behind, hidden.
        QComboBox *combo = nullptr;
        // The last visible combo wins; hidden editors left over from earlier picks are skipped.
        for (QComboBox *c : g->findChildren<QComboBox *>())
            if (c->isVisible())
                combo = c;
        // QVERIFY returns from this helper only; the failure is recorded, but the calling test
        // goes on.
        QVERIFY(combo);
        const int i = combo->findText(choice);
        QVERIFY(i >= 0);
        combo->setCurrentIndex(i);
        // setCurrentIndex alone does not emit activated(), which Qt sends only for user picks, so
        // the signal is emitted by hand to reach the window.
        emit combo->activated(i);
    }
    // Reference 35, Colpi 3, play wheels Bari and Napoli, "ELENCO".
    void listHandWorkedCases() const
    {
        // Each setting is applied before "ELENCO", which reads the controls when it is clicked.
        bar()->setValue(35);
        // Index 2 of ComboC is Colpi 3; the tables below use index 1 for Colpi 2 and index 3 for
        // Colpi 4.
        find<QComboBox>("ComboC")->setCurrentIndex(2);
        // Bari is already selected by default, so this click makes Bari and Napoli the play
        // wheels.
        wheels()->clickWheel(NA);
        click("Command3");
    }
};

// Columns from..to of row r.
QStringList rowTexts(const FlexGridModel *g, int r, int from, int to)
{
    // mid takes a count, to - from + 1; for example 1..5 yields five cells. It clamps at the end
    // of the row.
    return test::rowTexts(*g, r).mid(from, to - from + 1);
}

}  // namespace

// Each slot builds its own Road and archive, so the slots can run in any order.
class MetodinoWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The defaults of a fresh window; rangeEnd 40 is the last draw of the 40-draw archive, because
    // no reference has been set yet.
    void opensWithItsDefaults()
    {
        Road r(handWorked());
        QVERIFY(r.window);
        QCOMPARE(r.window->windowTitle(), QStringLiteral("Ambata Magica"));
        QCOMPARE(r.find<QComboBox>("ComboPresenze")->currentText(), QStringLiteral("12"));
        // 96 entries in the case-count combo and 90 in the fixed-number combo.
        QCOMPARE(r.find<QComboBox>("ComboPresenze")->count(), 96);
        QCOMPARE(r.find<QComboBox>("ComboC")->currentText(), QStringLiteral("12"));
        QCOMPARE(r.find<QComboBox>("ComboFix")->currentText(), QStringLiteral("0"));
        QCOMPARE(r.find<QComboBox>("ComboFix")->count(), 90);
        QCOMPARE(r.find<QComboBox>("ComboR")->currentText(), QStringLiteral("BA"));
        QCOMPARE(rowTexts(r.grid("FgX"), 1, 1, 5), (QStringList{u"0"_qs, u"1"_qs, u"0"_qs, u"2"_qs, u"+"_qs}));
        QVERIFY(r.grid("Fg1")->colHidden(4));
        QCOMPARE(r.find<QTabWidget>("SSTab1")->currentIndex(), 1);
        QCOMPARE(r.state.rangeEnd, 40);
        QVERIFY(r.wheels()->isSelected(BA) && !r.wheels()->isSelected(NA));
    }

    void referenceDrawMarksItsNinetiesByThePositionBoxes()
    {
        Road r(handWorked());
        // The toggle comes before the reference is set, so the marks drawn for draw 35 already see
        // position box 2 changed.
        r.positions()->toggle(2);
        r.bar()->setValue(35);
        QCOMPARE(r.state.rangeEnd, 35);
        QCOMPARE(r.find<QLabel>("labend")->text(), QStringLiteral("35 del ") + test::fixtureDate(35));
        // The second reference label mirrors the first one's text.
        QCOMPARE(r.find<QLabel>("Label44")->text(), r.find<QLabel>("labend")->text());
        QCOMPARE(r.find<QLabel>("labend")->palette().color(QPalette::Window), kYellow);
        const FlexGridModel *fga = r.grid("fga");
        QCOMPARE(fga->text(NA, 4), QStringLiteral("90"));
        QCOMPARE(fga->backColor(NA, 4), kYellow);
        QCOMPARE(fga->backColor(RO, 2), kCyan);
        const FlexGridModel *strip = r.wheels()->grid();
        QVERIFY(strip->bold(0, NA) && strip->bold(0, RO) && !strip->bold(0, BA));
        QCOMPARE(strip->foreColor(0, NA), kRed);
        QCOMPARE(strip->foreColor(0, RO), kBlue);
    }

    void fiveDrawWindowGivesTheAmbataToPlay()
    {
        Road r(handWorked());
        r.bar()->setValue(35);
        // Writes "90" into a cell whose draw holds a 3 and calls the handler directly; Fg5 stays
        // empty because the handler checks the draw, not the cell text.
        r.find<FlexGrid>("fga")->grid()->setText(NA, 3, QStringLiteral("90"));  // the draw decides, not the cell
        r.window->onShowFiveDrawWindow(NA, 3);                                  // not a 90: nothing
        QCOMPARE(r.grid("Fg5")->text(5, 1), QString());
        emit r.find<FlexGrid>("fga")->cellDoubleClicked(NA, 4);
        const FlexGridModel *five = r.grid("Fg5");
        // Row 5 is the reference draw itself at offset 0; rows above go back one draw each, so row
        // 1 is offset 4, draw 35 - 4 = 31.
        QCOMPARE(rowTexts(five, 5, 0, 7),
                 (QStringList{u"0"_qs, u"35"_qs, test::fixtureDate(35), u"1"_qs, u"2"_qs, u"3"_qs, u"90"_qs, u"4"_qs}));
        QCOMPARE(rowTexts(five, 1, 0, 1), (QStringList{u"4"_qs, u"31"_qs}));
        QCOMPARE(r.find<QComboBox>("ComboR")->currentText(), QStringLiteral("NA"));
        r.find<QComboBox>("ComboFix")->setCurrentIndex(5);
        // The default formula reads the 1 and the 2 of Napoli's draw 35: 1 + 2 = 3, and the fixed
        // number from index 5 raises it to 8.
        r.click("Command1");
        QCOMPARE(rowTexts(r.grid("FgX"), 1, 6, 8), (QStringList{u"1"_qs, u"2"_qs, u"8"_qs}));
        // Positions 1 and 2, the two numbers the formula read, are coloured in the draw row.
        QCOMPARE(five->backColor(5, 3), kGreen);
        QCOMPARE(five->backColor(5, 4), kCyan);
        // Computing the formula brings tab 0 forward, away from tab 1 where the window opens.
        QCOMPARE(r.find<QTabWidget>("SSTab1")->currentIndex(), 0);

        // On a reference below 5 the draws that do not exist stay empty.
        Road early(test::SpyArchiveBuilder(10).ninety(2, BA, 3).build());
        early.bar()->setValue(2);
        emit early.find<FlexGrid>("fga")->cellDoubleClicked(BA, 3);
        // Offset 2 from reference 2 would be draw 0, which does not exist, so only its offset is
        // shown.
        QCOMPARE(rowTexts(early.grid("Fg5"), 3, 0, 3), (QStringList{u"2"_qs, QString(), QString(), QString()}));
        QCOMPARE(rowTexts(early.grid("Fg5"), 4, 0, 1), (QStringList{u"1"_qs, u"1"_qs}));
    }

    void listsCasesAndVerifiesAFormulaSetThroughItsDropDown()
    {
        Road r(handWorked());
        r.listHandWorkedCases();
        // playCount follows Colpi, which ComboC index 2 set to 3.
        QCOMPARE(r.state.playCount, 3);
        QCOMPARE(r.find<QLabel>("LBL_NC")->text(), QStringLiteral("3"));
        const FlexGridModel *g = r.grid("Fg1");
        // A header row plus the three cases, 30, 20 and 10.
        QCOMPARE(g->rows(), 4);
        QCOMPARE(rowTexts(g, 1, 0, 5),
                 (QStringList{u"1"_qs, u"30"_qs, test::fixtureDate(30), u"31"_qs, u"33"_qs, u"33"_qs}));

        // Picking "3" in column 4 makes the formula "first + third", as the archive's comment
        // describes.
        r.pickFormula(4, QStringLiteral("3"));
        QCOMPARE(r.grid("FgX")->text(1, 4), QStringLiteral("3"));
        QCOMPARE(r.window->formula().p2, 3);
        // Only a pick changes the formula; text written into a cell otherwise does not.
        r.grid("FgX")->setText(1, 1, QStringLiteral("4"));
        QCOMPARE(r.window->formula().e1, 0);
        r.grid("FgX")->setText(1, 1, QStringLiteral("0"));
        r.click("Command4");
        // Cases 30 and 20 hit and case 10 does not, so 2 cases are positive.
        QCOMPARE(r.grid("FgStat")->text(1, MetodinoGrids::TotalsCol::Positive), QStringLiteral("2"));
        // Ambata, BA .. NZ of the played wheels, C, N° Est.
        QCOMPARE(rowTexts(g, 1, 6, 7) << g->text(1, 12) << rowTexts(g, 1, 18, 19),
                 (QStringList{u"40"_qs, QString(), u"2"_qs, u"2"_qs, u"32"_qs}));
        QCOMPARE(rowTexts(g, 2, 6, 7) << g->text(2, 12) << rowTexts(g, 2, 18, 20),
                 (QStringList{u"25"_qs, u"1"_qs, u"1"_qs, u"1"_qs, u"21"_qs, test::fixtureDate(21)}));
        QCOMPARE(rowTexts(g, 3, 6, 7) << g->text(3, 18), (QStringList{u"17"_qs, QString(), QString()}));
        // Draw cells are green for positive cases and white for negative ones; a hit wheel cell is
        // yellow, and the ambata is shown in red.
        QCOMPARE(g->backColor(1, 1), kGreen);
        QCOMPARE(g->backColor(3, 1), QColor(Qt::white));
        QCOMPARE(g->backColor(2, 12), kYellow);
        QCOMPARE(g->foreColor(1, 6), kRed);

        const FlexGridModel *stat = r.grid("FgStat");
        // 3 cases, 2 positive, 3 wheel hits (Napoli for case 30, Bari and Napoli for case 20), 1
        // negative, 0 pending; percentages of the case count: 67, 100, 33.
        QCOMPARE(rowTexts(stat, 1, 0, 4), (QStringList{u"3"_qs, u"2"_qs, u"3"_qs, u"1"_qs, u"0"_qs}));
        QCOMPARE(rowTexts(stat, 2, 1, 4), (QStringList{u"67"_qs, u"100"_qs, u"33"_qs, QString()}));
        QCOMPARE(stat->floodPercent(2, 2), 100.0);
        // The formula grid shows the oldest case: 90 and 17 make 17 before the fixed number.
        QCOMPARE(rowTexts(r.grid("FgX"), 1, 6, 8), (QStringList{u"90"_qs, u"17"_qs, u"17"_qs}));

        const FlexGridModel *ambi = r.grid("FgAmbi");
        // One header row and a row for each number 1 to 90.
        QCOMPARE(ambi->rows(), 91);
        // 7 ranks first: it comes out beside the hits three times, in draw 32 on Napoli and draw
        // 21 on Bari and Napoli.
        QCOMPARE(rowTexts(ambi, 1, 0, 1), (QStringList{u"7"_qs, u"3"_qs}));
        r.find<FlexGrid>("FgAmbi")->grid()->setText(1, 0, QStringLiteral("55"));  // the ranked row, not the cell
        // Overwriting the cell with 55 shows that the double-click marks follow the ranked number
        // 7, not the cell's text.
        emit r.find<FlexGrid>("FgAmbi")->cellDoubleClicked(1, 0);
        // Bold marks fall where 7 came out: Napoli for case 30, Bari and Napoli for case 20; Bari
        // for case 30 stays plain.
        QVERIFY(g->bold(1, 12) && g->bold(2, 7) && g->bold(2, 12));
        QCOMPARE(g->foreColor(2, 7), kRed);
        QVERIFY(!g->bold(1, 7));
        // The marks stop at the last wheel: the colpo beside it keeps its bold figure.
        QVERIFY(g->bold(1, 18) && g->bold(2, 18));

        // Copies the method report to the clipboard; the lines are checked by position.
        r.click("Command30");
        const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), QStringLiteral("Estrazione di riferimento: 35 del ") + test::fixtureDate(35));
        QCOMPARE(lines.value(6), QStringLiteral("Colpi di gioco: 3"));
        QCOMPARE(lines.value(10), QStringLiteral("Ruote gioco:  BA NA"));
        // The report's second operand matches the picked formula: extraction 0, position 3.
        QCOMPARE(lines.value(19), QStringLiteral("2° Estrazione: 0     2° Estratto: 3"));
    }

    // Each control that "ELENCO" reads, moved off the hand-worked settings, changes the
    // list; a second list shows the same rows.
    void elencoFollowsEveryControlItReads()
    {
        // Each row applies one change on top of reference 35 and Colpi 3, and gives the case draws
        // and the first row's start, fine and end that should follow.
        const struct {
            const char *change;
            std::function<void(const Road &)> apply;
            QStringList caseDraws, firstWindow;
        } rows[] = {
            {"as worked", [](const Road &) {}, {u"30"_qs, u"20"_qs, u"10"_qs}, {u"31"_qs, u"33"_qs, u"33"_qs}},
            {"Colpi 2",
             [](const Road &r) { r.find<QComboBox>("ComboC")->setCurrentIndex(1); },
             {u"30"_qs, u"20"_qs, u"10"_qs},
             {u"31"_qs, u"32"_qs, u"32"_qs}},
            {"position 1 off", [](const Road &r) { r.find<QCheckBox>("Ch_P_1")->setChecked(false); }, {}, {}},
            {"Napoli detects",
             [](const Road &r) { r.find<QComboBox>("ComboR")->setCurrentIndex(NA); },
             {u"35"_qs},
             {u"36"_qs, u"35"_qs, u"35"_qs}},
            {"reference 25",
             [](const Road &r) { r.bar()->setValue(25); },
             {u"20"_qs, u"10"_qs},
             {u"21"_qs, u"23"_qs, u"23"_qs}},
        };
        // A fresh road for each row, so a change from an earlier row cannot carry over.
        for (const auto &row : rows) {
            Road r(handWorked());
            r.bar()->setValue(35);
            r.find<QComboBox>("ComboC")->setCurrentIndex(2);
            // The change comes after the base settings, so "reference 25" replaces 35.
            row.apply(r);
            // Two passes: a second "ELENCO" must give the same rows and not add to the first list.
            for (int pass = 0; pass < 2; ++pass) {
                r.click("Command3");
                const FlexGridModel *g = r.grid("Fg1");
                const QStringList draws = test::columnTexts(*g, MetodinoGrids::CaseCol::Draw);
                QVERIFY2(draws == row.caseDraws, row.change);
                QVERIFY2(r.find<QLabel>("LBL_NC")->text() == QString::number(draws.size()), row.change);
                // The window columns are checked only when there is a case to read them from.
                if (!draws.isEmpty())
                    QVERIFY2(rowTexts(g, 1, 3, 5) == row.firstWindow, row.change);
            }
        }
    }

    // Detection on Napoli, play wheels Bari and Roma, 7 cases, the formula "first - fourth
    // number" and fixed number 7, none of them a load value: every column of the case rows, the
    // totals, the companions, the ranked formulas and the fixed numbers is what the
    // computations give for the window's cases.
    void everyGridShowsEveryColumnOfItsComputation()
    {
        using namespace MetodinoGrids;
        Random random;
        // Randomly generated draws; every expected value below comes from library calls on the
        // same table, not from fixed figures.
        Road r(test::syntheticArchive(400, random));
        r.find<QComboBox>("ComboR")->setCurrentIndex(NA);
        r.wheels()->clickWheel(RO);
        // Selecting by text finds the "7" entry whatever its index.
        r.find<QComboBox>("ComboPresenze")->setCurrentIndex(r.find<QComboBox>("ComboPresenze")->findText(u"7"_qs));
        r.click("Command3");
        const DrawTable &table = r.state.draws();
        // The window's own case list, so the library calls below check the grids against the cases
        // the window actually found.
        const CaseList &cases = r.window->cases();
        QCOMPARE(cases.size(), 7);
        r.pickFormula(FormulaCol::P2, QStringLiteral("4"));
        r.pickFormula(FormulaCol::Oper, QStringLiteral("-"));
        r.find<QComboBox>("ComboFix")->setCurrentIndex(7);
        r.click("Command4");

        // The method is rebuilt by hand: the formula is read back from the window, but the fixed
        // number and wheels are set to the values the controls were given.
        AmbataMethod method;
        method.formula = r.window->formula();
        QCOMPARE(method.formula.p2, 4);
        QCOMPARE(method.formula.op, FormulaOperator::Minus);
        method.fixedNumber = 7;
        method.detectionWheel = NA;
        method.playWheels[BA] = method.playWheels[RO] = true;
        const AmbataVerification v = ForecastAndVerify(table, cases, method);
        // Both positive and negative outcomes are needed so the checks below exercise both colour
        // branches.
        QVERIFY(v.totals.positive > 0 && v.totals.negative > 0);
        const FlexGridModel *g = r.grid("Fg1");
        const auto number = [](int n) { return QString::number(n); };
        for (int i = 0; i < cases.size(); ++i) {
            const CaseRecord &c = cases.cases[static_cast<std::size_t>(i)];
            const AmbataCaseOutcome &out = v.outcomes[static_cast<std::size_t>(i)];
            // Expected row: number, draw, date, start, fine, end and ambata, then one cell per
            // wheel, then the colpo, hit draw and date of a positive case.
            QStringList want{number(i + 1),  number(c.draw), table.date(c.draw), number(c.start),
                             number(c.fine), number(c.end),  number(out.ambata)};
            for (int w = 0; w < kWheelCount; ++w) {
                const int colpo = out.wheelColpo[static_cast<std::size_t>(w)];
                // A wheel cell shows its colpo only when it is above 0; otherwise it is empty.
                want << (colpo > 0 ? number(colpo) : QString());
            }
            want << (out.positive() ? number(out.colpo) : QString())
                 << (out.positive() ? number(out.hitDraw) : QString())
                 << (out.positive() ? table.date(out.hitDraw) : QString());
            QCOMPARE(rowTexts(g, i + 1, CaseCol::Number, CaseCol::HitDate), want);
            // The marks of the case and of its outcome, in every column they colour.
            const int r = i + 1;
            QCOMPARE(g->backColor(r, CaseCol::Number) == kYellow, c.pending);
            QCOMPARE(g->backColor(r, CaseCol::Start) == kGreen, c.startsInOlder);
            QCOMPARE(g->backColor(r, CaseCol::End) == kYellow, c.cut);
            QCOMPARE(g->backColor(r, CaseCol::Draw) == kGreen, out.positive());
            for (int w = 0; w < kWheelCount; ++w)
                QCOMPARE(g->backColor(r, CaseCol::FirstWheel + w) == kYellow,
                         out.wheelColpo[static_cast<std::size_t>(w)] > 0);
        }
        // Counts the cases whose flag, given as a pointer to a bool member, is set.
        const auto marked = [&cases](bool CaseRecord::*flag) {
            return std::count_if(cases.cases.begin(), cases.cases.end(),
                                 [flag](const CaseRecord &c) { return c.*flag; });
        };
        // At least one cut window and one window that starts in older draws, so those colour
        // branches are seen.
        QVERIFY(marked(&CaseRecord::cut) > 0 && marked(&CaseRecord::startsInOlder) > 0);
        const AmbataTotals &t = v.totals;
        QCOMPARE(
            rowTexts(r.grid("FgStat"), 1, TotalsCol::Cases, TotalsCol::Pending),
            (QStringList{number(t.cases), number(t.positive), number(t.hits), number(t.negative), number(t.pending)}));
        QStringList companions, counts;
        // rankCompanions sets the order; FgAmbi must list the same numbers and counts, row for
        // row.
        for (const auto &[n, count] : rankCompanions(v.companions)) {
            companions << number(n);
            counts << number(count);
        }
        QCOMPARE(test::columnTexts(*r.grid("FgAmbi"), 0), companions);
        QCOMPARE(test::columnTexts(*r.grid("FgAmbi"), 1), counts);

        r.click("Command5");
        QStringList fixed, positive;
        // Fixed-number ranking for the window's cases and this method, compared column by column
        // with "FgFix".
        for (const FixedNumberRow &row : RankFixedNumbers(table, cases, method)) {
            fixed << number(row.fixedNumber);
            positive << number(row.positive);
        }
        QCOMPARE(test::columnTexts(*r.grid("FgFix"), 1), fixed);
        QCOMPARE(test::columnTexts(*r.grid("FgFix"), 2), positive);

        // With the add box cleared, the search replaces the list instead of adding to it.
        r.find<QCheckBox>("Check1")->setChecked(false);
        r.click("Command8");  // "-"
        const std::vector<FormulaRow> formulas =
            SearchFormulas(table, cases, NA, method.playWheels, FormulaOperator::Minus);
        const FlexGridModel *list = r.grid("Fg8");
        // The list keeps its header plus kKeptFormulas rows even when the search returns fewer
        // formulas, so the check runs only up to the smaller count.
        QCOMPARE(list->rows(), kKeptFormulas + 1);
        for (int i = 0; i < kKeptFormulas && i < static_cast<int>(formulas.size()); ++i) {
            const FormulaRow &row = formulas[static_cast<std::size_t>(i)];
            const AmbataFormula &f = row.formula;
            QCOMPARE(rowTexts(list, i + 1, FormulaListCol::Oper, FormulaListCol::Score),
                     (QStringList{u"-"_qs, number(f.e1), number(f.p1), number(f.e2), number(f.p2),
                                  number(row.fixedNumber), number(row.score)}));
        }
    }

    // "Copia descrizione metodo" tells every setting as the controls hold it: each row
    // moves one off the hand-worked settings and finds its own line.
    void methodReportTellsEverySetting()
    {
        // Each row changes one control from the window's defaults, with no list made, and gives
        // the report line that should then appear.
        const struct {
            const char *change;
            std::function<void(const Road &)> apply;
            QString line;
        } rows[] = {
            {"reference 30", [](const Road &r) { r.bar()->setValue(30); },
             QStringLiteral("Estrazione di riferimento: 30 del ") + test::fixtureDate(30)},
            {"5 cases", [](const Road &r) { r.find<QComboBox>("ComboPresenze")->setCurrentIndex(0); },
             u"Numero casistiche: 5"_qs},
            {"Napoli detects", [](const Road &r) { r.find<QComboBox>("ComboR")->setCurrentIndex(NA); },
             u"Ruota rilevazione: NA"_qs},
            {"Colpi 4", [](const Road &r) { r.find<QComboBox>("ComboC")->setCurrentIndex(3); },
             u"Colpi di gioco: 4"_qs},
            {"position 3 off", [](const Road &r) { r.find<QCheckBox>("Ch_P_3")->setChecked(false); },
             u"Posizioni:  1 2 4 5"_qs},
            {"Roma played", [](const Road &r) { r.wheels()->clickWheel(RO); }, u"Ruote gioco:  BA RO"_qs},
        };
        // A fresh road for each row, so each report reflects only its own change.
        for (const auto &row : rows) {
            Road r(handWorked());
            row.apply(r);
            r.click("Command30");
            const QStringList report = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
            QVERIFY2(report.contains(row.line), row.change);
        }
    }

    void caseOnTheSearchEndHasAnEmptyWindow()
    {
        Road r(handWorked());
        r.bar()->setValue(30);
        r.find<QComboBox>("ComboC")->setCurrentIndex(2);
        r.click("Command3");
        const FlexGridModel *g = r.grid("Fg1");
        // Case 30 is the reference draw itself; its window starts at 31 but ends at 30.
        QCOMPARE(rowTexts(g, 1, 1, 5), (QStringList{u"30"_qs, test::fixtureDate(30), u"31"_qs, u"30"_qs, u"30"_qs}));
        // The pending case is marked with a yellow number and a red draw cell; the next case's
        // start stays white.
        QCOMPARE(g->backColor(1, 1), kRed);
        QCOMPARE(g->backColor(1, 0), kYellow);
        QCOMPARE(g->backColor(2, 3), QColor(Qt::white));
        r.click("Command4");
        // After verification the pending case's draw cell is no longer red.
        QCOMPARE(g->backColor(1, 1), QColor(Qt::white));
        QCOMPARE(rowTexts(r.grid("FgStat"), 1, 3, 4), (QStringList{u"3"_qs, u"1"_qs}));

        // Without "Fine ricerca" the windows run on to the last draw, and none is pending.
        r.find<QCheckBox>("Ch_Fine")->setChecked(false);
        r.click("Command3");
        QCOMPARE(rowTexts(g, 1, 3, 5), (QStringList{u"31"_qs, u"33"_qs, u"33"_qs}));
        QVERIFY(g->backColor(1, 0) != kYellow && g->backColor(1, 1) != kRed);
    }

    void elencoWithoutCasesEmptiesTheList()
    {
        Road r(handWorked());
        r.listHandWorkedCases();
        // All of the archive's cases have their 90 at position 1, so turning that box off leaves
        // no case.
        r.positions()->toggle(1);
        r.click("Command3");
        // Only the header row remains.
        QCOMPARE(r.grid("Fg1")->rows(), 1);
        QCOMPARE(r.find<QLabel>("LBL_NC")->text(), QStringLiteral("0"));
        r.click("Command4");
        // No case: nothing verified, no count of positive cases shown.
        QCOMPARE(r.grid("FgStat")->text(1, MetodinoGrids::TotalsCol::Positive), QString());
        r.click("Command7");
        // A search without cases leaves the formula list at its 50 rows, as with no search at all.
        QCOMPARE(r.grid("Fg8")->rows(), 50);
    }

    void searchRanksFormulasAndLoadsOneIntoTheMethod()
    {
        Random random;
        Road r(test::syntheticArchive(400, random));
        r.wheels()->clickWheel(NA);
        // Napoli becomes a play wheel beside Bari; the cases are found on Bari, the default
        // detection wheel.
        r.find<QComboBox>("ComboC")->setCurrentIndex(2);  // Colpi 3: not every formula covers every case
        r.click("Command3");
        QCOMPARE(r.window->cases().size(), 12);

        // Adding before any list exists does nothing.
        r.find<QCheckBox>("Check1")->setChecked(true);
        // With no list made yet, an added search leaves Fg8 as it was.
        r.click("Command8");
        QCOMPARE(r.grid("Fg8")->rows(), 50);

        r.find<QCheckBox>("Check1")->setChecked(false);
        // Tab 0 is set first so that the search's switch to tab 1 can be seen.
        r.find<QTabWidget>("SSTab1")->setCurrentIndex(0);  // the search brings its list forward
        r.click("Command7");
        const FlexGridModel *list = r.grid("Fg8");
        // A header plus the 200 best formulas.
        QCOMPARE(list->rows(), 201);
        const auto *pb1 = r.main->findChild<QProgressBar *>(QStringLiteral("Pb1"));
        QVERIFY(pb1);
        // The main window's progress bar ends at its maximum, 89.
        QCOMPARE(pb1->maximum(), 89);
        QCOMPARE(pb1->value(), 89);
        QCOMPARE(r.find<QTabWidget>("SSTab1")->currentIndex(), 1);
        QCOMPARE(list->text(1, 0), QStringLiteral("+"));
        for (int i = 2; i <= 200; ++i)
            QVERIFY(list->value(i - 1, 6) >= list->value(i, 6));
        QCOMPARE(list->backColor(1, 1), QColor(128, 255, 128));
        QCOMPARE(list->backColor(200, 4), QColor(128, 255, 255));

        // Added to the list, the "-" and "X" searches leave the best 200 of all three.
        r.find<QCheckBox>("Check1")->setChecked(true);
        r.click("Command8");
        // "Command8" and "Command9" add the "-" and "X" searches to the "+" list.
        r.click("Command9");
        QCOMPARE(list->rows(), 201);
        PlayWheels play{};
        play[BA] = play[NA] = true;
        std::vector<int> best;
        for (FormulaOperator op : {FormulaOperator::Plus, FormulaOperator::Minus, FormulaOperator::Times})
            for (const FormulaRow &row : SearchFormulas(r.state.draws(), r.window->cases(), BA, play, op))
                best.push_back(row.score);
        std::sort(best.begin(), best.end(), std::greater<>());
        // best must hold at least 200 scores for best[199], and a drop between the first and the
        // 200th makes the cut meaningful.
        QVERIFY(best[0] > best[199]);
        QStringList scores, wanted;
        for (int i = 1; i <= 200; ++i) {
            scores << list->text(i, 6);
            wanted << QString::number(best[static_cast<std::size_t>(i - 1)]);
        }
        QCOMPARE(scores, wanted);
        QStringList operators;
        for (int i = 1; i <= 200; ++i)
            if (!operators.contains(list->text(i, 0)))
                operators << list->text(i, 0);
        // More than one operator among the kept rows shows that the lists were merged, not
        // replaced.
        QVERIFY2(operators.size() > 1, qPrintable(operators.join(u' ')));

        // A ranked row loaded into the method reproduces its score as positive cases.
        for (int row : {1, 137}) {
            emit r.find<FlexGrid>("Fg8")->cellDoubleClicked(row, 2);
            // The formula row takes the list's columns 1 to 4, with the operator from column 0 as
            // its fifth cell.
            QCOMPARE(rowTexts(r.grid("FgX"), 1, 1, 5), rowTexts(list, row, 1, 4) << list->text(row, 0));
            QCOMPARE(r.find<QComboBox>("ComboFix")->currentText(), list->text(row, 5));
            QVERIFY(list->bold(row, 1) && !list->bold(row, 0));
            r.click("Command4");
            // Verifying the loaded formula gives as many positive cases as the score it was ranked
            // by.
            QCOMPARE(r.grid("FgStat")->text(1, 1), list->text(row, 6));
        }
        r.click("Command7");  // a search removes the verification's marks
        QCOMPARE(r.grid("Fg1")->text(1, 6), QString());
    }

    void fixedNumbersAreRankedByTheirVerification()
    {
        Random random;
        Road r(test::syntheticArchive(400, random));
        // Cases are found with the default settings: Bari, 12 cases.
        r.click("Command3");
        // The selected fixed number; ranking must leave it selected.
        r.find<QComboBox>("ComboFix")->setCurrentIndex(12);
        r.click("Command5");
        const FlexGridModel *fix = r.grid("FgFix");
        QCOMPARE(fix->rows(), 91);
        for (int i = 2; i <= 90; ++i)
            QVERIFY(fix->value(i - 1, 2) >= fix->value(i, 2));
        QCOMPARE(r.find<QComboBox>("ComboFix")->currentIndex(), 12);
        // The case grid shows the run of the fixed number the list holds.
        int row12 = 0;
        // Finds the ranked row of fixed number 12 wherever it landed.
        for (int i = 1; i <= 90; ++i)
            if (fix->text(i, 1) == u"12")
                row12 = i;
        // After ranking, the case grid's totals are those of the fixed number still selected.
        QCOMPARE(r.grid("FgStat")->text(1, 1), fix->text(row12, 2));

        const QString first = fix->text(1, 1);
        // Overwriting the cell shows that a click picks the ranked row's number, not the cell's
        // text.
        r.find<FlexGrid>("FgFix")->grid()->setText(1, 1, QStringLiteral("77"));  // the ranked row, not the cell
        emit r.find<FlexGrid>("FgFix")->cellClicked(1, 2);
        QCOMPARE(r.find<QComboBox>("ComboFix")->currentText(), first);
        r.click("Command4");
        QCOMPARE(r.grid("FgStat")->text(1, 1), fix->text(1, 2));
    }
};

// Builds the application object the widgets need and runs every private slot as a test.
QTEST_MAIN(MetodinoWindowTest)
#include "MetodinoWindowTest.moc"
