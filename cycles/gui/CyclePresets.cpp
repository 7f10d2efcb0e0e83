#include "cycles/gui/CyclePresets.h"

#include "core/gui/PresetBuilders.h"

using namespace qv::PresetBuilders;

namespace qv::NavPresets {

ReferenceBarPreset undiciRuoteReferenceBar()
{
    ReferenceBarPreset p = standardBar(QStringLiteral("labend"));
    p.load = DrawLimit::LastDrawIndex;
    p.writesRangeEnd = true;
    return p;
}

ReferenceBarPreset ultimePresenzeReferenceBar()
{
    ReferenceBarPreset p;
    p.barName = QStringLiteral("hFine");
    p.labelName = QStringLiteral("labend");
    p.writesRangeEnd = true;
    return p;
}

ReferenceBarPreset ccliTopDrawBar()
{
    ReferenceBarPreset p;
    p.barName = QStringLiteral("hs1");
    p.labelName = QStringLiteral("Label2");
    p.labelStyle = RefLabelStyle::ValueDateMonth;
    p.load = DrawLimit::LastDrawIndex;
    p.resetsMaximum = true;
    p.buttons.last = button(u"Command42_3", u"Vai all'ultima estrazione");
    p.index.button = button(u"Command42_2", u"Ricerca per numero estrazione");
    p.index.lowerBound = 20;
    p.date.button = button(u"Command42_1", u"Ricera per data");
    return p;
}

}  // namespace qv::NavPresets

namespace qv::SelectionPresets {

WheelGridPreset ultimePresenzeWheels()
{
    return playWheels(SelectionReaction::None, WheelsAtLoad::BariOnly);
}
WheelGridPreset ccliTopWheels()
{
    // The cycles window's select-all label wears the selection yellow, not the usual green face.
    WheelGridPreset p = stripWheels(Palette::SelectYellow, SelectionReaction::None, WheelsAtLoad::BariOnly);
    p.selectAllFace = Palette::SelectYellow;
    return p;
}
PositionTogglesPreset undiciRuotePositions()
{
    return toggles(SelectionReaction::None);
}
PositionTogglesPreset ccliTopPositions()
{
    return toggles(SelectionReaction::None);
}

}  // namespace qv::SelectionPresets
