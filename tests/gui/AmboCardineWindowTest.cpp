/*
 * Drives the Ambo Cardine window through the main window on small built archives, and checks what
 * its search writes to the case grid, the tallies grid and the detail window. PivotRoad opens the
 * main window on a given draw table, presses the button that opens this window and keeps a pointer
 * to it. Each test then sets boxes, presses the search button through run() and reads the grids
 * back. expectedRow rebuilds a whole row from a case record returned by FindPivotAmboCases, so the
 * grid is compared column by column against the computation itself. Each test builds its own
 * PivotRoad, so no window or option state passes from one test to the next.
 */
#include "wheelpairs/gui/AmboCardineWindow.h"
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
#include "wheelpairs/gui/SpiegaWindow.h"
#include "wheelpairs/gui/WheelPairWindows.h"
#include "tests/support/GridTexts.h"
#include "tests/support/PdfPages.h"
#include "tests/support/MainWindowRoad.h"
#include "wheelpairs/PivotAmboSearch.h"
#include "wheelpairs/gui/PivotAmboGrids.h"
#include "core/Tables.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>

using namespace qv;

namespace {

// The enumerators take the values 0 to 10 in the order written, so they serve as wheel indices in
// the fixture builders and in clickWheel; NZ is 10.
enum { BA, CA, FI, GE, MI, NA, PA, RO, TO, VE, NZ };

// Backgrounds the grid must paint: green on a positive case number and on the second wheel's pair,
// yellow on the first wheel's pair, dark orange on a pending case number, and salmon on V2 when it
// equals V1.
const QColor kGreen{0, 255, 0};
const QColor kYellow{255, 255, 0};
const QColor kDarkOrange{255, 128, 0};
const QColor kSalmon{255, 128, 128};

// Three cases in 40 draws, newest first:
//   38: BA 26 78 (3,4) -> GE 14 52; AA 42 V1 63 V2 21, no hit before the end: pending, G 2
//   30: FI 12 34 (1,2) -> RO 46 22; AA 48 V1 69 V2 21, 48 on FI in draw 32: ambata at colpo 2
//   20: CA 50 20 (1,2) -> PA 70 30 (4,5); AA 90 V1 55 V2 55, no hit: negative
DrawTable pivotFixture()
{
    // Forty draws, so draw 40 is the archive's last and the window's default end draw; only the
    // wheels set below carry chosen numbers.
    test::SpyArchiveBuilder b(40);
    b.wheel(38, BA, {81, 82, 26, 78, 85}).wheel(38, GE, {81, 82, 14, 52, 85});
    b.wheel(30, FI, {12, 34, 83, 84, 85}).wheel(30, RO, {46, 22, 83, 84, 85});
    // The 48 on FI in draw 32 is the ambata that makes the case of draw 30 positive, at colpo 2
    // (32 - 30).
    b.wheel(32, FI, {48, 82, 83, 84, 85});
    b.wheel(20, CA, {50, 20, 83, 84, 85}).wheel(20, PA, {81, 82, 83, 70, 30});
    return b.build();
}

// Turns Latin-1 literals into a QStringList, so that expected grid columns can be written as brace
// lists.
QStringList texts(std::initializer_list<const char *> items)
{
    QStringList t;
    for (const char *i : items)
        t << QString::fromLatin1(i);
    return t;
}

// The fixture with a hit in draw 39 for the pending case of draw 38: its AA 42 with V1 63
// on Milano, with V2 21 on Venezia, with both on Torino and alone on its second wheel Genova.
DrawTable hitsFixture()
{
    test::SpyArchiveBuilder b(40);
    b.wheel(38, BA, {81, 82, 26, 78, 85}).wheel(38, GE, {81, 82, 14, 52, 85});
    b.wheel(30, FI, {12, 34, 83, 84, 85}).wheel(30, RO, {46, 22, 83, 84, 85});
    b.wheel(32, FI, {48, 82, 83, 84, 85});
    b.wheel(20, CA, {50, 20, 83, 84, 85}).wheel(20, PA, {81, 82, 83, 70, 30});
    // Draw 39 is colpo 1 for the case of draw 38. MI and TO carry 42 with 63, VE and TO carry 42
    // with 21, and GE, the case's second wheel, carries 42 alone. These give the "MT|TV" ambo
    // wheels and the ambata on the second wheel that are checked below.
    b.wheel(39, MI, {42, 63, 83, 84, 85}).wheel(39, VE, {21, 82, 42, 84, 85}).wheel(39, GE, {1, 2, 3, 4, 42});
    b.wheel(39, TO, {63, 21, 42, 84, 85});
    return b.build();
}

// Setting the draws before the wheel-pair windows are registered and the main window is opened
// lets the window load with this table. window stays null if the button press opens nothing.
struct PivotRoad : test::MainWindowRoad {
    AmboCardineWindow *window = nullptr;

