// Wheel, position and number selections, the Colpi list and the row highlight,
// checked over every window's preset.

#include "ControlsFixture.h"
#include "ambata/gui/AmbataPresets.h"
#include "archive/gui/ArchivePresets.h"
#include "core/gui/ColorLabel.h"
#include "cycles/gui/CyclePresets.h"
#include "precursors/gui/PrecursorPresets.h"
#include "spy/gui/SpyPresets.h"
#include "wheelpairs/gui/WheelPairPresets.h"
#include "workbench/gui/WorkbenchPresets.h"

#include "tests/support/GridTexts.h"
#include "tests/support/ScreenReader.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace qv;

namespace {

// Pairs a data-row name with a factory, so each data row builds a fresh preset when the test runs
// rather than sharing one object.
template <typename P> struct Named {
    const char *name;
    std::function<P()> make;
};

// Built once on first call; a data row's "preset" column is an index into this list, so the order
// here must match the Row entries in wheelGridInstances_data.
const std::vector<Named<WheelGridPreset>> &wheelPresets()
{
    using namespace SelectionPresets;
    static const std::vector<Named<WheelGridPreset>> p{
        {"simpa90", simpa90Wheels},
        {"numeriPrecursori", numeriPrecursoriWheels},
        {"metodino", metodinoWheels},
        {"ambateFrmNN", ambateFrmNNWheels},
        {"dopo", dopoWheels},
        {"ultimePresenze", ultimePresenzeWheels},
        {"ccliTop", ccliTopWheels},
        {"amboCardine", amboCardineWheels},
        {"combinazioniDiRuote", combinazioniDiRuoteWheels},
        {"supernumber", supernumberWheels},
        {"novanta", novantaWheels},
        {"novantaPrecursor", novantaPrecursorWheel},
    };
    return p;
}

// Position-label presets by name; positionToggles and checkableLabelIsHeardWhenItTurns index into
// this list.
const std::vector<Named<PositionTogglesPreset>> &togglePresets()
{
    using namespace SelectionPresets;
    static const std::vector<Named<PositionTogglesPreset>> p{
        {"dopo", dopoPositions},         {"undiciRuote", undiciRuotePositions},
        {"ccliTop", ccliTopPositions},   {"supernumber", supernumberPositions},
        {"unaRuota", unaRuotaPositions},
    };
    return p;
}

const std::vector<Named<PositionGridPreset>> &positionGridPresets()
{
    using namespace SelectionPresets;
    static const std::vector<Named<PositionGridPreset>> p{
        {"combinazioniDiRuote", combinazioniDiRuotePositionGrid},
        {"amboCardine", amboCardinePositionGrid},
        {"novanta", novantaPositionGrid},
        {"unaRuota", unaRuotaPositionGrid},
    };
    return p;
}

// Number-board presets; numberBoard runs once for each.
const std::vector<Named<NumberBoardPreset>> &boardPresets()
{
    using namespace SelectionPresets;
    static const std::vector<Named<NumberBoardPreset>> p{
        {"simpa90", simpa90Board}, {"supernumber", supernumberBoard}, {"dopo", dopoBoard}};
    return p;
}

// Play-count presets; playCountCombo runs once for each.
const std::vector<Named<PlayCountPreset>> &colpiPresets()
{
    using namespace SelectionPresets;
    static const std::vector<Named<PlayCountPreset>> p{
        {"simpa90", simpa90Colpi},   {"supernumber", supernumberColpi},
        {"dopo", dopoColpi},         {"numeriPrecursori", numeriPrecursoriColpi},
        {"metodino", metodinoColpi}, {"amboCardine", amboCardineColpi},
    };
    return p;
}

// Row-highlight presets; rowHighlight runs once for each.
const std::vector<Named<RowHighlightPreset>> &rowPresets()
{
    using namespace SelectionPresets;
    static const std::vector<Named<RowHighlightPreset>> p{
        {"simpa90Candidates", simpa90CandidateRows},
        {"simpa90Groups", simpa90GroupRows},
        {"simpa90Board", simpa90BoardRows},
        {"supernumberCandidates", supernumberCandidateRows},
        {"archivio", archivioDrawList},
        {"combinazioniDiRuote", combinazioniDiRuoteRows},
    };
    return p;
}

// Adds an int "preset" column and one data row per entry, named after the entry and carrying its
// index into the list.
template <typename P> void addPresetRows(const std::vector<Named<P>> &presets)
{
    QTest::addColumn<int>("preset");
    for (std::size_t i = 0; i < presets.size(); ++i)
        QTest::addRow("%s", presets[i].name) << int(i);
}

// A shared wheel selection no strip would write: set on odd wheels only.
constexpr std::array<bool, 12> kSentinel{false, true, false, true, false, true, false, true, false, true, false, true};

// Builds a flag array with only the listed wheel indices set; an empty list gives all false, which
// is how "nothing selected" is written below.
std::array<bool, kWheelCount> wheelsOf(std::initializer_list<int> ws)
{
    std::array<bool, kWheelCount> a{};
    for (int w : ws)
        a[w] = true;
    return a;
}

}  // namespace

