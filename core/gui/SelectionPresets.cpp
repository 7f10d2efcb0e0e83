/*
 * Builds the named presets that windows pass to their selection controls: wheel strips, position
 * toggles and strips, number boards, colpi lists and row highlights. Each public function returns
 * a new value built by the helpers in the anonymous namespace, so a window may change its copy
 * without touching another window's. Windows that behave alike share a preset by returning another
 * function's result. For example, numeriPrecursoriWheels and metodinoWheels both return
 * simpa90Wheels.
 */
#include "core/gui/SelectionPresets.h"

namespace qv::SelectionPresets {

namespace {

// Setup of the two select-all labels. The clear tip is always "Deseleziona", and the select-all
// tip defaults to "Seleziona tutti"; the two Fgp position strips pass "Seleziona" instead.
SelectAllSetup labels(const QString &all, const QString &none, const QString &allTip = QStringLiteral("Seleziona tutti"))
{
    return {all, none, allTip, QStringLiteral("Deseleziona")};
}

// Common builder of wheel strip presets: grid name, selection colour, click reaction, labels and
// the wheels selected at load. Every other field keeps the struct's default, which
// supernumberWheels and novantaPrecursorWheel then change on their copy.
WheelGridPreset wheels(const QString &grid, const QColor &colour, SelectionReaction reaction, SelectAllSetup l,
                       WheelsAtLoad atLoad)
{
    WheelGridPreset p;
    p.gridName = grid;
    p.selectionColor = colour;
    p.reaction = reaction;
    p.labels = std::move(l);
    p.atLoad = atLoad;
    return p;
}

// The green FgRG strip with Label22 and Label21 that several play windows share. Between them only
// the reaction and the load selection vary.
WheelGridPreset playWheels(SelectionReaction reaction, WheelsAtLoad atLoad)
{
    return wheels(QStringLiteral("FgRG"), Palette::SelectGreen, reaction,
                  labels(QStringLiteral("Label22"), QStringLiteral("Label21")), atLoad);
}

// Toggle presets differ only in their reaction. baseName and checkBoxes keep their defaults unless
// positionBoxes sets them.
PositionTogglesPreset toggles(SelectionReaction reaction)
{
    PositionTogglesPreset p;
    p.reaction = reaction;
    return p;
}

PositionGridPreset positionGrid(const QString &name, SelectionReaction reaction, SelectAllSetup l)
{
    return {name, reaction, std::move(l)};
}

// entries is the list length, atLoad the entry shown at load, and writes whether a change writes
// the shared play count. For example, amboCardineColpi passes 18, 9 and false.
PlayCountPreset colpi(int entries, int atLoad, bool writes)
{
    PlayCountPreset p;
    p.entries = entries;
    p.atLoad = atLoad;
    p.writesPlayCount = writes;
    return p;
}

// last = -1 means the grid's last column at click time. A tip is set only when a button is named,
// so presets without an add button keep addButtonTip empty.
RowHighlightPreset rows(const QString &grid, int first, int last, AddOnDoubleClick add, const QString &button = {})
{
    RowHighlightPreset p;
    p.gridName = grid;
    p.firstCol = first;
    p.lastCol = last;
    p.doubleClick = add;
    p.addButtonName = button;
    if (!button.isEmpty())
        p.addButtonTip = QStringLiteral("Aggiunge previsione");
    return p;
}

}  // namespace

// These three windows rewrite AppState's wheel flags on each click and start with only Bari
// selected. ambateFrmNNWheels differs only in selecting every wheel at load.
WheelGridPreset simpa90Wheels() { return playWheels(SelectionReaction::RewriteShared, WheelsAtLoad::BariOnly); }
WheelGridPreset numeriPrecursoriWheels() { return simpa90Wheels(); }
WheelGridPreset metodinoWheels() { return simpa90Wheels(); }
WheelGridPreset ambateFrmNNWheels() { return playWheels(SelectionReaction::RewriteShared, WheelsAtLoad::All); }
WheelGridPreset dopoWheels() { return playWheels(SelectionReaction::None, WheelsAtLoad::None); }
WheelGridPreset ultimePresenzeWheels() { return playWheels(SelectionReaction::None, WheelsAtLoad::BariOnly); }

// Yellow rather than green on the FgR grid, with Label6 and Label9. amboCardineWheels reuses this
// preset as it is.
WheelGridPreset ccliTopWheels()
{
    return wheels(QStringLiteral("FgR"), Palette::SelectYellow, SelectionReaction::None,
                  labels(QStringLiteral("Label6"), QStringLiteral("Label9")), WheelsAtLoad::BariOnly);
}

WheelGridPreset amboCardineWheels() { return ccliTopWheels(); }

// Same grid and labels as ccliTopWheels, but green, rebuilding the control's own flags, and with
// all wheels selected at load.
WheelGridPreset combinazioniDiRuoteWheels()
{
    return wheels(QStringLiteral("FgR"), Palette::SelectGreen, SelectionReaction::RebuildOwn,
                  labels(QStringLiteral("Label6"), QStringLiteral("Label9")), WheelsAtLoad::All);
}

WheelGridPreset supernumberWheels()
{
    // The strip lies outside the window's visible area, so the user never reaches it.
    WheelGridPreset p = wheels(QStringLiteral("FgR"), Palette::SelectGreen, SelectionReaction::None,
                               labels(QStringLiteral("Label6"), QStringLiteral("Label1")), WheelsAtLoad::None);
    p.shown = false;
    return p;
}

WheelGridPreset novantaWheels()
{
    return wheels(QStringLiteral("FgRG"), Palette::SelectGreen, SelectionReaction::RebuildOwn,
                  labels(QStringLiteral("Label2"), QStringLiteral("Label1")), WheelsAtLoad::None);
}

WheelGridPreset novantaPrecursorWheel()
{
    WheelGridPreset p = wheels(QStringLiteral("FgRP"), Palette::SelectGreen, SelectionReaction::None,
                               labels(QStringLiteral("Label3"), QStringLiteral("Label4")), WheelsAtLoad::BariOnly);
    // Only the labels' shown flag is turned off. Their names stay set, so present() still reports
    // them.
    p.singleChoice = true;
    p.labels.shown = false;
    return p;
}

PositionTogglesPreset dopoPositions() { return toggles(SelectionReaction::None); }
PositionTogglesPreset undiciRuotePositions() { return toggles(SelectionReaction::None); }
PositionTogglesPreset ccliTopPositions() { return toggles(SelectionReaction::None); }
PositionTogglesPreset supernumberPositions() { return toggles(SelectionReaction::None); }
PositionTogglesPreset novantaPositions() { return toggles(SelectionReaction::RebuildOwn); }
PositionTogglesPreset unaRuotaPositions() { return toggles(SelectionReaction::RebuildOwn); }
// Same reaction as the other toggles, but on check boxes whose names start with Ch_P instead of
// the default labels.
PositionTogglesPreset positionBoxes()
{
    PositionTogglesPreset p = toggles(SelectionReaction::None);
    p.baseName = QStringLiteral("Ch_P");
    p.checkBoxes = true;
    return p;
}

PositionGridPreset combinazioniDiRuotePositionGrid()
{
    return positionGrid(QStringLiteral("Fgp"), SelectionReaction::RebuildOwn,
                        labels(QStringLiteral("Label32"), QStringLiteral("Label30"), QStringLiteral("Seleziona")));
}

PositionGridPreset amboCardinePositionGrid()
{
    return positionGrid(QStringLiteral("Fgp"), SelectionReaction::None,
                        labels(QStringLiteral("Label32"), QStringLiteral("Label30"), QStringLiteral("Seleziona")));
}

// The empty SelectAllSetup has no select-all name, so present() is false for these two strips.
PositionGridPreset novantaPositionGrid() { return positionGrid(QStringLiteral("FgPP"), SelectionReaction::None, {}); }
PositionGridPreset unaRuotaPositionGrid() { return novantaPositionGrid(); }

// dopoBoard names no clear button and has the third field false; the two other boards share grid,
// button and flag.
NumberBoardPreset simpa90Board() { return {QStringLiteral("Fg90"), QStringLiteral("Command3"), true}; }
NumberBoardPreset supernumberBoard() { return {QStringLiteral("Fg90"), QStringLiteral("Command3"), true}; }
NumberBoardPreset dopoBoard() { return {QStringLiteral("Fg90"), QString(), false}; }

// e.g. simpa90Colpi: a list of 20 entries, 10 at load, and changes write the play count; dopoColpi
// and numeriPrecursoriColpi are identical.
PlayCountPreset simpa90Colpi() { return colpi(20, 10, true); }
PlayCountPreset supernumberColpi() { return colpi(20, 5, true); }
PlayCountPreset dopoColpi() { return colpi(20, 5, false); }
PlayCountPreset numeriPrecursoriColpi() { return colpi(20, 5, false); }
PlayCountPreset metodinoColpi() { return colpi(20, 12, false); }
PlayCountPreset amboCardineColpi() { return colpi(18, 9, false); }

// Fg_CC and FgF ask for their add command on every double-click. FgSim asks only while it has data
// rows, and supernumber's Fg_CC only on a data row.
RowHighlightPreset simpa90CandidateRows()
{
    return rows(QStringLiteral("Fg_CC"), 1, -1, AddOnDoubleClick::Always, QStringLiteral("Cmd_aggiunge"));
}
RowHighlightPreset simpa90GroupRows()
{
    return rows(QStringLiteral("FgF"), 4, -1, AddOnDoubleClick::Always, QStringLiteral("Command17"));
}
RowHighlightPreset simpa90BoardRows()
{
    return rows(QStringLiteral("FgSim"), 1, 3, AddOnDoubleClick::WhenDataRows, QStringLiteral("Command14"));
}
RowHighlightPreset supernumberCandidateRows()
{
    return rows(QStringLiteral("Fg_CC"), 1, -1, AddOnDoubleClick::WhenRowSelected, QStringLiteral("Cmd_aggiunge"));
}
// No add button: the tip stays empty and a double-click never emits addRequested.
RowHighlightPreset archivioDrawList() { return rows(QStringLiteral("FgDB"), 1, -1, AddOnDoubleClick::Never); }
RowHighlightPreset combinazioniDiRuoteRows() { return rows(QStringLiteral("Fg2"), 1, -1, AddOnDoubleClick::Never); }

}  // namespace qv::SelectionPresets
