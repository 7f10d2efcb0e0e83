/*
 * Drives the one-wheel presence window on the PresenceRoad fixture, pressing buttons by object
 * name and reading its grids back. Command1 lists the occurrences on the ComboR1 wheel into fG2
 * and fills the figures in Fg1, the total in Label9 and Fg3; Command6 then counts precursors on
 * the ComboR2 wheel into FgPrec, with FgSA and FgCV. The tests check fixed fixture values,
 * recompute expected rows with ListWheelPresences and CountWheelPrecursors, check that a second
 * run keeps nothing of the first, and check a range with no occurrence.
 */
#include "PresenceWindowFixture.h"

#include "core/gui/PositionSelectionGrid.h"
#include "core/Tables.h"
#include "analysis/OccurrenceIndex.h"
#include "analysis/SelectionBits.h"
#include "core/NumberFormat.h"
#include "tests/support/GridTexts.h"
#include "workbench/WheelPresences.h"
#include "workbench/gui/UnaRuotaWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

using namespace qv;

class UnaRuotaWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensFromTheHiddenButtonListsPresencesAndCountsPrecursors()
    {
        PresenceRoad r;
        QToolButton *r1 = r.main->findChild<QToolButton *>(QStringLiteral("Command3"));
        QVERIFY(r1 && r1->isEnabled());
        r1->click();
        // After setUp the fixture's window and its grid and widget helpers refer to the window the
        // click opened.
        r.setUp(r.windows.find(WindowName::OneWheel));
        QVERIFY(r.window);
        QCOMPARE(r.window->windowTitle(), QStringLiteral("Una ruota"));
        QCOMPARE(r.find<QTabWidget>("SSTab1")->tabText(r.find<QTabWidget>("SSTab1")->currentIndex()),
                 QStringLiteral("Precursori"));
        QCOMPARE(r.grid("FgEstratti")->text(1, 5), QStringLiteral("85"));  // draw 55 on Bari

        r.click("Command1");
        FlexGridModel *list = r.grid("fG2");
        QCOMPARE(list->rows(), 4);  // 52, 50, 30: the 90 of draw 40 stands at position 4
        // Columns are progressive, draw, date, number and gap; the gap of 2 is 52 minus the
        // previous occurrence at 50.
        const QStringList row1{QStringLiteral("1"), QStringLiteral("52"), r.state.draws().date(52),
                               QStringLiteral("90"), QStringLiteral("2")};
        QCOMPARE(test::rowTexts(*list, 1), row1);
        // The 18 is 30 - 12.
        QCOMPARE(list->text(3, 4), QStringLiteral("18"));  // back to draw 12, before the range
        QCOMPARE(list->backColor(2, 0), Palette::SelectGreen);
        // The bar in the date column scales each gap to the largest: row 2's 50 - 30 = 20 fills
        // 100%, and row 1's 2 gives 2/20 = 10%.
        QCOMPARE(list->floodPercent(2, 2), 100.0);  // the largest gap, 20
        QCOMPARE(list->floodColor(2, 2), Palette::SelectGreen);
        QCOMPARE(list->floodPercent(1, 2), 10.0);
        QCOMPARE(list->floodColor(1, 2), Palette::SelectYellow);

        FlexGridModel *stats = r.grid("Fg1");
        // Bari's figures read current delay, largest gap, presences and spacing, the order the
        // next test builds; the delay 3 is 55 - 52.
        const QStringList bari{QStringLiteral("3"), QStringLiteral("20"), QStringLiteral("3"), QStringLiteral("11,7")};
        QCOMPARE(test::columnTexts(*stats, 1), bari);
        // Column 2, the next wheel, stays empty, as only the chosen wheel gets figures.
        QVERIFY(stats->text(3, 2).isEmpty());
        QCOMPARE(r.find<QLabel>("Label9")->text(), QStringLiteral("3"));
        FlexGridModel *company = r.grid("Fg3");
        QCOMPARE(company->rows(), 90);
        QCOMPARE(company->text(81, 1), QStringLiteral("3"));
        QCOMPARE(company->text(82, 1), QStringLiteral("2"));

        // Precursors on Firenze without position 4, Colpi 4.
        r.find<QComboBox>("ComboR2")->setCurrentIndex(test::kFirenze);
        r.find<PositionSelectionGrid>("FgPP")->clickPosition(4);
        r.click("Command6");
        FlexGridModel *prec = r.grid("FgPrec");
        // A header row and then one row for each number 1..90.
        QCOMPARE(prec->rows(), 91);
        QCOMPARE(prec->text(81, 1), QStringLiteral("7"));
        QCOMPARE(prec->text(1, 1), QStringLiteral("2"));  // draw 49 lies before 52 and 50
        QCOMPARE(prec->text(4, 1), QStringLiteral("0"));  // position 4 not used
        QCOMPARE(prec->backColor(85, 0), Palette::SelectYellow);
        QCOMPARE(prec->backColor(0, 0), Palette::SelectYellow);  // the unused position's empty cell
        FlexGridModel *now = r.grid("FgSA");
        QCOMPARE(now->rows(), 5);
        QCOMPARE(now->text(1, 1), QStringLiteral("55"));
        QCOMPARE(now->text(4, 3), QStringLiteral("81"));
        QVERIFY(now->text(4, 6).isEmpty());
        QCOMPARE(r.find<QLabel>("Label6")->text(), QStringLiteral("6"));
        FlexGridModel *next = r.grid("FgCV");
        QCOMPARE(next->text(1, 1), QStringLiteral("3"));  // draw 58, at any position
        QVERIFY(next->text(6, 1).isEmpty());

        r.click("Command2");
        // Command2 opens the Companions window from this one.
        QVERIFY(r.windows.find(WindowName::Companions));
    }

    // Every column of the listing and the wheel's figures hold what the listing of the
    // wheel chosen now gives, for a wheel other than Bari and a range from draw 20.
    void everyColumnShowsTheChosenWheel()
    {
        PresenceRoad r;
        r.setUp(r.windows.show(WindowName::OneWheel));
        QVERIFY(r.window);
        r.find<QComboBox>("ComboR1")->setCurrentIndex(test::kNapoli);
        r.click("Command1");

        const DrawTable &t = r.state.draws();
        // The position mask the listing is expected to use: every bit of kAllPositionBits but bit
        // 4.
        const unsigned positions = kAllPositionBits & ~(1U << 4);
        // The expected listing is recomputed from the same table over draws 20..55 on Napoli; at
        // least two rows are needed so that more than one gap is checked.
        const PresenceListing l = ListWheelPresences(t, OccurrenceIndex(t), 20, 55, test::kNapoli, positions);
        QVERIFY(l.rows.size() >= 2);
        const FlexGridModel &list = *r.grid("fG2");
        QCOMPARE(list.rows(), 1 + int(l.rows.size()));
        for (int i = 0; i < int(l.rows.size()); ++i) {
            const PresenceRow &row = l.rows[std::size_t(i)];
            // Gap + 1 empty strings, one per column, filled by the window's own column indices; a
            // negative gap leaves its cell empty.
            QStringList expected(UnaRuotaWindow::Gap + 1);
            expected[UnaRuotaWindow::Progr] = QString::number(row.progr);
            expected[UnaRuotaWindow::Draw] = QString::number(row.draw);
            expected[UnaRuotaWindow::Date] = t.date(row.draw);
            expected[UnaRuotaWindow::Num] = QStringLiteral("90");
            if (row.gap >= 0)
                expected[UnaRuotaWindow::Gap] = QString::number(row.gap);
            QCOMPARE(test::rowTexts(list, i + 1), expected);
            // Each occurrence green in its number and in its place, with its gap's bar.
            QCOMPARE(list.backColor(i + 1, UnaRuotaWindow::Progr), Palette::SelectGreen);
            QCOMPARE(list.backColor(i + 1, UnaRuotaWindow::Num), Palette::SelectGreen);
            // A negative gap is drawn as a bar of 0 scaled against the listing's largest gap.
            QCOMPARE(list.floodPercent(i + 1, UnaRuotaWindow::Date), gapBarPercent(std::max(row.gap, 0), l.largestGap));
        }

        const WheelPresenceStats &st = l.stats[test::kNapoli];
        const QStringList figures{QString::number(st.currentDelay), QString::number(l.largestGap),
                                  QString::number(st.presences), formatNumber(st.spacing, u"#.0")};
        const FlexGridModel &stats = *r.grid("Fg1");
        QCOMPARE(test::columnTexts(stats, test::kNapoli + 1), figures);
        // Column 0 holds labels, so wheel w is column w + 1; Bari's four cells must be empty
        // strings, not values left from before.
        QCOMPARE(test::columnTexts(stats, test::kBari + 1), QStringList(4));
        QCOMPARE(r.find<QLabel>("Label9")->text(), QString::number(l.total));

        // The precursors count the draws before the occurrences on that wheel.
        r.find<QComboBox>("ComboR2")->setCurrentIndex(test::kFirenze);
        r.find<QComboBox>("Combo_ColpiP")->setCurrentText(QStringLiteral("5"));
        r.click("Command6");
        PrecursorSettings ps;
        ps.wheel = test::kFirenze;
        ps.colpi = 5;
        // The settings mirror the window's: Firenze, Colpi 5 and whatever positions FgPP reports
        // as used.
        ps.positions = positionBits(r.find<PositionSelectionGrid>("FgPP")->used());
        // Only the listed wheel's occurrences feed the count, picked out by Napoli's bit in the
        // mask.
        const PrecursorCounts counts = CountWheelPrecursors(t, occurrencesOf(l, 1U << test::kNapoli), ps);
        QStringList expectedCounts;
        // counts is indexed by number, so index 0 is skipped and row n of FgPrec holds number n.
        for (int n = 1; n <= 90; ++n)
            expectedCounts << QString::number(counts[std::size_t(n)]);
        QCOMPARE(test::columnTexts(*r.grid("FgPrec"), 1), expectedCounts);
    }

    // A second run on other settings shows what a first run on them shows: nothing of
    // the earlier run stays in any grid.
    void aRunAfterAnotherShowsOnlyItsOwnRows()
    {
        // Records each grid's name and row count, then every cell below the header, so a changed
        // row count or a leftover cell both change the snapshot.
        const auto snapshot = [](const PresenceRoad &r) {
            QStringList cells;
            for (const char *name : {"fG2", "Fg1", "Fg3", "FgPrec", "FgSA", "FgCV"}) {
                const FlexGridModel *g = r.grid(name);
                cells << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(g->rows());
                for (int row = 1; row < g->rows(); ++row)
                    for (int c = 0; c < g->cols(); ++c)
                        cells << g->text(row, c);
            }
            return cells;
        };
        // Command1 comes before Command6, as the precursor counts are checked against the
        // listing's occurrences.
        const auto run = [](const PresenceRoad &r, int wheel, int precursorWheel) {
            r.find<QComboBox>("ComboR1")->setCurrentIndex(wheel);
            r.find<QComboBox>("ComboR2")->setCurrentIndex(precursorWheel);
            r.click("Command1");
            r.click("Command6");
        };
        // A separate fixture gives the first-run reference, so nothing from r can reach it.
        PresenceRoad fresh;
        fresh.setUp(fresh.windows.show(WindowName::OneWheel));
        run(fresh, test::kNapoli, test::kBari);
        const QStringList expected = snapshot(fresh);

        PresenceRoad r;
        r.setUp(r.windows.show(WindowName::OneWheel));
        run(r, test::kBari, test::kFirenze);
        // The Bari run must differ, or the final comparison would prove nothing.
        QVERIFY(snapshot(r) != expected);
        run(r, test::kNapoli, test::kBari);
        QCOMPARE(snapshot(r), expected);
    }

    void aRangeWithoutOccurrenceLeavesTheFiguresEmpty()
    {
        PresenceRoad r;
        r.setUp(r.windows.show(WindowName::OneWheel));
        // The Nazionale's figures are read from column 11 below.
        r.find<QComboBox>("ComboR1")->setCurrentIndex(test::kNazionale);
        r.find<QScrollBar>("HsInizio")->setValue(1);
        r.find<QScrollBar>("HsFine")->setValue(40);  // the Nazionale was not drawn
        r.click("Command1");
        QCOMPARE(r.grid("fG2")->rows(), 1);
        QCOMPARE(r.find<QLabel>("Label9")->text(), QStringLiteral("0"));
        FlexGridModel *stats = r.grid("Fg1");
        // Delay and spacing stay empty while largest gap and presences show 0, as no occurrence
        // gives them a value.
        QVERIFY(stats->text(1, 11).isEmpty());
        QCOMPARE(stats->text(2, 11), QStringLiteral("0"));
        QCOMPARE(stats->text(3, 11), QStringLiteral("0"));
        QVERIFY(stats->text(4, 11).isEmpty());
        QCOMPARE(r.grid("Fg3")->text(5, 11), QStringLiteral("0"));
        // Colpi 0: nothing before the occurrences, no current situation, the mean kept.
        r.find<QComboBox>("Combo_ColpiP")->setCurrentIndex(0);
        r.click("Command6");
        // FgSA keeps only its header row and Label6 is blanked rather than set to a count.
        QCOMPARE(r.grid("FgSA")->rows(), 1);
        QVERIFY(r.find<QLabel>("Label6")->text().isEmpty());
    }
};

QTEST_MAIN(UnaRuotaWindowTest)
#include "UnaRuotaWindowTest.moc"