class SelectionControlsTest : public QObject {
    Q_OBJECT
private slots:
    void wheelGridInstances_data();
    void wheelGridInstances();
    void wheelGridClicks_data() { addPresetRows(wheelPresets()); }
    void wheelGridClicks();
    void wheelGridSelectAllAndClear_data() { addPresetRows(wheelPresets()); }
    void wheelGridSelectAllAndClear();
    void wheelGridExactColour_data() { addPresetRows(wheelPresets()); }
    void wheelGridExactColour();
    void positionToggles_data() { addPresetRows(togglePresets()); }
    void positionToggles();
    void positionGrid_data() { addPresetRows(positionGridPresets()); }
    void positionGrid();
    void numberBoard_data() { addPresetRows(boardPresets()); }
    void numberBoard();
    void playCountCombo_data() { addPresetRows(colpiPresets()); }
    void playCountCombo();
    void rowHighlight_data() { addPresetRows(rowPresets()); }
    void rowHighlight();
    void labelThatTakesClicksIsAControl();
    void checkableLabelIsHeardWhenItTurns();
    void labelPaintsTheColourItHolds();
};

// One row per wheel preset, in list order, with what each window should show: control name,
// selection colour, reaction, names of the two square labels, the wheels chosen once loaded, what
// is hidden and the select-all face colour.
void SelectionControlsTest::wheelGridInstances_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("reaction");
    QTest::addColumn<QString>("selectAll");
    QTest::addColumn<QString>("clear");
    QTest::addColumn<QString>("atLoad");  // the wheels selected once the window has opened
    QTest::addColumn<QString>("hidden");  // "strip", "labels" or nothing: what the user never sees
    QTest::addColumn<QColor>("face");
    // The reaction is stored as an int so it fits a plain QTest column; the test converts
    // p.reaction the same way before comparing.
    const auto shared = int(SelectionReaction::RewriteShared), own = int(SelectionReaction::RebuildOwn),
               none = int(SelectionReaction::None);
    const QColor green = Palette::SelectGreen, yellow = Palette::SelectYellow;
    const QString all = QStringLiteral("BA CA FI GE MI NA PA RO TO VE NZ");
    // Fields after atLoad have defaults, so rows that hide nothing and use the usual face may
    // leave them out.
    struct Row {
        int preset;
        const char *grid;
        QColor colour;
        int reaction;
        const char *selectAll, *clear;
        QString atLoad;
        const char *hidden = "";
        QColor face = Palette::SelectAllFace;  // of the select-all label
    };
    const Row rows[] = {
        {0, "FgRG", green, shared, "Label22", "Label21", QStringLiteral("BA")},
        {1, "FgRG", green, shared, "Label22", "Label21", QStringLiteral("BA")},
        {2, "FgRG", green, shared, "Label22", "Label21", QStringLiteral("BA")},
        {3, "FgRG", green, shared, "Label22", "Label21", all},
        {4, "FgRG", green, none, "Label22", "Label21", QString()},
        {5, "FgRG", green, none, "Label22", "Label21", QStringLiteral("BA")},
        {6, "FgR", yellow, none, "Label6", "Label9", QStringLiteral("BA"), "", yellow},
        {7, "FgR", yellow, none, "Label6", "Label9", QStringLiteral("BA")},
        {8, "FgR", green, own, "Label6", "Label9", all},
        {9, "FgR", green, none, "Label6", "Label1", QString(), "strip"},
        {10, "FgRG", green, own, "Label2", "Label1", QString()},
        {11, "FgRP", green, none, "Label3", "Label4", QStringLiteral("BA"), "labels"},
    };
    // Fails at once if a preset is added to wheelPresets without a matching row here, because rows
    // are matched to presets by index.
    QCOMPARE(std::size(rows), wheelPresets().size());
    for (const Row &r : rows)
        QTest::addRow("%s", wheelPresets()[r.preset].name)
            << r.preset << QString::fromLatin1(r.grid) << r.colour << r.reaction << QString::fromLatin1(r.selectAll)
            << QString::fromLatin1(r.clear) << r.atLoad << QString::fromLatin1(r.hidden) << r.face;
}