    explicit PivotRoad(DrawTable draws = pivotFixture())
    {
        state.setDraws(std::make_shared<DrawTable>(std::move(draws)));
        registerWheelPairWindows(windows);
        openMain();
        // The main window's Command15 button opens this window; windows.find then returns it by
        // its registered name.
        main->findChild<QToolButton *>(QStringLiteral("Command15"))->click();
        window = qobject_cast<AmboCardineWindow *>(windows.find(WindowName::PivotAmbo));
    }
    // Children are searched only inside this window, so names that also occur in the detail
    // window, such as Fg1, do not clash.
    template <class T> T *find(const char *name) const { return window->findChild<T *>(QLatin1String(name)); }
    // The range pair has no name of its own: the window holds one.
    DrawRangeBars *range() const { return window->findChild<DrawRangeBars *>(); }
    WheelSelectionGrid *wheels() const { return find<WheelSelectionGrid>("FgR"); }
    PositionSelectionGrid *positions() const { return find<PositionSelectionGrid>("Fgp"); }
    FlexGridModel *grid(const char *name) const { return find<FlexGrid>(name)->grid(); }
    // This is a real mouse click, so a run only happens while the button is enabled.
    void run() const { QTest::mouseClick(find<QPushButton>("Cmd_Ambiuguali"), Qt::LeftButton); }
    // Selects the given grid row (row 0 is the header) before pressing Command1, so the detail
    // shows that case. Returns null when no detail window opened.
    SpiegaWindow *detailOf(int row) const
    {
        find<FlexGrid>("Fg1")->setCurrentCell(row, 1);
        find<QToolButton>("Command1")->click();
        return qobject_cast<SpiegaWindow *>(windows.find(WindowName::CaseDetail));
    }
    // Column 1 of FgK holds one count per row: ambate, ambi secchi, ambi in 3, terni in 3,
    // positives, negatives, pending. This is the same order in which the computed tallies are
    // listed below.
    QStringList tallies() const { return test::columnTexts(*grid("FgK"), 1); }
};

// Appends one initial per set bit of the mask, lowest bit first. The masks of MI and TO give "MT",
// and an empty mask gives an empty string.
QString initials(unsigned wheels)
{
    QString s;
    for (int w = 0; w < kWheelCount; ++w)
        if ((wheels >> w) & 1U)
            s += wheelInitial(w);
    return s;
}

// The row a case should fill, every column from the case record; numbers beside the
// pairs only with allNumbers.
QStringList expectedRow(const PivotAmboCase &c, const DrawTable &table, bool allNumbers)
{
    using namespace PivotAmboGrids;
    // Every column starts empty, so any column the case does not fill is expected blank. These are
    // the other wheel numbers without allNumbers, Colpo before a hit, and G unless pending.
    QStringList row(ColumnCount);
    const auto put = [&row](int col, int value) { row[col] = QString::number(value); };
    put(Number, c.number);
    put(Draw, c.draw);
    row[Date] = table.date(c.draw);
    // Start is the draw after the case and End the last draw of its colpi. For draw 30 with 9
    // colpi these are 31 and 39.
    put(Start, c.draw + 1);
    put(End, c.draw + c.colpi);
    put(FirstCode, c.firstWheel);
    row[FirstWheel] = wheelAbbrev(c.firstWheel);
    put(SecondDraw, c.draw);
    row[SecondDate] = table.date(c.draw);
    put(SecondCode, c.secondWheel);
    row[SecondWheel] = wheelAbbrev(c.secondWheel);
    // Positions count from 1 while the wheel arrays are 0-based. p1/p2 mark the generating pair on
    // the first wheel and q1/q2 the pair on the second.
    for (int p = 1; p <= kPositions; ++p) {
        if (allNumbers || p == c.p1 || p == c.p2)
            put(FirstNumbers + p - 1, table.wheel(c.draw, c.firstWheel)[std::size_t(p - 1)]);
        if (allNumbers || p == c.q1 || p == c.q2)
            put(SecondNumbers + p - 1, table.wheel(c.draw, c.secondWheel)[std::size_t(p - 1)]);
    }
    const PivotAmboDerivation &v = c.values;
    // Each value column is paired with its derivation field, so that one loop fills them all; the
    // order of the pairs does not matter.
    const std::pair<int, int> values[] = {{N5, v.n5},   {N6, v.n6},   {N7, v.n7},   {N8, v.n8},   {N9, v.n9},
                                          {N10, v.n10}, {A, v.a},     {B, v.b},     {C, v.c},     {D, v.d},
                                          {N11, v.n11}, {N12, v.n12}, {E1, v.e[0]}, {E2, v.e[1]}, {E3, v.e[2]},
                                          {E4, v.e[3]}, {AA, v.aa},   {V1, v.v1},   {V2, v.v2}};
    for (const auto &[col, value] : values)
        put(col, value);
    if (c.ambataOnFirst)
        row[AmbataFirst] = wheelAbbrev(c.firstWheel);
    if (c.ambataOnSecond)
        row[AmbataSecond] = wheelAbbrev(c.secondWheel);
    row[AmboV1] = initials(c.amboV1Wheels);
    row[AmboV2] = initials(c.amboV2Wheels);
    row[Terzina] = initials(c.terzinaWheels);
    // Colpo is written only after a hit, so pending and negative rows leave it blank.
    if (c.colpo > 0)
        put(Colpo, c.colpo);
    // G is written only for a pending case; a positive or negative case leaves it blank.
    if (c.outcome == PivotAmboOutcome::Pending)
        put(G, c.g);
    return row;
}

}  // namespace

