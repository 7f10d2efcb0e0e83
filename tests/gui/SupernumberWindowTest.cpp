/*
 * Qt Test cases that drive the workbench window through its named child controls, mouse clicks and
 * emitted signals, then check its grids, labels, the shared AppState and the messages the fake
 * prompter collects. Each slot builds its own Workbench fixture, which opens the program database,
 * loads the test archive, puts Colpi 9 in the shared state and shows the window through the
 * registry, so no slot sees another's saved configurations. Most checks need "CERCA 90" first,
 * because the forecast verification and both precursor rankings read the cases of the last search.
 * The configuration tests reach the same program database through a ConfigurationStore, so they
 * can compare what the window stored with what it shows.
 */
#include "analysis/NinetyCaseGrid.h"
#include "analysis/gui/CaseHandOverTarget.h"
#include "analysis/gui/ForecastArea.h"
#include "analysis/gui/MonitorTarget.h"
#include "core/AppState.h"
#include "core/ProgramDatabase.h"
#include "core/gui/NumberBoard.h"
#include "core/gui/PlayCountCombo.h"
#include "core/gui/PositionToggles.h"
#include "core/gui/ReferenceDrawBar.h"
#include "core/gui/ColorLabel.h"
#include "core/gui/WheelSelectionGrid.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "platform/gui/FlexGrid.h"
#include "platform/testing/FakePrompter.h"
#include "tests/support/ArchiveFixture.h"
#include "tests/support/ControlsInSight.h"
#include "tests/support/GridTexts.h"
#include "tests/support/WorkbenchFixtures.h"
#include "workbench/gui/SupernumberWindow.h"
#include "workbench/ConfigurationStore.h"
#include "workbench/PrecursorSearches.h"
#include "workbench/WorkbenchForecasts.h"
#include "workbench/gui/SupernumberPrecursoriPage.h"
#include "workbench/gui/SupernumberSalvataggiPage.h"
#include "workbench/gui/WorkbenchWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QValidator>
#include <QToolButton>

#include <algorithm>

using namespace qv;

namespace {

// Compared with grid back colours: green marks a hit number in the cases grid, yellow marks a
// forecast row that is switched on in the forecast grid.
const QColor kGreen{0, 255, 0};
const QColor kYellow{255, 255, 0};

// The workbench opened through the window registry on the hand-worked archive, with
// another window's Colpi of 9 in the shared value.
struct Workbench {
    // Declared first because members are built in declaration order, and state below needs the
    // data folder it provides.
    qv::test::ArchiveFixture files;
    AppState state{files.dataFolder()};
    FakePrompter prompter;
    // Built after state, which it is bound to; the workbench windows are registered on it before
    // it shows any of them.
    WindowRegistry windows{state};
    // Null until the constructor shows the window; qobject_cast also leaves it null if the
    // registry returns a different widget type, which the opening test checks.
    SupernumberWindow *w = nullptr;

    // Colpi 9 goes into the shared state before the window is shown, so the opening test can tell
    // that the window's own load replaces it with 5.
    Workbench()
    {
        state.programDb = ProgramDatabase::open(files.programDbPath());
        state.setDraws(std::make_shared<DrawTable>(test::makeWorkbenchArchive()));
        state.playCount = 9;
        registerWorkbenchWindows(windows);
        w = qobject_cast<SupernumberWindow *>(windows.show(WindowName::Workbench));
    }
    // Looks a child up by object name and returns null when none matches; callers dereference the
    // result straight away.
    template <class T> T *find(const char *name) const { return w->findChild<T *>(QLatin1String(name)); }
    FlexGridModel *grid(const char *name) const { return find<FlexGrid>(name)->grid(); }
    // Moves the reference bar first, because the search reads the reference draw current at the
    // click of "CERCA 90" (Command1).
    void search(int reference) const
    {
        w->referenceBar()->setValue(reference);
        QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
    }
    // Marks numbers on the board and presses "Aggiunge previsione".
    void addFromBoard(std::vector<int> numbers) const
    {
        // Page 0 of SSTab1 is "Selezione libera", where the number board lives. Marks stay on the
        // board between calls unless the board is cleared.
        w->findChild<QTabWidget *>(QStringLiteral("SSTab1"))->setCurrentIndex(0);
        for (int n : numbers)
            find<NumberBoard>("Fg90")->clickNumber(n);
        QTest::mouseClick(find<QPushButton>("Command2"), Qt::LeftButton);
    }
    // Selects the cell and then emits a click followed by a double click, the same order a real
    // double click produces, on column 1 of the given row (row 0 is the header).
    static void doubleClickRow(FlexGrid *g, int row)
    {
        g->setCurrentCell(row, 1);
        emit g->cellClicked(row, 1);
        emit g->cellDoubleClicked(row, 1);
    }
};

// Stand-ins for the monitor and the followers window: they keep what they are handed.
class FakeMonitor : public QWidget, public MonitorTarget {
public:
    void feed(const MonitorFeed &f) override { fed.push_back(f); }
    std::vector<MonitorFeed> fed;
};
class FakeFollowers : public QWidget, public CaseHandOverTarget {
public:
    void receiveCases(const CaseHandOver &h) override { handed.push_back(h); }
    std::vector<CaseHandOver> handed;
};

}  // namespace

