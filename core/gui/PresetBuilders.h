#pragma once

#include "core/gui/DrawRangeBars.h"
#include "core/gui/NumberBoard.h"
#include "core/gui/PlayCountCombo.h"
#include "core/gui/PositionSelectionGrid.h"
#include "core/gui/PositionToggles.h"
#include "core/gui/ReferenceDrawBar.h"
#include "core/gui/WheelSelectionGrid.h"
#include "platform/gui/RowHighlight.h"

// Makers of control presets. Each subsystem keeps the presets of its own windows in its
// gui/ folder (namespaces qv::NavPresets and qv::SelectionPresets, one function per control
// of a window) and builds them from these pieces, so the names and texts the windows share
// are written once.
namespace qv::PresetBuilders {

// --- Draw bars -----------------------------------------------------------------------

// A button's objectName and tooltip.
ButtonSetup button(const char16_t *name, const char16_t *tip = u"");

// A draw bar with its label (none when empty) and its last, index and date buttons (a
// button without a name is left out).
ReferenceBarPreset drawBar(const QString &bar, const QString &label, ButtonSetup last, ButtonSetup index,
                           ButtonSetup date);

// The single bar hFine of most windows with its last, index and date buttons (Command22,
// Command23, Command24; the date search titled and bounded by lastDrawIndex). `second`
// names an optional label that repeats the reference draw.
ReferenceBarPreset standardBar(const QString &label, const QString &second = QString());

// One side of a range pair. Index searches accept up to the draw count; the plain date
// searches of range windows have no title and stop at `dateLimit`.
RangeSideSetup side(ButtonSetup last, ButtonSetup first, ButtonSetup index, ButtonSetup date, DrawLimit dateLimit);

// The "last N draws" box with its Command13 button, starting at `initial`.
LastNSetup lastN(const QString &initial);

// --- Selection strips ----------------------------------------------------------------

// The select-all / select-none labels of a strip ("Seleziona tutti" / "Deseleziona" by default).
SelectAllSetup labels(const QString &all, const QString &none,
                      const QString &allTip = QStringLiteral("Seleziona tutti"));

WheelGridPreset wheels(const QString &grid, const QColor &colour, SelectionReaction reaction, SelectAllSetup l,
                       WheelsAtLoad atLoad);

// The green wheel strip FgRG of the play windows, labels Label22 / Label21.
WheelGridPreset playWheels(SelectionReaction reaction, WheelsAtLoad atLoad);

// The wheel strip FgR with labels Label6 / Label9.
WheelGridPreset stripWheels(const QColor &colour, SelectionReaction reaction, WheelsAtLoad atLoad);

// The position labels LblPN_1 .. LblPN_5.
PositionTogglesPreset toggles(SelectionReaction reaction);

PositionGridPreset positionGrid(const QString &name, SelectionReaction reaction, SelectAllSetup l);

// A Colpi list of 1..`entries` showing `atLoad`; `writes` makes a choice the shared playCount.
PlayCountPreset colpi(int entries, int atLoad, bool writes);

// Highlighted rows of a result grid between columns `first` and `last` (-1: the last one);
// a non-empty `button` is the "Aggiunge previsione" button that adds the row.
RowHighlightPreset rows(const QString &grid, int first, int last, AddOnDoubleClick add, const QString &button = {});

}  // namespace qv::PresetBuilders

namespace qv::SelectionPresets {

// The position check boxes Ch_P_1 .. Ch_P_5, read when a command runs; shared by windows
// of several subsystems.
PositionTogglesPreset positionBoxes();

}  // namespace qv::SelectionPresets
