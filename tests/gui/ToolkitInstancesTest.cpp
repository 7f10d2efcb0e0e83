// Every window's instance of the shared draw and selection controls, built from the
// window's preset and compared with the values that window is designed with: names,
// load values, spans, buttons and their tooltips, lists, colours and highlighted
// columns. The expected values are written out here, one row per window, so that a
// preset that drifts from its window's design fails here.

#include "ControlsFixture.h"
#include "ambata/gui/AmbataPresets.h"
#include "archive/gui/ArchivePresets.h"
#include "core/gui/ColorLabel.h"
#include "cycles/gui/CyclePresets.h"
#include "platform/testing/FakePrompter.h"
#include "precursors/gui/PrecursorPresets.h"
#include "spy/gui/SpyPresets.h"
#include "wheelpairs/gui/WheelPairPresets.h"
#include "workbench/gui/WorkbenchPresets.h"

#include "tests/support/GridTexts.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>

using namespace qv;
using qv::test::dateOf;

namespace {

// A button of a row: its control name and tooltip; no name, no button.
struct Btn {
    // Both fields have defaults, so a row can write {} for a missing button or {"Name"} for a
    // button with an empty tooltip. Every helper below skips a Btn whose name is null.
    const char *name = nullptr;
    const char *tip = "";
};

// A null pointer becomes a null QString, so a missing name or label compares equal to a control
// that reports none.
QString str(const char *s)
{
    return s ? QString::fromUtf8(s) : QString();
}

// Names of the tool buttons a control put on its parent, sorted.
QStringList toolButtonNames(const QWidget &parent)
{
    // findChildren searches recursively by default, so tool buttons that a control places under
    // its own children are collected too.
    QStringList names;
    for (const QToolButton *b : parent.findChildren<QToolButton *>())
        names << b->objectName();
    // Sorting removes the dependence on creation order, so the list can be compared with the
    // output of sortedNames.
    names.sort();
    return names;
}

// Builds the expected side of the tool-button check. Null-named entries are dropped and the rest
// are sorted the same way as toolButtonNames, so the two lists compare element by element.
QStringList sortedNames(std::initializer_list<Btn> buttons)
{
    QStringList names;
    for (const Btn &b : buttons)
        if (b.name)
            names << str(b.name);
    names.sort();
    return names;
}

// ---- single draw bars ----------------------------------------------------------

struct RefRow {
    // The row's name in QTest::addRow, so a failure names the window.
    const char *window;
    // Called once per test, so each test builds a fresh preset for its own bar.
    std::function<ReferenceBarPreset()> make;
    // The bar must carry this object name, and findChild<QScrollBar*> under that name must return
    // the bar itself.
    const char *bar;
    const char *label;      // nullptr: the window writes its own labels
    const char *labelForm;  // %1 value, %2 date, %3 month ordinal
    const char *second;     // the second label, "v  date"
    // Checked as both the bar's maximum and its value after load. With the table of 30 draws, 30
    // is the draw count and 28 is the last re-read draw.
    int load;               // on 30 draws of which the last re-read is 28
    // When set, load must copy the load value into state.rangeEnd. Otherwise the -7 planted by
    // RefWindow must still be there.
    bool writesRangeEnd;
    // When set, the bar's maximum follows an archive grown to 35 draws at the next setValue.
    // Otherwise the maximum keeps the load value.
    bool resetsMaximum;
    Btn last;
    // Where the last button must move the bar, starting from 5.
    int lastTarget;
    Btn index;
    // With 1, the index prompt accepts 19. With any other value, 19 is refused and the bar stays
    // at 5, while 20 is accepted in every row.
    int indexFrom;
    Btn date;
};

// The vector is static, so each _data function and its test body index the same rows with the int
// stored in the test data.
const std::vector<RefRow> &refRows()
{
    using namespace NavPresets;
    // The three buttons that most rows share; rows whose windows differ spell out their own.
    const Btn ultima{"Command22", "Ultima"};
    const Btn perIndice{"Command23", "Seleziona per numero indice"};
    const Btn perData{"Command24", "Seleziona per data"};
    const char *del = "%1 del %2";
    // UltimePresenze has no buttons, so its tool-button list must be empty. It still writes
    // rangeEnd.
    static const std::vector<RefRow> rows{
        {"Simpa90", simpa90ReferenceBar, "hFine", "labend", del, "Label44", 30, false, false, ultima, 28, perIndice, 1,
         perData},
        {"Dopo", dopoReferenceBar, "hFine", "labend", del, nullptr, 30, false, false, ultima, 28, perIndice, 1,
         perData},
        {"NumeriPrecursori", numeriPrecursoriReferenceBar, "hFine", "labend", del, nullptr, 30, false, false, ultima,
         28, perIndice, 1, perData},
        {"Metodino", metodinoReferenceBar, "hFine", "labend", del, nullptr, 30, true, false, ultima, 28, perIndice, 1,
         perData},
        {"UndiciRuote", undiciRuoteReferenceBar, "hFine", "labend", del, nullptr, 28, true, false, ultima, 28,
         perIndice, 1, perData},
        {"UltimePresenze",
         ultimePresenzeReferenceBar,
         "hFine",
         "labend",
         del,
         nullptr,
         30,
         true,
         false,
         {},
         0,
         {},
         0,
         {}},
        {"Supernumber", supernumberReferenceBar, "hFine", "labend", del, "Label4", 30, false, false, ultima, 28,
         perIndice, 1, perData},
        {"Supernumber test",
         supernumberTestBar,
         "HSTest",
         "LabTest",
         del,
         nullptr,
         30,
         false,
         false,
         {"Command47", "Ultima"},
         28,
         {"Command46", "Seleziona per numero indice"},
         1,
         {}},
        {"CcliTop",
         ccliTopDrawBar,
         "hs1",
         "Label2",
         "%1 %2  M-%3",
         nullptr,
         28,
         false,
         true,
         {"Command42_3", "Vai all'ultima estrazione"},
         28,
         {"Command42_2", "Ricerca per numero estrazione"},
         20,
         {"Command42_1", "Ricera per data"}},
        // The list's "Ultima estrazione" button is made to move the bar, as its tooltip says.
        {"Estrazioni_minielenco",
         miniElencoDrawBar,
         "hs1",
         nullptr,
         nullptr,
         nullptr,
         28,
         false,
         true,
         {"Command56", "Ultima estrazione"},
         28,
         {"Command42_0", "Ricerca per numero indice"},
         1,
         {"Command42_1", "Cerca estrazione per data"}},
        {"archivio",
         archivioDrawBar,
         "HScrestrazione",
         nullptr,
         nullptr,
         nullptr,
         30,
         false,
         false,
         {"Command4", "Vai ultima estrazione"},
         30,
         {"Command42_1", "Ricerca per numero indice"},
         20,
         {"Command59", "Ricerca per data"}},
    };
    return rows;
}

// Holds the state, a parent widget and the bar under test. Members are destroyed in reverse order,
// so parent deletes the bar and everything the bar added while fx.state still exists.
struct RefWindow {
    qv::test::StateFixture fx;
    QWidget parent;
    ReferenceDrawBar *bar;