// Qt Test runs each private slot below as one test function.
class AmboCardineWindowTest : public QObject {
    Q_OBJECT
private slots:
    // At load the range ends on the archive's last draw and the label shows its number, date and
    // month progressive. 0x7FF sets all eleven wheel bits and 0x3E sets position bits 1 to 5.
    void loadShowsTheLastDrawAndEveryWheel()
    {
        PivotRoad r;
        QVERIFY(r.window);
        QCOMPARE(r.window->windowTitle(), QStringLiteral("Ambo Cardine"));
        QCOMPARE(r.range()->end(), 40);
        QCOMPARE(r.find<QLabel>("LabelFine")->text(), QStringLiteral("40 ") + test::fixtureDate(40) +
                                                          QStringLiteral(" PM:") +
                                                          QString::number(r.state.draws().monthProgressive(40)));
        const PivotAmboOptions o = r.window->options();
        QCOMPARE(o.wheels, 0x7FFU);
        QCOMPARE(o.positions, 0x3EU);
        QCOMPARE(o.colpi, 9);
        QCOMPARE(o.quota, 20);
        QVERIFY(o.relations.all && !o.relations.adjacent && o.evenPairs && o.oddPairs && o.mixedPairs);
        QVERIFY(o.isotopyPositions == 2 && o.largerDistance && o.checkAmbata && o.checkAmbi && o.checkTerzina);
        QVERIFY(!r.find<QCheckBox>("Check1")->isChecked());
    }