// Builds the strip on a fresh fixture state and parent, loads it, and checks each value from the
// table, finding the square labels by their object names among the parent's children.
void SelectionControlsTest::wheelGridInstances()
{
    QFETCH(int, preset);
    QFETCH(QString, grid);
    QFETCH(QColor, colour);
    QFETCH(int, reaction);
    QFETCH(QString, selectAll);
    QFETCH(QString, clear);
    QFETCH(QString, atLoad);
    QFETCH(QString, hidden);
    QFETCH(QColor, face);
    const WheelGridPreset p = wheelPresets()[preset].make();
    qv::test::StateFixture fx;
    QWidget parent;
    auto *g = new WheelSelectionGrid(fx.state, p, &parent);
    g->load();
    QCOMPARE(g->objectName(), grid);
    QCOMPARE(g->selectionColor(), colour);
    QCOMPARE(int(p.reaction), reaction);
    QVERIFY(parent.findChild<ColorLabel *>(selectAll));
    QVERIFY(parent.findChild<ColorLabel *>(clear));
    QCOMPARE(parent.findChild<ColorLabel *>(selectAll)->backColor(), face);
    // Only "strip" hides the grid itself; both "strip" and "labels" hide the two squares, which is
    // why the label checks use isEmpty rather than a single value.
    QCOMPARE(g->isHidden(), hidden == u"strip");
    QCOMPARE(parent.findChild<ColorLabel *>(selectAll)->isHidden(), !hidden.isEmpty());
    QCOMPARE(parent.findChild<ColorLabel *>(clear)->isHidden(), !hidden.isEmpty());
    // Collects the abbreviations of the selected wheels in index order, so the result compares
    // directly with the space-joined atLoad text.
    QStringList selected;
    for (int w = 0; w < kWheelCount; ++w)
        if (g->isSelected(w))
            selected << wheelAbbrev(w);
    QCOMPARE(selected.join(QLatin1Char(' ')), atLoad);
}

// Starts from kSentinel, so any write to the shared flags shows up as a difference from it.
void SelectionControlsTest::wheelGridClicks()
{
    QFETCH(int, preset);
    const WheelGridPreset p = wheelPresets()[preset].make();
    qv::test::StateFixture fx;
    fx.state.wheelSelected = kSentinel;
    QWidget parent;
    auto *g = new WheelSelectionGrid(fx.state, p, &parent);
    g->load();

    // Expected load state: every wheel for All, only index 0 for BariOnly, none otherwise.
    std::array<bool, kWheelCount> atLoad{};
    if (p.atLoad == WheelsAtLoad::All)
        atLoad = wheelsOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    else if (p.atLoad == WheelsAtLoad::BariOnly)
        atLoad = wheelsOf({0});
    QCOMPARE(g->selection(), atLoad);
    QCOMPARE(g->grid()->text(0, 10), QStringLiteral("NZ"));
    QCOMPARE(g->grid()->rows(), 1);
    QCOMPARE(g->grid()->cols(), kWheelCount);
    // The grid must be reachable by the preset's control name under its parent.
    QCOMPARE(parent.findChild<FlexGrid *>(p.gridName), g);
    // Its window names it by what stands beside it, never by its control name.
    QVERIFY(g->accessibleName() != p.gridName);

    // Emits the grid's signal directly instead of simulating a mouse click, so no window has to be
    // shown. A single-choice strip ends with only wheel 3 chosen; any other strip flips wheel 3
    // and keeps the rest.
    emit g->cellClicked(0, 3);
    std::array<bool, kWheelCount> after = p.singleChoice ? wheelsOf({3}) : atLoad;
    if (!p.singleChoice)
        after[3] = !after[3];
    QCOMPARE(g->selection(), after);
    // The cell colour follows the new state: the preset's selection colour when chosen, white when
    // not.
    QCOMPARE(g->grid()->backColor(0, 3), after[3] ? p.selectionColor : Palette::White);

    // Only RewriteShared presets copy the strip into the shared flags; every other reaction must
    // leave kSentinel untouched.
    std::array<bool, 12> shared = kSentinel;
    if (p.reaction == SelectionReaction::RewriteShared)
        std::copy(after.begin(), after.end(), shared.begin());  // flag 11 left alone
    QCOMPARE(fx.state.wheelSelected, shared);
    // RebuildOwn presets keep their own copy, which must match the strip after the click.
    if (p.reaction == SelectionReaction::RebuildOwn)
        QCOMPARE(g->ownFlags(), after);

    // A second click restores the previous state (a single-choice strip keeps its one wheel).
    emit g->cellClicked(0, 3);
    QCOMPARE(g->selection(), p.singleChoice ? wheelsOf({3}) : atLoad);
}