    RefWindow(const RefRow &r, std::shared_ptr<const DrawTable> t)
    {
        // The draws are set before the bar is built, because load reads them.
        fx.state.setDraws(std::move(t));
        // Plants a marker that referenceBarLoad checks. Rows with writesRangeEnd false expect -7
        // to survive load.
        fx.state.rangeEnd = -7;
        bar = new ReferenceDrawBar(fx.state, r.make(), &parent);
        bar->load();
    }
    // Searches the whole parent, because the bar places its buttons there. It is only called for
    // named Btns.
    QToolButton *button(const Btn &b) const { return parent.findChild<QToolButton *>(str(b.name)); }
};

// ---- range pairs -----------------------------------------------------------------

struct RangeRow {
    const char *window;
    std::function<RangeBarsPreset()> make;
    // For example, Ambate_FrmNN's 1990 - 1799 = 191 gives a span of 1990 - 191 + 1 = 1800 draws,
    // which its count label must show.
    int start;  // after the load on 2000 draws of which the last re-read is 1990
    // When false, the start bar, its label and every named start button must be hidden after load.
    // The end bar stays visible.
    bool startShown;
    bool monthInLabels;  // " PM:" and the month ordinal after the date
    // Name of the label that shows the inclusive count end - start + 1. nullptr means countLabel()
    // must return null.
    const char *countLabel;
    // One slot for each of the eight navigation buttons. An empty Btn means the window lacks that
    // button, and every check skips it.
    Btn startLast, endLast, startFirst, endFirst, startIndex, endIndex, startDate, endDate;
    bool startDateToDrawCount;  // the start's date search reaches drawCount, not lastDrawIndex
    // Used only when the start's date search misses. If set, start drops to draw 1; otherwise it
    // stays at 500, while end stays at 1500 either way.
    bool startToFirstOnMiss;
    const char *lastN;  // the box's text at load; nullptr: no box
    // Whether the box refuses non-digit keys, so typing "7a" leaves "7" rather than "7a".
    bool digitsOnly;
};

const std::vector<RangeRow> &rangeRows()
{
    using namespace NavPresets;
    // Novanta and UnaRuota share unaRuotaRange, so their rows must agree field for field.
    static const std::vector<RangeRow> rows{
        {"Ambate_FrmNN",
         ambateFrmNNRange,
         1990 - 1799,
         true,
         false,
         "Label9",
         {"CmdRff1"},
         {"CmdRff2"},
         {"CmdRii1"},
         {"CmdRii2"},
         {"CmdRN1"},
         {"CmdRN2"},
         {"CmdRD1"},
         {"CmdRD2"},
         true,
         false,
         nullptr,
         false},
        {"CombinazioniDiRuote",
         combinazioniDiRuoteRange,
         1990 - 359,
         true,
         false,
         nullptr,
         {"Command5"},
         {"Command9"},
         {"Command4"},
         {"Command12"},
         {"Command61"},
         {"Command8"},
         {"Command62"},
         {"Command10"},
         false,
         false,
         "360",
         true},
        {"AmboCardine",
         amboCardineRange,
         1990 - 500,
         false,
         true,
         nullptr,
         {},
         {"Command9"},
         {"Command4"},
         {},
         {"Command61"},
         {"Command8"},
         {"Command62"},
         {"Command10"},
         false,
         true,
         nullptr,
         false},
        {"Novanta",
         unaRuotaRange,
         1990 - 180,
         true,
         false,
         nullptr,
         {"Command5"},
         {"Command9"},
         {"Command4"},
         {},
         {"Command61"},
         {"Command8"},
         {"Command62"},
         {"Command10"},
         false,
         false,
         "900",
         false},
        {"UnaRuota",
         unaRuotaRange,
         1990 - 180,
         true,
         false,
         nullptr,
         {"Command5"},
         {"Command9"},
         {"Command4"},
         {},
         {"Command61"},
         {"Command8"},
         {"Command62"},
         {"Command10"},
         false,
         false,
         "900",
         false},
    };
    return rows;
}

// Same layout and destruction order as RefWindow: the widgets die before fx.state.
struct RangeWindow {
    qv::test::StateFixture fx;
    QWidget parent;
    DrawRangeBars *range;