    void runWritesCasesOutcomesAndTallies()
    {
        PivotRoad r;
        r.run();
        FlexGridModel *g = r.grid("Fg1");
        // The grid has one header row plus the three cases of pivotFixture; Label1 shows the same
        // count of 3.
        QCOMPARE(g->rows(), 4);
        QCOMPARE(g->cols(), 49);
        QCOMPARE(r.find<QLabel>("Label1")->text(), QStringLiteral("3"));
        QCOMPARE(r.tallies(), texts({"1", "0", "0", "0", "1", "1", "1"}));

        // Pending, with G to the archive's last draw; the generating pair in yellow only.
        QCOMPARE(g->text(1, 1), QStringLiteral("38"));
        QCOMPARE(g->text(1, 2), test::fixtureDate(38));
        QCOMPARE(g->text(1, 8), QStringLiteral("BA"));
        QCOMPARE(g->text(1, 17), QStringLiteral("GE"));
        QCOMPARE(g->backColor(1, 0), kDarkOrange);
        // G counts the draws left in the archive after the pending case: 40 - 38 = 2.
        QCOMPARE(g->text(1, 48), QStringLiteral("2"));
        // Without Check1, position 2 of BA (82) stays blank. Column 11 holds position 3, the 26 of
        // the generating pair, painted yellow.
        QCOMPARE(g->text(1, 9), QString());
        QCOMPARE(g->text(1, 11), QStringLiteral("26"));
        QCOMPARE(g->backColor(1, 11), kYellow);
        QCOMPARE(g->backColor(1, 20), kGreen);
        QCOMPARE(g->text(1, 39), QStringLiteral("42"));
        // Positive: the ambata on its first wheel at colpo 2.
        QCOMPARE(g->backColor(2, 0), kGreen);
        QCOMPARE(g->text(2, 42), QStringLiteral("FI"));
        QCOMPARE(g->text(2, 47), QStringLiteral("2"));
        QCOMPARE(g->text(2, 48), QString());
        // Negative, with V1 = V2 marked.
        QVERIFY(g->backColor(3, 0) != kGreen && g->backColor(3, 0) != kDarkOrange);
        QCOMPARE(g->text(3, 39), QStringLiteral("90"));
        QCOMPARE(g->backColor(3, 41), kSalmon);
        // Columns 3, 7 and 16 are hidden, while column 8, the first wheel's abbreviation, stays
        // shown.
        QVERIFY(g->colHidden(7) && g->colHidden(16) && g->colHidden(3) && !g->colHidden(8));

        // Every number of the two wheels on request.
        r.find<QCheckBox>("Check1")->setChecked(true);
        r.run();
        // With Check1 the numbers outside the pair appear, on the plain white background.
        QCOMPARE(g->text(1, 9), QStringLiteral("81"));
        QCOMPARE(g->backColor(1, 9), QColor(Qt::white));

        // From an earlier end draw only the older case is found.
        r.range()->endBar()->setValue(25);
        r.run();
        QCOMPARE(g->rows(), 2);
        QCOMPARE(g->text(1, 1), QStringLiteral("20"));
        QCOMPARE(r.tallies(), texts({"0", "0", "0", "0", "0", "1", "0"}));
    }

