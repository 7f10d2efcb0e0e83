/*
 * Builds the preset values that set up the navigation and selection controls of the workbench and
 * of its one-wheel and multi-wheel windows. Each function returns a fresh preset from the
 * PresetBuilders helpers, and some adjust fields afterwards. The one-wheel functions return the
 * workbench's or multi-wheel window's presets, so changing presenceRange or novantaPositionGrid
 * changes those windows too.
 */
#include "workbench/gui/WorkbenchPresets.h"

#include "core/gui/PresetBuilders.h"

using namespace qv::PresetBuilders;

namespace qv::NavPresets {

namespace {

// The one-wheel and multi-wheel windows share their range controls.
RangeBarsPreset presenceRange()
{
    RangeBarsPreset p;
    // The span of the range bars is 180.
    p.span = 180;
    // The start side takes four buttons and is bounded by the last draw index; the end side has no
    // second button and is bounded by the draw count.
    p.start = side(button(u"Command5"), button(u"Command4"), button(u"Command61"), button(u"Command62"),
                   DrawLimit::LastDrawIndex);
    p.end = side(button(u"Command9"), {}, button(u"Command8"), button(u"Command10"), DrawLimit::DrawCount);
    // The last-N box starts with the text "900".
    p.lastN = lastN(QStringLiteral("900"));
    return p;
}

}  // namespace

ReferenceBarPreset supernumberReferenceBar()
{
    return standardBar(QStringLiteral("labend"), QStringLiteral("Label4"));
}

ReferenceBarPreset supernumberTestBar()
{
    // The last argument is empty, so this bar gets no control in that slot.
    ReferenceBarPreset p = drawBar(QStringLiteral("HSTest"), QStringLiteral("LabTest"), button(u"Command47", u"Ultima"),
                                   button(u"Command46", u"Seleziona per numero indice"), {});
    // The window's reference bar is "Estrazione di riferimento"; this one chooses the draw
    // whose situation its page shows.
    p.spokenName = QStringLiteral("Estrazione della situazione");
    return p;
}

RangeBarsPreset unaRuotaRange()
{
    return presenceRange();
}

}  // namespace qv::NavPresets

namespace qv::SelectionPresets {

WheelGridPreset supernumberWheels()
{
    // The strip lies outside the window's visible area, so the user never reaches it.
    WheelGridPreset p = wheels(QStringLiteral("FgR"), Palette::SelectGreen, SelectionReaction::None,
                               labels(QStringLiteral("Label6"), QStringLiteral("Label1")), WheelsAtLoad::None);
    // Hidden at the preset level: the grid is still built, it just starts out not shown.
    p.shown = false;
    return p;
}

PositionTogglesPreset supernumberPositions()
{
    return toggles(SelectionReaction::None);
}
NumberBoardPreset supernumberBoard()
{
    return {QStringLiteral("Fg90"), QStringLiteral("Command3"), true};
}
PlayCountPreset supernumberColpi()
{
    return colpi(20, 5, true);
}

RowHighlightPreset supernumberCandidateRows()
{
    return rows(QStringLiteral("Fg_CC"), 1, -1, AddOnDoubleClick::WhenRowSelected, QStringLiteral("Cmd_aggiunge"));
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
    // Only one wheel can be chosen, and its labels are hidden; at load only Bari is chosen.
    p.singleChoice = true;
    p.labels.shown = false;
    return p;
}

PositionGridPreset novantaPositionGrid()
{
    return positionGrid(QStringLiteral("FgPP"), SelectionReaction::None, {});
}

PositionTogglesPreset unaRuotaPositions()
{
    return toggles(SelectionReaction::RebuildOwn);
}
PositionGridPreset unaRuotaPositionGrid()
{
    // Both windows share the same FgPP preset, so a change to novantaPositionGrid reaches this one
    // too.
    return novantaPositionGrid();
}

}  // namespace qv::SelectionPresets
