// The candidate pages of the spy window on a stand-in window: what each command shows
// and what each add hands to the forecast list.

#include "SpyPagesFixture.h"
#include "analysis/AmbataRanking.h"
#include "analysis/FormationCoverage.h"
#include "analysis/FormationSearch.h"
#include "analysis/FormationSearchSettings.h"
#include "core/Random.h"
#include "core/Tables.h"
#include "core/gui/ProgressBarSink.h"
#include "core/gui/NumberBoard.h"
#include "platform/testing/FakePrompter.h"
#include "platform/gui/RowHighlight.h"
#include "spy/gui/Simpa90AmbatePage.h"
#include "spy/gui/Simpa90AmbiPage.h"
#include "spy/gui/SpyCandidatePages.h"
#include "spy/gui/Simpa90FormazioniPage.h"
#include "spy/gui/Simpa90NumeriPage.h"
#include "spy/NumberGroups.h"
#include "spy/PositivePresences.h"
#include "spy/gui/Simpa90SelezionePage.h"
#include "tests/support/CandidateNumbers.h"
#include "tests/support/GridTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace qv;
using qv::test::cell;
using qv::test::doubleClickRow;
using qv::test::TestSpyContext;

namespace {
// Finds the push button with the given object name anywhere under the page and clicks it. If the
// button is missing, the test fails with that name as its message. QVERIFY2 returns only from this
// helper, so the caller still runs its next steps.
void press(QWidget *page, const char *name)
{
    auto *b = page->findChild<QPushButton *>(QString::fromLatin1(name));
    QVERIFY2(b, name);
    b->click();
}

// Reads row r from column firstCol to column lastCol, both included, and keeps only the nonzero
// cells in column order. For example, cells 1, 7 and empty in columns 1..3 give {1, 7}. A cell
// holding 0 and an empty cell are dropped alike.
std::vector<int> rowNumbers(const FlexGrid *g, int r, int firstCol, int lastCol)
{
    std::vector<int> out;
    for (int c = firstCol; c <= lastCol; ++c)
        if (const int n = cell(g, r, c); n != 0)
            out.push_back(n);
    return out;
}

// The first rows of column c as numbers, an empty cell reading 0.
std::vector<int> column(const FlexGrid *g, int c, int rows)
{
    std::vector<int> out;
    // mid(0, rows) keeps at most the first rows texts. QString::toInt returns 0 for an empty or
    // non-numeric text, so a blank cell compares as 0.
    for (const QString &text : test::columnTexts(*g->grid(), c).mid(0, rows))
        out.push_back(text.toInt());
    return out;
}
}  // namespace

// Each slot builds its own TestSpyContext and pages, so no state carries from one test to the
// next. The context records the forecasts each add hands over (added), the sorte it was given and
// how many refreshes were asked for.
class SpyCandidatePagesTest : public QObject {
    Q_OBJECT
private slots:
    // Checks the factory: five tabs in a fixed order, each button's caption and tooltip, the six
    // grids, the four pick-only lists with their starting choice, the ticked Check1, and a
    // selection page that keeps its picks.
    void factoryMakesTheFivePagesWithTheirControls()
    {
        TestSpyContext ctx;
        QTabWidget tabs;
        // The set pairs each tab caption with its page, and also holds the page list and the
        // selection page on their own; the pages are made inside tabs, so the lookups below go
        // through it.
        const SpyCandidatePageSet set = makeSpyCandidatePages(ctx, &tabs);
        QStringList captions;
        for (const auto &[caption, page] : set.tabs)
            captions << caption;
        QCOMPARE(captions, (QStringList{QStringLiteral("Ambate"), QStringLiteral("Ambi"), QStringLiteral("Formazioni"),
                                        QStringLiteral("Selezione"), QStringLiteral("Numeri")}));
        QCOMPARE(set.pages.size(), std::size_t(5));
        QVERIFY(set.selection);

        struct Control {
            int tab;
            const char *name;
            const char *caption;
            const char *tip;
        };
        // Each row gives the tab index into set.tabs, the button's object name, and the caption
        // and tooltip it must carry. An empty string means the button must have none, so the add
        // buttons are told apart by their tooltip alone.
        const Control controls[] = {
            {0, "Command7", "1 AMBATA", ""},
            {0, "Command5", "2 AMBATE", ""},
            {0, "Command14", "", "Aggiunge previsione"},
            {1, "Command13", "AMBI", ""},
            {1, "Command18", "TERNI", ""},
            {1, "Command20", "2", ""},
            {1, "Cmd_aggiunge", "", "Aggiunge previsione"},
            {1, "Command11", "", "Copia tabella"},
            {2, "Command16", "ELABORA", ""},
            {2, "Command17", "", "Aggiunge previsione"},
            {3, "Command2", "", "Aggiunge previsione"},
            {3, "Command21", "", "Esamina tutte le tabelle"},
            {3, "Command3", "", "Deseleziona numeri"},
            {4, "Command19", "PRESENZE NUMERI NELLE ESTRAZIONI POSITIVE", ""},
        };
        for (const Control &c : controls) {
            // set.tabs is indexed by std::size_t, hence the cast of the int tab index.
            auto *b =
                set.tabs[static_cast<std::size_t>(c.tab)].second->findChild<QPushButton *>(QString::fromLatin1(c.name));
            QVERIFY2(b, c.name);
            QCOMPARE(b->text(), QString::fromUtf8(c.caption));
            QCOMPARE(b->toolTip(), QString::fromUtf8(c.tip));
        }
        // Looked up on the tab widget rather than on one page: findChild searches all descendants,
        // so it is enough that each grid exists on some page.
        for (const char *grid : {"FgSim", "Fg_CC", "FgF", "Fg90", "FgP90", "FgP80"})
            QVERIFY2(tabs.findChild<FlexGrid *>(QString::fromLatin1(grid)), grid);

        // The lists the user can only pick from, with their load choice.
        const std::pair<const char *, const char *> lists[] = {
            {"ComboN", "5"}, {"Combo1", "Decine"}, {"ComboSorte", "2"}, {"ComboS2", "1"}};
        for (const auto &[name, chosen] : lists) {
            auto *combo = tabs.findChild<QComboBox *>(QString::fromLatin1(name));
            QVERIFY2(combo, name);
            QVERIFY2(!combo->isEditable(), name);
            QCOMPARE(combo->currentText(), QString::fromLatin1(chosen));
        }
        // ComboN must offer exactly 8 entries, with "5" chosen when the page is made.
        QCOMPARE(tabs.findChild<QComboBox *>(QStringLiteral("ComboN"))->count(), 8);
        QVERIFY(tabs.findChild<QCheckBox *>(QStringLiteral("Check1"))->isChecked());
        // keepsSelection is what the last test relies on when a new list is made while Check3 is
        // ticked.
        QVERIFY(set.selection->keepsSelection());
    }

