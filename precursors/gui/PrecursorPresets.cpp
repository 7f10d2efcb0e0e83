/*
 * Builds the control presets of the precursor window and the "dopo" window from the shared
 * builders. Both windows get the same reference bar and the same colpi combo. They differ in the
 * wheel strip: the precursor strip rewrites the shared wheel flags and starts on Bari, while the
 * "dopo" strip reacts to nothing and starts empty.
 */
#include "precursors/gui/PrecursorPresets.h"

using namespace qv::PresetBuilders;

namespace qv::NavPresets {

ReferenceBarPreset numeriPrecursoriReferenceBar()
{
    return standardBar(QStringLiteral("labend"));
}
ReferenceBarPreset dopoReferenceBar()
{
    return standardBar(QStringLiteral("labend"));
}

}  // namespace qv::NavPresets

namespace qv::SelectionPresets {

WheelGridPreset numeriPrecursoriWheels()
{
    return playWheels(SelectionReaction::RewriteShared, WheelsAtLoad::BariOnly);
}
PlayCountPreset numeriPrecursoriColpi()
{
    return colpi(20, 5, false);
}

WheelGridPreset dopoWheels()
{
    return playWheels(SelectionReaction::None, WheelsAtLoad::None);
}
PositionTogglesPreset dopoPositions()
{
    return toggles(SelectionReaction::None);
}
NumberBoardPreset dopoBoard()
{
    return {QStringLiteral("Fg90"), QString(), false};
}
PlayCountPreset dopoColpi()
{
    return colpi(20, 5, false);
}

}  // namespace qv::SelectionPresets