    explicit RangeWindow(const RangeRow &r)
    {
        // The table has 2000 draws, and the last re-read one is 1990. So after load, 1990 is the
        // end value and the maximum of both bars.
        fx.state.setDraws(qv::test::table(2000, 1990));
        range = new DrawRangeBars(fx.state, r.make(), &parent);
        range->load();
    }
    QToolButton *button(const Btn &b) const { return parent.findChild<QToolButton *>(str(b.name)); }
    // Restores the span to the requested values before each button in rangeButtons. End is set
    // first and start last.
    void set(int start, int end)
    {
        range->endBar()->setValue(end);
        range->startBar()->setValue(start);
    }
};

// Registers a single int column, "row", and one data row per table entry, named after its window.
// The test body fetches that int and indexes the same static vector.
template <typename Row> void addRows(const std::vector<Row> &rows)
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < rows.size(); ++i)
        QTest::addRow("%s", rows[i].window) << int(i);
}

// ---- selection controls ------------------------------------------------------------

struct ToggleRow {
    const char *window;
    std::function<PositionTogglesPreset()> make;
    const char *base;  // controls base_1 .. base_5
    bool checkBoxes;   // check boxes instead of coloured labels
    // When set, ownFlags() must equal used() after a click. Otherwise ownFlags() stays a default
    // Flags with every entry false.
    bool rebuildsOwn;
};

const std::vector<ToggleRow> &toggleRows()
{
    using namespace SelectionPresets;
    // The last row covers three windows that share positionBoxes and use check boxes named
    // Ch_P_1..Ch_P_5.
    static const std::vector<ToggleRow> rows{
        {"Dopo", dopoPositions, "LblPN", false, false},
        {"UndiciRuote", undiciRuotePositions, "LblPN", false, false},
        {"CcliTop", ccliTopPositions, "LblPN", false, false},
        {"Supernumber", supernumberPositions, "LblPN", false, false},
        {"Novanta", unaRuotaPositions, "LblPN", false, true},
        {"UnaRuota", unaRuotaPositions, "LblPN", false, true},
        {"NumeriPrecursori, Metodino, Ambate_FrmNN", positionBoxes, "Ch_P", true, false},
    };
    return rows;
}

struct PositionGridRow {
    const char *window;
    std::function<PositionGridPreset()> make;
    const char *grid;
    // Same meaning as in ToggleRow: ownFlags() mirrors used() only when this is set.
    bool rebuildsOwn;
    const char *selectAll;  // nullptr: no select-all and clear labels
    const char *clear;
};

const std::vector<PositionGridRow> &positionGridRows()
{
    using namespace SelectionPresets;
    static const std::vector<PositionGridRow> rows{
        {"CombinazioniDiRuote", combinazioniDiRuotePositionGrid, "Fgp", true, "Label32", "Label30"},
        {"AmboCardine", amboCardinePositionGrid, "Fgp", false, "Label32", "Label30"},
        {"Novanta", novantaPositionGrid, "FgPP", false, nullptr, nullptr},
        {"UnaRuota", unaRuotaPositionGrid, "FgPP", false, nullptr, nullptr},
    };
    return rows;
}

struct BoardRow {
    const char *window;
    std::function<NumberBoardPreset()> make;
    // nullptr means the board adds no QPushButton at all, and numberBoards checks that exactly
    // none exist.
    const char *clearButton;
    bool whiteFace;  // the clear button shows a plain white face
    // When false, a cell click marks nothing. Dopo's board stays empty after clicking 47.
    bool clickable;
};

