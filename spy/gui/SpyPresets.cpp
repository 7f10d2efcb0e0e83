/*
 * Supplies fixed presets for the spy window's controls. Each preset is either built by a
 * PresetBuilders helper or written as a literal, and names the grids and buttons it belongs to.
 */
#include "spy/gui/SpyPresets.h"

#include "core/gui/PresetBuilders.h"

using namespace qv::PresetBuilders;

namespace qv::NavPresets {

ReferenceBarPreset simpa90ReferenceBar()
{
    return standardBar(QStringLiteral("labend"), QStringLiteral("Label44"));
}

}  // namespace qv::NavPresets

namespace qv::SelectionPresets {

WheelGridPreset simpa90Wheels()
{
    // The wheel grid's selection rewrites the shared play-wheel flags, and only Bari is selected
    // at load.
    return playWheels(SelectionReaction::RewriteShared, WheelsAtLoad::BariOnly);
}
NumberBoardPreset simpa90Board()
{
    return {QStringLiteral("Fg90"), QStringLiteral("Command3"), true};
}
PlayCountPreset simpa90Colpi()
{
    return colpi(20, 10, true);
}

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

}  // namespace qv::SelectionPresets