    // Each option that the search reads, moved off its load value, changes what it finds
    // or how a case ends; a second run shows the same rows.
    void everyOptionReachesTheSearch()
    {
        // Each row names an option change, applies it, and gives the case draws expected and
        // whether draw 30 stays positive. All six fixture pairs are even, so dropping even pairs
        // leaves no case. Position 3 off loses the pair of draw 38, which sits at positions 3 and
        // 4. Colpi 1 stops short of the draw-32 ambata.
        const struct {
            const char *change;
            std::function<void(const PivotRoad &)> apply;
            QStringList caseDraws;
            bool positiveAt30;
        } rows[] = {
            {"as loaded", [](const PivotRoad &) {}, texts({"38", "30", "20"}), true},
            {"no even pairs", [](const PivotRoad &r) { r.find<QCheckBox>("ChPP")->setChecked(false); }, {}, false},
            {"position 3 off", [](const PivotRoad &r) { r.positions()->clickPosition(3); }, texts({"30", "20"}), true},
            {"Genova off", [](const PivotRoad &r) { r.wheels()->clickWheel(GE); }, texts({"30", "20"}), true},
            {"Colpi 1", [](const PivotRoad &r) { r.find<QComboBox>("ComboC")->setCurrentIndex(0); },
             texts({"38", "30", "20"}), false},
            {"ambata not checked", [](const PivotRoad &r) { r.find<QCheckBox>("Ch1")->setChecked(false); },
             texts({"38", "30", "20"}), false},
        };
        // A fresh PivotRoad per row keeps one change from carrying into the next. The second pass
        // proves that a repeated run shows the same rows, count and outcome.
        for (const auto &row : rows) {
            PivotRoad r;
            row.apply(r);
            for (int pass = 0; pass < 2; ++pass) {
                r.run();
                FlexGridModel *g = r.grid("Fg1");
                QStringList draws;
                int row30 = 0;
                for (int i = 1; i < g->rows(); ++i) {
                    draws << g->text(i, 1);
                    if (g->text(i, 1) == QStringLiteral("30"))
                        row30 = i;
                }
                QVERIFY2(draws == row.caseDraws, row.change);
                // With no case Label1 is blank, not "0".
                const QString count = draws.isEmpty() ? QString() : QString::number(draws.size());
                QVERIFY2(r.find<QLabel>("Label1")->text() == count, row.change);
                // row30 stays 0 when draw 30 is not listed, which makes the left side false, so
                // the row must then expect no positive.
                QVERIFY2((row30 && g->backColor(row30, 0) == kGreen) == row.positiveAt30, row.change);
            }
        }
    }

    // Every box of the option rows reaches the options the search is given, each to its
    // own field (what each option does to the scan is tested on the computation).
    void everyBoxReachesItsOption()
    {
        using Field = std::function<int(const PivotAmboOptions &)>;
        // check toggles, so each box moves away from whatever it loaded with; pick turns a radio
        // button on.
        const auto check = [](const char *name) {
            return [name](const PivotRoad &r) { r.find<QCheckBox>(name)->toggle(); };
        };
        const auto pick = [](const char *name) {
            return [name](const PivotRoad &r) { r.find<QRadioButton>(name)->setChecked(true); };
        };
        const struct {
            const char *box;
            std::function<void(const PivotRoad &)> apply;
            Field field;
            int expected;
        } rows[] = {
            {"Ch_RuoteTipo_0", check("Ch_RuoteTipo_0"), [](const auto &o) { return int(o.relations.all); }, 0},
            {"Ch_RuoteTipo_1", check("Ch_RuoteTipo_1"), [](const auto &o) { return int(o.relations.adjacent); }, 1},
            {"Ch_RuoteTipo_2", check("Ch_RuoteTipo_2"), [](const auto &o) { return int(o.relations.diametral); }, 1},
            {"Ch_RuoteTipo_3", check("Ch_RuoteTipo_3"), [](const auto &o) { return int(o.relations.twin); }, 1},
            {"Ch_RuoteTipo_4", check("Ch_RuoteTipo_4"), [](const auto &o) { return int(o.relations.gmtv); }, 1},
            {"Ch_RuoteTipo_5", check("Ch_RuoteTipo_5"), [](const auto &o) { return int(o.relations.cfrz); }, 1},
            {"Ch_RuoteTipo_6", check("Ch_RuoteTipo_6"), [](const auto &o) { return int(o.relations.bnp); }, 1},
            {"ChDD", check("ChDD"), [](const auto &o) { return int(o.oddPairs); }, 0},
            {"ChPD", check("ChPD"), [](const auto &o) { return int(o.mixedPairs); }, 0},
            {"ChPosAdi", check("ChPosAdi"), [](const auto &o) { return int(o.consecutiveFirst); }, 1},
            {"ChPosAdi2", check("ChPosAdi2"), [](const auto &o) { return int(o.consecutiveSecond); }, 1},
            {"ChPosIso", check("ChPosIso"), [](const auto &o) { return int(o.isotopy); }, 1},
            {"Option11", pick("Option11"), [](const auto &o) { return o.isotopyPositions; }, 1},
            {"ChMM", check("ChMM"), [](const auto &o) { return int(o.majorMinor); }, 1},
            {"Option2", pick("Option2"), [](const auto &o) { return int(o.largerDistance); }, 0},
            {"ComboNC", [](const PivotRoad &r) { r.find<QComboBox>("ComboNC")->setCurrentText(QStringLiteral("7")); },
             [](const auto &o) { return o.quota; }, 7},
            {"Ch2", check("Ch2"), [](const auto &o) { return int(o.checkAmbi); }, 0},
            {"Ch3", check("Ch3"), [](const auto &o) { return int(o.checkTerzina); }, 0},
        };
        for (const auto &row : rows) {
            PivotRoad r;
            const PivotAmboOptions loaded = r.window->options();
            // Requiring the expected value to differ from the load value ensures that a box which
            // changes nothing fails here.
            QVERIFY2(row.field(loaded) != row.expected, row.box);
            row.apply(r);
            QVERIFY2(row.field(r.window->options()) == row.expected, row.box);
            // The box moves its own field alone: the other rows' fields keep their load values.
            for (const auto &other : rows)
                if (&other != &row)
                    QVERIFY2(other.field(r.window->options()) == other.field(loaded), row.box);
        }
    }