const std::vector<BoardRow> &boardRows()
{
    using namespace SelectionPresets;
    static const std::vector<BoardRow> rows{
        {"Simpa90", simpa90Board, "Command3", true, true},
        {"Supernumber", supernumberBoard, "Command3", false, true},
        {"Dopo", dopoBoard, nullptr, false, false},
    };
    return rows;
}

struct ColpiRow {
    const char *window;
    std::function<PlayCountPreset()> make;
    // The list must read "1" up to this value, in order.
    int entries;
    // The entry shown after load.
    int atLoad;
    // When set, state.playCount follows the choice. Otherwise the -1 planted by colpiLists must
    // survive both load and a later pick.
    bool writesPlayCount;
};

const std::vector<ColpiRow> &colpiRows()
{
    using namespace SelectionPresets;
    static const std::vector<ColpiRow> rows{
        {"Simpa90", simpa90Colpi, 20, 10, true},    {"Supernumber", supernumberColpi, 20, 5, true},
        {"Dopo", dopoColpi, 20, 5, false},          {"NumeriPrecursori", numeriPrecursoriColpi, 20, 5, false},
        {"Metodino", metodinoColpi, 20, 12, false}, {"AmboCardine", amboCardineColpi, 18, 9, false},
    };
    return rows;
}

// When a double-click asks for the window's add command.
enum class Add { Never, Always, WithDataRows, OnDataRow };

struct HighlightRow {
    const char *window;
    std::function<RowHighlightPreset()> make;
    const char *grid;
    int firstCol;
    // For example, Simpa90 FgSim highlights only columns 1 to 3, while Fg_CC runs from 1 to column
    // 7 of the 8-column test grid.
    int lastCol;  // -1: the grid's last column
    // Traced in rowHighlights. Always counts even a header-only double-click. WithDataRows counts
    // both double-clicks once the grid has data rows (2). OnDataRow counts only the one on a data
    // row (1). Never counts nothing.
    Add add;
    // nullptr goes with Add::Never, and then the preset's tip must be empty as well.
    const char *addButton;
};

const std::vector<HighlightRow> &highlightRows()
{
    using namespace SelectionPresets;
    static const std::vector<HighlightRow> rows{
        {"Simpa90 Fg_CC", simpa90CandidateRows, "Fg_CC", 1, -1, Add::Always, "Cmd_aggiunge"},
        {"Simpa90 FgF", simpa90GroupRows, "FgF", 4, -1, Add::Always, "Command17"},
        {"Simpa90 FgSim", simpa90BoardRows, "FgSim", 1, 3, Add::WithDataRows, "Command14"},
        {"Supernumber Fg_CC", supernumberCandidateRows, "Fg_CC", 1, -1, Add::OnDataRow, "Cmd_aggiunge"},
        {"archivio FgDB", archivioDrawList, "FgDB", 1, -1, Add::Never, nullptr},
        {"CombinazioniDiRuote Fg2", combinazioniDiRuoteRows, "Fg2", 1, -1, Add::Never, nullptr},
    };
    return rows;
}

}  // namespace

// Each slot is paired with a _data function that feeds it the row indices of one table, so every
// window instance runs as its own data row.
class ToolkitInstancesTest : public QObject {
    Q_OBJECT
private slots:
    void referenceBarLoad_data() { addRows(refRows()); }
    void referenceBarLoad();
    void referenceBarButtons_data() { addRows(refRows()); }
    void referenceBarButtons();
    void rangeLoad_data() { addRows(rangeRows()); }
    void rangeLoad();
    void rangeButtons_data() { addRows(rangeRows()); }
    void rangeButtons();
    void rangeLastN_data() { addRows(rangeRows()); }
    void rangeLastN();
    void positionToggles_data() { addRows(toggleRows()); }
    void positionToggles();
    void positionGrids_data() { addRows(positionGridRows()); }
    void positionGrids();
    void numberBoards_data() { addRows(boardRows()); }
    void numberBoards();
    void colpiLists_data() { addRows(colpiRows()); }
    void colpiLists();
    void rowHighlights_data() { addRows(highlightRows()); }
    void rowHighlights();
};

