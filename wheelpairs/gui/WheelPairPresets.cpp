/*
 * Builds the preset values for the two wheel-pair windows, the combinazioni di ruote one and the
 * ambo cardine one, from the PresetBuilders helpers. NavPresets gives each window one range-bar
 * preset, and SelectionPresets gives the wheel, position and extra controls. Each function returns
 * a fresh value, and no state is shared between calls.
 */
#include "wheelpairs/gui/WheelPairPresets.h"

#include "core/gui/PresetBuilders.h"

using namespace qv::PresetBuilders;

namespace qv::NavPresets {

RangeBarsPreset combinazioniDiRuoteRange()
{
    RangeBarsPreset p;
    p.span = 359;
    p.start = side(button(u"Command5"), button(u"Command4"), button(u"Command61"), button(u"Command62"),
                   DrawLimit::LastDrawIndex);
    p.end = side(button(u"Command9"), button(u"Command12"), button(u"Command8"), button(u"Command10"),
                 DrawLimit::DrawCount);
    p.lastN = lastN(QStringLiteral("360"));
    p.lastN.digitsOnly = true;
    return p;
}

RangeBarsPreset amboCardineRange()
{
    RangeBarsPreset p;
    p.span = 500;
    p.labelStyle = RangeLabelStyle::ValueDateMonth;
    p.startShown = false;
    // Unlike combinazioniDiRuoteRange, the first button slot is left empty here and the start bar
    // is not shown; firstOnMiss is set on the start date only.
    p.start = side({}, button(u"Command4"), button(u"Command61"), button(u"Command62"), DrawLimit::LastDrawIndex);
    p.start.date.firstOnMiss = true;
    // On the end side it is the second button slot that stays empty.
    p.end = side(button(u"Command9"), {}, button(u"Command8"), button(u"Command10"), DrawLimit::DrawCount);
    return p;
}

}  // namespace qv::NavPresets

namespace qv::SelectionPresets {

namespace {

// Both windows pick positions on the same strip; only its reaction differs.
PositionGridPreset pairPositionGrid(SelectionReaction reaction)
{
    return positionGrid(QStringLiteral("Fgp"), reaction,
                        labels(QStringLiteral("Label32"), QStringLiteral("Label30"), QStringLiteral("Seleziona")));
}

}  // namespace

WheelGridPreset combinazioniDiRuoteWheels()
{
    // The two windows differ in highlight palette, in their reaction to a change and in the wheels
    // on at load: green, RebuildOwn and all here, yellow, None and Bari only below.
    return stripWheels(Palette::SelectGreen, SelectionReaction::RebuildOwn, WheelsAtLoad::All);
}
PositionGridPreset combinazioniDiRuotePositionGrid()
{
    return pairPositionGrid(SelectionReaction::RebuildOwn);
}
RowHighlightPreset combinazioniDiRuoteRows()
{
    return rows(QStringLiteral("Fg2"), 1, -1, AddOnDoubleClick::Never);
}

WheelGridPreset amboCardineWheels()
{
    return stripWheels(Palette::SelectYellow, SelectionReaction::None, WheelsAtLoad::BariOnly);
}
PositionGridPreset amboCardinePositionGrid()
{
    return pairPositionGrid(SelectionReaction::None);
}
PlayCountPreset amboCardineColpi()
{
    return colpi(18, 9, false);
}

}  // namespace qv::SelectionPresets