    // Every column of every case row holds what the search gives for that case, with and
    // without the other numbers of the two wheels.
    void everyColumnShowsItsCaseField()
    {
        PivotRoad r(hitsFixture());
        // The cases are computed directly with the window's own options up to draw 40, so the grid
        // can be compared with the search's result.
        const PivotAmboRun run = FindPivotAmboCases(r.state.draws(), r.window->options(), 40);
        // Draw 39 adds cases of its own; the one of draw 38 and the one of draw 30 tell each
        // hit column from its neighbour.
        const auto caseOf = [&run](int draw) {
            // The find result is dereferenced unchecked, so this relies on a case existing for
            // that draw.
            return *std::find_if(run.cases.begin(), run.cases.end(), [draw](const auto &c) { return c.draw == draw; });
        };
        const PivotAmboCase &hit = caseOf(38);
        QVERIFY(hit.ambataOnSecond && !hit.ambataOnFirst && caseOf(30).ambataOnFirst);
        QCOMPARE(initials(hit.amboV1Wheels) + QLatin1Char('|') + initials(hit.amboV2Wheels), QStringLiteral("MT|TV"));
        for (bool allNumbers : {false, true}) {
            r.find<QCheckBox>("Check1")->setChecked(allNumbers);
            r.run();
            FlexGridModel *g = r.grid("Fg1");
            // One grid row per computed case plus the header row, and as many columns as the grid
            // layout defines.
            QCOMPARE(g->rows(), 1 + int(run.cases.size()));
            QCOMPARE(g->cols(), int(PivotAmboGrids::ColumnCount));
            // Grid row i + 1 holds case i, in the order run.cases lists them.
            for (int i = 0; i < int(run.cases.size()); ++i) {
                const PivotAmboCase &c = run.cases[std::size_t(i)];
                const int row = i + 1;
                QCOMPARE(test::rowTexts(*g, row), expectedRow(c, r.state.draws(), allNumbers));
                // Each generating pair marked on its own wheel, both of its numbers; the
                // outcome on the case number; V2 when it repeats V1.
                using namespace PivotAmboGrids;
                for (int p = 1; p <= kPositions; ++p) {
                    QCOMPARE(g->backColor(row, FirstNumbers + p - 1) == kYellow, p == c.p1 || p == c.p2);
                    QCOMPARE(g->backColor(row, SecondNumbers + p - 1) == kGreen, p == c.q1 || p == c.q2);
                }
                QCOMPARE(g->backColor(row, Number) == kGreen, c.outcome == PivotAmboOutcome::Positive);
                QCOMPARE(g->backColor(row, Number) == kDarkOrange, c.outcome == PivotAmboOutcome::Pending);
                QCOMPARE(g->backColor(row, V2) == kSalmon, c.values.v1 == c.values.v2);
            }
        }
        const PivotAmboTallies &t = run.tallies;
        QStringList tallies;
        // The counts are listed in the order of the FgK rows read by tallies().
        for (int count : {t.ambate, t.ambiSecchi, t.ambiIn3, t.terniIn3, t.positives, t.negatives, t.pending})
            tallies << QString::number(count);
        QCOMPARE(r.tallies(), tallies);
    }

