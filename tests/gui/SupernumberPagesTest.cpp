#include "core/AppState.h"
#include "core/Tables.h"
#include "core/gui/NumberBoard.h"
#include "core/gui/PlayCountCombo.h"
#include "core/gui/ReferenceDrawBar.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "platform/gui/FlexGrid.h"
#include "platform/testing/FakePrompter.h"
#include "tests/support/GridTexts.h"
#include "tests/support/SearchFixtures.h"
#include "workbench/CompanionRankings.h"
#include "workbench/NumberClasses.h"
#include "workbench/SignalChecks.h"
#include "workbench/gui/SupernumberElencoPage.h"
#include "workbench/gui/SupernumberSituazionePage.h"
#include "workbench/gui/FormazioniWindow.h"
#include "workbench/gui/SimpaticiWindow.h"
#include "workbench/gui/SupernumberWindow.h"
#include "workbench/gui/WorkbenchWindows.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace qv;

namespace {

// Bari holds the 90 in draws 12 and 6: with Colpi 3 the cases look back at 9..11 and
// 3..5 (Bari not drawn in 5) and forward at 13..15 and 7..9.
DrawTable pagesArchive()
{
    return test::ArchiveBuilder(20)
        .set(12, 0, {90, 17, 30, 2, 3})
        .set(11, 0, {12, 45, 7, 40, 50})
        .set(10, 0, {20, 1, 2, 3, 4})
        .set(9, 0, {20, 30, 8, 9, 10})
        .set(6, 0, {4, 90, 17, 5, 6})
        .set(4, 0, {60, 70, 1, 2, 3})
        .set(3, 0, {40, 50, 61, 62, 63})
        .set(13, 0, {17, 30, 31, 32, 33})
        .set(7, 0, {17, 30, 40, 41, 42})
        .build();
}

// The workbench on that archive after "CERCA 90" at draw 20 with Colpi 3.
struct Pages {
    QTemporaryDir dir;
    AppState state{dir.path()};
    FakePrompter prompter;
    WindowRegistry windows{state};
    SupernumberWindow *w = nullptr;

