/*
 * Tests the cycle window opened from the main window's toolbar, on its "Cicli" page and on the
 * page at tab 0. CycleRoad loads the month fixture into the app state and writes the same draws to
 * a new archive file, then opens the window through the registry. Each test drives widgets by
 * object name: combos, push buttons, the reference bar, the wheel grid and colour labels. It then
 * reads texts and background colours from the FlexGrid models. Each test builds its own CycleRoad,
 * so settings never carry over between tests.
 */
#include "core/AppState.h"
#include "core/ArchiveSchema.h"
#include "core/gui/ColorLabel.h"
#include "core/gui/MainWindow.h"
#include "core/gui/ReferenceDrawBar.h"
#include "core/gui/WheelSelectionGrid.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "analysis/OccurrenceIndex.h"
#include "cycles/CycleAnalysis.h"
#include "cycles/gui/CcliTopCicliPage.h"
#include "cycles/gui/CcliTopMesePage.h"
#include "cycles/gui/CcliTopWindow.h"
#include "cycles/gui/CycleWindows.h"
#include "cycles/gui/MonthCellGrid.h"
#include "platform/gui/FlexGrid.h"
#include "platform/testing/FakePrompter.h"
#include "tests/support/GridTexts.h"
#include "tests/support/CycleFixtures.h"
#include "tests/support/MainWindowRoad.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace qv;

namespace {

// Converts each literal as UTF-8 into a list, which the tests compare with QCOMPARE against the
// texts of a grid column.
QStringList strings(std::initializer_list<const char *> texts)
{
    QStringList out;
    for (const char *t : texts)
        out << QString::fromUtf8(t);
    return out;
}

// Raw RGB values compared against backColor: green marks counted numbers, years and selected days,
// and cyan marks selected places and the header's per-draw columns.
const QColor kGreen{0, 255, 0};
const QColor kCyan{0, 255, 255};

// The month fixture (64 draws, January and February of 2021..2024) loaded and stored in
// an archive file; the cycle window opened from the main window's toolbar.
struct CycleRoad : test::MainWindowRoad {
    // Stays null if the toolbar click opened no window of this type, which the first test checks
    // with QVERIFY.
    CcliTopWindow *window = nullptr;

    // Order matters: the archive file gets the same draws as the loaded table because the month
    // page counts draws from the file. The cycle windows must be registered before the main window
    // opens and its button is clicked, and the window can only be looked up after that click.
    CycleRoad()
    {
        const std::vector<DrawRecord> draws = test::monthFixtureDraws();
        state.setDraws(std::make_shared<DrawTable>(draws));
        state.archivePath = dir.filePath(QStringLiteral("archivio.db"));
        state.archiveDb = db::Database::open(state.archivePath, db::Database::Mode::Create);
        createArchiveSchema(state.archiveDb);
        insertDrawRecords(state.archiveDb, draws);
        registerCycleWindows(windows);
        openMain();
        // The toolbar click is what creates the cycle window; the registry then holds it under
        // WindowName::Cycles.
        main->findChild<QToolButton *>(QStringLiteral("Command10"))->click();
        window = qobject_cast<CcliTopWindow *>(windows.find(WindowName::Cycles));
    }
    // Looks a child up by type and object name anywhere under the window, and yields null when
    // none matches.
    template <class T> T *find(const char *name) const { return window->findChild<T *>(QLatin1String(name)); }
    ReferenceDrawBar *bar() const { return find<ReferenceDrawBar>("hs1"); }
    WheelSelectionGrid *wheels() const { return find<WheelSelectionGrid>("FgR"); }
    QTabWidget *tabs() const { return find<QTabWidget>("SSTab2"); }
    FlexGridModel *grid(const char *name) const { return find<FlexGrid>(name)->grid(); }
    // A real mouse click, so the button's clicked signal fires just as it would for a user.
    void click(const char *button) const { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }
    void choose(const char *combo, const QString &text) const
    {
        auto *c = find<QComboBox>(combo);
        // findText gives -1 for a text the combo lacks, and setCurrentIndex(-1) leaves the combo
        // with no current item.
        c->setCurrentIndex(c->findText(text));
    }
    // The list starts at row 1, below the header: with FgCN22 at 7 rows, a column holds 6 entries.
    QStringList column(const char *name, int c) const { return qv::test::columnTexts(*grid(name), c); }
};

}  // namespace

class CcliTopWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Checks the state at opening: only the first wheel is selected, the combos hold 20 and 16,
    // and ComboAttuale holds 17 entries at "0". FgCN22 has one row per cycle plus a header (21 = 1
    // + 20). The 8 years end at the reference draw's year, so moving the bar to draw 20 moves
    // LblEnd to 2022.
    void opensOnTheCyclesPageAtTheLastDraw()
    {
        CycleRoad r;
        QVERIFY(r.window);
        QCOMPARE(r.window->windowTitle(), QStringLiteral("Il numero 90 nei cicli"));
        QCOMPARE(r.tabs()->tabText(r.tabs()->currentIndex()), QStringLiteral("Cicli"));
        QCOMPARE(r.find<QLabel>("Label2")->text(), QStringLiteral("64 28/02/2024  M-8"));
        for (int w = 0; w < kWheelCount; ++w)
            QCOMPARE(r.wheels()->isSelected(w), w == 0);
        QCOMPARE(r.find<QComboBox>("ComboCicli")->currentText(), QStringLiteral("20"));
        QCOMPARE(r.find<QComboBox>("ComboDurata")->currentText(), QStringLiteral("16"));
        QCOMPARE(r.find<QComboBox>("ComboAttuale")->count(), 17);
        QCOMPARE(r.find<QComboBox>("ComboAttuale")->currentText(), QStringLiteral("0"));
        QCOMPARE(r.grid("FgCN22")->rows(), 21);
        QCOMPARE(r.find<QComboBox>("ComboAnni")->currentText(), QStringLiteral("8"));
        QCOMPARE(r.find<QLabel>("Lbl_start")->text(), QStringLiteral("2017"));
        QCOMPARE(r.find<QLabel>("LblEnd")->text(), QStringLiteral("2024"));
        r.bar()->setValue(20);
        QCOMPARE(r.find<QLabel>("Label2")->text(), QStringLiteral("20 14/01/2022  M-4"));
        QCOMPARE(r.find<QLabel>("LblEnd")->text(), QStringLiteral("2022"));
    }

    // Column 1 holds each cycle's start and column 2 its date. Column 5 holds the presences, and
    // the per-draw counts begin at column 6, so 6 + 5 is the sixth draw of a cycle.
    void elaboraCutsTheCyclesAndInCorsoCountsTheRunningOne()
    {
        CycleRoad r;
        // Cycles of 10 back from 60 (4 draws of the running cycle): 51..60, 41..50, 31..40,
        // 21..30, 11..20 and a sixth that would start before draw 3.
        r.choose("ComboCicli", QStringLiteral("6"));
        r.choose("ComboDurata", QStringLiteral("10"));
        r.choose("ComboAttuale", QStringLiteral("4"));
        r.click("Command3");

        const FlexGridModel *g = r.grid("FgCN22");
        // Header plus the six cycles chosen; the sixth row is blank because the sixth cycle is
        // never formed.
        QCOMPARE(g->rows(), 7);
        QCOMPARE(r.column("FgCN22", 1), (strings({"51", "41", "31", "21", "11", ""})));
        QCOMPARE(g->text(1, 2), r.state.draws().date(51));
        QCOMPARE(r.column("FgCN22", 5), (strings({"1", "1", "1", "1", "", ""})));
        QCOMPARE(g->text(1, 6 + 5), QStringLiteral("1"));  // draw 56 is the sixth of cycle 1
        QCOMPARE(g->text(4, 6), QStringLiteral("1"));      // draw 21 the first of cycle 4
        QCOMPARE(g->text(6, 0), QStringLiteral("6"));
        for (int k = 1; k <= 6; ++k)
            QCOMPARE(g->backColor(k, 5) == Palette::Orange, k >= 5);
        // The header colours exactly Durata (10) per-draw columns, from column 6 through 15, and
        // no further.
        QCOMPARE(g->backColor(0, 6 + 9), kCyan);
        QVERIFY(g->backColor(0, 6 + 10) != kCyan);

        // Cagliari as well, position 4 (the 90 of draw 56) disabled.
        r.wheels()->clickWheel(1);
        QTest::mouseClick(r.find<ColorLabel>("LblPN_4"), Qt::LeftButton);
        r.click("Command3");
        // With position 4 off, cycle 1 loses its only presence, the 90 of draw 56. Cycle 4 gains
        // Cagliari's 90 and reaches 2, while rows 5 and 6 stay the longest run.
        QCOMPARE(r.column("FgCN22", 5), (strings({"", "1", "1", "2", "", ""})));
        QCOMPARE(g->text(4, 6), QStringLiteral("2"));
        for (int k = 1; k <= 6; ++k)
            QCOMPARE(g->backColor(k, 5) == Palette::Orange, k >= 5);

        // The running cycle, draws 61..64, on both wheels at positions 1, 2, 3 and 5.
        r.click("Command20");
        const FlexGridModel *z = r.grid("FgZ");
        // Each counted number shows 8, that is 4 running draws times 2 wheels. Number 84 is
        // missing because position 4 is off.
        for (int n = 1; n <= 90; ++n) {
            const bool counted = n == 81 || n == 82 || n == 83 || n == 85;
            QCOMPARE(z->text(n, 1), counted ? QStringLiteral("8") : QString());
            QCOMPARE(z->backColor(n, 1) == kGreen, counted);
        }
        // A second "ELABORA" leaves no running count beside its cycles, which are the same.
        r.click("Command3");
        // Joining the whole column into one string proves every cell of FgZ is blank.
        QCOMPARE(r.column("FgZ", 1).join(QString()), QString());
        QCOMPARE(r.column("FgCN22", 5), (strings({"", "1", "1", "2", "", ""})));
        r.click("Command20");
        QCOMPARE(z->text(81, 1), QStringLiteral("8"));

        // A new "Durata" or "N° Cicli" drops the working values; "IN CORSO" keeps
        // counting from the last analysis, never from draw 1. Moving the bar changes nothing.
        r.choose("ComboDurata", QStringLiteral("12"));
        r.bar()->setValue(40);
        QCOMPARE(r.column("FgCN22", 1).first(), QStringLiteral("51"));
        r.choose("ComboCicli", QStringLiteral("3"));
        // With three cycles the column has three blank rows: the new setting dropped the previous
        // results without running a new analysis.
        QCOMPARE(r.column("FgCN22", 1), (strings({"", "", ""})));
        r.click("Command20");
        QCOMPARE(z->text(81, 1), QStringLiteral("8"));
        // The count still comes from the last analysis, where the 90 was never counted in the
        // running cycle.
        QCOMPARE(z->text(90, 1), QString());

        QTest::mouseClick(r.find<QToolButton>("Command19"), Qt::LeftButton);
        // The copy button puts FgZ on the clipboard as tab-separated text, starting with its
        // header row.
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("N°\tPr\n1\t\n")));
    }

    // The reference draw and the cycle settings reach "ELABORA": each change moves the
    // first cycle or the number of rows, and a second run shows the same rows.
    void elaboraFollowsTheReferenceAndTheCycleSettings()
    {
        // Each entry is applied on top of the baseline of 6 cycles of 10 with 4 draws running. The
        // expected first start follows from the reference: 54 - 4 = 50, so the cycle is 41..50.
        // With 0 running, 64 gives 55..64. Three cycles give 4 rows.
        const struct {
            const char *change;
            std::function<void(const CycleRoad &)> apply;
            int rows;
            QString firstStart;
        } rows[] = {
            {"as set", [](const CycleRoad &) {}, 7, u"51"_qs},
            {"reference 54", [](const CycleRoad &r) { r.bar()->setValue(54); }, 7, u"41"_qs},
            {"nothing running", [](const CycleRoad &r) { r.choose("ComboAttuale", QStringLiteral("0")); }, 7, u"55"_qs},
            {"3 cycles", [](const CycleRoad &r) { r.choose("ComboCicli", QStringLiteral("3")); }, 4, u"51"_qs},
        };
        for (const auto &row : rows) {
            CycleRoad r;
            r.choose("ComboCicli", QStringLiteral("6"));
            r.choose("ComboDurata", QStringLiteral("10"));
            r.choose("ComboAttuale", QStringLiteral("4"));
            row.apply(r);
            // Two passes show that pressing "ELABORA" twice yields the same rows.
            for (int pass = 0; pass < 2; ++pass) {
                r.click("Command3");
                QVERIFY2(r.grid("FgCN22")->rows() == row.rows, row.change);
                QVERIFY2(r.grid("FgCN22")->text(1, 1) == row.firstStart, row.change);
            }
        }
    }

    // Reference 58, Bari and Cagliari, position 4 off, 7 cycles of 8 with 3 drawn, none of
    // them a load value: every column of every cycle row is what the cycle computation
    // gives for the same settings.
    void everyCycleColumnIsTheComputations()
    {
        using Col = CcliTopCicliPage::CycleCol;
        // The same settings are built twice, once through the widgets and once as CycleSettings,
        // so that every cell can be checked against BuildCycles.
        CycleRoad r;
        r.bar()->setValue(58);
        r.wheels()->clickWheel(1);
        QTest::mouseClick(r.find<ColorLabel>("LblPN_4"), Qt::LeftButton);
        r.choose("ComboCicli", QStringLiteral("7"));
        r.choose("ComboDurata", QStringLiteral("8"));
        r.choose("ComboAttuale", QStringLiteral("3"));
        r.click("Command3");

        const DrawTable &draws = r.state.draws();
        CycleSettings s;
        s.referenceDraw = 58;
        s.cycleCount = 7;
        s.cycleLength = 8;
        s.elapsed = 3;
        // Bits 0 and 1 are the first two wheels, matching the first wheel selected at opening plus
        // the clickWheel(1) above.
        s.wheels = 0b11;
        // Clears bit 4, the bit that the click on LblPN_4 turns off in the window.
        s.positions = kAllPositionBits & ~(1U << 4);
        const CycleTable expected = BuildCycles(OccurrenceIndex(draws), s);
        // Zero counts are shown as blank cells, not as "0".
        const auto count = [](int n) { return n > 0 ? QString::number(n) : QString(); };
        const FlexGridModel *g = r.grid("FgCN22");
        QCOMPARE(g->rows(), 8);
        for (int k = 1; k <= 7; ++k) {
            const Cycle &c = expected.cycles[static_cast<std::size_t>(k - 1)];
            QStringList want{QString::number(k)};
            // A cycle that was never formed leaves its start, end, dates, presences and per-draw
            // cells blank; only its row number stays.
            if (c.formed())
                want << QString::number(c.start) << draws.date(c.start) << QString::number(c.end) << draws.date(c.end)
                     << count(c.presences);
            else
                want << QString() << QString() << QString() << QString() << QString();
            for (int j = 0; j < 8; ++j)
                want << (c.formed() ? count(c.perDraw[static_cast<std::size_t>(j)]) : QString());
            QCOMPARE(test::rowTexts(*g, k).mid(Col::Cycle, Col::FirstDraw + 8), want);
            QCOMPARE(g->backColor(k, Col::Presences) == Palette::Orange, c.inLongestRun);
        }
        // Reference 58 minus 3 running draws puts the end of the first cycle at 55. With a length
        // of 8, its start must differ from its end.
        QCOMPARE(g->text(1, Col::End), QStringLiteral("55"));
        QVERIFY(g->text(1, Col::Start) != g->text(1, Col::End));
    }

    void inCorsoWithNothingRunningOnlyEmptiesItsColumn()
    {
        CycleRoad r;
        // Pressing "IN CORSO" before any analysis leaves the column empty, and so does pressing it
        // after an analysis with nothing running.
        r.click("Command20");  // before any analysis
        QCOMPARE(r.column("FgZ", 1).join(QString()), QString());
        r.click("Command3");  // "Attuale" 0
        r.click("Command20");
        QCOMPARE(r.column("FgZ", 1).join(QString()), QString());
    }

    // Runs month 1 over 4 years ending at 2024, so Lbl_start reads 2021. Each January has 8 draws,
    // so a single 90 gives 1 of 8, that is 12,5 with a decimal comma. Only the years before the
    // last are coloured green.
    void meseCountsTheMonthAndListsTheHits()
    {
        CycleRoad r;
        r.tabs()->setCurrentIndex(0);
        r.choose("ComboMese", QStringLiteral("1"));
        r.choose("ComboAnni", QStringLiteral("4"));
        QCOMPARE(r.find<QLabel>("Lbl_start")->text(), QStringLiteral("2021"));
        r.click("Command12");
        QVERIFY(r.prompter.shown().empty());

        using CountCol = CcliTopMesePage::CountCol;
        QCOMPARE(r.column("FgQ", CountCol::Year), (strings({"2021", "2022", "2023", "2024"})));
        QCOMPARE(r.column("FgQ", CountCol::Month), (strings({"1", "1", "1", "1"})));
        QCOMPARE(r.column("FgQ", CountCol::Draws), (strings({"8", "8", "8", "8"})));
        QCOMPARE(r.column("FgM3", 0), (strings({"2021", "2022", "2023", "2024"})));
        QCOMPARE(r.column("FgM3", 1), (strings({"1", "1", "1", "1"})));
        QCOMPARE(r.column("FgM3", 2), (strings({"12,5", "12,5", "12,5", "12,5"})));
        const FlexGridModel *perYear = r.grid("FgM3");
        for (int j = 1; j <= 4; ++j)
            QCOMPARE(perYear->backColor(j, 1) == kGreen, j < 4);
        const FlexGridModel *numbers = r.grid("FgM");
        // Row n of FgM is number n. Number 85 comes out in every draw, so its share is 100,0.
        QCOMPARE(numbers->text(85, 1), QStringLiteral("100,0"));  // a filler stands in every draw
        // A number out in every year before the last is green across those years, the 90
        // as in its own table; the last year's column stays plain.
        int everyYear = 0;
        for (int n = 1; n <= 90; ++n) {
            bool every = true;
            for (int j = 1; j <= 3; ++j)
                every = every && !numbers->text(n, j).isEmpty();
            // Counts the numbers with a share in each of the first three years; only these may be
            // green, and never in column 4.
            everyYear += every;
            for (int j = 1; j <= 4; ++j)
                QCOMPARE(numbers->backColor(n, j) == kGreen, every && j < 4);
        }
        QVERIFY(!numbers->text(90, 1).isEmpty() && numbers->backColor(90, 1) == kGreen);
        QCOMPARE(everyYear, 6);  // the fillers 81..85 and the 90

        using HitCol = CcliTopMesePage::HitCol;
        // Hits are listed newest first. Each gap is the distance to the next newer hit, and for
        // the newest it is the distance to the reference draw 64. So 64-56=8, 56-43=13, 43-33=10,
        // 33-21=12 and 21-2=19. The largest gap, 19, gives R.Max and fills its bar to 100%.
        QCOMPARE(r.column("FgE", HitCol::Draw), (strings({"56", "43", "33", "21", "2"})));
        QStringList dates;
        for (int d : {56, 43, 33, 21, 2})
            dates << r.state.draws().date(d);
        QCOMPARE(r.column("FgE", HitCol::Date), dates);
        QCOMPARE(r.column("FgE", HitCol::MonthPlace), (strings({"8", "3", "1", "5", "2"})));
        QCOMPARE(r.column("FgE", HitCol::Gap), (strings({"8", "13", "10", "12", "19"})));
        QCOMPARE(r.grid("FgE")->floodPercent(5, 3), 100.0);
        QCOMPARE(r.find<QLabel>("Label13")->text(), QStringLiteral("N° 90  R.Max=19"));

        // The first four places only: their hits stay listed, marked, while "Evidenzia
        // escluse" is ticked, and drop out of the list without it.
        r.find<QCheckBox>("Check2")->setChecked(true);
        // Cell (0,3) is place 4. With Check2 ticked, the click keeps places 1 to 4, as the later
        // twelve-place click shows.
        emit r.find<FlexGrid>("FgEM")->cellClicked(0, 3);
        r.click("Command12");
        QCOMPARE(r.column("FgM3", 1), (strings({"1", "", "1", ""})));
        QCOMPARE(r.column("FgM3", 2), (strings({"12,5", "", "12,5", ""})));
        // Check3 is ticked at this point, so draw 56, whose place is 8, stays listed with its
        // place cell light blue.
        QCOMPARE(r.grid("FgE")->backColor(1, 2), Palette::LightBlue);
        QVERIFY(r.grid("FgE")->backColor(2, 2) != Palette::LightBlue);
        r.find<QCheckBox>("Check3")->setChecked(false);
        r.click("Command12");
        QCOMPARE(r.column("FgE", 0), (strings({"43", "33", "2"})));
        // With the excluded hits dropped, the gaps are recomputed over the remaining hits only:
        // 64-43=21, 43-33=10 and 33-2=31.
        QCOMPARE(r.column("FgE", 3), (strings({"21", "10", "31"})));

        // Day 3 left out as well.
        QTest::mouseClick(r.find<ColorLabel>("Label10"), Qt::LeftButton);
        emit r.find<FlexGrid>("FgD")->cellClicked(0, 2);
        r.click("Command12");
        QCOMPARE(r.column("FgM3", 1), (strings({"1", "1", "", "1"})));
        // "Evidenzia escluse" ticked again: the hit of day 3 is listed, its date marked and
        // its place not; no other hit is marked.
        r.find<QCheckBox>("Check3")->setChecked(true);
        r.click("Command12");
        const FlexGridModel *hits = r.grid("FgE");
        QCOMPARE(r.column("FgE", HitCol::Draw), (strings({"56", "43", "33", "21", "2"})));
        int dayThree = 0;
        // Only one listed hit falls on day 3. It is marked on its date and not on its place,
        // because its place is still selected.
        for (int row = 1; row < hits->rows(); ++row) {
            const bool excluded = hits->text(row, HitCol::Date).startsWith(QStringLiteral("03/"));
            dayThree += excluded;
            QCOMPARE(hits->backColor(row, HitCol::Date) == Palette::LightBlue, excluded);
            QVERIFY(hits->backColor(row, HitCol::MonthPlace) != Palette::LightBlue);
        }
        QCOMPARE(dayThree, 1);

        QTest::mouseClick(r.find<QToolButton>("Command8"), Qt::LeftButton);
        // Command8 copies a table whose header row lists the four years after a leading tab.
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("\t2021\t2022\t2023\t2024\n1\t")));
    }

    void meseDividesByTheDrawsTheArchiveFileHolds()
    {
        // The archive file, not the loaded draws, says how many draws each January had: it
        // has lost January 2022, whose cells keep their counts, and holds four more draws of
        // January 2023, which bring one 90 on eleven wheels below 1%.
        CycleRoad r;
        // Removes the January 2022 rows from the archive table only; the loaded draws keep them.
        r.state.archiveDb.exec(QStringLiteral("DELETE FROM EstrazioniLotto WHERE DataEstrazione LIKE '2022-01-%'"));
        std::vector<DrawRecord> more;
        for (const char *date : {"01/01/2023", "02/01/2023", "29/01/2023", "30/01/2023"})
            more.push_back({QString::fromLatin1(date), {}});
        insertDrawRecords(r.state.archiveDb, more);
        r.tabs()->setCurrentIndex(0);
        r.choose("ComboMese", QStringLiteral("1"));
        r.choose("ComboAnni", QStringLiteral("4"));
        QTest::mouseClick(r.find<ColorLabel>("Label6"), Qt::LeftButton);  // every wheel
        r.click("Command12");

        using CountCol = CcliTopMesePage::CountCol;
        QCOMPARE(r.column("FgQ", CountCol::Year), (strings({"2021", "2023", "2024"})));
        QCOMPARE(r.column("FgQ", CountCol::Draws), (strings({"8", "12", "8"})));
        QCOMPARE(r.column("FgM3", 1), (strings({"1", "2", "1", "1"})));
        // Shares are taken over every wheel. For 2021, 1/(8 draws × 11 wheels) is about 1,1%. For
        // 2023, 1/(12×11) is about 0,76%, shown as ",8" with no leading zero.
        QCOMPARE(r.column("FgM3", 2), (strings({"1,1", "2", ",8", "1,1"})));
    }

    void placeAndDaySelectionsFollowTheirLabels()
    {
        CycleRoad r;
        r.tabs()->setCurrentIndex(0);
        auto selected = [&r](const char *grid, const QColor &colour) {
            std::vector<int> out;
            const FlexGridModel *g = r.grid(grid);
            // Number n sits at row (n-1)/10, column (n-1)%10, so 31 lands at (3,0). The cells from
            // (3,1) to (3,9) are empty, and any colour found there adds a 0 to the list.
            for (int n = 1; n <= 31; ++n)
                if (g->backColor((n - 1) / 10, (n - 1) % 10) == colour)
                    out.push_back(n);
            for (int c = 1; c < 10; ++c)
                if (g->backColor(3, c) == colour)
                    out.push_back(0);  // an empty cell never counts as selected
            return out;
        };
        auto range = [](int first, int last, int step) {
            std::vector<int> out;
            for (int n = first; n <= last; n += step)
                out.push_back(n);
            return out;
        };
        QCOMPARE(selected("FgEM", kCyan), range(1, 31, 1));
        QCOMPARE(selected("FgD", kGreen), range(1, 31, 1));
        struct Step {
            const char *label;
            std::vector<int> places;
        };
        // Label14 selects the even places, Label17 the odd ones, Label8 none and Label10 all 31.
        for (const Step &step : {Step{"Label14", range(2, 30, 2)}, Step{"Label17", range(1, 31, 2)}, Step{"Label8", {}},
                                 Step{"Label10", range(1, 31, 1)}}) {
            QTest::mouseClick(r.find<ColorLabel>(step.label), Qt::LeftButton);
            QCOMPARE(selected("FgEM", kCyan), step.places);
        }
        auto *places = r.find<FlexGrid>("FgEM");
        emit places->cellClicked(3, 4);  // empty
        QCOMPARE(selected("FgEM", kCyan), range(1, 31, 1));
        // The selection is kept by value: a cell repainted by anything else stays selected.
        places->grid()->setBackColor(0, 4, Palette::White);
        // Index 5 is the number of cell (0,4). It is still selected although the cell was
        // repainted white.
        QVERIFY(r.find<MonthCellGrid>("FgEM")->selection()[5]);
        // Cell (0,1) is place 2, so the click deselects it and leaves 1 followed by 3.
        emit places->cellClicked(0, 1);
        QCOMPARE(selected("FgEM", kCyan).front(), 1);
        QCOMPARE(selected("FgEM", kCyan)[1], 3);
        QTest::mouseClick(r.find<ColorLabel>("Label14"), Qt::LeftButton);
        r.find<QCheckBox>("Check2")->setChecked(true);
        emit places->cellClicked(1, 1);  // 12: exactly the first twelve places
        QCOMPARE(selected("FgEM", kCyan), range(1, 12, 1));

        QTest::mouseClick(r.find<ColorLabel>("Label19"), Qt::LeftButton);
        // After Label19, the click on cell (2,4), day 25, leaves that day as the only one
        // selected; Label18 then restores all 31 days.
        emit r.find<FlexGrid>("FgD")->cellClicked(2, 4);
        QCOMPARE(selected("FgD", kGreen), std::vector<int>{25});
        QTest::mouseClick(r.find<ColorLabel>("Label18"), Qt::LeftButton);
        QCOMPARE(selected("FgD", kGreen), range(1, 31, 1));
    }

    void aMonthWithEveryHitOnTheReferenceDrawShowsEmptyBars()
    {
        CycleRoad r;
        r.tabs()->setCurrentIndex(0);
        r.choose("ComboMese", QStringLiteral("1"));
        r.choose("ComboAnni", QStringLiteral("2"));
        // Wheel 0 is deselected and wheel 1 selected. The only hit sits on the reference draw, so
        // its gap is 0, its bar is empty and R.Max is 0.
        r.bar()->setValue(21);
        r.wheels()->clickWheel(0);
        r.wheels()->clickWheel(1);  // Cagliari only: its one 90 is in draw 21
        r.click("Command12");
        QVERIFY(r.prompter.shown().empty());
        QCOMPARE(r.column("FgE", 0), (strings({"21"})));
        QCOMPARE(r.column("FgE", 3), (strings({"0"})));
        QCOMPARE(r.grid("FgE")->floodPercent(1, 3), 0.0);
        QCOMPARE(r.find<QLabel>("Label13")->text(), QStringLiteral("N° 90  R.Max=0"));
    }

    void anUnreadableArchiveShowsErrore()
    {
        CycleRoad r;
        r.tabs()->setCurrentIndex(0);
        // Closing the database and pointing archivePath at a file that does not exist makes the
        // month analysis fail.
        r.state.archiveDb.close();
        r.state.archivePath = r.dir.filePath(QStringLiteral("manca.db"));
        r.click("Command12");
        QCOMPARE(r.prompter.lastMessage().text, QStringLiteral("Errore"));
        QCOMPARE(r.prompter.lastMessage().title, QStringLiteral("Avviso"));
        QCOMPARE(r.prompter.lastMessage().icon, MsgIcon::Critical);
        // After the critical message, FgE keeps only its header row.
        QCOMPARE(r.grid("FgE")->rows(), 1);
    }
};

// QTEST_MAIN creates the application and runs each private slot in turn. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(CcliTopWindowTest)
#include "CcliTopWindowTest.moc"
