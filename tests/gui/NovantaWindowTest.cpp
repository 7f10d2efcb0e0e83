/*
 * Tests for the window opened by WindowName::ManyWheels, driven through the PresenceRoad fixture.
 * Selecting wheels on FgRG and clicking Command1 fills the listing grid fG2, the per-wheel figures
 * in Fg1, Fg3 and Label9. Choosing a precursor wheel on FgRP, positions on FgPP and Colpi, then
 * clicking Command6, fills FgPrec, FgSA, FgEstratti and FgCV. Command6 works on the last listing,
 * but takes its wheel filter from FgRG as it stands at the click. Some checks use fixed numbers
 * from the fixture archive; others recompute the cells with listPresences, CountWheelPrecursors,
 * currentSituationOf and drawsToNextNinety and compare whole rows.
 */
#include "PresenceWindowFixture.h"

#include "core/Tables.h"
#include "core/gui/PositionSelectionGrid.h"
#include "core/gui/WheelSelectionGrid.h"
#include "workbench/gui/NovantaWindow.h"
#include "analysis/OccurrenceIndex.h"
#include "core/NumberFormat.h"
#include "analysis/SelectionBits.h"
#include "tests/support/GridTexts.h"
#include "workbench/WheelPresences.h"

#include <QComboBox>
#include <QScrollBar>

#include <bit>

#include <QCheckBox>
#include <QLabel>

using namespace qv;

class NovantaWindowTest : public QObject {
    Q_OBJECT
private slots:
    void listsEveryWheelAndCountsPrecursorsOnTheWheelsSelectedNow()
    {
        PresenceRoad r;
        // No control of the program opens this window: it is reached by its name.
        r.setUp(r.windows.show(WindowName::ManyWheels));
        auto *w = qobject_cast<NovantaWindow *>(r.window);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral(" "));
        // On opening, every wheel is selected on FgRG and wheel 0 on FgRP.
        for (int wheel = 0; wheel < kWheelCount; ++wheel)
            QVERIFY(w->findChild<WheelSelectionGrid *>(QStringLiteral("FgRG"))->isSelected(wheel));
        QVERIFY(w->findChild<WheelSelectionGrid *>(QStringLiteral("FgRP"))->isSelected(0));

        w->findChild<WheelSelectionGrid *>(QStringLiteral("FgRG"))->clickWheel(3);  // Genova left out
        r.click("Command1");
        FlexGridModel *list = r.grid("fG2");
        // 55 - 20 + 1 = 36 draws, plus the header row 0, gives 37 rows, with the newest draw on
        // row 1.
        QCOMPARE(list->rows(), 37);  // every draw 55..20
        // Row 1 is draw 55; its empty number cell means it has no occurrence on the selected
        // wheels.
        QVERIFY(list->text(1, 0).isEmpty());
        QCOMPARE(list->text(6, 1), QStringLiteral("50"));
        // Row 6 is draw 50, five rows below 55; its "2" ranks it among the draws with an
        // occurrence, counted from the top, and only such draws turn green.
        QCOMPARE(list->text(6, 0), QStringLiteral("2"));
        QCOMPARE(list->backColor(6, 0), Palette::SelectGreen);
        QCOMPARE(list->text(6, 3), QStringLiteral("90"));
        QCOMPARE(list->text(6, 8), QStringLiteral("90"));
        QCOMPARE(list->backColor(6, 8), Palette::SelectGreen);
        // Column 14 counts the wheel cells holding 90 in the row: here 2, for columns 3 and 8.
        QCOMPARE(list->text(6, 14), QStringLiteral("2"));
        // Each draw counts the wheels with the 90, the Nazionale included.
        int nazionale = 0;
        // Columns 3 to 13 are the wheels, with 13 the Nazionale; an empty count cell stands for
        // zero.
        for (int row = 1; row < list->rows(); ++row) {
            int ninety = 0;
            for (int c = 3; c <= 13; ++c)
                ninety += list->text(row, c) == QStringLiteral("90");
            nazionale += list->text(row, 13) == QStringLiteral("90");
            QCOMPARE(list->text(row, 14), ninety ? QString::number(ninety) : QString());
        }
        QCOMPARE(nazionale, 1);
        QCOMPARE(r.find<QLabel>("Label9")->text(), QStringLiteral("6"));