void ToolkitInstancesTest::referenceBarLoad()
{
    QFETCH(int, row);
    const RefRow &r = refRows()[row];
    // 30 draws, of which the last re-read is 28.
    RefWindow w(r, qv::test::table(30, 28));
    const DrawTable &t = w.fx.state.draws();

    QCOMPARE(w.bar->objectName(), str(r.bar));
    QCOMPARE(w.parent.findChild<QScrollBar *>(str(r.bar)), w.bar);
    QCOMPARE(w.bar->maximum(), r.load);
    QCOMPARE(w.bar->value(), r.load);
    // Checks whether load wrote the load value into rangeEnd, or left the -7 marker planted by
    // RefWindow.
    QCOMPARE(w.fx.state.rangeEnd, r.writesRangeEnd ? r.load : -7);
    if (r.label) {
        auto *label = w.parent.findChild<QLabel *>(str(r.label));
        QVERIFY(label);
        // Fills the form. For CcliTop, "%1 %2  M-%3" becomes "28 <date of 28>  M-<month ordinal of
        // 28>". For the others it becomes "<load> del <date>".
        QString expected = str(r.labelForm);
        expected.replace(QStringLiteral("%1"), QString::number(r.load))
            .replace(QStringLiteral("%2"), dateOf(r.load))
            .replace(QStringLiteral("%3"), QString::number(t.monthProgressive(r.load)));
        QCOMPARE(label->text(), expected);
    } else {
        // Rows without a label expect the bar to report none, because the window writes its own.
        QVERIFY(!w.bar->label());
    }
    if (r.second)
        QCOMPARE(w.parent.findChild<QLabel *>(str(r.second))->text(),
                 QString::number(r.load) + QStringLiteral("  ") + dateOf(r.load));
    else
        QVERIFY(!w.bar->secondLabel());

    // The archive grows while the window is open: only some bars follow at the next change.
    w.fx.state.setDraws(qv::test::table(35));
    // This setValue is the change at which a bar that resets its maximum picks up the 35 draws.
    w.bar->setValue(10);
    QCOMPARE(w.bar->maximum(), r.resetsMaximum ? 35 : r.load);
}

void ToolkitInstancesTest::referenceBarButtons()
{
    QFETCH(int, row);
    const RefRow &r = refRows()[row];
    FakePrompter prompter;
    RefWindow w(r, qv::test::table(30, 28));

    // Compares the exact sets, so a bar adding an extra tool button, or missing one, fails here.
    QCOMPARE(toolButtonNames(w.parent), sortedNames({r.last, r.index, r.date}));
    for (const Btn &b : {r.last, r.index, r.date}) {
        if (!b.name)
            continue;
        QCOMPARE(w.button(b)->toolTip(), str(b.tip));
        // Each button's accessible name must equal its tooltip.
        QCOMPARE(w.button(b)->accessibleName(), str(b.tip));
    }

    if (r.last.name) {
        // Starting from 5 makes any move to lastTarget visible.
        w.bar->setValue(5);
        w.button(r.last)->click();
        QCOMPARE(w.bar->value(), r.lastTarget);
    }

    if (r.index.name) {
        // 19 is taken where indices start at 1; 29 lies past the last re-read draw.
        w.bar->setValue(5);
        // The text the next input box will return.
        prompter.answerInput(QStringLiteral("19"));
        w.button(r.index)->click();
        QCOMPARE(w.bar->value(), r.indexFrom == 1 ? 19 : 5);
        prompter.answerInput(QStringLiteral("29"));
        // 29 is refused in every row, so the bar stays where 19 left it: 19, or 5 where 19 was
        // refused too.
        w.button(r.index)->click();
        QCOMPARE(w.bar->value(), r.indexFrom == 1 ? 19 : 5);
        // 20 is accepted whether indices start at 1 or at 20.
        prompter.answerInput(QStringLiteral("20"));
        w.button(r.index)->click();
        QCOMPARE(w.bar->value(), 20);
        QCOMPARE(prompter.shown().back().title, QStringLiteral("Scelta estrazione"));
    }

    if (r.date.name) {
        // The plain searches stop at the last re-read draw.
        prompter.clear();
        w.bar->setValue(20);
        // Draw 29 lies past the last re-read draw 28, so the search misses and only the message is
        // shown.
        prompter.answerInput(dateOf(29));
        w.button(r.date)->click();
        QCOMPARE(w.bar->value(), 20);
        QCOMPARE(prompter.messageTexts(), QStringList{QStringLiteral("Data non trovata")});
    }

    if (r.date.name) {
        // A draw before the model archive is found all the same: the bar holds draw indices.
        prompter.clear();
        // A window over a second table, in which the date of draw 3 must land the bar exactly on 3
        // and show no message.
        RefWindow later(r, qv::test::table(30, -1, 5));
        later.bar->setValue(20);
        prompter.answerInput(dateOf(3));
        later.button(r.date)->click();
        // The prompter was cleared, so the first entry shown is the date input box itself.
        QCOMPARE(prompter.shown().front().text, QStringLiteral("Data ?"));
        QCOMPARE(prompter.shown().front().title, QStringLiteral("Ricerca per data GG/MM/AAAA"));
        QCOMPARE(later.bar->value(), 3);
        QCOMPARE(prompter.messageTexts().size(), 0);
    }
}

