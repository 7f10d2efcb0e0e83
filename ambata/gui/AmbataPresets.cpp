/*
 * Builds the presets for the navigation and selection controls of the ambata method and
 * 90-statistics windows on top of the shared preset builders.
 */
#include "ambata/gui/AmbataPresets.h"

using namespace qv::PresetBuilders;

namespace qv::NavPresets {

ReferenceBarPreset metodinoReferenceBar()
{
    ReferenceBarPreset p = standardBar(QStringLiteral("labend"));
    // The standard bar labelled "labend" gets writesRangeEnd set on top of its defaults.
    p.writesRangeEnd = true;
    return p;
}

RangeBarsPreset ambateFrmNNRange()
{
    RangeBarsPreset p;
    p.span = 1799;
    p.countLabelName = QStringLiteral("Label9");
    // Both range ends use the same four-button layout, each limited by the draw count.
    p.start = side(button(u"CmdRff1"), button(u"CmdRii1"), button(u"CmdRN1"), button(u"CmdRD1"), DrawLimit::DrawCount);
    p.end = side(button(u"CmdRff2"), button(u"CmdRii2"), button(u"CmdRN2"), button(u"CmdRD2"), DrawLimit::DrawCount);
    return p;
}

}  // namespace qv::NavPresets

namespace qv::SelectionPresets {

WheelGridPreset metodinoWheels()
{
    // The two wheel grids differ only in the wheels selected at load: Bari alone here, all of them
    // for the statistics window.
    return playWheels(SelectionReaction::RewriteShared, WheelsAtLoad::BariOnly);
}
PlayCountPreset metodinoColpi()
{
    return colpi(20, 12, false);
}
WheelGridPreset ambateFrmNNWheels()
{
    return playWheels(SelectionReaction::RewriteShared, WheelsAtLoad::All);
}

}  // namespace qv::SelectionPresets
