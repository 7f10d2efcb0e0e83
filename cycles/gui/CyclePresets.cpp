/*
 * Builds the presets that configure the reference bars and the wheel and position selectors of the
 * cycle, last-draws and absent-numbers windows. Each preset starts from a shared builder and
 * changes a few fields.
 */
#include "cycles/gui/CyclePresets.h"

#include "core/gui/PresetBuilders.h"

using namespace qv::PresetBuilders;

namespace qv::NavPresets {

ReferenceBarPreset undiciRuoteReferenceBar()
{
    ReferenceBarPreset p = standardBar(QStringLiteral("labend"));
    // The 360-draws bar loads onto the last draw index. Because it writes rangeEnd, moving it also
    // moves the end draw that the other windows read.
    p.load = DrawLimit::LastDrawIndex;
    p.writesRangeEnd = true;
    return p;
}

ReferenceBarPreset ultimePresenzeReferenceBar()
{
    // The three empty arguments leave this bar without buttons. It keeps the default load but
    // still writes rangeEnd.
    ReferenceBarPreset p = drawBar(QStringLiteral("hFine"), QStringLiteral("labend"), {}, {}, {});
    p.writesRangeEnd = true;
    return p;
}

ReferenceBarPreset ccliTopDrawBar()
{
    ReferenceBarPreset p =
        drawBar(QStringLiteral("hs1"), QStringLiteral("Label2"), button(u"Command42_3", u"Vai all'ultima estrazione"),
                button(u"Command42_2", u"Ricerca per numero estrazione"), button(u"Command42_1", u"Ricera per data"));
    // The label shows the draw value with its date and the month ordinal, and the draw index
    // cannot go below 20.
    p.labelStyle = RefLabelStyle::ValueDateMonth;
    p.load = DrawLimit::LastDrawIndex;
    p.resetsMaximum = true;
    p.index.lowerBound = 20;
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
// The cycle window's toggles are built the same way as those of the 360-draws window.
PositionTogglesPreset ccliTopPositions()
{
    return toggles(SelectionReaction::None);
}

}  // namespace qv::SelectionPresets