    // With even, odd and mixed pairs all off, no pair qualifies. The second run must blank the
    // counts the first one wrote, while keeping the row captions in column 0. Command1 must then
    // open no detail.
    void runWithoutCasesClearsTheTallies()
    {
        PivotRoad r;
        r.run();
        for (const char *name : {"ChPP", "ChDD", "ChPD"})
            r.find<QCheckBox>(name)->setChecked(false);
        r.run();
        QCOMPARE(r.grid("Fg1")->rows(), 1);
        QCOMPARE(r.find<QLabel>("Label1")->text(), QString());
        QCOMPARE(r.tallies(), texts({"", "", "", "", "", "", ""}));
        QCOMPARE(r.grid("FgK")->text(4, 0), QStringLiteral("Positivi"));
        r.find<QToolButton>("Command1")->click();
        QVERIFY(!r.windows.find(WindowName::CaseDetail));
    }

    void detailShowsTheSelectedCaseAlone()
    {
        PivotRoad r;
        r.run();
        // Row 2 is the case of draw 30 (FI 12 34, RO 46 22). Column 2 of the detail lists its 24
        // derived values, and column 3 the partner 34.
        SpiegaWindow *view = r.detailOf(2);
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Dettagli estrazione selezionata"));
        FlexGridModel *s = view->findChild<FlexGrid *>(QStringLiteral("Fg1"))->grid();
        QCOMPARE(s->text(0, 0), QStringLiteral("Ruote di rilevazione: FI RO"));
        const QStringList col2 = texts({"12", "46", "22", "",   "68", "24", "22", "34", "56", "",   "",   "56",
                                        "34", "34", "12", "22", "78", "12", "33", "57", "",   "69", "21", "48"});
        for (int row = 1; row <= 24; ++row)
            QCOMPARE(s->text(row, 2), col2[row - 1]);
        QCOMPARE(s->text(1, 3), QStringLiteral("34"));
        QCOMPARE(s->text(8, 0), QStringLiteral("08-N1+N7"));
        QCOMPARE(view->corner('A')->text(), QStringLiteral("56"));
        QCOMPARE(view->side("AB")->text(), QStringLiteral("22"));
        QCOMPARE(view->side("BC")->text(), QStringLiteral("22"));
        QCOMPARE(test::columnTexts(*view->findChild<FlexGrid *>(QStringLiteral("Fg2"))->grid(), 0),
                 texts({"12", "33", "57", "78"}));
        // Each of E1..E4 faces the row of the sorted grid that holds its value.
        QTest::qWait(0);
        for (int i = 0; i < 4; ++i) {
            auto *caption = view->findChild<QLabel *>(QStringLiteral("LblE%1").arg(i + 1));
            QVERIFY(caption);
            QCOMPARE(caption->text(), QStringLiteral("E%1").arg(i + 1));
            const QRect cell =
                view->findChild<FlexGrid *>(QStringLiteral("Fg2"))
                    ->visualRect(view->findChild<FlexGrid *>(QStringLiteral("Fg2"))->grid()->index(i, 0));
            const QPoint middle = caption->mapTo(view, caption->rect().center());
            const QRect row(view->findChild<FlexGrid *>(QStringLiteral("Fg2"))->viewport()->mapTo(view, cell.topLeft()),
                            cell.size());
            QVERIFY2(middle.y() >= row.top() && middle.y() <= row.bottom(), qPrintable(caption->text()));
        }

        // The next press shows only the other case.
        QPointer<SpiegaWindow> first = view;
        SpiegaWindow *second = r.detailOf(3);
        QVERIFY(second && !first);
        QCOMPARE(second->findChild<FlexGrid *>(QStringLiteral("Fg1"))->grid()->text(0, 0),
                 QStringLiteral("Ruote di rilevazione: CA PA"));
        QCOMPARE(second->findChild<FlexGrid *>(QStringLiteral("Fg1"))->grid()->text(1, 2), QStringLiteral("50"));
        QCOMPARE(second->findChild<FlexGrid *>(QStringLiteral("Fg1"))->grid()->text(24, 2), QStringLiteral("90"));
    }