        FlexGridModel *stats = r.grid("Fg1");
        // Fg1 keeps wheel w in column w + 1 and delay, presences and frequency in rows 1 to 3. The
        // frequencies fit 35 over the presences: 35/3 = 11,7, 35/2 = 17,5 and 35/1 = 35,0. Wheel
        // 3, left out, shows 0 presences and empty cells.
        struct Column {
            int wheel;
            const char *delay, *pres, *freq;
        };
        for (const Column &c : {Column{test::kBari, "3", "3", "11,7"}, Column{test::kNapoli, "5", "2", "17,5"},
                                Column{test::kNazionale, "3", "1", "35,0"}, Column{3, "", "0", ""}}) {
            QCOMPARE(stats->text(1, c.wheel + 1), QString::fromLatin1(c.delay));
            QCOMPARE(stats->text(2, c.wheel + 1), QString::fromLatin1(c.pres));
            QCOMPARE(stats->text(3, c.wheel + 1), QString::fromLatin1(c.freq));
        }
        FlexGridModel *company = r.grid("Fg3");
        QCOMPARE(company->text(81, 11), QStringLiteral("1"));
        QCOMPARE(company->text(81, 4), QStringLiteral("0"));

        // "Presenze": only the draws with an occurrence, numbered from the newest.
        r.find<QCheckBox>("Check1")->setChecked(true);
        r.click("Command1");
        // With Check1 only draws with an occurrence are listed: 5 rows are the header plus 4
        // draws, the oldest being draw 30, numbered 4.
        QCOMPARE(list->rows(), 5);
        QCOMPARE(list->text(4, 1), QStringLiteral("30"));
        QCOMPARE(list->text(4, 0), QStringLiteral("4"));

        // Precursors on Firenze: the Nazionale dropped after the listing, so draw 52 counts
        // once for Bari and draw 50 twice, for Bari and Napoli.
        w->findChild<WheelSelectionGrid *>(QStringLiteral("FgRP"))->clickWheel(test::kFirenze);
        // Clicking Firenze on FgRP took the selection off wheel 0.
        QVERIFY(!w->findChild<WheelSelectionGrid *>(QStringLiteral("FgRP"))->isSelected(0));
        // clickWheel toggles, so the selected Nazionale is dropped here without a new Command1.
        w->findChild<WheelSelectionGrid *>(QStringLiteral("FgRG"))->clickWheel(test::kNazionale);
        // Clicking a position on FgPP leaves it out of the precursor positions.
        r.find<PositionSelectionGrid>("FgPP")->clickPosition(4);
        r.click("Command6");
        FlexGridModel *prec = r.grid("FgPrec");
        // Row n of FgPrec holds the count for number n. Its 3 is draw 52 once and draw 50 twice.
        QCOMPARE(prec->text(1, 1), QStringLiteral("3"));
        QCOMPARE(prec->text(6, 1), QStringLiteral("2"));
        QCOMPARE(prec->text(11, 1), QStringLiteral("1"));
        QCOMPARE(list->text(1, 13), QStringLiteral("90"));  // its cell stays in the list