void ToolkitInstancesTest::rangeLoad()
{
    QFETCH(int, row);
    const RangeRow &r = rangeRows()[row];
    RangeWindow w(r);
    const DrawTable &t = w.fx.state.draws();
    // Builds the expected label text. For AmboCardine, whose start is 1490, it reads "1490 <date>
    // PM:<month ordinal>". The other rows omit the PM part.
    const auto label = [&](int v) {
        QString s = QString::number(v) + QLatin1Char(' ') + dateOf(v);
        if (r.monthInLabels)
            s += QStringLiteral(" PM:") + QString::number(t.monthProgressive(v));
        return s;
    };

    QCOMPARE(w.range->start(), r.start);
    QCOMPARE(w.range->end(), 1990);
    QCOMPARE(w.parent.findChild<QScrollBar *>(QStringLiteral("HsInizio"))->maximum(), 1990);
    QCOMPARE(w.parent.findChild<QScrollBar *>(QStringLiteral("HsFine"))->maximum(), 1990);
    QCOMPARE(w.parent.findChild<QLabel *>(QStringLiteral("LabelInizio"))->text(), label(r.start));
    QCOMPARE(w.parent.findChild<QLabel *>(QStringLiteral("LabelFine"))->text(), label(1990));
    // A start bar kept out of sight takes its label and buttons along.
    QCOMPARE(w.range->startBar()->isHidden(), !r.startShown);
    QCOMPARE(w.range->startLabel()->isHidden(), !r.startShown);
    for (const Btn &b : {r.startLast, r.startFirst, r.startIndex, r.startDate})
        if (b.name)
            QCOMPARE(w.button(b)->isHidden(), !r.startShown);
    QVERIFY(!w.range->endBar()->isHidden());
    // For Ambate_FrmNN, 1990 - 191 + 1 = 1800.
    if (r.countLabel)
        QCOMPARE(w.parent.findChild<QLabel *>(str(r.countLabel))->text(), QString::number(1990 - r.start + 1));
    else
        QVERIFY(!w.range->countLabel());
}

void ToolkitInstancesTest::rangeButtons()
{
    QFETCH(int, row);
    const RangeRow &r = rangeRows()[row];
    FakePrompter prompter;
    RangeWindow w(r);

    // Command13 is the last-N button, present only in rows with a box, so it joins the expected
    // names just there.
    QStringList names = sortedNames({r.startLast,
                                     r.endLast,
                                     r.startFirst,
                                     r.endFirst,
                                     r.startIndex,
                                     r.endIndex,
                                     r.startDate,
                                     r.endDate,
                                     {r.lastN ? "Command13" : nullptr}});
    QCOMPARE(toolButtonNames(w.parent), names);
    // Unlike the reference bars, no range navigation button carries a tooltip.
    for (const Btn &b :
         {r.startLast, r.endLast, r.startFirst, r.endFirst, r.startIndex, r.endIndex, r.startDate, r.endDate})
        if (b.name)
            QVERIFY2(w.button(b)->toolTip().isEmpty(), b.name);

    // Each button moves its own bar; the other follows so that the two never cross.
    struct Move {
        Btn button;
        std::optional<QString> answer;
        int start, end;      // from 500..1500
        QString title = {};  // of the input box
    };
    const QString index = QStringLiteral("Scelta estrazione");
    // Where start lands when a start date search misses, in rows whose search stops before
    // drawCount.
    const int missStart = r.startToFirstOnMiss ? 1 : 500;
    // Each move starts from 500..1500. endFirst sends end to 1 and start follows to 1. startLast
    // sends start to 1990 and end follows. The date of 1995 lies past the end value 1990. Rows
    // whose start search reaches drawCount put both bars on 1995; the others miss. Every end
    // search reaches 1995.
    const std::vector<Move> moves{
        {r.startLast, {}, 1990, 1990},
        {r.endLast, {}, 500, 1990},
        {r.startFirst, {}, 1, 1500},
        {r.endFirst, {}, 1, 1},
        {r.startIndex, QStringLiteral("700"), 700, 1500, index},
        {r.endIndex, QStringLiteral("1700"), 500, 1700, index},
        {r.startDate, dateOf(1995), r.startDateToDrawCount ? 1995 : missStart, r.startDateToDrawCount ? 1995 : 1500},
        {r.endDate, dateOf(1995), 500, 1995},
    };
    for (const Move &m : moves) {
        if (!m.button.name)
            continue;
        // Restores the starting span so each button is judged on its own.
        w.set(500, 1500);
        prompter.clear();
        if (m.answer)
            prompter.answerInput(m.answer);
        w.button(m.button)->click();
        // On failure, the message names the button and the span it actually left.
        QVERIFY2(
            w.range->start() == m.start && w.range->end() == m.end,
            qPrintable(QStringLiteral("%1: %2..%3").arg(str(m.button.name)).arg(w.range->start()).arg(w.range->end())));
        // The date moves keep the default empty title, so their input box must come without one.
        if (m.answer)
            QCOMPARE(prompter.shown().front().title, m.title);
    }
}

