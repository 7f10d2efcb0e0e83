/*
 * Fills preset structs from arguments plus fixed object names and texts. The larger builders call
 * the smaller: standardBar goes through drawBar and button, playWheels and stripWheels through
 * wheels and labels, positionBoxes through toggles. Any field a builder does not set keeps its
 * default from the struct's declaration.
 */
#include "core/gui/PresetBuilders.h"

namespace qv::PresetBuilders {

ButtonSetup button(const char16_t *name, const char16_t *tip)
{
    // Turns the UTF-16 literals into QStrings; the default tip u"" gives an empty tooltip.
    return {QString::fromUtf16(name), QString::fromUtf16(tip)};
}

ReferenceBarPreset drawBar(const QString &bar, const QString &label, ButtonSetup last, ButtonSetup index,
                           ButtonSetup date)
{
    // Fields not assigned below keep their struct defaults.
    ReferenceBarPreset p;
    p.barName = bar;
    p.labelName = label;
    p.buttons.last = std::move(last);
    p.index.button = std::move(index);
    p.date.button = std::move(date);
    return p;
}

ReferenceBarPreset standardBar(const QString &label, const QString &second)
{
    // The bar name hFine and the Command22, Command23, Command24 buttons are fixed; callers choose
    // only the label and the optional second label.
    ReferenceBarPreset p =
        drawBar(QStringLiteral("hFine"), label, button(u"Command22", u"Ultima"),
                button(u"Command23", u"Seleziona per numero indice"), button(u"Command24", u"Seleziona per data"));
    p.secondLabelName = second;
    return p;
}

RangeSideSetup side(ButtonSetup last, ButtonSetup first, ButtonSetup index, ButtonSetup date, DrawLimit dateLimit)
{
    RangeSideSetup s;
    s.buttons.last = std::move(last);
    s.buttons.first = std::move(first);
    s.index.button = std::move(index);
    // Index searches are always bounded by DrawCount, while the date search is untitled and
    // bounded by the caller's dateLimit.
    s.index.limit = DrawLimit::DrawCount;
    s.date.button = std::move(date);
    s.date.titled = false;
    s.date.limit = dateLimit;
    return s;
}

LastNSetup lastN(const QString &initial)
{
    LastNSetup l;
    l.initial = initial;
    // Only the initial text varies; the Command13 button and its tooltip are the same everywhere.
    l.button = button(u"Command13", u"Imposta le ultime... N.. estrazioni");
    return l;
}

SelectAllSetup labels(const QString &all, const QString &none, const QString &allTip)
{
    // The fourth member is fixed to "Deseleziona" for every caller.
    return {all, none, allTip, QStringLiteral("Deseleziona")};
}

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

WheelGridPreset playWheels(SelectionReaction reaction, WheelsAtLoad atLoad)
{
    // Play windows share FgRG, SelectGreen and the Label22 / Label21 pair; only reaction and load
    // state vary.
    return wheels(QStringLiteral("FgRG"), Palette::SelectGreen, reaction,
                  labels(QStringLiteral("Label22"), QStringLiteral("Label21")), atLoad);
}

WheelGridPreset stripWheels(const QColor &colour, SelectionReaction reaction, WheelsAtLoad atLoad)
{
    // Same as playWheels but with grid FgR, Label6 / Label9 and a caller-chosen colour.
    return wheels(QStringLiteral("FgR"), colour, reaction, labels(QStringLiteral("Label6"), QStringLiteral("Label9")),
                  atLoad);
}

PositionTogglesPreset toggles(SelectionReaction reaction)
{
    // baseName keeps its default, so the labels are LblPN_1 .. LblPN_5.
    PositionTogglesPreset p;
    p.reaction = reaction;
    return p;
}

PositionGridPreset positionGrid(const QString &name, SelectionReaction reaction, SelectAllSetup l)
{
    // Aggregate order follows PositionGridPreset: grid name, reaction, labels.
    return {name, reaction, std::move(l)};
}

PlayCountPreset colpi(int entries, int atLoad, bool writes)
{
    // The name stays ComboC; colpi(20, 10, false) gives the same preset as a default-built one.
    PlayCountPreset p;
    p.entries = entries;
    p.atLoad = atLoad;
    p.writesPlayCount = writes;
    return p;
}

RowHighlightPreset rows(const QString &grid, int first, int last, AddOnDoubleClick add, const QString &button)
{
    RowHighlightPreset p;
    p.gridName = grid;
    p.firstCol = first;
    p.lastCol = last;
    p.doubleClick = add;
    p.addButtonName = button;
    // Without a button name the tooltip keeps its default.
    if (!button.isEmpty())
        p.addButtonTip = QStringLiteral("Aggiunge previsione");
    return p;
}

}  // namespace qv::PresetBuilders

namespace qv::SelectionPresets {

PositionTogglesPreset positionBoxes()
{
    // Built on toggles, then switched to the check-box variant named Ch_P_1 .. Ch_P_5, with no
    // RebuildOwn flags.
    PositionTogglesPreset p = PresetBuilders::toggles(SelectionReaction::None);
    p.baseName = QStringLiteral("Ch_P");
    p.checkBoxes = true;
    return p;
}

}  // namespace qv::SelectionPresets