    // With Check1 ticked, 7, 12 and 45, which cover both cases, come first and the ties follow in
    // number order. Unticked, the rows are in plain number order, so 45 sits between 44 and 46
    // with its count of 2.
    void singleAmbateRankOnTheStripWheelsAndTheUncoveredCases_data()
    {
        QTest::addColumn<bool>("descending");
        QTest::addColumn<std::vector<int>>("numbers");
        QTest::addColumn<std::vector<int>>("covered");
        // Roma (not on the strip) and the covered case add nothing.
        QTest::newRow("descending") << true << std::vector<int>{7, 12, 45, 33, 34, 44, 46, 60, 61, 70, 71}
                                    << std::vector<int>{2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1};
        QTest::newRow("ascending") << false << std::vector<int>{7, 12, 33, 34, 44, 45, 46, 60, 61, 70, 71}
                                   << std::vector<int>{2, 2, 1, 1, 1, 2, 1, 1, 1, 1, 1};
    }

    // Shares Bari, Napoli and Roma, ranks single numbers with Command7 and checks the number, Prog
    // and covered columns row by row against the data row.
    void singleAmbateRankOnTheStripWheelsAndTheUncoveredCases()
    {
        QFETCH(bool, descending);
        QFETCH(std::vector<int>, numbers);
        QFETCH(std::vector<int>, covered);
        TestSpyContext ctx;
        ctx.setShared({qv::test::kBari, qv::test::kNapoli, qv::test::kRoma});
        Simpa90AmbatePage page(ctx);
        // Check1 decides the order of the ranking; the factory test shows that it starts ticked.
        page.findChild<QCheckBox *>(QStringLiteral("Check1"))->setChecked(descending);
        press(&page, "Command7");

        const FlexGrid *g = page.findChild<FlexGrid *>(QStringLiteral("FgSim"));
        const int rows = static_cast<int>(numbers.size());
        // One header row plus one row per ranked number, so 11 numbers give 12 rows.
        QCOMPARE(g->grid()->rows(), 1 + rows);
        QCOMPARE(column(g, 1, rows), numbers);
        QCOMPARE(column(g, 3, rows), covered);
        QCOMPARE(column(g, 0, rows), numbers);  // "Prog" is the number
        // A single ambata has no second number, so column 2 of the first result row stays blank.
        QVERIFY(g->grid()->text(1, 2).isEmpty());
        // The ranking leaves the strip's wheels as the shared play wheels.
        QVERIFY(!ctx.state.wheelSelected[qv::test::kRoma]);
        QVERIFY(ctx.state.wheelSelected[qv::test::kNapoli]);
    }