    Pages()
    {
        state.setDraws(std::make_shared<DrawTable>(pagesArchive()));
        registerWorkbenchWindows(windows);
        w = qobject_cast<SupernumberWindow *>(windows.show(WindowName::Workbench));
        if (!w)
            return;
        w->colpiList()->setCurrentIndex(2);
        w->referenceBar()->setValue(20);
        click("Command1");
    }
    template <class T> T *find(const char *name) const { return w->findChild<T *>(QLatin1String(name)); }
    FlexGridModel *grid(const char *name) const { return find<FlexGrid>(name)->grid(); }
    void click(const char *name) const { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
};

// The cells below the header that show something: what a count left in its grid.
int filledCells(const FlexGridModel &m)
{
    int n = 0;
    for (int r = m.fixedRows(); r < m.rows(); ++r)
        for (int c = 0; c < m.cols(); ++c)
            n += m.text(r, c).isEmpty() ? 0 : 1;
    return n;
}

int rowOf(const FlexGridModel *m, int col, int value)
{
    for (int r = 1; r < m->rows(); ++r)
        if (m->value(r, col) == value)
            return r;
    return -1;
}

}  // namespace

class SupernumberPagesTest : public QObject {
    Q_OBJECT
private slots:
    void signalsSumsAndClassesOfTheListedCases()
    {
        Pages p;
        QVERIFY(p.w);
        QCOMPARE(p.w->cases().size(), 2);

        // "VERIFICA" before the sums are counted: listed, without sum or distance marks.
        p.click("Command27");
        FlexGridModel *listing = p.grid("Fg8");
        QCOMPARE(listing->rows(), 1 + 4 + 4);  // two headers, three draws each
        QVERIFY(listing->text(1, 6).isEmpty());

        p.click("Command41");
        FlexGridModel *sums = p.grid("FgSomme");
        QCOMPARE(sums->rows(), 91);
        QCOMPARE(p.grid("FgDist")->rows(), 46);
        QCOMPARE(sums->text(1, 0), QStringLiteral("3"));  // both cases hold 1 + 2; the lowest of the twos
        QCOMPARE(sums->text(1, 1), QStringLiteral("2"));
        QCOMPARE(sums->backColor(1, 0), Palette::SelectGreen);
        QCOMPARE(sums->text(rowOf(sums, 0, 90), 1), QStringLiteral("2"));  // 40 + 50 in both
        QCOMPARE(p.grid("FgDist")->text(1, 0), QStringLiteral("1"));
        // The listing marks the chosen sum and distance, whatever their cells show.
        sums->setText(1, 0, QStringLiteral("99"));
        p.grid("FgDist")->setText(1, 0, QStringLiteral("99"));

        p.w->onAddBoardForecast({12, 45}, 1);
        p.w->onAddBoardForecast({7}, 1);
        p.click("Command27");
        QCOMPARE(listing->rows(), 1 + 4 + 4);
        // Header of the newest case: its draws hold 12 45 and 7 in draw 11, sum 3 once
        // (draw 10) and distance 1 five times (draws 10 and 9).
        QCOMPARE(listing->text(1, 1), QStringLiteral("12"));
        QCOMPARE(listing->text(1, 3), QStringLiteral("90"));
        QCOMPARE(listing->backColor(1, 1), Palette::SelectYellow);
        QCOMPARE(listing->text(1, 5), QStringLiteral("2"));
        QCOMPARE(listing->foreColor(1, 5), Palette::Red);
        QCOMPARE(listing->text(1, 6), QStringLiteral("1"));
        QCOMPARE(listing->text(1, 7), QStringLiteral("5"));
        QCOMPARE(listing->text(2, 1), QStringLiteral("11"));
        QCOMPARE(listing->text(2, 5), QStringLiteral("12-45/7"));
        QCOMPARE(listing->backColor(2, 1), Palette::SelectGreen);
        QCOMPARE(listing->backColor(2, 5), Palette::Orange);
        QCOMPARE(listing->text(3, 6), QStringLiteral("3"));
        QCOMPARE(listing->text(3, 7), QStringLiteral("1"));
        QCOMPARE(listing->backColor(1, 0), Palette::SelectGreen);  // covered by 12 45
        QCOMPARE(listing->backColor(5, 0), Palette::DarkOrange);
        QCOMPARE(listing->text(5, 1), QStringLiteral("6"));
        QVERIFY(listing->text(6, 5).isEmpty());  // draw 5: Bari not drawn
        // Every column of every row against the listing itself, with the chosen sum 3 and
        // distance 1: a header's counts, a draw row's distance back and its marks.
        using Col = SupernumberElencoPage::Col;
        const std::vector<SignalRow> rows =
            ListSignalChecks(p.state.draws(), p.w->cases(), p.w->forecasts(), 0, 3, 3, 1);
        QCOMPARE(listing->rows(), 1 + int(rows.size()));
        for (int i = 0; i < int(rows.size()); ++i) {
            const SignalRow &row = rows[std::size_t(i)];
            const auto count = [](int n) { return n > 0 ? QString::number(n) : QString(); };
            QStringList expected(Col::ColCount);
            expected[Col::Draw] = QString::number(row.draw);
            expected[Col::Date] = p.state.draws().date(row.draw);
            if (row.isHeader()) {
                expected[Col::Case] = QString::number(row.caseNumber);
                expected[Col::Nu] = QStringLiteral("90");
                expected[Col::Found] = count(row.forecastHits);
                expected[Col::Sum] = count(row.sumPairs);
                expected[Col::Dist] = count(row.distancePairs);
            } else {
                expected[Col::Back] = QString::number(row.back);
                expected[Col::Found] = row.found;
                expected[Col::Sum] = row.sumPairs > 0 ? QStringLiteral("3") : QString();
                expected[Col::Dist] = row.distancePairs > 0 ? QStringLiteral("1") : QString();
            }
            QCOMPARE(test::rowTexts(*listing, i + 1), expected);
            // A header yellow across, its case green when positive and orange when not; a
            // draw green when a forecast came out in it, its numbers orange for two or more.
            const int r = i + 1;
            if (row.isHeader()) {
                QCOMPARE(listing->backColor(r, Col::Case), row.positive ? Palette::SelectGreen : Palette::DarkOrange);
                for (int c = Col::Draw; c < Col::ColCount; ++c)
                    QCOMPARE(listing->backColor(r, c), Palette::SelectYellow);
                QCOMPARE(listing->foreColor(r, Col::Found), Palette::Red);
            } else {
                QCOMPARE(listing->backColor(r, Col::Draw) == Palette::SelectGreen, row.forecastHits > 0);
                QCOMPARE(listing->backColor(r, Col::Found) == Palette::Orange, row.forecastHits > 1);
            }
        }

        p.click("Command43");
        FlexGridModel *summary = p.grid("FgRiep");
        QCOMPARE(summary->rows(), 3);
        QCOMPARE(summary->text(2, 1), QStringLiteral("6"));
        QCOMPARE(summary->backColor(2, 0), Palette::DarkOrange);
        QVERIFY(summary->backColor(2, 1) != Palette::SelectYellow);
        QCOMPARE(summary->foreColor(1, 5), Palette::Red);

        // "AF": decades of 9..11 with Colpi 3 against 3 x 5 x 10 / 90 = 1.67.
        p.click("Command52");
        auto *classes = qobject_cast<FormazioniWindow *>(p.windows.find(WindowName::Classes));
        QVERIFY(classes);
        FlexGridModel *decades = classes->caseGrid(NumberClass::Decade)->grid();
        QCOMPARE(decades->rows(), 3);
        QCOMPARE(decades->backColor(1, 0), Palette::SelectGreen);
        QCOMPARE(decades->text(1, 3), QStringLiteral("7"));
        QCOMPARE(decades->backColor(1, 3), Palette::Green);
        QCOMPARE(decades->text(1, 6), QStringLiteral("1"));
        QCOMPARE(decades->backColor(1, 6), Palette::Orange);
        QCOMPARE(classes->nowGrid(NumberClass::Figure)->grid()->text(1, 1), QStringLiteral("20"));

        // The current window is the Colpi draws that end at the reference draw: 11..13
        // hold 7 90 2 3 in decade 0 and nothing in decade 2, which draw 10 would add to.
        p.w->referenceBar()->setValue(13);
        for (int pass = 0; pass < 2; ++pass) {
            p.click("Command52");
            FlexGridModel *now = classes->nowGrid(NumberClass::Decade)->grid();
            QCOMPARE(now->rows(), 2);
            QCOMPARE(now->text(1, 1), QStringLiteral("13"));
            const QStringList counts{now->text(1, 3), now->text(1, 4), now->text(1, 5),
                                     now->text(1, 6), now->text(1, 7), now->text(1, 8)};
            QCOMPARE(counts, (QStringList{u"4"_qs, u"3"_qs, u"0"_qs, u"5"_qs, u"2"_qs, u"1"_qs}));
        }
        p.w->referenceBar()->setValue(20);
        p.click("Command52");
        QVERIFY(classes->caseGrid(NumberClass::Figure)->grid()->colHidden(3));

        FlexGrid *figures = classes->caseGrid(NumberClass::Figure);
        figures->grid()->setText(0, 6, QStringLiteral("7"));  // the column names the class, not its caption
        figures->setCurrentCell(1, 6);                        // figure 3
        QTest::mouseClick(classes->findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
        QCOMPARE(p.w->numberBoard()->markedNumbers(), (std::vector<int>{3, 12, 21, 30, 39, 48, 57, 66, 75, 84}));
        QCOMPARE(p.w->findChild<QTabWidget *>(QStringLiteral("SSTab1"))
                     ->tabText(p.w->findChild<QTabWidget *>(QStringLiteral("SSTab1"))->currentIndex()),
                 QStringLiteral("Selezione libera"));

        // The classes window outlives the workbench: its buttons then mark nothing.
        delete p.w;
        QTest::mouseClick(classes->findChild<QPushButton *>(QStringLiteral("Command30")), Qt::LeftButton);
        QVERIFY(p.windows.find(WindowName::Classes));
    }

    // A list of cases made by hand past what any window asks for: every count of the
    // workbench says why it counted nothing, and no result of the list before stays, the
    // summary of "VERIFICA" and the classes window included; the board adds no forecast.
    void aListPastTheBoundIsToldAndCountsNothing()
    {
        Pages p;
        QVERIFY(p.w);
        p.w->colpiList()->setCurrentIndex(19);  // Colpi 20: every window reaches an end of the archive
        const CaseList listed = p.w->cases();
        const DrawTable &table = p.state.draws();
        const auto classes = [&p] {
            auto *w = qobject_cast<FormazioniWindow *>(p.windows.find(WindowName::Classes));
            return w ? filledCells(*w->caseGrid(NumberClass::Decade)->grid()) : 0;
        };
        // The case draw of the list: the signals read the draws before it, the companions
        // the draws after it.
        const struct {
            const char *button, *grid;
            int caseDraw;
            const char *refused;  // the count that is refused: the summary is made from the listing
        } commands[] = {
            {"Command9", "Fg_CC", 0, "Command9"},      // "1"
            {"Command10", "Fg_CC", 0, "Command10"},    // "2"
            {"Command27", "Fg8", 20, "Command27"},     // "VERIFICA"
            {"Command43", "FgRiep", 20, "Command27"},  // its summary
            {"Command41", "FgSomme", 0, "Command41"},  // the sums
            {"Command41", "FgDist", 0, "Command41"},   // and the distances
            {"Command48", "FgSim", 0, "Command48"},    // "AMBATA" after the cases
            {"Command51", "FgSim", 0, "Command51"},    // "AMBI" after the cases
            {"Command52", "", 0, "Command52"},         // "AF": the classes window
        };
        for (const auto &c : commands) {
            const auto shown = [&] { return *c.grid ? filledCells(*p.grid(c.grid)) : classes(); };
            p.w->cases() = listed;
            p.click(c.refused);
            p.click(c.button);
            QVERIFY2(shown() > 0, c.button);
            p.w->cases() = test::casesPastTheBound(table, c.caseDraw);
            p.prompter.clear();
            p.click(c.refused);
            QCOMPARE(p.prompter.messageTexts(), QStringList{windowDrawsRefusal()});
            QCOMPARE(shown(), 0);
        }

        p.prompter.clear();
        const int forecasts = p.w->forecasts().size();
        p.w->onAddBoardForecast({12, 45}, 2);
        QCOMPARE(p.prompter.messageTexts(), QStringList{windowDrawsRefusal()});
        QCOMPARE(p.w->forecasts().size(), forecasts);
    }

    // Each class grid shows a row's case, draw, date and the count of every class in that
    // class's own column, for a family that starts at class 0 and one that starts at 1.
    void classGridsShowEveryCountInItsOwnColumn()
    {
        using Col = FormazioniWindow::ClassCol;
        const DrawTable table = pagesArchive();
        for (NumberClass family : {NumberClass::Decade, NumberClass::Figure}) {
            FormazioniWindow w;
            std::vector<ClassCountRow> perCase{{2, 12, true, {}}, {1, 6, false, {}}};
            ClassCountRow now{0, 20, false, {}};
            for (int k = firstClass(family); k <= lastClass(family); ++k) {
                perCase[0].counts[std::size_t(k)] = 10 + k;
                perCase[1].counts[std::size_t(k)] = 30 + k;
                now.counts[std::size_t(k)] = 50 + k;
            }
            w.showCounts(table, family, perCase, now, 1.5);
            const auto expected = [&](const ClassCountRow &row, int cols) {
                QStringList out(cols);
                if (row.caseNumber > 0)
                    out[Col::Case] = QString::number(row.caseNumber);
                out[Col::Draw] = QString::number(row.draw);
                out[Col::Date] = table.date(row.draw);
                for (int k = firstClass(family); k <= lastClass(family); ++k)
                    out[Col::FirstCount + k] = QString::number(row.counts[std::size_t(k)]);
                return out;
            };
            const FlexGridModel &cases = *w.caseGrid(family)->grid();
            QCOMPARE(cases.rows(), 3);
            QCOMPARE(cases.cols(), Col::FirstCount + lastClass(family) + 1);
            for (int r = 1; r <= 2; ++r)
                QCOMPARE(test::rowTexts(cases, r), expected(perCase[std::size_t(r - 1)], cases.cols()));
            const FlexGridModel &current = *w.nowGrid(family)->grid();
            QCOMPARE(test::rowTexts(current, 1), expected(now, current.cols()));
        }
    }

    // The companion lists show each row's numbers, count and share in their own columns;
    // a count of 0 and a share that cannot be measured stay empty.
    void companionListsShowEveryFieldOfEachRow()
    {
        SimpaticiWindow w;
        CaseDrawCompanions c;
        c.numbers = {{17, 0, 4, 80.0}, {23, 0, 0, 0.0}, {5, 0, 1, -1}};
        c.pairs = {{12, 40, 3, 75.0}, {8, 61, 0, 12.5}, {2, 9, 1, -1}};
        w.showCompanions(c);
        const FlexGridModel &numbers = *w.findChild<FlexGrid *>(QStringLiteral("Fg1"))->grid();
        QCOMPARE(numbers.rows(), 4);
        QCOMPARE(test::rowTexts(numbers, 1), (QStringList{u""_qs, u"17"_qs, u"4"_qs, u"80,0"_qs}));
        QCOMPARE(test::rowTexts(numbers, 2), (QStringList{u""_qs, u"23"_qs, u""_qs, u"0,0"_qs}));
        QCOMPARE(test::rowTexts(numbers, 3), (QStringList{u""_qs, u"5"_qs, u"1"_qs, u""_qs}));
        const FlexGridModel &pairs = *w.findChild<FlexGrid *>(QStringLiteral("Fg2"))->grid();
        QCOMPARE(pairs.rows(), 4);
        QCOMPARE(test::rowTexts(pairs, 1), (QStringList{u""_qs, u"12"_qs, u"40"_qs, u"3"_qs, u"75,0"_qs}));
        QCOMPARE(test::rowTexts(pairs, 2), (QStringList{u""_qs, u"8"_qs, u"61"_qs, u""_qs, u"12,5"_qs}));
        QCOMPARE(test::rowTexts(pairs, 3), (QStringList{u""_qs, u"2"_qs, u"9"_qs, u"1"_qs, u""_qs}));

        // Each list stands under its own caption.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QList<QLabel *> labels = w.findChildren<QLabel *>();
        for (const auto &[grid, caption] :
             {std::pair{"Fg1", u"Abbinamenti per ambo"_qs}, std::pair{"Fg2", u"Abbinamenti per terno"_qs}}) {
            const QRect list = w.findChild<FlexGrid *>(QLatin1String(grid))->geometry();
            const bool headed = std::any_of(labels.begin(), labels.end(), [&](const QLabel *l) {
                return l->isVisible() && l->text() == caption && l->geometry().bottom() < list.top() &&
                       l->geometry().left() >= list.left() - 2 && l->geometry().left() < list.right();
            });
            QVERIFY2(headed, grid);
        }
    }

    void testDrawAndCurrentSignals()
    {
        Pages p;
        QVERIFY(p.w);
        p.w->onAddBoardForecast({12, 45}, 1);
        p.w->onAddBoardForecast({7}, 1);
        auto *test = p.find<ReferenceDrawBar>("HSTest");
        QVERIFY(test);
        QCOMPARE(test->value(), 20);
        test->setValue(12);
        FlexGridModel *drawn = p.grid("FgTest");
        QCOMPARE(drawn->text(1, 1), QStringLiteral("90"));
        QCOMPARE(drawn->backColor(1, 1), Palette::SelectGreen);
        QCOMPARE(drawn->text(2, 1), QStringLiteral("0"));  // Cagliari not drawn
        QCOMPARE(p.grid("FgAA")->rows(), 1);               // "Auto" not ticked

        p.find<QCheckBox>("Check2")->setChecked(true);
        test->setValue(11);
        FlexGridModel *now = p.grid("FgAA");
        QCOMPARE(now->rows(), 5);  // 11 and the three draws before it
        QCOMPARE(now->text(1, 3), QStringLiteral("/ 12 45/ 7"));
        QCOMPARE(now->text(4, 1), QStringLiteral("8"));

        p.w->referenceBar()->setValue(15);
        p.click("Command45");
        QCOMPARE(test->value(), 15);
    }

    // The current signals read the detection wheel and the Colpi of the last search:
    // every column of every row holds what the listing gives for them.
    void currentSignalsFollowTheSearchWheelAndColpi()
    {
        using Col = SupernumberSituazionePage::SignalCol;
        const struct {
            int wheel;
            int colpiIndex;
        } rows[] = {{0, 4}, {1, 2}};
        for (const auto &row : rows) {
            Pages p;
            QVERIFY(p.w);
            p.w->findChild<QComboBox *>(QStringLiteral("ComboR1"))->setCurrentIndex(row.wheel);
            p.w->colpiList()->setCurrentIndex(row.colpiIndex);
            p.click("Command1");
            p.w->onAddBoardForecast({12, 45}, 1);
            p.w->onAddBoardForecast({7}, 1);
            p.find<QCheckBox>("Check2")->setChecked(true);
            p.find<ReferenceDrawBar>("HSTest")->setValue(11);
            const std::vector<CurrentSignalRow> listed =
                ListCurrentSignals(p.state.draws(), p.w->forecasts(), row.wheel, 11, row.colpiIndex + 1);
            const FlexGridModel &now = *p.grid("FgAA");
            QCOMPARE(now.rows(), 1 + int(listed.size()));
            for (int i = 0; i < int(listed.size()); ++i) {
                QStringList expected(now.cols());
                expected[Col::Draw] = QString::number(listed[std::size_t(i)].draw);
                expected[Col::Date] = p.state.draws().date(listed[std::size_t(i)].draw);
                expected[Col::Numbers] = listed[std::size_t(i)].numbers;
                QCOMPARE(test::rowTexts(now, i + 1), expected);
            }
        }
    }

    void companionsAfterTheCasesAndInTheCaseDraws()
    {
        Pages p;
        QVERIFY(p.w);
        auto *three = p.find<QPushButton>("Command50");
        QVERIFY(!three->isEnabled());
        QVERIFY(!three->toolTip().isEmpty());

        p.click("Command48");  // "AMBATA" over 13..15 and 7..9
        FlexGridModel *sim = p.grid("FgSim");
        QCOMPARE(sim->rows(), 91);
        QCOMPARE(sim->text(17, 1), QStringLiteral("17"));
        QCOMPARE(sim->text(17, 5), QStringLiteral("2"));
        QCOMPARE(sim->text(20, 5), QStringLiteral("1"));
        QVERIFY(sim->text(1, 1).isEmpty());
        QCOMPARE(p.state.playCount, 3);

        p.click("Command51");  // "AMBI"
        QCOMPARE(sim->rows(), 4006);
        QCOMPARE(sim->text(1, 1), QStringLiteral("1"));
        QCOMPARE(sim->text(1, 2), QStringLiteral("2"));
        QCOMPARE(sim->text(1, 4), QStringLiteral("0"));
        int r = 1;
        while (r < sim->rows() && !(sim->value(r, 1) == 17 && sim->value(r, 2) == 30))
            ++r;
        QCOMPARE(sim->text(r, 4), QStringLiteral("2"));

        p.click("Command53");  // "ABB": the company of the 90 in draws 12 and 6
        auto *companions = qobject_cast<SimpaticiWindow *>(p.windows.find(WindowName::Companions));
        QVERIFY(companions);
        FlexGridModel *numbers = companions->findChild<FlexGrid *>(QStringLiteral("Fg1"))->grid();
        QCOMPARE(numbers->rows(), 90);
        QCOMPARE(numbers->text(1, 1), QStringLiteral("17"));
        QCOMPARE(numbers->text(1, 2), QStringLiteral("2"));
        QCOMPARE(numbers->text(1, 3), QStringLiteral("100,0"));
        QCOMPARE(numbers->floodPercent(1, 3), 100.0);
        QCOMPARE(numbers->text(2, 3), QStringLiteral("50,0"));
        QVERIFY(numbers->text(89, 2).isEmpty());
        QCOMPARE(numbers->text(89, 3), QStringLiteral("0,0"));
        QCOMPARE(companions->findChild<FlexGrid *>(QStringLiteral("Fg2"))->grid()->rows(), 3917);

        // On a wheel not drawn in the case draws no share can be measured.
        p.w->findChild<QComboBox *>(QStringLiteral("ComboR1"))->setCurrentIndex(4);
        p.click("Command53");
        QVERIFY(numbers->text(1, 3).isEmpty());
        QVERIFY(numbers->text(1, 2).isEmpty());
    }
};

QTEST_MAIN(SupernumberPagesTest)
#include "SupernumberPagesTest.moc"