void ToolkitInstancesTest::rangeLastN()
{
    QFETCH(int, row);
    const RangeRow &r = rangeRows()[row];
    RangeWindow w(r);
    QLineEdit *box = w.parent.findChild<QLineEdit *>(QStringLiteral("Txt_Ultime"));
    // Rows without a box expect neither the widget nor the lastN() accessor.
    if (!r.lastN) {
        QVERIFY(!box);
        QVERIFY(!w.range->lastN());
        return;
    }
    QVERIFY(box);
    QCOMPARE(box->text(), str(r.lastN));
    QCOMPARE(box->maxLength(), 4);
    QCOMPARE(box->alignment(), Qt::AlignCenter);
    QVERIFY(box->font().bold());
    QCOMPARE(box->palette().color(QPalette::Text), QColor(255, 0, 0));
    auto *button = w.parent.findChild<QToolButton *>(QStringLiteral("Command13"));
    QCOMPARE(button->toolTip(), QStringLiteral("Imposta le ultime... N.. estrazioni"));

    button->click();
    // For example, "360" gives start 1990 - 360 + 1 = 1631 with end 1990. That is the same span
    // CombinazioniDiRuote loads with.
    QCOMPARE(w.range->start(), 1990 - str(r.lastN).toInt() + 1);
    QCOMPARE(w.range->end(), 1990);

    box->clear();
    // The test types "7a" to check whether the box filters the letter.
    QTest::keyClicks(box, QStringLiteral("7a"));
    QCOMPARE(box->text(), r.digitsOnly ? QStringLiteral("7") : QStringLiteral("7a"));
}

void ToolkitInstancesTest::positionToggles()
{
    QFETCH(int, row);
    const ToggleRow &r = toggleRows()[row];
    QWidget parent;
    auto *t = new PositionToggles(r.make(), &parent);
    t->load();
    // Index 0 is unused and stays false; positions 1 to 5 live at indices 1 to 5.
    const PositionToggles::Flags all{false, true, true, true, true, true};

    // The controls are named base_1..base_5, and each shows its own position number.
    for (int p = 1; p <= 5; ++p) {
        const QString name = str(r.base) + QLatin1Char('_') + QString::number(p);
        if (r.checkBoxes) {
            auto *box = parent.findChild<QCheckBox *>(name);
            QVERIFY2(box, qPrintable(name));
            QCOMPARE(box->text(), QString::number(p));
            QVERIFY(box->isChecked());
        } else {
            auto *label = parent.findChild<ColorLabel *>(name);
            QVERIFY2(label, qPrintable(name));
            QCOMPARE(label->text(), QString::number(p));
            QVERIFY(label->font().bold());
            QCOMPARE(label->alignment(), Qt::AlignCenter);
            QCOMPARE(label->backColor(), Palette::SelectGreen);
        }
    }
    QCOMPARE(t->used(), all);

    // The user turns position 3 off.
    const QString third = str(r.base) + QStringLiteral("_3");
    if (r.checkBoxes)
        parent.findChild<QCheckBox *>(third)->click();
    else
        QTest::mouseClick(parent.findChild<ColorLabel *>(third), Qt::LeftButton);
    PositionToggles::Flags without3 = all;
    // Clicking position 3's control clears index 3 of the flags.
    without3[3] = false;
    QCOMPARE(t->used(), without3);
    // Only windows that rebuild their own flags mirror the change. The rest keep a default Flags.
    QCOMPARE(t->ownFlags(), r.rebuildsOwn ? without3 : PositionToggles::Flags{});
}

void ToolkitInstancesTest::positionGrids()
{
    QFETCH(int, row);
    const PositionGridRow &r = positionGridRows()[row];
    QWidget parent;
    auto *g = new PositionSelectionGrid(r.make(), &parent);
    g->load();
    const PositionSelectionGrid::Flags all{false, true, true, true, true, true};

    QCOMPARE(parent.findChild<FlexGrid *>(str(r.grid)), g);
    QCOMPARE(g->grid()->rows(), 1);
    QCOMPARE(g->grid()->cols(), 5);
    // Column c shows position c + 1, all starting selected.
    for (int c = 0; c < 5; ++c) {
        QCOMPARE(g->grid()->text(0, c), QString::number(c + 1));
        QCOMPARE(g->grid()->backColor(0, c), Palette::SelectGreen);
    }
    QCOMPARE(g->used(), all);

    // Column 1 is position 2, so index 2 goes false.
    emit g->cellClicked(0, 1);
    PositionSelectionGrid::Flags without2 = all;
    without2[2] = false;
    QCOMPARE(g->used(), without2);
    QCOMPARE(g->ownFlags(), r.rebuildsOwn ? without2 : PositionSelectionGrid::Flags{});

    // Exactly two ColorLabels, select-all and clear, or none at all.
    QCOMPARE(parent.findChildren<ColorLabel *>().size(), qsizetype(r.selectAll ? 2 : 0));
    if (!r.selectAll)
        return;
    auto *selectAll = parent.findChild<ColorLabel *>(str(r.selectAll));
    auto *clear = parent.findChild<ColorLabel *>(str(r.clear));
    QVERIFY(selectAll && clear);
    QCOMPARE(selectAll->toolTip(), QStringLiteral("Seleziona"));
    QCOMPARE(selectAll->backColor(), QColor(0, 192, 0));
    QCOMPARE(clear->toolTip(), QStringLiteral("Deseleziona"));
    QCOMPARE(clear->backColor(), QColor(255, 255, 255));
    QTest::mouseClick(clear, Qt::LeftButton);
    // Clearing leaves every entry false, matching a default Flags.
    QCOMPARE(g->used(), PositionSelectionGrid::Flags{});
    QTest::mouseClick(selectAll, Qt::LeftButton);
    QCOMPARE(g->used(), all);
    QCOMPARE(g->ownFlags(), r.rebuildsOwn ? all : PositionSelectionGrid::Flags{});
}