    // Starts with no ranking, so neither a double-click nor the add button may hand anything over.
    // The adds after that come from the single and pair rankings.
    void ambataAddHandsOverTheRowWithSorteOne()
    {
        TestSpyContext ctx;
        Simpa90AmbatePage page(ctx);
        FlexGrid *g = page.findChild<FlexGrid *>(QStringLiteral("FgSim"));
        doubleClickRow(g, 0);  // no ranking yet: nothing to add
        press(&page, "Command14");
        QVERIFY(ctx.added.empty());

        // Check1 is ticked by default, so row 2 holds 12, the second of the three numbers that
        // cover both cases. Its add carries sorte 1, the number itself and a covered count of 2,
        // and the row is highlighted.
        press(&page, "Command7");
        doubleClickRow(g, 2);
        QCOMPARE(ctx.added.size(), std::size_t(1));
        QCOMPARE(ctx.added[0].sorte, 1);
        QCOMPARE(test::numbersOf(ctx.added[0].candidate), (std::vector<int>{12}));
        QCOMPARE(ctx.added[0].candidate.covered, std::optional<int>(2));
        QCOMPARE(g->grid()->backColor(2, 1), RowHighlight::highlightColor());

        press(&page, "Command5");
        // The pair ranking lists every pair of the 90 numbers: 90 × 89 / 2 = 4005 rows under the
        // header.
        QCOMPARE(g->grid()->rows(), 1 + 4005);
        // Every pair with 7, 12 or 45 covers both cases; ties stay in pair order.
        QCOMPARE(rowNumbers(g, 1, 1, 2), (std::vector<int>{1, 7}));
        QCOMPARE(cell(g, 1, 3), 2);
        doubleClickRow(g, 1);
        QCOMPARE(ctx.added.size(), std::size_t(2));
        QCOMPARE(test::numbersOf(ctx.added[1].candidate), (std::vector<int>{1, 7}));
        QCOMPARE(ctx.added[1].sorte, 1);
    }