// The square labels are found by the names the preset gives them; their tooltips and the clear
// label's white face are fixed texts and colours.
void SelectionControlsTest::wheelGridSelectAllAndClear()
{
    QFETCH(int, preset);
    const WheelGridPreset p = wheelPresets()[preset].make();
    qv::test::StateFixture fx;
    fx.state.wheelSelected = kSentinel;
    QWidget parent;
    auto *g = new WheelSelectionGrid(fx.state, p, &parent);
    g->load();
    auto *all = parent.findChild<ColorLabel *>(p.labels.selectAllName);
    auto *none = parent.findChild<ColorLabel *>(p.labels.clearName);
    QVERIFY(all && none);
    QCOMPARE(all->toolTip(), QStringLiteral("Seleziona tutti"));
    QCOMPARE(none->toolTip(), QStringLiteral("Deseleziona"));
    QCOMPARE(none->backColor(), Palette::White);

    // Select-all chooses every wheel from index 0 to 10; for RebuildOwn presets the own flags
    // follow right away.
    QTest::mouseClick(all, Qt::LeftButton);
    QCOMPARE(g->selection(), wheelsOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    if (p.reaction == SelectionReaction::RebuildOwn)
        QCOMPARE(g->ownFlags(), g->selection());

    QTest::mouseClick(none, Qt::LeftButton);
    QCOMPARE(g->selection(), wheelsOf({}));
    if (p.reaction == SelectionReaction::RebuildOwn)
        QCOMPARE(g->ownFlags(), wheelsOf({}));

    // The two labels only paint the strip: the shared flags wait for the next click or computation.
    QCOMPARE(fx.state.wheelSelected, kSentinel);
}

// Selection is read back from exact cell colours, so this test paints cells by hand after clearAll
// to check what counts as chosen.
void SelectionControlsTest::wheelGridExactColour()
{
    QFETCH(int, preset);
    const WheelGridPreset p = wheelPresets()[preset].make();
    qv::test::StateFixture fx;
    QWidget parent;
    auto *g = new WheelSelectionGrid(fx.state, p, &parent);
    g->load();
    g->clearAll();
    // The other strip colour, and a near green, count as not selected.
    const QColor foreign = p.selectionColor == Palette::SelectYellow ? Palette::SelectGreen : Palette::SelectYellow;
    g->grid()->setBackColor(0, 4, foreign);
    g->grid()->setBackColor(0, 5, Palette::Green);
    // Both foreign colours read as not chosen, so the selection stays empty.
    QCOMPARE(g->selection(), wheelsOf({}));

    // A click on such a cell selects it, as on a white one.
    emit g->cellClicked(0, 4);
    QVERIFY(g->isSelected(4));
    QCOMPARE(g->grid()->backColor(0, 4), p.selectionColor);
}

// Loading turns on positions 1..5; index 0 of Flags is never used and stays false.
void SelectionControlsTest::positionToggles()
{
    QFETCH(int, preset);
    const PositionTogglesPreset p = togglePresets()[preset].make();
    QWidget parent;
    auto *t = new PositionToggles(p, &parent);
    t->load();
    const PositionToggles::Flags all{false, true, true, true, true, true};
    QCOMPARE(t->used(), all);
    // The label of position 3 is found by its object name "LblPN_3", and its caption is the bold
    // digit.
    auto *l3 = parent.findChild<ColorLabel *>(QStringLiteral("LblPN_3"));
    QVERIFY(l3);
    QCOMPARE(l3->text(), QStringLiteral("3"));
    QVERIFY(l3->font().bold());

    // A click on the label turns position 3 off and paints it white. Own flags change only for
    // RebuildOwn presets and stay all false otherwise.
    QTest::mouseClick(l3, Qt::LeftButton);
    PositionToggles::Flags without3 = all;
    without3[3] = false;
    QCOMPARE(t->used(), without3);
    QCOMPARE(l3->backColor(), Palette::White);
    QCOMPARE(t->ownFlags(), p.reaction == SelectionReaction::RebuildOwn ? without3 : PositionToggles::Flags{});

    // The choice is data the label is painted from: a colour put on the label from
    // outside does not change it, a click does.
    t->label(5)->setBackColor(Palette::Green);
    // Still used even though the label was painted green from outside.
    QVERIFY(t->isUsed(5));
    QTest::mouseClick(t->label(5), Qt::LeftButton);
    QVERIFY(!t->isUsed(5));
    QCOMPARE(t->label(5)->backColor(), Palette::White);
    // Two clicks: off (white), then on again, painted with the selection green and not with the
    // colour set from outside.
    QTest::mouseClick(t->label(5), Qt::LeftButton);
    QCOMPARE(t->label(5)->backColor(), Palette::SelectGreen);

    // Turning 3 back on restores the state the preset loaded with.
    QTest::mouseClick(l3, Qt::LeftButton);
    QCOMPARE(t->used(), all);
}

// Same checks as positionToggles, but for a one-row grid: column c holds position c + 1, so the
// click on column 1 turns off position 2.
void SelectionControlsTest::positionGrid()
{
    QFETCH(int, preset);
    const PositionGridPreset p = positionGridPresets()[preset].make();
    QWidget parent;
    auto *g = new PositionSelectionGrid(p, &parent);
    g->load();
    const PositionSelectionGrid::Flags all{false, true, true, true, true, true};
    const bool own = p.reaction == SelectionReaction::RebuildOwn;
    // The colour of positions 1 and 5, as a person sees which ones are used.
    const auto colours = [g] {
        return QStringList{g->grid()->backColor(0, 0).name(), g->grid()->backColor(0, kPositions - 1).name()}.join(
            QLatin1Char(' '));
    };
    const QString green = QColor(Palette::SelectGreen).name(), white = QColor(Palette::White).name();
    QCOMPARE(g->used(), all);
    QCOMPARE(colours(), green + u' ' + green);
    QCOMPARE(g->grid()->text(0, 1), QStringLiteral("2"));
    QCOMPARE(parent.findChild<FlexGrid *>(p.gridName), g);

    emit g->cellClicked(0, 1);
    PositionSelectionGrid::Flags without2 = all;
    without2[2] = false;
    QCOMPARE(g->used(), without2);
    QCOMPARE(g->ownFlags(), own ? without2 : PositionSelectionGrid::Flags{});

    // Only presets that declare square labels get them; the rest of the test needs the squares and
    // stops here without them.
    QCOMPARE(g->selectAllLabel() != nullptr, p.labels.present());
    if (!p.labels.present())
        return;
    QCOMPARE(g->selectAllLabel()->toolTip(), QStringLiteral("Seleziona"));
    // Clear empties the used flags and whitens the cells, and also empties the own flags, which
    // are all false for non-RebuildOwn presets anyway.
    QTest::mouseClick(g->clearLabel(), Qt::LeftButton);
    QCOMPARE(g->used(), PositionSelectionGrid::Flags{});
    QCOMPARE(colours(), white + u' ' + white);
    QCOMPARE(g->ownFlags(), PositionSelectionGrid::Flags{});
    QTest::mouseClick(g->selectAllLabel(), Qt::LeftButton);
    QCOMPARE(g->used(), all);
    QCOMPARE(colours(), green + u' ' + green);
    QCOMPARE(g->ownFlags(), own ? all : PositionSelectionGrid::Flags{});
}

// The board is 9 rows of 10: number n sits at row (n - 1) / 10, column (n - 1) % 10, so 1 is at
// 0,0, 11 at 1,0 and 90 at 8,9.
void SelectionControlsTest::numberBoard()
{
    QFETCH(int, preset);
    const NumberBoardPreset p = boardPresets()[preset].make();
    QWidget parent;
    auto *b = new NumberBoard(p, &parent);
    b->load();
    QCOMPARE(b->grid()->text(0, 0), QStringLiteral("1"));
    QCOMPARE(b->grid()->text(1, 0), QStringLiteral("11"));
    QCOMPARE(b->grid()->text(8, 9), QStringLiteral("90"));

    // Click numbers 1..11 through the grid: r, c of n are (n - 1) / 10, (n - 1) % 10.
    for (int n = 1; n <= 11; ++n)
        emit b->cellClicked((n - 1) / 10, (n - 1) % 10);
    // A board that takes no clicks marks nothing at all.
    if (!p.clickable) {
        QCOMPARE(b->markedCount(), 0);
        return;
    }
    // Eleven clicks but only ten marks: the click on 11 is refused once ten numbers are marked.
    QCOMPARE(b->markedNumbers(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    QVERIFY(!b->isMarked(11));

    // Unmarking one makes room for another.
    emit b->cellClicked(0, 4);
    emit b->cellClicked(8, 9);
    QCOMPARE(b->markedNumbers(), (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9, 10, 90}));
    // The first and the last number unmark too.
    emit b->cellClicked(0, 0);
    emit b->cellClicked(8, 9);
    QCOMPARE(b->markedNumbers(), (std::vector<int>{2, 3, 4, 6, 7, 8, 9, 10}));
    // The numbers painted green, as the user reads the board.
    const auto painted = [b] {
        std::vector<int> out;
        for (int n = 1; n <= 90; ++n)
            if (b->grid()->backColor((n - 1) / 10, (n - 1) % 10) == Palette::SelectGreen)
                out.push_back(n);
        return out;
    };
    QCOMPARE(painted(), b->markedNumbers());

    // The clear button is found by the name the preset gives it.
    auto *clear = parent.findChild<QPushButton *>(p.clearButtonName);
    QVERIFY(clear);
    clear->click();
    QCOMPARE(b->markedCount(), 0);
    QCOMPARE(painted(), std::vector<int>{});

    // A formation shown on the board keeps to ten numbers, skipping what is not a number,
    // and replaces the one shown before.
    b->showNumbers({1, 90});
    b->showNumbers({0, 5, 91, 17, 5, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29});
    // From the second call, 0 and 91 are dropped, the second 5 is ignored, and the count stops at
    // ten, at 27; 1 and 90 from the first call are gone.
    QCOMPARE(b->markedNumbers(), (std::vector<int>{5, 17, 20, 21, 22, 23, 24, 25, 26, 27}));
    QCOMPARE(painted(), b->markedNumbers());
}

// playCount starts at -1, a value no entry writes, so a write shows as a change, and presets that
// do not write keep -1 throughout.
void SelectionControlsTest::playCountCombo()
{
    QFETCH(int, preset);
    const PlayCountPreset p = colpiPresets()[preset].make();
    qv::test::StateFixture fx;
    fx.state.playCount = -1;
    QWidget parent;
    auto *c = new PlayCountCombo(fx.state, p, &parent);
    QSignalSpy picked(c, &PlayCountCombo::picked);

    c->load();
    // Entries are numbered from 1, so the last item's text equals the entry count and index i
    // shows i + 1.
    QCOMPARE(c->count(), p.entries);
    QCOMPARE(c->itemText(p.entries - 1), QString::number(p.entries));
    QCOMPARE(c->currentText(), QString::number(p.atLoad));
    // load itself emits picked once, for the entry chosen at load.
    QCOMPARE(picked.count(), 1);
    QCOMPARE(fx.state.playCount, p.writesPlayCount ? p.atLoad : -1);

    // A change by code, a user's pick of another entry and a click on the entry
    // already chosen each count once. Events run between them, as between user actions.
    c->setCurrentIndex(2);
    QCOMPARE(fx.state.playCount, p.writesPlayCount ? 3 : -1);
    QCoreApplication::processEvents();
    // The Down key moves to index 3, entry "4": this is the third picked, after load and
    // setCurrentIndex.
    QTest::keyClick(c, Qt::Key_Down);
    QCOMPARE(picked.count(), 3);
    QCOMPARE(fx.state.playCount, p.writesPlayCount ? 4 : -1);
    QCoreApplication::processEvents();
    fx.state.playCount = -1;
    // Choosing the entry already shown still emits picked and writes the value again, which brings
    // playCount back from -1 to 4.
    emit c->activated(3);
    QCOMPARE(fx.state.playCount, p.writesPlayCount ? 4 : -1);
    QCOMPARE(picked.count(), 4);
    QCOMPARE(c->colpi(), 4);
}

// A lone row is the header, so the grid starts with no data rows at all; the grid is never shown
// and all clicks come as emitted signals.
void SelectionControlsTest::rowHighlight()
{
    QFETCH(int, preset);
    const RowHighlightPreset p = rowPresets()[preset].make();
    FlexGrid grid(nullptr, p.gridName);
    FlexGridModel *m = grid.grid();
    m->setRows(1);
    m->setCols(8);
    auto *h = new RowHighlight(&grid, p);
    QSignalSpy add(h, &RowHighlight::addRequested);
    // A negative lastCol stands for the last of the 8 columns, 7.
    const int last = p.lastCol >= 0 ? p.lastCol : 7;

    // No data rows: neither a click nor a double-click does anything, except where the
    // add command is run regardless.
    emit grid.cellClicked(0, 2);
    QVERIFY(test::highlightedRows(*m, p.firstCol).isEmpty());
    emit grid.cellDoubleClicked(0, 2);
    // Only Always presets add from a double-click on a grid without data rows.
    QCOMPARE(add.count(), p.doubleClick == AddOnDoubleClick::Always ? 1 : 0);
    add.clear();

    m->setRows(5);
    // Cells painted before the clicks: red outside the span at 2,0 unless firstCol is 0, and
    // orange inside it at 3,last.
    m->setBackColor(2, 0, Palette::Red);
    m->setBackColor(3, last, Palette::Orange);
    emit grid.cellClicked(3, 0);
    QCOMPARE(test::highlightedRows(*m, p.firstCol), QList<int>{3});
    emit grid.cellClicked(2, 5);
    // The second click moves the highlight from row 3 to row 2.
    QCOMPARE(test::highlightedRows(*m, p.firstCol), QList<int>{2});
    for (int c = 0; c < 8; ++c) {
        const bool painted = c >= p.firstCol && c <= last;
        // Inside the span row 2 is yellow. Outside, column 0 keeps its red and every other column
        // is white.
        QCOMPARE(m->backColor(2, c), painted ? Palette::SelectYellow : (c == 0 ? Palette::Red : Palette::White));
        QCOMPARE(m->backColor(3, c), Palette::White);  // the window's own colour is lost too
    }

    // A click on the header leaves the highlight as it was.
    emit grid.cellClicked(0, 3);
    QCOMPARE(test::highlightedRows(*m, p.firstCol), QList<int>{2});

    // A data-row double-click counts for WhenRowSelected and Always, the header double-click only
    // for Always, which gives 0, 1 or 2 after the earlier add.clear().
    emit grid.cellDoubleClicked(2, 3);
    emit grid.cellDoubleClicked(0, 3);
    const int expected = p.doubleClick == AddOnDoubleClick::Never             ? 0
                         : p.doubleClick == AddOnDoubleClick::WhenRowSelected ? 1
                                                                              : 2;
    QCOMPARE(add.count(), expected);
}

// A label something listens to for clicks is a control: Tab reaches it while a mouse
// click still leaves the focus where it was, Space and Return click it, the arrow keys
// walk its row past a hidden label and stop at its ends, it frames itself while it has
// the focus, and a screen reader hears a button named by its caption or, without one,
// its tooltip. A label nobody clicks stays text that Tab passes by.
void SelectionControlsTest::labelThatTakesClicksIsAControl()
{
    // Builds a line edit, a label nobody clicks and four clickable labels: the second has an empty
    // caption and the third is hidden once walkWithArrows has joined them.
    QWidget parent;
    auto *layout = new QHBoxLayout(&parent);
    auto *edit = new QLineEdit(&parent);
    layout->addWidget(edit);
    auto *text = new ColorLabel(&parent);
    text->setText(QStringLiteral("Posizioni"));
    layout->addWidget(text);
    QList<ColorLabel *> row;
    QStringList clicks;
    for (const char *caption : {"A", "", "C", "D"}) {
        auto *l = new ColorLabel(&parent);
        l->setText(QString::fromLatin1(caption));
        l->setToolTip(QStringLiteral("Seleziona tutti"));
        l->setMinimumSize(20, 20);
        // Each click records tooltip plus caption, so the list shows which label was clicked.
        connect(l, &ColorLabel::clicked, &parent, [&clicks, l] { clicks << l->toolTip() + l->text(); });
        layout->addWidget(l);
        row << l;
    }
    ColorLabel::walkWithArrows(row);
    row[2]->hide();
    parent.show();
    QVERIFY(QTest::qWaitForWindowActive(&parent));
    // The label with no clicked connection takes no focus, while a connected one takes Tab focus
    // only.
    QCOMPARE(text->focusPolicy(), Qt::NoFocus);
    QCOMPARE(row[0]->focusPolicy(), Qt::TabFocus);

    // A mouse click on a label runs it but does not take the focus from the edit.
    edit->setFocus();
    QTest::mouseClick(row[0], Qt::LeftButton);
    QCOMPARE(clicks, QStringList{QStringLiteral("Seleziona tuttiA")});
    QCOMPARE(QApplication::focusWidget(), edit);

    // The frame is the highlight colour at the label's inner edge.
    const auto framed = [](ColorLabel *l) {
        const QRect inside = l->contentsRect();
        return l->grab().toImage().pixelColor(inside.left(), inside.center().y()) ==
               l->palette().color(QPalette::Active, QPalette::Highlight);
    };
    row[0]->setFocus(Qt::TabFocusReason);
    QVERIFY(framed(row[0]));
    QVERIFY(!framed(row[1]));
    // Trace from label 0: Space clicks it; Left stays at the start; Right goes to 1; Return clicks
    // 1; Down skips the hidden 2 to reach 3; keypad Enter clicks 3; Ctrl+Space does not click;
    // Right stays at the end; Up goes back past the hidden label to 1.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int at;      // the label that has the focus after the key
        bool click;  // whether the key clicked it
    } keys[] = {
        {Qt::Key_Space, Qt::NoModifier, 0, true},       {Qt::Key_Left, Qt::NoModifier, 0, false},
        {Qt::Key_Right, Qt::NoModifier, 1, false},      {Qt::Key_Return, Qt::NoModifier, 1, true},
        {Qt::Key_Down, Qt::NoModifier, 3, false},       {Qt::Key_Enter, Qt::KeypadModifier, 3, true},
        {Qt::Key_Space, Qt::ControlModifier, 3, false}, {Qt::Key_Right, Qt::NoModifier, 3, false},
        {Qt::Key_Up, Qt::NoModifier, 1, false},
    };
    // Each key goes to whichever widget has the focus at that moment, as a real key press would.
    for (const auto &k : keys) {
        clicks.clear();
        QTest::keyClick(QApplication::focusWidget(), k.key, k.modifiers);
        QCOMPARE(QApplication::focusWidget(), row[k.at]);
        QCOMPARE(clicks.size(), k.click ? 1 : 0);
    }
    QVERIFY(framed(row[1]));
    QVERIFY(!framed(row[3]));

    // The scope guard turns accessibility off again on every way out, failing checks included.
    QAccessible::setActive(true);
    const auto inactive = qScopeGuard([] { QAccessible::setActive(false); });
    const auto heard = [](QWidget *w) { return QAccessible::queryAccessibleInterface(w); };
    QCOMPARE(heard(text)->role(), QAccessible::StaticText);
    QCOMPARE(heard(text)->text(QAccessible::Name), QStringLiteral("Posizioni"));
    QCOMPARE(heard(row[0])->role(), QAccessible::Button);
    QCOMPARE(heard(row[0])->text(QAccessible::Name), QStringLiteral("A"));
    // With an empty caption the name falls back to the tooltip.
    QCOMPARE(heard(row[1])->text(QAccessible::Name), QStringLiteral("Seleziona tutti"));
    QVERIFY(heard(row[1])->state().focused);
    QVERIFY(!heard(row[1])->state().checkable);
}

// A checkable label is a check box to a screen reader, checked while its owner says so,
// and each turn is told once.
void SelectionControlsTest::checkableLabelIsHeardWhenItTurns()
{
    // Skipped where the test helper cannot switch on a screen reader.
    if (!test::setScreenReaderActive(true))
        QSKIP("accessibility cannot be switched on without Qt's platform headers");
    // Static because installUpdateHandler takes a plain function pointer, so the lambda cannot
    // capture and has to count in a variable it can reach without a capture.
    static int turns = 0;
    QAccessible::installUpdateHandler([](QAccessibleEvent *e) {
        if (e->type() == QAccessible::StateChanged &&
            static_cast<QAccessibleStateChangeEvent *>(e)->changedStates().checked)
            ++turns;
    });
    // Removes the handler and switches the reader off when the test ends, even after a failed
    // check.
    const auto restore = qScopeGuard([] {
        QAccessible::installUpdateHandler(nullptr);
        test::setScreenReaderActive(false);
    });
    QWidget parent;
    // Uses the first toggle preset; the label is read before load, while nothing is checked yet.
    PositionToggles &toggles = *new PositionToggles(togglePresets()[0].make(), &parent);
    ColorLabel *l = toggles.label(2);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(l);
    QCOMPARE(iface->role(), QAccessible::CheckBox);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("2"));
    QVERIFY(iface->state().checkable);
    QVERIFY(!iface->state().checked);

    // Load turns every position on, one checked-state event each.
    turns = 0;
    toggles.load();
    QVERIFY(iface->state().checked);
    QCOMPARE(turns, kPositions);
    turns = 0;
    // Turning position 2 off raises exactly one event.
    toggles.toggle(2);
    QVERIFY(!iface->state().checked);
    QCOMPARE(turns, 1);
    // Painting the label green and setting it unchecked by hand raise no event and do not turn
    // position 2 back on.
    l->setBackColor(Palette::SelectGreen);
    l->setChecked(false);
    QCOMPARE(turns, 1);
    QVERIFY(!toggles.isUsed(2));
}

// The colour a label holds is the one on the screen, set once or changed later.
void SelectionControlsTest::labelPaintsTheColourItHolds()
{
    // Samples the centre pixel of a 24 by 16 label after each colour change.
    ColorLabel l;
    l.resize(24, 16);
    for (const QColor &c : {Palette::SelectGreen, Palette::White, Palette::SelectYellow}) {
        l.setBackColor(c);
        QCOMPARE(l.grab().toImage().pixelColor(12, 8), c);
    }
}

QTEST_MAIN(SelectionControlsTest)
#include "SelectionControlsTest.moc"