    void detailCaptionsFollowTheCaseOptions()
    {
        PivotRoad r;
        // ChMM is on for the run and off before the detail opens. The captions must follow the
        // options the case was found with, not the boxes as they stand.
        r.find<QCheckBox>("ChMM")->setChecked(true);
        r.run();
        r.find<QCheckBox>("ChMM")->setChecked(false);
        FlexGridModel *s = r.detailOf(2)->findChild<FlexGrid *>(QStringLiteral("Fg1"))->grid();
        QCOMPARE(s->text(8, 0), QStringLiteral("08-(Mag+N7)"));
        QCOMPARE(s->text(12, 0), QStringLiteral("12-Numero maggiore (N1, N2)"));
        QCOMPARE(s->text(12, 2), QStringLiteral("34"));  // A is the larger generating number
    }

    void copyAndPrintTakeTheWholeGrid()
    {
        PivotRoad r;
        r.run();
        r.find<QToolButton>("Cmd_Copia")->click();
        const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines[0].startsWith(QStringLiteral("     \tN° Estr\tData Estraz  \tDEP ")));
        QVERIFY(lines[2].startsWith(QStringLiteral("2\t30\t") + test::fixtureDate(30)));

        const QString pdf = r.dir.filePath(QStringLiteral("casi.pdf"));
        // The prompter answers the print dialog with a file, so printing writes a PDF that is read
        // back page by page. All three case dates must fit on its single page.
        r.prompter.answerPrintToFile(pdf);
        r.find<QToolButton>("Cmd_Stampa")->click();
        const QStringList pages = test::pdfPages(pdf);
        QCOMPARE(pages.size(), 1);
        QVERIFY2(pages[0].contains(QStringLiteral("Data Estraz")), qPrintable(pages[0]));
        for (int draw : {38, 30, 20})
            QVERIFY2(pages[0].contains(test::fixtureDate(draw)), qPrintable(pages[0]));
    }

    void doubleClickTellsTheColumn()
    {
        PivotRoad r;
        r.run();
        // Emitting the signal directly skips mouse geometry. The message then reports the column
        // index 39, with an empty title.
        emit r.find<FlexGrid>("Fg1")->cellDoubleClicked(2, 39);
        QCOMPARE(r.prompter.lastMessage().text, QStringLiteral("39"));
        QCOMPARE(r.prompter.lastMessage().title, QString());
    }
};

// QTEST_MAIN builds the application object and runs every slot. The moc include is needed because
// the Q_OBJECT class sits in this .cpp file.
QTEST_MAIN(AmboCardineWindowTest)
#include "AmboCardineWindowTest.moc"