    // Each row gives the button, the sorte the page must pass on, the size of the best formation,
    // and the refreshes it must ask of the context: AMBI and TERNI build five numbers and ask for
    // one refresh; "2" counts plain pairs and asks for none.
    void formationSearchesFillTheCandidatesAndAddWithTheirSorte_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("sorte");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("refreshes");
        // 7 12 45 come out together in four window draws: every best formation holds
        // them and covers both uncovered cases.
        QTest::newRow("AMBI") << QStringLiteral("Command13") << 2 << 5 << 1;
        QTest::newRow("TERNI") << QStringLiteral("Command18") << 3 << 5 << 1;
        QTest::newRow("2") << QStringLiteral("Command20") << 2 << 2 << 0;
    }

    // Presses one of the three buttons on Bari and Napoli and rebuilds what the page should show
    // from the same search or count. A page that starts its random sequence from anywhere but a
    // fresh Random would give different rows.
    void formationSearchesFillTheCandidatesAndAddWithTheirSorte()
    {
        QFETCH(QString, button);
        QFETCH(int, sorte);
        QFETCH(int, size);
        QFETCH(int, refreshes);
        TestSpyContext ctx;
        ctx.setShared({qv::test::kBari, qv::test::kNapoli});
        Simpa90AmbiPage page(ctx);
        // The default formation size of 5 is what the searches below are run with.
        QCOMPARE(page.formationSize(), 5);
        page.findChild<QPushButton *>(button)->click();

        // Every row is what the search gives from the program's fixed start of the
        // random sequence, the pair count what the count gives on the shared wheels.
        PlayWheels wheels{};
        wheels[qv::test::kBari] = wheels[qv::test::kNapoli] = true;
        const DrawTable &table = ctx.state.draws();
        // A freshly made Random is used for the expected search; matching rows show that the page
        // also starts from a fresh sequence.
        Random random;
        // Picks the computation by button: a pair search for Command13, a triple search for
        // Command18, and otherwise the plain pair count. All three use the same shared wheels and
        // the case list's search end or settings.
        const FormationSearchResult expected =
            button == u"Command13"
                ? FormationSearch(FormationSearchSettings::spyPairs(5, 30)).run(table, ctx.caseList, wheels, random)
            : button == u"Command18"
                ? FormationSearch(FormationSearchSettings::spyTriples(5, 30)).run(table, ctx.caseList, wheels, random)
                : CountAllPairs(table, ctx.caseList, wheels, 30, ctx.caseList.searchEnd);
        const FlexGrid *g = page.findChild<FlexGrid *>(QStringLiteral("Fg_CC"));
        // One header row plus one row per candidate; column 0 holds the covered count and columns
        // 1..10 the numbers, blanks dropped by rowNumbers.
        QCOMPARE(g->grid()->rows(), 1 + static_cast<int>(expected.candidates.size()));
        for (std::size_t i = 0; i < expected.candidates.size(); ++i) {
            const FormationCandidate &c = expected.candidates[i];
            QCOMPARE(cell(g, static_cast<int>(i) + 1, 0), c.covered);
            QCOMPARE(rowNumbers(g, static_cast<int>(i) + 1, 1, 10), c.numbers);
        }
        const std::vector<int> best = rowNumbers(g, 1, 1, 10);
        QCOMPARE(static_cast<int>(best.size()), size);
        // The best formation must hold each of 7 and 12 exactly once.
        for (int n : {7, 12})
            QVERIFY(std::count(best.begin(), best.end(), n) == 1);
        QCOMPARE(cell(g, 1, 0), 2);
        QCOMPARE(ctx.sorte, sorte);
        QCOMPARE(ctx.refreshes, refreshes);

        // Double-clicking the best row hands its numbers over with the button's sorte. covered is
        // left empty and score is kept from the search.
        doubleClickRow(page.findChild<FlexGrid *>(QStringLiteral("Fg_CC")), 1);
        QCOMPARE(ctx.added.size(), std::size_t(1));
        QCOMPARE(test::numbersOf(ctx.added[0].candidate), best);
        QCOMPARE(ctx.added[0].sorte, sorte);
        // The add counts the cases itself when the forecast is made.
        QVERIFY(!ctx.added[0].candidate.covered);
        // The search's score travels with the row, so a formation that scored 0 is refused.
        QVERIFY(ctx.added[0].candidate.score > 0);
    }

    // The main window's bar is shared by every command: a longer one before leaves its
    // maximum there, and a formation search shows its own 100 random starts on it, ending
    // full, never at 100 of the other command's maximum.
    void formationSearchesShowTheirOwnStartsOnTheBar_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("AMBI") << QStringLiteral("Command13");
        QTest::newRow("TERNI") << QStringLiteral("Command18");
    }
    // Leaves a full bar with maximum 7370 from a previous command, then checks that an AMBI or
    // TERNI search resets it to its own maximum of 100 and ends at 100.
    void formationSearchesShowTheirOwnStartsOnTheBar()
    {
        QFETCH(QString, button);
        TestSpyContext ctx;
        ctx.setShared({qv::test::kBari, qv::test::kNapoli});
        QProgressBar bar;
        // Only the first progress slot drives a real bar; the second is a NullProgress, so
        // anything sent there has no visible effect.
        ProgressBarSink pb1(&bar);
        NullProgress pb2;
        ctx.state.setProgressBars(&pb1, &pb2);
        pb1.setMaximum(7370);
        pb1.setValue(7370);
        // The emptying happens only once the event loop runs, so processEvents is needed before
        // the bar reads 0.
        QCoreApplication::processEvents();  // the longer command is over: its bar empties
        QCOMPARE(bar.value(), 0);

        Simpa90AmbiPage page(ctx);
        page.findChild<QPushButton *>(button)->click();
        QCOMPARE(bar.maximum(), 100);
        QCOMPARE(bar.value(), 100);
    }

    // Groups start as nine rows with no counts; row 1 holds 1..9 and 90 in columns 4..13. ELABORA
    // then fills sorte, hits and covered on Bari, Napoli and Roma.
    void groupsCountOnTheSharedWheelsAndAddWithTheSorteNowChosen()
    {
        TestSpyContext ctx;
        ctx.setShared({qv::test::kBari, qv::test::kNapoli, qv::test::kRoma});
        Simpa90FormazioniPage page(ctx);
        FlexGrid *g = page.findChild<FlexGrid *>(QStringLiteral("FgF"));
        QCOMPARE(g->grid()->rows(), 1 + 9);
        QCOMPARE(rowNumbers(g, 1, 4, 13), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 90}));

        press(&page, "Command16");
        // Decades 0..8 with sorte 2: the forties on Napoli 13, the fifties on Roma 24;
        // Cagliari and the covered case count for nothing.
        QCOMPARE(column(g, 3, 9), (std::vector<int>{0, 0, 0, 0, 1, 1, 0, 0, 0}));
        QCOMPARE(column(g, 2, 9), (std::vector<int>{0, 0, 0, 0, 1, 1, 0, 0, 0}));
        QCOMPARE(column(g, 1, 9), std::vector<int>(9, 2));

        // The sorte is changed after counting. The add on row 5 takes the new sorte 3 but keeps
        // the counts found with sorte 2: one covered case and one hit.
        page.findChild<QComboBox *>(QStringLiteral("ComboSorte"))->setCurrentText(QStringLiteral("3"));
        doubleClickRow(g, 5, 4);
        QCOMPARE(ctx.added.size(), std::size_t(1));
        QCOMPARE(ctx.added[0].sorte, 3);
        QCOMPARE(test::numbersOf(ctx.added[0].candidate), (std::vector<int>{40, 41, 42, 43, 44, 45, 46, 47, 48, 49}));
        QCOMPARE(ctx.added[0].candidate.covered, std::optional<int>(1));
        QCOMPARE(ctx.added[0].candidate.hits, std::optional<int>(1));

        // Picking the family already shown builds it again without its counts.
        emit page.findChild<QComboBox *>(QStringLiteral("Combo1"))->activated(0);
        for (int c = 1; c <= 3; ++c)
            QVERIFY(g->grid()->text(5, c).isEmpty());
        QCOMPARE(rowNumbers(g, 5, 4, 13), (std::vector<int>{40, 41, 42, 43, 44, 45, 46, 47, 48, 49}));

        // A family chosen again has no counts to hand over.
        page.findChild<QComboBox *>(QStringLiteral("Combo1"))->setCurrentIndex(1);
        // setCurrentIndex alone does not emit activated, so the signal is emitted to make the page
        // build family 1. Its rows have no counts, so the add carries ten numbers and no covered
        // count.
        emit page.findChild<QComboBox *>(QStringLiteral("Combo1"))->activated(1);
        QVERIFY(g->grid()->text(1, 3).isEmpty());
        doubleClickRow(g, 1, 4);
        QCOMPARE(ctx.added.size(), std::size_t(2));
        QVERIFY(!ctx.added[1].candidate.covered);
        QCOMPARE(test::numbersOf(ctx.added[1].candidate).size(), std::size_t(10));
    }

    // The decades counted for an ambo on Bari and Napoli, with the forties on both wheels
    // in draw 13 (case B): "S", "ET" and "CC" of every group are what the coverage gives,
    // one case with two wheels hit.
    void groupCountsShowEveryColumnOfTheirComputation()
    {
        // The archive puts 40 and 41 on Bari in draw 13, so the forties hit on two wheels in one
        // case. The expected counts come from RankGroupCoverage on family 0 with sorte 2.
        TestSpyContext ctx;
        ctx.state.setDraws(std::make_shared<DrawTable>(
            test::pagesArchiveBuilder().set(13, qv::test::kBari, {40, 41, 1, 2, 3}).build()));
        ctx.setShared({qv::test::kBari, qv::test::kNapoli});
        PlayWheels shared{};
        shared[qv::test::kBari] = shared[qv::test::kNapoli] = true;
        Simpa90FormazioniPage page(ctx);
        page.findChild<QComboBox *>(QStringLiteral("ComboSorte"))->setCurrentText(QStringLiteral("2"));
        press(&page, "Command16");
        const std::vector<GroupCoverage> counts =
            RankGroupCoverage(BuildNumberGroups(kGroupFamilies[0]), ctx.state.draws(), ctx.caseList, shared, 2);
        QStringList sorte, hits, covered;
        for (const GroupCoverage &g : counts) {
            sorte << QString::number(g.sorte);
            hits << QString::number(g.hits);
            covered << QString::number(g.covered);
        }
        // Hits and covered must differ somewhere, or a grid that swapped ET and CC would still
        // pass.
        QVERIFY(hits != covered);
        const FlexGridModel *g = page.findChild<FlexGrid *>(QStringLiteral("FgF"))->grid();
        QCOMPARE(test::columnTexts(*g, Simpa90FormazioniPage::S), sorte);
        QCOMPARE(test::columnTexts(*g, Simpa90FormazioniPage::ET), hits);
        QCOMPARE(test::columnTexts(*g, Simpa90FormazioniPage::CC), covered);
        // Row 5, the forties, shows ET 2: one case, with both wheels hit.
        QCOMPARE(g->text(5, Simpa90FormazioniPage::ET), QStringLiteral("2"));
    }

    // One number with sorte 4 is handed over as an ambata (sorte 1). Three numbers cannot make a
    // quaterna, so that row covers no case.
    void boardForecastCountsItsOwnCases_data()
    {
        QTest::addColumn<std::vector<int>>("picked");
        QTest::addColumn<QString>("comboSorte");
        QTest::addColumn<int>("sorte");
        QTest::addColumn<std::vector<int>>("coveredCases");
        // Case C is covered but has no hit recorded, so the board counts it.
        QTest::newRow("three numbers, ambo")
            << std::vector<int>{33, 7, 12} << QStringLiteral("2") << 2 << std::vector<int>{0, 1, 2};
        QTest::newRow("one number is an ambata")
            << std::vector<int>{7} << QStringLiteral("4") << 1 << std::vector<int>{0, 1, 2};
        QTest::newRow("three numbers, quaterna")
            << std::vector<int>{7, 12, 33} << QStringLiteral("4") << 4 << std::vector<int>{};
    }

    void boardForecastCountsItsOwnCases()
    {
        QFETCH(std::vector<int>, picked);
        QFETCH(QString, comboSorte);
        QFETCH(int, sorte);
        QFETCH(std::vector<int>, coveredCases);
        TestSpyContext ctx;
        ctx.setShared({qv::test::kBari, qv::test::kNapoli});
        Simpa90SelezionePage page(ctx);
        // Pressing add before anything is picked must hand nothing over.
        press(&page, "Command2");
        QVERIFY(ctx.added.empty());  // nothing picked

        for (int n : picked)
            page.findChild<NumberBoard *>(QStringLiteral("Fg90"))->clickNumber(n);
        page.findChild<QComboBox *>(QStringLiteral("ComboS2"))->setCurrentText(comboSorte);
        press(&page, "Command2");
        QCOMPARE(ctx.added.size(), std::size_t(1));
        // The board hands its numbers over in ascending order, whatever order they were clicked
        // in.
        std::vector<int> inBoardOrder = picked;
        std::sort(inBoardOrder.begin(), inBoardOrder.end());
        QCOMPARE(test::numbersOf(ctx.added[0].candidate), inBoardOrder);
        QCOMPARE(ctx.added[0].sorte, sorte);
        QCOMPARE(ctx.added[0].candidate.coveredCases, coveredCases);
        // The covered count equals the number of covered cases listed: {0, 1, 2} gives 3, and an
        // empty list gives 0.
        QCOMPARE(ctx.added[0].candidate.covered, std::optional<int>(static_cast<int>(coveredCases.size())));
        QCOMPARE(page.findChild<NumberBoard *>(QStringLiteral("Fg90"))->markedNumbers(),
                 inBoardOrder);  // the board keeps its picks
    }

    void presencesCountTheOutcomeDrawsOfThePositiveCases()
    {
        TestSpyContext ctx;
        ctx.setShared({qv::test::kBari, qv::test::kCagliari, qv::test::kNapoli});
        // Marks case 1 as covered at colpo 3 in draw 13, with 7 and 12 recorded as the hit on
        // Napoli only.
        CaseRecord &b = ctx.caseList.cases[1];
        b.covered = true;
        b.hitColpo = 3;
        b.hitDraw = 13;
        b.hitNumbers[qv::test::kNapoli] = QStringLiteral("7-12");
        Simpa90NumeriPage page(ctx);
        press(&page, "Command19");

        const FlexGrid *all = page.findChild<FlexGrid *>(QStringLiteral("FgP90"));
        const FlexGrid *hit = page.findChild<FlexGrid *>(QStringLiteral("FgP80"));
        // One header row plus one row per number from 1 to 90.
        QCOMPARE(all->grid()->rows(), 91);
        QCOMPARE(hit->grid()->rows(), 91);
        // Across the play wheels, ten numbers appear once each in the positive cases' outcome
        // draws, and the eleventh row already reads 0.
        QCOMPARE(column(all, 1, 10), (std::vector<int>{2, 3, 4, 5, 6, 7, 12, 33, 44, 45}));
        QCOMPARE(column(all, 2, 11), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}));
        // Only Napoli holds a hit: Cagliari's numbers stay out.
        QCOMPARE(column(hit, 1, 5), (std::vector<int>{7, 12, 33, 44, 45}));
        QCOMPARE(column(hit, 2, 6), (std::vector<int>{1, 1, 1, 1, 1, 0}));
    }

    // On the strip's Napoli and Roma, an ascending order and shared wheels Cagliari and
    // Napoli, none of them a default: every row and column of the rankings, the pair
    // counts and the presences is what their computations give.
    void candidateGridsShowEveryColumnOfTheirComputations()
    {
        // Strip, order and shared wheels are all set away from their defaults, so a page that
        // ignores any of them shows rows that differ from the computations rebuilt here.
        TestSpyContext ctx;
        ctx.strip = PlayWheels{};
        ctx.strip[qv::test::kNapoli] = ctx.strip[qv::test::kRoma] = true;
        const DrawTable &table = ctx.state.draws();
        // Turns ranking rows into the grid's texts. A second number of 0 shows as a blank cell, as
        // for single ambate.
        const auto ambate = [](const std::vector<AmbataRow> &rows) {
            std::vector<QStringList> out;
            for (const AmbataRow &r : rows)
                out.push_back({QString::number(r.prog), QString::number(r.first),
                               r.second ? QString::number(r.second) : QString(), QString::number(r.covered)});
            return out;
        };
        Simpa90AmbatePage ambata(ctx);
        ambata.findChild<QCheckBox *>(QStringLiteral("Check1"))->setChecked(false);
        // Runs the single ranking and then the pair ranking on the same page and grid, each
        // checked against its own computation with descending off.
        for (const char *button : {"Command7", "Command5"}) {
            press(&ambata, button);
            const bool single = QByteArray(button) == "Command7";
            const std::vector<QStringList> want =
                ambate(single ? RankSingleNumbers(table, ctx.caseList, ctx.strip, false)
                              : RankNumberPairsEither(table, ctx.caseList, ctx.strip, false));
            const FlexGridModel *g = ambata.findChild<FlexGrid *>(QStringLiteral("FgSim"))->grid();
            QCOMPARE(g->rows(), static_cast<int>(want.size()) + 1);
            for (std::size_t i = 0; i < want.size(); ++i)
                QVERIFY2(test::rowTexts(*g, static_cast<int>(i) + 1) == want[i], button);
            // The numbers of a row read in blue, its count of cases in red.
            for (int r = 1; r < g->rows(); ++r) {
                QCOMPARE(g->foreColor(r, Simpa90AmbatePage::N1), QColor(0, 0, 255));
                QCOMPARE(g->foreColor(r, Simpa90AmbatePage::N2), QColor(0, 0, 255));
                QCOMPARE(g->foreColor(r, Simpa90AmbatePage::CC), Palette::Red);
            }
        }

        // The shared wheels now differ from the strip used above, so the pair count must follow
        // the shared wheels.
        ctx.setShared({qv::test::kCagliari, qv::test::kNapoli});
        PlayWheels shared{};
        shared[qv::test::kCagliari] = shared[qv::test::kNapoli] = true;
        Simpa90AmbiPage ambi(ctx);
        press(&ambi, "Command20");
        const FormationSearchResult pairs = CountAllPairs(table, ctx.caseList, shared, 30, ctx.caseList.searchEnd);
        const FlexGridModel *g = ambi.findChild<FlexGrid *>(QStringLiteral("Fg_CC"))->grid();
        QCOMPARE(g->rows(), static_cast<int>(pairs.candidates.size()) + 1);
        for (std::size_t i = 0; i < pairs.candidates.size(); ++i) {
            const FormationCandidate &c = pairs.candidates[i];
            // The expected row is the covered count followed by NumberCount number cells, with the
            // cells past the formation's size left blank.
            QStringList want{QString::number(c.covered)};
            for (int j = 0; j < Simpa90AmbiPage::NumberCount; ++j)
                want << (j < static_cast<int>(c.numbers.size())
                             ? QString::number(c.numbers[static_cast<std::size_t>(j)])
                             : QString());
            QCOMPARE(test::rowTexts(*g, static_cast<int>(i) + 1), want);
        }

        CaseRecord &b = ctx.caseList.cases[1];
        b.covered = true;
        b.hitColpo = 3;
        b.hitDraw = 13;
        b.hitNumbers[qv::test::kNapoli] = QStringLiteral("7-12");
        Simpa90NumeriPage numeri(ctx);
        press(&numeri, "Command19");
        const PositivePresences presences = CountPositivePresences(table, ctx.caseList, shared);
        // Pairs each presence grid with its expected list: FgP90 with the play wheels and FgP80
        // with the wheels that hold a hit.
        for (const auto &[grid, expected] :
             {std::pair{numeri.findChild<FlexGrid *>(QStringLiteral("FgP90")), &presences.playWheels},
              std::pair{numeri.findChild<FlexGrid *>(QStringLiteral("FgP80")), &presences.hitWheels}}) {
            QStringList numbers, counts;
            for (const NumberPresence &p : *expected) {
                numbers << QString::number(p.number);
                counts << QString::number(p.presences);
            }
            QCOMPARE(test::columnTexts(*grid->grid(), Simpa90NumeriPage::Numero), numbers);
            QCOMPARE(test::columnTexts(*grid->grid(), Simpa90NumeriPage::Presenze), counts);
        }
        // The two lists must differ, or swapped grids would go unnoticed.
        QVERIFY(presences.playWheels != presences.hitWheels);
    }

    // A list of cases whose windows hold more draws than any window asks for: each count
    // says why it counted nothing, and its grid no longer shows the result of the list
    // before; the board adds no forecast.
    void aListPastTheBoundIsToldAndCountsNothing()
    {
        TestSpyContext ctx;
        FakePrompter prompter;
        ctx.setShared({qv::test::kBari, qv::test::kNapoli});
        QTabWidget tabs;
        const SpyCandidatePageSet set = makeSpyCandidatePages(ctx, &tabs);
        const FlexGrid *groups = tabs.findChild<FlexGrid *>(QStringLiteral("FgF"));
        // The rows a result fills, and the "CC" of the groups, which keep their rows.
        const auto shown = [&](const char *grid) {
            const FlexGrid *g = tabs.findChild<FlexGrid *>(QString::fromLatin1(grid));
            return g == groups ? groups->grid()->text(5, 3) : QString::number(g->grid()->rows() - 1);
        };
        const std::pair<const char *, const char *> commands[] = {
            {"Command7", "FgSim"},   // "1 AMBATA"
            {"Command5", "FgSim"},   // "2 AMBATE"
            {"Command13", "Fg_CC"},  // "AMBI"
            {"Command18", "Fg_CC"},  // "TERNI"
            {"Command20", "Fg_CC"},  // "2"
            {"Command16", "FgF"},    // "ELABORA" of the groups
        };
        // Each command first runs on the original list and must show a result. On a list past the
        // bound it must then warn once with windowDrawsRefusal and leave its grid empty or at 0.
        const CaseList three = ctx.caseList;
        for (const auto &[button, grid] : commands) {
            ctx.caseList = three;
            press(&tabs, button);
            QVERIFY2(shown(grid) != u"0"_qs && !shown(grid).isEmpty(), button);
            ctx.caseList = test::casesPastTheBound(ctx.state.draws(), 0);
            prompter.clear();
            press(&tabs, button);
            QCOMPARE(prompter.messageTexts(), QStringList{windowDrawsRefusal()});
            QCOMPARE(prompter.lastMessage().icon, MsgIcon::Warning);
            QVERIFY2(shown(grid) == u"0"_qs || shown(grid).isEmpty(), button);
        }
        // Even after a refusal, the groups grid keeps its nine rows.
        QCOMPARE(groups->grid()->rows(), 1 + 9);

        prompter.clear();
        // With 7 picked on the board, the add is refused with the same warning and hands nothing
        // over.
        set.selection->findChild<NumberBoard *>(QStringLiteral("Fg90"))->clickNumber(7);
        press(&tabs, "Command2");
        QCOMPARE(prompter.messageTexts(), QStringList{windowDrawsRefusal()});
        QVERIFY(ctx.added.empty());
    }

    void aNewCaseListEmptiesWhatBelongedToTheOldOne()
    {
        TestSpyContext ctx;
        ctx.setShared({qv::test::kBari, qv::test::kNapoli});
        QTabWidget tabs;
        const SpyCandidatePageSet set = makeSpyCandidatePages(ctx, &tabs);
        // Fills the ambate, pairs, groups and presences before any new list is given.
        for (const char *b : {"Command7", "Command20", "Command16", "Command19"})
            press(&tabs, b);
        set.selection->findChild<NumberBoard *>(QStringLiteral("Fg90"))->clickNumber(7);
        const auto rows = [&](const char *grid) {
            return tabs.findChild<FlexGrid *>(QString::fromLatin1(grid))->grid()->rows();
        };
        const FlexGrid *groups = tabs.findChild<FlexGrid *>(QStringLiteral("FgF"));
        const int ambate = rows("FgSim"), pairs = rows("Fg_CC");
        QCOMPARE(ambate, 1 + 11);
        QCOMPARE(pairs, 100);

        // A listing that found nothing empties only the presences.
        const CaseList kept = ctx.caseList;
        // An empty list clears only the presences, down to their header row; the rankings, pairs
        // and group counts stay as they were.
        ctx.caseList = CaseList{};
        for (SpyCandidatePage *p : set.pages)
            p->casesListed();
        QCOMPARE(rows("FgP90"), 1);
        QCOMPARE(rows("FgP80"), 1);
        QCOMPARE(rows("FgSim"), ambate);
        QCOMPARE(rows("Fg_CC"), pairs);
        QCOMPARE(groups->grid()->text(5, 3), QStringLiteral("1"));

        // A list with cases clears the rankings and pairs to their header rows. It rebuilds the
        // groups without counts, row 5 starting again at 40.
        ctx.caseList = kept;
        for (SpyCandidatePage *p : set.pages)
            p->casesListed();
        QCOMPARE(rows("FgSim"), 1);
        QCOMPARE(rows("Fg_CC"), 1);
        QCOMPARE(rows("FgF"), 1 + 9);
        for (int c = 1; c <= 3; ++c)
            QVERIFY(groups->grid()->text(5, c).isEmpty());
        QCOMPARE(cell(groups, 5, 4), 40);
        QVERIFY(set.selection->findChild<NumberBoard *>(QStringLiteral("Fg90"))
                    ->isMarked(7));  // "Mantiene selezione" is ticked

        // With Check3 unticked, the next listing also clears the board's picks.
        tabs.findChild<QCheckBox *>(QStringLiteral("Check3"))->setChecked(false);
        for (SpyCandidatePage *p : set.pages)
            p->casesListed();
        QCOMPARE(set.selection->findChild<NumberBoard *>(QStringLiteral("Fg90"))->markedCount(), 0);
    }
};

// QTEST_MAIN supplies main. The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(SpyCandidatePagesTest)
#include "SpyCandidatePagesTest.moc"