void ToolkitInstancesTest::numberBoards()
{
    QFETCH(int, row);
    const BoardRow &r = boardRows()[row];
    QWidget parent;
    auto *b = new NumberBoard(r.make(), &parent);
    b->load();

    QCOMPARE(parent.findChild<FlexGrid *>(QStringLiteral("Fg90")), b);
    QCOMPARE(b->grid()->rows(), 9);
    QCOMPARE(b->grid()->cols(), 10);
    // The cell holds row × 10 + column + 1, so row 4, column 6 holds 47.
    QCOMPARE(b->grid()->text(4, 6), QStringLiteral("47"));

    emit b->cellClicked(4, 6);
    QCOMPARE(b->markedNumbers(), r.clickable ? std::vector<int>{47} : std::vector<int>{});

    auto *clear = parent.findChild<QPushButton *>(str(r.clearButton));
    // Exactly one push button, the clear button, when the row names one; otherwise none.
    QCOMPARE(parent.findChildren<QPushButton *>().size(), qsizetype(r.clearButton ? 1 : 0));
    if (!r.clearButton)
        return;
    QVERIFY(clear);
    if (r.whiteFace) {
        QVERIFY(clear->text().isEmpty());
        QCOMPARE(clear->palette().color(QPalette::Button), QColor(255, 255, 255));
    }
    clear->click();
    QCOMPARE(b->markedCount(), 0);
}

void ToolkitInstancesTest::colpiLists()
{
    QFETCH(int, row);
    const ColpiRow &r = colpiRows()[row];
    qv::test::StateFixture fx;
    // A marker that only a writing combo may overwrite.
    fx.state.playCount = -1;
    QWidget parent;
    auto *c = new PlayCountCombo(fx.state, r.make(), &parent);
    c->load();

    QCOMPARE(parent.findChild<QComboBox *>(QStringLiteral("ComboC")), c);
    QVERIFY(!c->isEditable());
    QStringList entries;
    for (int i = 0; i < c->count(); ++i)
        entries << c->itemText(i);
    QStringList expected;
    for (int n = 1; n <= r.entries; ++n)
        expected << QString::number(n);
    QCOMPARE(entries, expected);
    QCOMPARE(c->currentText(), QString::number(r.atLoad));
    QCOMPARE(fx.state.playCount, r.writesPlayCount ? r.atLoad : -1);

    // Index 2 is the entry "3", so colpi() and, where written, playCount become 3.
    c->setCurrentIndex(2);
    QCOMPARE(c->colpi(), 3);
    QCOMPARE(fx.state.playCount, r.writesPlayCount ? 3 : -1);
}

void ToolkitInstancesTest::rowHighlights()
{
    QFETCH(int, row);
    const HighlightRow &r = highlightRows()[row];
    const RowHighlightPreset p = r.make();
    QCOMPARE(p.gridName, str(r.grid));
    QCOMPARE(p.addButtonName, str(r.addButton));
    // Only presets with an add button carry the tip.
    QCOMPARE(p.addButtonTip, r.addButton ? QStringLiteral("Aggiunge previsione") : QString());

    FlexGrid grid(nullptr, p.gridName);
    FlexGridModel *m = grid.grid();
    // A grid with one row has only its header, which the first checks rely on.
    m->setRows(1);
    m->setCols(8);
    auto *h = new RowHighlight(&grid, p);
    // Counts addRequested emissions across both phases. It is cleared in between.
    QSignalSpy add(h, &RowHighlight::addRequested);

    // Header only: a click paints nothing; a double-click adds only where the add command
    // runs regardless.
    emit grid.cellClicked(0, 2);
    QVERIFY(test::highlightedRows(*m, p.firstCol).isEmpty());
    emit grid.cellDoubleClicked(0, 2);
    QCOMPARE(add.count(), r.add == Add::Always ? 1 : 0);
    add.clear();

    m->setRows(4);
    emit grid.cellClicked(2, 0);
    // -1 maps to column 7, the last of the 8 columns set up here.
    const int last = r.lastCol < 0 ? 7 : r.lastCol;
    // Yellow must cover exactly firstCol..last on the clicked row, and no other column.
    for (int c = 0; c < 8; ++c)
        QCOMPARE(m->backColor(2, c) == QColor(255, 255, 0), c >= r.firstCol && c <= last);

    emit grid.cellDoubleClicked(2, 3);
    emit grid.cellDoubleClicked(0, 3);
    // Of the two double-clicks, on data row 2 and on the header, Never counts 0, OnDataRow counts
    // 1, and Always and WithDataRows count 2.
    const int expected = r.add == Add::Never ? 0 : r.add == Add::OnDataRow ? 1 : 2;
    QCOMPARE(add.count(), expected);
}

QTEST_MAIN(ToolkitInstancesTest)
#include "ToolkitInstancesTest.moc"