        w->findChild<WheelSelectionGrid *>(QStringLiteral("FgRG"))->clickWheel(test::kNapoli);
        r.click("Command6");
        // With Napoli dropped too, draw 50 counts only for Bari, so the 3 falls to 2.
        QCOMPARE(prec->text(1, 1), QStringLiteral("2"));
    }

    // Every column of the listing and every row of the wheel figures hold what the
    // listing gives, for a range that ends on a draw with the 90 (a delay of 0) and
    // without Genova and position 4.
    void everyColumnShowsTheListing()
    {
        PresenceRoad r;
        r.setUp(r.windows.show(WindowName::ManyWheels));
        auto *w = qobject_cast<NovantaWindow *>(r.window);
        QVERIFY(w);
        // HsFine at 50 ends the listing on draw 50, which is why s.last is 50 below and Bari's
        // current delay is 0.
        r.find<QScrollBar>("HsFine")->setValue(50);
        w->findChild<WheelSelectionGrid *>(QStringLiteral("FgRG"))->clickWheel(3);
        r.click("Command1");

        PresenceSettings s;
        s.first = 20;
        s.last = 50;
        s.wheels = wheelBits(w->findChild<WheelSelectionGrid *>(QStringLiteral("FgRG"))->selection());
        s.positions = kAllPositionBits & ~(1U << 4);
        s.everyDraw = true;
        const DrawTable &t = r.state.draws();
        const PresenceListing l = listPresences(t, OccurrenceIndex(t), s);
        QVERIFY(l.stats[test::kBari].currentDelay == 0);

        const FlexGridModel &list = *r.grid("fG2");
        // One header row sits above the listing rows, and the wheel count is the last column.
        QCOMPARE(list.rows(), 1 + int(l.rows.size()));
        QCOMPARE(list.cols(), NovantaWindow::WheelCount + 1);
        for (int i = 0; i < int(l.rows.size()); ++i) {
            const PresenceRow &row = l.rows[std::size_t(i)];
            // A draw without an occurrence keeps only its draw and date; every other cell is
            // expected empty.
            QStringList expected(list.cols());
            expected[NovantaWindow::Draw] = QString::number(row.draw);
            expected[NovantaWindow::Date] = t.date(row.draw);
            if (row.hasOccurrence()) {
                expected[NovantaWindow::Progr] = QString::number(row.progr);
                for (int wheel = 0; wheel < kWheelCount; ++wheel)
                    if ((row.wheels >> wheel) & 1U)
                        expected[NovantaWindow::FirstWheel + wheel] = QStringLiteral("90");
                // The count column holds the number of bits set in the row's wheel mask.
                expected[NovantaWindow::WheelCount] = QString::number(std::popcount(row.wheels));
            }
            QCOMPARE(test::rowTexts(list, i + 1), expected);
            // Green where the 90 stands, on every wheel, and on the number of its draw.
            QCOMPARE(list.backColor(i + 1, NovantaWindow::Progr) == Palette::SelectGreen, row.hasOccurrence());
            for (int wheel = 0; wheel < kWheelCount; ++wheel)
                QCOMPARE(list.backColor(i + 1, NovantaWindow::FirstWheel + wheel) == Palette::SelectGreen,
                         ((row.wheels >> wheel) & 1U) != 0);
        }

        const FlexGridModel &stats = *r.grid("Fg1");
        QStringList delays, presences, spacings;
        for (const WheelPresenceStats &ws : l.stats) {
            // A negative delay or spacing stands for no value and shows an empty cell; spacing
            // prints with one decimal through "#.0".
            delays << (ws.currentDelay >= 0 ? QString::number(ws.currentDelay) : QString());
            presences << QString::number(ws.presences);
            spacings << (ws.spacing >= 0 ? formatNumber(ws.spacing, u"#.0") : QString());
        }
        // mid(1) drops column 0, so the rest line up one entry per wheel in l.stats order.
        QCOMPARE(test::rowTexts(stats, NovantaWindow::CurrentDelay).mid(1), delays);
        QCOMPARE(test::rowTexts(stats, NovantaWindow::Presences).mid(1), presences);
        QCOMPARE(test::rowTexts(stats, NovantaWindow::Spacing).mid(1), spacings);
    }

    // The precursor grids read their own wheel, positions and Colpi, not the listing's:
    // the counts, the current situation, the end draw and the draws to the next 90 hold
    // what the computations give for those settings.
    void precursorGridsFollowTheirOwnSettings()
    {
        PresenceRoad r;
        r.setUp(r.windows.show(WindowName::ManyWheels));
        auto *w = qobject_cast<NovantaWindow *>(r.window);
        QVERIFY(w);
        r.find<QScrollBar>("HsFine")->setValue(50);
        w->findChild<WheelSelectionGrid *>(QStringLiteral("FgRG"))->clickWheel(3);
        r.click("Command1");
        w->findChild<WheelSelectionGrid *>(QStringLiteral("FgRP"))->clickWheel(test::kFirenze);
        // Only position 2 is turned off for the precursors, so ps.positions below leaves out 2 and
        // keeps 4, which the listing leaves out.
        r.find<PositionSelectionGrid>("FgPP")->clickPosition(2);  // 4 stays on here
        r.find<QComboBox>("Combo_ColpiP")->setCurrentText(QStringLiteral("6"));
        r.click("Command6");

        const DrawTable &t = r.state.draws();
        const OccurrenceIndex index(t);
        PresenceSettings s;
        s.first = 20;
        s.last = 50;
        s.wheels = wheelBits(w->findChild<WheelSelectionGrid *>(QStringLiteral("FgRG"))->selection());
        s.positions = kAllPositionBits & ~(1U << 4);
        // The expected counts start from the listing's occurrences on the wheels selected at the
        // time and are then counted on Firenze.
        const std::vector<CountedOccurrence> listed = occurrencesOf(listPresences(t, index, s), s.wheels);
        PrecursorSettings ps;
        ps.wheel = test::kFirenze;
        ps.positions = kAllPositionBits & ~(1U << 2);
        ps.colpi = 6;
        const PrecursorCounts counts = CountWheelPrecursors(t, listed, ps);
        QStringList expectedCounts;
        for (int n = 1; n <= 90; ++n)
            expectedCounts << QString::number(counts[std::size_t(n)]);
        QCOMPARE(test::columnTexts(*r.grid("FgPrec"), 1), expectedCounts);

        // The current situation is taken at draw 50, the end of the range.
        const CurrentSituation now = currentSituationOf(t, counts, 50, ps);
        const FlexGridModel &situation = *r.grid("FgSA");
        QCOMPARE(situation.rows(), 1 + int(now.rows.size()));
        for (int i = 0; i < int(now.rows.size()); ++i) {
            const SituationRow &row = now.rows[std::size_t(i)];
            // Each situation row is an empty column 0, the draw, its date and then the numbers by
            // position, with the left-out position 2 empty.
            QStringList expected{QString(), QString::number(row.draw), t.date(row.draw)};
            for (int p = 1; p <= kPositions; ++p)
                expected << (p == 2 ? QString() : QString::number(row.numbers[std::size_t(p - 1)]));
            QCOMPARE(test::rowTexts(situation, i + 1), expected);
        }

        const FlexGridModel &drawn = *r.grid("FgEstratti");
        // A wheel whose value is not above zero shows an empty FgCV cell.
        const std::array<int, kWheelCount> next = drawsToNextNinety(index, 50, t.lastDrawIndex());
        for (int wheel = 0; wheel < kWheelCount; ++wheel) {
            QStringList expected{wheelAbbrev(wheel)};
            for (int p = 1; p <= kPositions; ++p)
                expected << QString::number(t.number(50, wheel, p));
            QCOMPARE(test::rowTexts(drawn, wheel + 1), expected);
            const int n = next[std::size_t(wheel)];
            QCOMPARE(r.grid("FgCV")->text(wheel + 1, 1), n > 0 ? QString::number(n) : QString());
        }
    }

    // A second run on other wheels shows what a first run on them shows: nothing of the
    // earlier run stays in any grid.
    void aRunAfterAnotherShowsOnlyItsOwnRows()
    {
        // Each grid adds its name and row count, then every cell below the header, so grids of
        // different shape never compare equal.
        const auto snapshot = [](const PresenceRoad &r) {
            QStringList cells;
            for (const char *name : {"fG2", "Fg1", "Fg3", "FgPrec"}) {
                const FlexGridModel *g = r.grid(name);
                cells << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(g->rows());
                for (int row = 1; row < g->rows(); ++row)
                    for (int c = 0; c < g->cols(); ++c)
                        cells << g->text(row, c);
            }
            return cells;
        };
        // Only Napoli, or every wheel, listed with "Presenze" and counted.
        const auto run = [](const PresenceRoad &r, bool napoliOnly) {
            auto *w = qobject_cast<NovantaWindow *>(r.window);
            if (napoliOnly) {
                // clickWheel toggles, so the wheels are cleared first to leave Napoli alone.
                w->findChild<WheelSelectionGrid *>(QStringLiteral("FgRG"))->clearAll();
                w->findChild<WheelSelectionGrid *>(QStringLiteral("FgRG"))->clickWheel(test::kNapoli);
            }
            r.find<QCheckBox>("Check1")->setChecked(true);
            r.click("Command1");
            r.click("Command6");
        };
        PresenceRoad fresh;
        fresh.setUp(fresh.windows.show(WindowName::ManyWheels));
        run(fresh, true);
        const QStringList expected = snapshot(fresh);

        PresenceRoad r;
        r.setUp(r.windows.show(WindowName::ManyWheels));
        run(r, false);
        // The all-wheels run must differ first, so the final match shows its rows were replaced
        // rather than equal by chance.
        QVERIFY(snapshot(r) != expected);
        run(r, true);
        QCOMPARE(snapshot(r), expected);
    }

    void noWheelSelectedFindsNothing()
    {
        PresenceRoad r;
        r.setUp(r.windows.show(WindowName::ManyWheels));
        auto *w = qobject_cast<NovantaWindow *>(r.window);
        QVERIFY(w);
        w->findChild<WheelSelectionGrid *>(QStringLiteral("FgRG"))->clearAll();
        r.find<QCheckBox>("Check1")->setChecked(true);
        r.click("Command1");
        // Only the header row is left, and Label9 reads 0.
        QCOMPARE(r.grid("fG2")->rows(), 1);
        QCOMPARE(r.find<QLabel>("Label9")->text(), QStringLiteral("0"));
    }
};

QTEST_MAIN(NovantaWindowTest)
#include "NovantaWindowTest.moc"