// Each slot makes its own Workbench, so the windows, fixture files and stored configurations of
// one slot never reach the next.
class SupernumberWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithItsTabsAndDefaults()
    {
        Workbench b;
        QVERIFY(b.w);
        QCOMPARE(b.w->windowTitle(), QStringLiteral("Quirvale"));
        QCOMPARE(b.w->property("helpContext").toInt(), 170);  // F1 works before any help button
        // Default values checked below are the ones the window sets when it opens: 12 cases, a
        // size of 3, Bari as the wheel and only the first play wheel on.
        QCOMPARE(b.state.playCount, 5);                       // the load's Colpi wins over the other window's
        QCOMPARE(b.state.rangeStart, 1);
        QCOMPARE(b.w->referenceDraw(), 30);
        // Joins the tab captions with '|' so a whole tab set can be compared in one string.
        const auto tabTexts = [](QTabWidget *t) {
            QStringList out;
            for (int i = 0; i < t->count(); ++i)
                out << t->tabText(i);
            return out.join(QLatin1Char('|'));
        };
        QCOMPARE(tabTexts(b.w->findChild<QTabWidget *>(QStringLiteral("SSTab4"))),
                 QStringLiteral("Estrazione|Elenco|Presenze"));
        QCOMPARE(tabTexts(b.w->findChild<QTabWidget *>(QStringLiteral("SSTab1"))),
                 QStringLiteral("Selezione libera|Precursori|Somme e Distanze|Salvataggi|Simpatici"));
        QCOMPARE(tabTexts(b.w->findChild<QTabWidget *>(QStringLiteral("SSTab5"))),
                 QStringLiteral("Elenco|Riepilogo|Situazione"));
        QCOMPARE(b.w->findChild<QTabWidget *>(QStringLiteral("SSTab4"))
                     ->tabText(b.w->findChild<QTabWidget *>(QStringLiteral("SSTab4"))->currentIndex()),
                 QStringLiteral("Estrazione"));
        QCOMPARE(b.w->findChild<QTabWidget *>(QStringLiteral("SSTab1"))
                     ->tabText(b.w->findChild<QTabWidget *>(QStringLiteral("SSTab1"))->currentIndex()),
                 QStringLiteral("Precursori"));
        QCOMPARE(b.w->findChild<QTabWidget *>(QStringLiteral("SSTab5"))
                     ->tabText(b.w->findChild<QTabWidget *>(QStringLiteral("SSTab5"))->currentIndex()),
                 QStringLiteral("Situazione"));
        QCOMPARE(b.find<QComboBox>("ComboPresenze")->currentText(), QStringLiteral("12"));
        QCOMPARE(b.find<QComboBox>("ComboN")->currentText(), QStringLiteral("3"));
        QCOMPARE(b.find<QComboBox>("ComboCG")->currentText(), QStringLiteral("No"));
        QCOMPARE(b.find<QComboBox>("ComboR1")->currentText(), QStringLiteral("BA"));
        QVERIFY(b.find<QRadioButton>("Option2")->isChecked());
        const PlayWheels wheels = b.w->playWheels();
        QVERIFY(wheels[0]);
        // Exactly one wheel is on, and it is index 0, which is Bari.
        QCOMPARE(std::count(wheels.begin(), wheels.end(), true), 1);
    }

    // At its opening size, on every page of every tab set, each named control lies whole
    // inside the window and clear of the others.
    void everyControlIsInSightOnEveryPage()
    {
        Workbench b;
        QVERIFY(QTest::qWaitForWindowExposed(b.w));
        for (QTabWidget *tabs : b.w->findChildren<QTabWidget *>())
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                // Lets the layout settle after the page switch before the geometry of the controls
                // is measured.
                QCoreApplication::processEvents();
                QCOMPARE(test::controlsOutOfSight(b.w), QStringList());
            }
    }

    void cerca90ListsTheCasesAndResetsTheList()
    {
        Workbench b;
        // With Napoli chosen only one case turns up; with Bari, index 0, the same search finds
        // four.
        b.find<QComboBox>("ComboR1")->setCurrentIndex(5);  // Napoli
        b.search(28);
        QCOMPARE(b.w->cases().size(), 1);
        b.find<QComboBox>("ComboR1")->setCurrentIndex(0);
        b.search(28);
        QCOMPARE(b.w->findChild<QTabWidget *>(QStringLiteral("SSTab4"))
                     ->tabText(b.w->findChild<QTabWidget *>(QStringLiteral("SSTab4"))->currentIndex()),
                 QStringLiteral("Elenco"));
        const CaseList &cases = b.w->cases();
        QCOMPARE(cases.size(), 4);
        QCOMPARE(cases.cases[0].draw, 28);  // the reference draw itself is examined first
        // With the default Colpi of 5, the case on draw 3 spans -2 to 2, which fits a window from
        // draw − Colpi to draw − 1; the span runs before the archive's first draw and is not cut.
        QCOMPARE(cases.cases[3].start, -2);
        QCOMPARE(cases.cases[3].end, 2);
        const PlayWheels wheels = b.w->playWheels();
        QVERIFY(wheels[0] && !wheels[5]);

        // Another window's Colpi is replaced by the list's at the next search; a new
        // number of cases waits for that search too.
        b.state.playCount = 9;
        // Picking 200 cases does not change the request until the next search, so requestedCases
        // still reports the 12 of the last one.
        b.find<QComboBox>("ComboPresenze")->setCurrentIndex(195);  // 200
        QCOMPARE(b.w->requestedCases(), 12);
        b.find<QComboBox>("ComboPresenze")->setCurrentIndex(0);  // 5
        b.find<QComboBox>("ComboC")->setCurrentIndex(1);         // Colpi 2
        b.state.playCount = 9;
        b.search(28);
        QCOMPARE(b.state.playCount, 2);
        QCOMPARE(b.w->requestedCases(), 5);
        // With Colpi 2 the case on draw 28 starts at 26, the same draw − Colpi rule.
        QCOMPARE(b.w->cases().cases[0].start, 26);
    }

    // The position labels reach "CERCA 90" and the reference panel alike; a second search
    // lists the same cases.
    void positionsReachTheSearchAndTheReferencePanel()
    {
        // Each row switches off some position labels and gives the case draws a search on draw 30
        // should list, plus Bari's delay in the reference panel at draw 29.
        const struct {
            std::vector<int> off;
            std::vector<int> caseDraws;
            QString bariDelayAt29;
        } rows[] = {
            {{}, {28, 20, 12, 3}, u"1"_qs},
            {{5}, {20, 12, 3}, u"9"_qs},
            {{5, 4}, {12, 3}, u"17"_qs},
        };
        // The expected delays are 29 minus the latest case draw still listed: 29 − 28 = 1, 29 − 20
        // = 9 and 29 − 12 = 17, so the panel follows the same position labels as the search.
        for (const auto &row : rows) {
            Workbench b;
            // Clicking the label LblPN_<n> switches that position off before any search.
            for (int p : row.off)
                QTest::mouseClick(b.find<ColorLabel>(QStringLiteral("LblPN_%1").arg(p).toLatin1().constData()),
                                  Qt::LeftButton);
            // Searching twice checks that the first search leaves nothing behind that changes the
            // second.
            for (int pass = 0; pass < 2; ++pass) {
                b.search(30);
                std::vector<int> draws;
                for (const CaseRecord &c : b.w->cases().cases)
                    draws.push_back(c.draw);
                QCOMPARE(draws, row.caseDraws);
            }
            // Only the reference bar moves here, with no new search, so the panel must update from
            // the bar alone.
            b.w->referenceBar()->setValue(29);
            QCOMPARE(b.grid("FgRRR")->text(1, 1), row.bariDelayAt29);
        }
    }

    void boardForecastIsVerifiedOnEveryCase()
    {
        Workbench b;
        b.search(28);
        // Numbers are clicked as 12 then 7, but the forecast grid shows them as 7 then 12, so the
        // numbers are sorted before display.
        b.addFromBoard({12, 7});
        FlexGridModel *z = b.grid("Fg_ZZ");
        QCOMPARE(z->rows(), 2);
        QCOMPARE(z->text(0, 2), QStringLiteral("Esiti"));
        // Row 1 is the new forecast under the header row: the sorte column holds 2 for two
        // numbers, and the Esiti column holds 2 from the verification run on the four cases.
        QCOMPARE(z->text(1, 1), QStringLiteral("2"));  // "2 Numeri"
        QCOMPARE(z->text(1, 2), QStringLiteral("2"));
        QCOMPARE(z->text(1, 4) + z->text(1, 5), QStringLiteral("712"));
        QCOMPARE(z->backColor(1, 0), kYellow);

        FlexGridModel *v = b.grid("FgV");
        // One header row plus one row for each of the four cases of the search.
        QCOMPARE(v->rows(), 5);
        QCOMPARE(v->text(4, NinetyCaseColumn::Start), QStringLiteral("-2"));  // "Inizio" as computed
        // Row 1, the case on draw 28, has its number in green with a hit at colpo 2; row 2 has no
        // hit.
        QCOMPARE(v->backColor(1, NinetyCaseColumn::Number), kGreen);
        QCOMPARE(v->text(1, NinetyCaseColumn::Pr), QStringLiteral("1"));     // "Pr"
        QCOMPARE(v->text(1, NinetyCaseColumn::Colpo), QStringLiteral("2"));  // "C"
        QCOMPARE(v->text(4, NinetyCaseColumn::Colpo), QStringLiteral("4"));
        QVERIFY(v->backColor(2, NinetyCaseColumn::Number) != kGreen);
        QCOMPARE(b.find<QLabel>("Lbl_T")->text(), QStringLiteral("2"));
        QCOMPARE(b.find<QLabel>("Lbl_S")->text(), QStringLiteral("10"));

        // A typed Sorte takes digits only and is held to 10: typed over the cell's value in
        // its editor, as the user does, 10 and one past it each from another sorte.
        auto *view = b.find<FlexGrid>("Fg_ZZ");
        // Column 1 of row 1 holds the sorte of the first forecast.
        const QModelIndex sorteCell = z->index(1, 1);
        // The editor comes from the view's own delegate, so the test goes through the same combo
        // box the user types in; the unique_ptr deletes it when the slot ends.
        std::unique_ptr<QWidget> editor(
            view->itemDelegate()->createEditor(view->viewport(), QStyleOptionViewItem(), sorteCell));
        auto *combo = qobject_cast<QComboBox *>(editor.get());
        QVERIFY(combo && combo->isEditable());
        QString typed = QStringLiteral("1a");
        int at = 0;
        // A letter after a digit is refused by the validator outright, so it never reaches the
        // model.
        QCOMPARE(combo->validator()->validate(typed, at), QValidator::Invalid);
        // Each typed value is compared with the sorte the model ends up with: 11 and 12 are cut
        // back to 10. Typing 3 and 4 in between means each over-limit value starts from a sorte
        // other than 10, so the cut can be seen.
        for (const auto &[keys, sorte] :
             {std::pair{u"10"_qs, 10}, {u"3"_qs, 3}, {u"11"_qs, 10}, {u"4"_qs, 4}, {u"12"_qs, 10}}) {
            // Reloading the editor from the cell before each typing, then selecting all of it,
            // makes the keys replace the old value instead of adding to it.
            view->itemDelegate()->setEditorData(editor.get(), sorteCell);
            combo->lineEdit()->selectAll();
            QTest::keyClicks(combo->lineEdit(), keys);
            // The editor still shows the raw keys; the cut to 10 happens only when the delegate
            // writes the value into the model.
            QCOMPARE(combo->currentText(), keys);
            view->itemDelegate()->setModelData(editor.get(), z, sorteCell);
            QCOMPARE(z->text(1, 1), QString::number(sorte));
            QCOMPARE(b.w->forecasts().at(0).sorte, sorte);
        }
        // The cell text is put back to 2 first, so a sorte of 3 can only come from the signal's
        // argument.
        z->setData(z->index(1, 1), QStringLiteral("2"), Qt::EditRole);
        // The window takes the sorte the edit hands over, not the cell's text.
        emit b.w->findChild<ForecastArea *>()->sorteEdited(0, 3);
        QCOMPARE(b.w->forecasts().at(0).sorte, 3);
        z->setData(z->index(1, 1), QStringLiteral("2"), Qt::EditRole);

        // Switched off, the forecast stays listed and the next verification finds nothing.
        emit b.find<FlexGrid>("Fg_ZZ")->cellClicked(1, 0);
        QVERIFY(z->backColor(1, 0) != kYellow);
        QTest::mouseClick(b.find<QToolButton>("Cmd_VerificaPrevisioni"), Qt::LeftButton);
        QCOMPARE(b.find<QLabel>("Lbl_T")->text(), QStringLiteral("0"));
        // Column 3, "ET", falls to 0 once the forecast is off and verification runs again.
        QCOMPARE(z->text(1, 3), QStringLiteral("0"));  // "ET"

        // "CERCA 90" empties the forecast list.
        b.search(28);
        QCOMPARE(z->rows(), 1);
    }

    void precursorRankingRowBecomesAForecast()
    {
        Workbench b;
        b.search(28);
        b.w->findChild<QTabWidget *>(QStringLiteral("SSTab1"))->setCurrentWidget(b.w->precursoriPage());
        // "2" with the default QN of 3 lists five formations, one grid row each under the header.
        QTest::mouseClick(b.find<QPushButton>("Command10"), Qt::LeftButton);  // "2", QN 3
        FlexGrid *cc = b.find<FlexGrid>("Fg_CC");
        QCOMPARE(cc->grid()->rows(), 1 + int(b.w->precursoriPage()->rows().size()));
        QCOMPARE(cc->grid()->rows(), 6);
        QTest::mouseClick(b.find<QPushButton>("Command9"), Qt::LeftButton);  // "1"
        // "1" replaces that list with 90 ranked rows under the header.
        QCOMPARE(cc->grid()->rows(), 91);
        QCOMPARE(cc->grid()->text(6, 1), QStringLiteral("7"));
        // Double clicking a ranked row adds its number as a forecast; the Esiti of 3 matches the
        // count that the single ranking shows for 7 with Bari on draw 28.
        Workbench::doubleClickRow(cc, 6);
        FlexGridModel *z = b.grid("Fg_ZZ");
        QCOMPARE(z->rows(), 2);
        QCOMPARE(z->text(1, 1), QStringLiteral("1"));  // one number: ambata
        QCOMPARE(z->text(1, 2), QStringLiteral("3"));
    }

    // "1" ranks on the reference draw of the search, not the archive's last, and "2"
    // builds formations of the size chosen in "QN"; every column of both lists is read.
    void precursorListsFollowTheReferenceAndTheSize()
    {
        Workbench b;
        b.search(28);
        // The reference bar is moved after the search, so ranking on 23 and ranking on 30 give
        // different results and the test can tell which one the grid shows.
        b.w->referenceBar()->setValue(23);  // moved after the search, into a window
        b.w->findChild<QTabWidget *>(QStringLiteral("SSTab1"))->setCurrentWidget(b.w->precursoriPage());
        QTest::mouseClick(b.find<QPushButton>("Command9"), Qt::LeftButton);  // "1"
        const std::vector<FormationCandidate> ranked =
            RankUncoveredPrecursors(b.state.draws(), b.w->cases(), b.w->playWheels(), 23);
        // Checks that the two reference draws really give different rankings, otherwise the grid
        // comparison below could not show which draw was used.
        QVERIFY(ranked != RankUncoveredPrecursors(b.state.draws(), b.w->cases(), b.w->playWheels(), 30));
        const FlexGridModel &cc = *b.grid("Fg_CC");
        // Builds the expected row: the covered count in column 0, then one column for each number,
        // with blanks where the candidate has fewer numbers than the grid has columns.
        const auto rowOf = [&cc](const FormationCandidate &c) {
            QStringList row{QString::number(c.covered)};
            for (std::size_t j = 0; j < std::size_t(cc.cols() - 1); ++j)
                row << (j < c.numbers.size() ? QString::number(c.numbers[j]) : QString());
            return row;
        };
        QCOMPARE(cc.rows(), 1 + int(ranked.size()));
        for (int i = 0; i < int(ranked.size()); ++i)
            QCOMPARE(test::rowTexts(cc, i + 1), rowOf(ranked[std::size_t(i)]));

        // Changing QN to 4 must give formations of four numbers at the next "2".
        b.find<QComboBox>("ComboN")->setCurrentText(QStringLiteral("4"));
        QTest::mouseClick(b.find<QPushButton>("Command10"), Qt::LeftButton);  // "2"
        const std::vector<FormationCandidate> &formations = b.w->precursoriPage()->rows();
        QVERIFY(!formations.empty());
        QCOMPARE(cc.rows(), 1 + int(formations.size()));
        for (int i = 0; i < int(formations.size()); ++i) {
            QCOMPARE(formations[std::size_t(i)].numbers.size(), std::size_t{4});
            QCOMPARE(test::rowTexts(cc, i + 1), rowOf(formations[std::size_t(i)]));
        }
    }

    void searchedFormationThatScoredNothingIsNotAdded()
    {
        Workbench b;
        b.search(28);
        b.w->findChild<QTabWidget *>(QStringLiteral("SSTab1"))->setCurrentWidget(b.w->precursoriPage());
        b.find<QComboBox>("ComboN")->setCurrentText(QStringLiteral("2"));
        QTest::mouseClick(b.find<QPushButton>("Command10"), Qt::LeftButton);  // "2"
        const std::vector<FormationCandidate> &rows = b.w->precursoriPage()->rows();
        // The ranking must hold both a formation with a score of zero and, at its head, one that
        // scored; without both, the two double clicks below would prove nothing.
        const auto zero = std::find_if(rows.begin(), rows.end(), [](const auto &r) { return r.score == 0; });
        QVERIFY(zero != rows.end() && rows.front().score > 0);
        FlexGrid *cc = b.find<FlexGrid>("Fg_CC");
        FlexGridModel *z = b.grid("Fg_ZZ");
        // Grid rows sit one below the list index because of the header; the zero-score formation
        // adds no forecast, and the forecast grid keeps only its header.
        Workbench::doubleClickRow(cc, static_cast<int>(zero - rows.begin()) + 1);
        QCOMPARE(z->rows(), 1);
        Workbench::doubleClickRow(cc, 1);
        QCOMPARE(z->rows(), 2);
    }

    // "1" counts the cases of the last search whose window holds a number on the play
    // wheels chosen now; a second count shows the same rows.
    void singleRankingFollowsThePlayWheelsAndTheSearch()
    {
        // Only Bari, index 0, or only Napoli, index 5, is switched on.
        PlayWheels bari{}, napoli{};
        bari[0] = true;
        napoli[5] = true;
        const struct {
            PlayWheels wheels;
            int reference;
            QStringList casesOf7_12_45;
        } rows[] = {
            {bari, 28, {u"3"_qs, u"3"_qs, u"2"_qs}},
            {napoli, 28, {u"0"_qs, u"0"_qs, u"0"_qs}},
            {bari, 20, {u"2"_qs, u"2"_qs, u"1"_qs}},
        };
        for (const auto &row : rows) {
            Workbench b;
            b.search(row.reference);
            // The play wheels change after the search, so the ranking must read the wheels set now
            // together with the cases found by that search.
            b.w->setPlayWheels(row.wheels);
            b.w->findChild<QTabWidget *>(QStringLiteral("SSTab1"))->setCurrentWidget(b.w->precursoriPage());
            for (int pass = 0; pass < 2; ++pass) {
                QTest::mouseClick(b.find<QPushButton>("Command9"), Qt::LeftButton);
                FlexGridModel *cc = b.grid("Fg_CC");
                QCOMPARE(cc->rows(), 91);
                QStringList counts;
                // Each listed number is found by scanning column 1, and the case count is read
                // from column 0 of the same row.
                for (int n : {7, 12, 45})
                    for (int r = 1; r < cc->rows(); ++r)
                        if (cc->text(r, 1) == QString::number(n))
                            counts << cc->text(r, 0);
                QCOMPARE(counts, row.casesOf7_12_45);
            }
        }
    }

    void configurationIsSavedListedAndReloaded()
    {
        Workbench b;
        b.search(28);
        b.addFromBoard({7, 12});
        b.find<NumberBoard>("Fg90")->clear();
        // With Option1 checked, the forecast of 45 is added with sorte 1, as the reloaded grid
        // shows below.
        b.find<QRadioButton>("Option1")->setChecked(true);
        b.addFromBoard({45});
        b.find<QComboBox>("ComboC")->setCurrentIndex(6);  // Colpi 7
        b.find<QLineEdit>("Text1")->setText(QStringLiteral("Bari 28"));
        QTest::mouseClick(b.find<QToolButton>("Command17"), Qt::LeftButton);
        QCOMPARE(b.prompter.lastMessage().text, QStringLiteral("Configurazione memorizzata."));
        // Saving the same configuration a second time is refused with a message saying it is
        // already there.
        QTest::mouseClick(b.find<QToolButton>("Command17"), Qt::LeftButton);
        QVERIFY(b.prompter.lastMessage().text.contains(QStringLiteral("gia presente")));

        // Change everything the configuration holds, then bring it back.
        b.w->referenceBar()->setValue(20);
        b.find<QComboBox>("ComboC")->setCurrentIndex(1);
        // Command28 empties the forecast list, leaving only the header row.
        QTest::mouseClick(b.find<QToolButton>("Command28"), Qt::LeftButton);
        QCOMPARE(b.grid("Fg_ZZ")->rows(), 1);

        b.w->findChild<QTabWidget *>(QStringLiteral("SSTab1"))
            ->setCurrentWidget(b.w->findChild<SupernumberSalvataggiPage *>(QStringLiteral("TabSalvataggi")));
        QTest::mouseClick(b.find<QPushButton>("Command13"), Qt::LeftButton);  // "ELENCO"
        FlexGrid *list = b.find<FlexGrid>("FgE");
        QCOMPARE(list->grid()->rows(), 2);
        QCOMPARE(list->grid()->text(1, 2), QStringLiteral("Bari 28"));
        // Check1 ticked makes the load bring back the stored reference draw as well.
        b.find<QCheckBox>("Check1")->setChecked(true);
        Workbench::doubleClickRow(list, 1);
        QCOMPARE(b.w->referenceDraw(), 28);
        // Colpi index 6 comes back as a play count of 7, one above the index.
        QCOMPARE(b.state.playCount, 7);
        FlexGridModel *z = b.grid("Fg_ZZ");
        // Header plus the two saved forecasts; the second forecast, 45 with sorte 1, is loaded
        // switched on.
        QCOMPARE(z->rows(), 3);
        QCOMPARE(z->text(2, 4), QStringLiteral("45"));
        QCOMPARE(z->text(2, 1), QStringLiteral("1"));
        QCOMPARE(z->backColor(2, 0), kYellow);
        // The load ran the single-number formation search: its one formation is listed.
        QCOMPARE(b.grid("Fg_CC")->rows(), 1 + int(b.w->precursoriPage()->rows().size()));
        QCOMPARE(b.grid("Fg_CC")->rows(), 2);

        // "Carica solo giocate" after a new search brings back the forecasts only.
        b.search(28);
        QCOMPARE(z->rows(), 1);
        // Command14, "Carica solo giocate", puts back the two forecasts that the new search
        // cleared.
        QTest::mouseClick(b.find<QToolButton>("Command14"), Qt::LeftButton);
        QCOMPARE(z->rows(), 3);

        // Deleting asks first and takes the configuration away.
        list->setCurrentCell(1, 1);
        // The answer is queued before the click, because the delete asks for confirmation before
        // it removes anything.
        b.prompter.answerMessage(MsgAnswer::Yes);
        QTest::mouseClick(b.find<QToolButton>("Command18"), Qt::LeftButton);
        QCOMPARE(list->grid()->rows(), 1);
    }

    // "Salva configurazione" stores each value the window shows in its own field, and
    // "ELENCO" puts each stored field of every configuration in its own column.
    void savedConfigurationHoldsEveryValueAndIsListedWhole()
    {
        Workbench b;
        // Index 3 of the cases list is 8 cases, not the 12 the window opens with.
        b.w->casesList()->setCurrentIndex(3);  // 8 cases, not the 12 of the load
        b.search(28);
        b.addFromBoard({7, 12});
        b.find<NumberBoard>("Fg90")->clear();
        b.find<QRadioButton>("Option1")->setChecked(true);
        b.addFromBoard({45});
        b.w->monthlyList()->setCurrentIndex(9);
        b.w->colpiList()->setCurrentIndex(6);  // Colpi 7
        PlayWheels wheels{};
        // Wheels 3, 7 and 10 are switched on; below they are stored as an 11-character string with
        // '1' at each index that is on, "00010001001".
        wheels[3] = wheels[7] = wheels[10] = true;
        b.w->setPlayWheels(wheels);
        b.find<QLineEdit>("Text1")->setText(QStringLiteral("Tre ruote"));
        QTest::mouseClick(b.find<QToolButton>("Command17"), Qt::LeftButton);
        QCOMPARE(b.prompter.lastMessage().text, QStringLiteral("Configurazione memorizzata."));

        ConfigurationStore store(b.state.programDb);
        QCOMPARE(store.list().size(), std::size_t{1});
        const std::optional<Configuration> saved = store.load(store.list()[0].id);
        QVERIFY(saved);
        QCOMPARE(saved->name, QStringLiteral("Tre ruote"));
        QCOMPARE(saved->referenceDraw, 28);
        QCOMPARE(saved->casesIndex, 3);
        QCOMPARE(saved->monthlyIndex, 9);
        QCOMPARE(saved->colpiIndex, 6);
        QCOMPARE(saved->wheels, QStringLiteral("00010001001"));
        QCOMPARE(saved->forecasts.size(), std::size_t{2});
        const struct {
            int sorte;
            std::vector<int> numbers;
        } forecasts[] = {{2, {7, 12}}, {1, {45}}};
        for (int i = 0; i < 2; ++i) {
            const StoredForecast &f = saved->forecasts[std::size_t(i)];
            QCOMPARE(f.row, i + 1);
            QCOMPARE(f.sorte, forecasts[i].sorte);
            // The stored Esiti is whatever the window counted for that forecast when it was saved.
            QCOMPARE(f.esiti, b.w->forecasts().at(i).covered);
            QCOMPARE(f.numbers, forecasts[i].numbers);
        }

        Configuration other;
        other.name = QStringLiteral("Altra");
        other.referenceDraw = 17;
        other.casesIndex = 1;
        other.monthlyIndex = 4;
        other.colpiIndex = 2;
        other.wheels = QStringLiteral("01000000000");
        // A second configuration written straight to the store, so the list shows a row the window
        // never saved.
        other.forecasts = {{1, 1, 0, {33}}};
        QVERIFY(store.save(other).saved());
        b.w->findChild<QTabWidget *>(QStringLiteral("SSTab1"))
            ->setCurrentWidget(b.w->findChild<SupernumberSalvataggiPage *>(QStringLiteral("TabSalvataggi")));
        QTest::mouseClick(b.find<QPushButton>("Command13"), Qt::LeftButton);  // "ELENCO"
        using Col = SupernumberSalvataggiPage::ListColumn;
        const FlexGridModel &list = *b.grid("FgE");
        const std::vector<Configuration> listed = store.list();
        QCOMPARE(list.rows(), 1 + int(listed.size()));
        for (int r = 1; r < list.rows(); ++r) {
            const Configuration &c = listed[std::size_t(r - 1)];
            // Columns 0 and 8 stay blank; the ones between hold id, name, reference draw, the
            // three list indexes and the wheel string, in that order.
            const QStringList expected{QString(),
                                       QString::number(c.id),
                                       c.name,
                                       QString::number(c.referenceDraw),
                                       QString::number(c.casesIndex),
                                       QString::number(c.monthlyIndex),
                                       QString::number(c.colpiIndex),
                                       c.wheels,
                                       QString()};
            QCOMPARE(expected.size(), int(Col::ListColumns));
            QCOMPARE(test::rowTexts(list, r), expected);
        }
    }

    // A double click on a listed configuration brings back each stored value into its own
    // control, the reference draw only with "Estrazione" ticked; loading another row
    // afterwards leaves nothing of the first behind.
    void loadingBringsBackEveryStoredValue()
    {
        // The loop runs once with the reference draw ticked and once without it; with it unticked
        // the draw set before the load, 25, must stay.
        for (bool withDraw : {true, false}) {
            Workbench b;
            ConfigurationStore store(b.state.programDb);
            Configuration first;
            first.name = QStringLiteral("Prima");
            first.referenceDraw = 12;
            first.casesIndex = 4;
            first.monthlyIndex = 2;
            first.colpiIndex = 2;
            first.wheels = QStringLiteral("01000000000");
            first.forecasts = {{1, 1, 0, {45}}};
            Configuration second;
            second.name = QStringLiteral("Seconda");
            second.referenceDraw = 20;
            second.casesIndex = 7;
            second.monthlyIndex = 11;
            second.colpiIndex = 8;
            second.wheels = QStringLiteral("00000100001");
            second.forecasts = {{1, 2, 0, {7, 12}}, {2, 1, 0, {33}}};
            QVERIFY(store.save(first).saved() && store.save(second).saved());

            b.w->referenceBar()->setValue(25);
            b.w->findChild<QTabWidget *>(QStringLiteral("SSTab1"))
                ->setCurrentWidget(b.w->findChild<SupernumberSalvataggiPage *>(QStringLiteral("TabSalvataggi")));
            QTest::mouseClick(b.find<QPushButton>("Command13"), Qt::LeftButton);
            b.find<QCheckBox>("Check1")->setChecked(withDraw);
            FlexGrid *list = b.find<FlexGrid>("FgE");
            // The second configuration is loaded first and the first one after it, so the first
            // load must clear the second's two forecasts and its other values.
            for (const Configuration *c : {&second, &first}) {
                // Listed by name, so "Prima" is row 1 and "Seconda" row 2, whatever order they
                // were saved in.
                const int row = c == &first ? 1 : 2;  // listed by name
                QCOMPARE(list->grid()->text(row, SupernumberSalvataggiPage::Name), c->name);
                Workbench::doubleClickRow(list, row);
                const QByteArray what = (c->name + (withDraw ? u" ticked" : u" unticked")).toUtf8();
                QVERIFY2(b.w->referenceDraw() == (withDraw ? c->referenceDraw : 25), what);
                QVERIFY2(b.w->casesList()->currentIndex() == c->casesIndex, what);
                QVERIFY2(b.w->monthlyList()->currentIndex() == c->monthlyIndex, what);
                QVERIFY2(b.w->colpiList()->currentIndex() == c->colpiIndex, what);
                // The play count in the shared state follows the loaded Colpi index plus one.
                QVERIFY2(b.state.playCount == c->colpiIndex + 1, what);
                QVERIFY2(ConfigurationStore::wheelsText(b.w->playWheels()) == c->wheels, what);
                const ForecastList &shown = b.w->forecasts();
                QVERIFY2(shown.size() == int(c->forecasts.size()), what);
                for (int i = 0; i < shown.size(); ++i) {
                    const StoredForecast &f = c->forecasts[std::size_t(i)];
                    QVERIFY2(shown.at(i).sorte == f.sorte, what);
                    QVERIFY2(forecastNumbers(shown.at(i)) == f.numbers, what);
                }
            }
        }
    }

    void storedDrawBeyondTheArchiveAndUnreadableForecastsAreReported()
    {
        Workbench b;
        Configuration c;
        c.name = QStringLiteral("Vecchia");
        c.referenceDraw = 500;  // written before draws were deleted
        c.wheels = QStringLiteral("00000100000");
        // The second stored forecast has no numbers, so it cannot be read back.
        c.forecasts = {{1, 2, 0, {7, 12}}, {2, 1, 0, {}}};
        QVERIFY(ConfigurationStore(b.state.programDb).save(c).saved());
        // Written on the archive's last draw: loaded as it is, without a word.
        Configuration last;
        last.name = QStringLiteral("Ultima");
        last.referenceDraw = 30;
        last.wheels = QStringLiteral("10000000000");
        last.forecasts = {{1, 1, 0, {45}}};
        QVERIFY(ConfigurationStore(b.state.programDb).save(last).saved());

        b.w->findChild<QTabWidget *>(QStringLiteral("SSTab1"))
            ->setCurrentWidget(b.w->findChild<SupernumberSalvataggiPage *>(QStringLiteral("TabSalvataggi")));
        QTest::mouseClick(b.find<QPushButton>("Command13"), Qt::LeftButton);
        b.find<QCheckBox>("Check1")->setChecked(true);
        // The reference is moved off 30 first, so the load visibly sets it back to 30.
        b.w->referenceBar()->setValue(20);
        b.prompter.clear();
        // "Ultima" sorts before "Vecchia", so it is row 1.
        Workbench::doubleClickRow(b.find<FlexGrid>("FgE"), 1);  // "Ultima", listed by name
        QCOMPARE(b.w->referenceDraw(), 30);
        QVERIFY(b.prompter.shown().empty());

        b.w->referenceBar()->setValue(20);
        Workbench::doubleClickRow(b.find<FlexGrid>("FgE"), 2);  // "Vecchia"
        // Draw 500 is beyond the archive, and the reference falls back to 30, the archive's last
        // draw, instead of keeping 20.
        QCOMPARE(b.w->referenceDraw(), 30);
        // Two messages are shown: the first names the missing draw 500, and the second reports the
        // forecast that could not be read.
        QCOMPARE(b.prompter.shown().size(), std::size_t{2});
        QVERIFY(b.prompter.shown()[0].text.contains(QStringLiteral("500")));
        QVERIFY(b.prompter.shown()[1].text.endsWith(QStringLiteral(": 1")));
        // Only the readable forecast is loaded, while the wheels, Napoli at index 5, still come
        // back.
        QCOMPARE(b.w->forecasts().size(), 1);
        QVERIFY(b.w->playWheels()[5] && !b.w->playWheels()[0]);
    }

    // The name box holds 60 characters, however many UTF-16 units they take, and never
    // keeps half of one.
    void nameBoxCountsCharacters()
    {
        Workbench b;
        b.search(28);
        b.addFromBoard({7, 12});
        auto *box = b.find<QLineEdit>("Text1");
        // "a" plus 59 emoji is 60 characters but 119 UTF-16 units, because each emoji takes a
        // surrogate pair.
        const QString faces = QStringLiteral("a") + QString::fromUcs4(std::u32string(59, U'\U0001F600').c_str());
        box->insert(faces);
        QCOMPARE(box->text(), faces);
        // At 60 characters the box is full, so the extra "b" is refused and the text stays as it
        // was.
        box->insert(QStringLiteral("b"));
        QCOMPARE(box->text(), faces);
        QTest::mouseClick(b.find<QToolButton>("Command17"), Qt::LeftButton);
        QCOMPARE(b.prompter.lastMessage().text, QStringLiteral("Configurazione memorizzata."));
        QCOMPARE(ConfigurationStore(b.state.programDb).list().front().name, faces);

        // The box counts a name as the store keeps it: blanks around it and a letter
        // written with a combining accent take no extra place.
        const QString accented = QStringLiteral("  ") + QString(58, QLatin1Char('c')) + QStringLiteral("a\u0300 ");
        box->clear();
        box->insert(accented);
        QCOMPARE(box->text(), accented);
        QTest::mouseClick(b.find<QToolButton>("Command17"), Qt::LeftButton);
        QCOMPARE(b.prompter.lastMessage().text, QStringLiteral("Configurazione memorizzata."));

        // A name the eye cannot tell from another is refused, naming the invisible character.
        box->setText(QStringLiteral("Tre ruote\u3164"));
        QTest::mouseClick(b.find<QToolButton>("Command17"), Qt::LeftButton);
        QCOMPARE(b.prompter.lastMessage().text,
                 QStringLiteral("Attenzione, la denominazione della configurazione contiene un carattere invisibile "
                                "(U+3164, in posizione 10): due nomi che si leggono uguali non si distinguerebbero "
                                "nell'elenco. Toglierlo."));
        QCOMPARE(b.prompter.lastMessage().title, QStringLiteral("Avviso"));
        QCOMPARE(b.prompter.lastMessage().icon, MsgIcon::Critical);
        // The refused name adds nothing: the store still holds only the two earlier saves.
        QCOMPARE(ConfigurationStore(b.state.programDb).list().size(), std::size_t{2});
    }

    void casesGoToTheMonitorAndTheFollowersWindow()
    {
        Workbench b;
        // Both windows are registered before any click, so the registry builds these fakes and the
        // test can read what each one receives.
        b.windows.add(WindowName::Monitor, [](const WindowRegistry::Context &) { return new FakeMonitor; });
        b.windows.add(WindowName::Followers, [](const WindowRegistry::Context &) { return new FakeFollowers; });
        b.search(28);
        QTest::mouseClick(b.find<QPushButton>("Command57"), Qt::LeftButton);
        // With no forecast listed, the monitor button only shows a message and opens no monitor
        // window.
        QCOMPARE(b.prompter.lastMessage().text, QStringLiteral("Selezionare almeno un valore"));
        QVERIFY(!b.windows.find(WindowName::Monitor));

        b.addFromBoard({7, 12});
        b.find<QComboBox>("ComboR1")->setCurrentIndex(5);  // the feed reads the wheel chosen now
        QTest::mouseClick(b.find<QPushButton>("Command57"), Qt::LeftButton);
        auto *monitor = dynamic_cast<FakeMonitor *>(b.windows.find(WindowName::Monitor));
        QVERIFY(monitor);
        QCOMPARE(monitor->fed.size(), std::size_t{1});
        // The feed takes wheel 5, set after the search, together with the four cases found on
        // Bari.
        QCOMPARE(monitor->fed[0].wheel, 5);
        QCOMPARE(monitor->fed[0].cases.size(), std::size_t{4});
        QCOMPARE(monitor->fed[0].markers.size(), std::size_t{1});

        QTest::mouseClick(b.find<QPushButton>("Command58"), Qt::LeftButton);
        auto *followers = dynamic_cast<FakeFollowers *>(b.windows.find(WindowName::Followers));
        QVERIFY(followers);
        QCOMPARE(followers->handed.size(), std::size_t{1});
        QCOMPARE(followers->handed[0].caseDraws, (std::vector<int>{28, 20, 12, 3}));
        // The followers window gets the four case draws and the current play count of 5.
        QCOMPARE(followers->handed[0].playCount, 5);
    }
};

// Generates the main function that starts the application and runs every private slot; the moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(SupernumberWindowTest)
#include "SupernumberWindowTest.moc"
