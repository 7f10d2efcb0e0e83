/*
 * Builds the navigation setups for each window's reference bar or range bars as plain values.
 * Anonymous helpers assemble ButtonSetup pairs, a three-button single bar, a range side and a
 * last-N box. Each public function starts from one of these, or from a default-constructed preset,
 * and overrides only the fields that window needs. Every call returns a fresh copy, so a caller
 * can change its preset without touching another window's.
 */
#include "core/gui/NavPresets.h"

namespace qv::NavPresets {

namespace {

// The tooltip defaults to empty, so button(u"Command5") yields a named button without a tip; the
// two strings fill ButtonSetup in its field order.
ButtonSetup button(const char16_t *name, const char16_t *tip = u"")
{
    return {QString::fromUtf16(name), QString::fromUtf16(tip)};
}

// The three buttons of most single bars: last, index and date (titled, up to lastDrawIndex).
ReferenceBarPreset standardBar(const QString &label, const QString &second = QString())
{
    ReferenceBarPreset p;
    p.barName = QStringLiteral("hFine");
    p.labelName = label;
    p.secondLabelName = second;
    p.buttons.last = button(u"Command22", u"Ultima");
    p.index.button = button(u"Command23", u"Seleziona per numero indice");
    p.date.button = button(u"Command24", u"Seleziona per data");
    return p;
}

// Buttons of a range side; the plain date searches of range windows have no title.
RangeSideSetup side(ButtonSetup last, ButtonSetup first, ButtonSetup index, ButtonSetup date, DrawLimit dateLimit)
{
    RangeSideSetup s;
    s.buttons.last = std::move(last);
    s.buttons.first = std::move(first);
    s.index.button = std::move(index);
    // Every range side caps its index search at DrawCount; only the date search's cap comes from
    // the caller.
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
    // boxName keeps its default and digitsOnly stays false; combinazioniDiRuoteRange is the only
    // preset here that sets it afterwards.
    l.button = button(u"Command13", u"Imposta le ultime... N.. estrazioni");
    return l;
}

// The one-wheel and multi-wheel windows share their range controls.
RangeBarsPreset presenceRange()
{
    RangeBarsPreset p;
    p.span = 180;
    p.start = side(button(u"Command5"), button(u"Command4"), button(u"Command61"), button(u"Command62"),
                   DrawLimit::LastDrawIndex);
    // The end side passes {} for its first button, leaving it default-constructed, where
    // combinazioniDiRuoteRange supplies Command12.
    p.end = side(button(u"Command9"), {}, button(u"Command8"), button(u"Command10"), DrawLimit::DrawCount);
    // With the end bar at 2000, LastNDraws::apply turns this 900 into a start of 1101, since 2000
    // - 900 = 1100 exceeds 100.
    p.lastN = lastN(QStringLiteral("900"));
    return p;
}

}  // namespace

// Of these three, only simpa90 adds a second label; dopo and numeriPrecursori build identical
// presets.
ReferenceBarPreset simpa90ReferenceBar() { return standardBar(QStringLiteral("labend"), QStringLiteral("Label44")); }
ReferenceBarPreset dopoReferenceBar() { return standardBar(QStringLiteral("labend")); }
ReferenceBarPreset numeriPrecursoriReferenceBar() { return standardBar(QStringLiteral("labend")); }

ReferenceBarPreset metodinoReferenceBar()
{
    ReferenceBarPreset p = standardBar(QStringLiteral("labend"));
    p.writesRangeEnd = true;
    return p;
}

ReferenceBarPreset undiciRuoteReferenceBar()
{
    ReferenceBarPreset p = standardBar(QStringLiteral("labend"));
    // Besides writing the range end as metodino does, this bar loads at LastDrawIndex instead of
    // the preset's default.
    p.load = DrawLimit::LastDrawIndex;
    p.writesRangeEnd = true;
    return p;
}

ReferenceBarPreset ultimePresenzeReferenceBar()
{
    // Starts from a default preset rather than standardBar, so this bar gets none of the last,
    // index or date buttons.
    ReferenceBarPreset p;
    p.barName = QStringLiteral("hFine");
    p.labelName = QStringLiteral("labend");
    p.writesRangeEnd = true;
    return p;
}

ReferenceBarPreset supernumberReferenceBar()
{
    return standardBar(QStringLiteral("labend"), QStringLiteral("Label4"));
}

ReferenceBarPreset supernumberTestBar()
{
    // Sets only the last and index buttons; its date button stays default-constructed.
    ReferenceBarPreset p;
    p.barName = QStringLiteral("HSTest");
    p.labelName = QStringLiteral("LabTest");
    p.buttons.last = button(u"Command47", u"Ultima");
    p.index.button = button(u"Command46", u"Seleziona per numero indice");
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
    // As in archivioDrawBar, the index search has a lower bound of 20, which miniElencoDrawBar
    // leaves unset.
    p.index.lowerBound = 20;
    p.date.button = button(u"Command42_1", u"Ricera per data");
    p.date.viaModelOrder = true;
    return p;
}

ReferenceBarPreset miniElencoDrawBar()
{
    ReferenceBarPreset p;
    p.barName = QStringLiteral("hs1");
    p.labelStyle = RefLabelStyle::None;
    p.load = DrawLimit::LastDrawIndex;
    p.resetsMaximum = true;
    // The window's "Ultima estrazione" button does what its tooltip says.
    p.buttons.last = button(u"Command56", u"Ultima estrazione");
    p.index.button = button(u"Command42_0", u"Ricerca per numero indice");
    // The bar follows draws added while the list is open, so their indices are accepted.
    p.index.raisesMaximum = true;
    p.date.button = button(u"Command42_1", u"Cerca estrazione per data");
    p.date.viaModelOrder = true;
    return p;
}

ReferenceBarPreset archivioDrawBar()
{
    ReferenceBarPreset p;
    p.barName = QStringLiteral("HScrestrazione");
    p.labelStyle = RefLabelStyle::None;
    p.buttons.last = button(u"Command4", u"Vai ultima estrazione");
    // Only this bar retargets its last button, to DrawCount; every other preset here keeps the
    // default lastTarget.
    p.buttons.lastTarget = DrawLimit::DrawCount;
    p.index.button = button(u"Command42_1", u"Ricerca per numero indice");
    p.index.lowerBound = 20;
    p.date.button = button(u"Command59", u"Ricerca per data");
    p.date.viaModelOrder = true;
    return p;
}

RangeBarsPreset ambateFrmNNRange()
{
    RangeBarsPreset p;
    // Both sides cap their date search at DrawCount, and no last-N box is set.
    p.span = 1799;
    p.countLabelName = QStringLiteral("Label9");
    p.start = side(button(u"CmdRff1"), button(u"CmdRii1"), button(u"CmdRN1"), button(u"CmdRD1"),
                   DrawLimit::DrawCount);
    p.end = side(button(u"CmdRff2"), button(u"CmdRii2"), button(u"CmdRN2"), button(u"CmdRD2"),
                 DrawLimit::DrawCount);
    return p;
}

RangeBarsPreset combinazioniDiRuoteRange()
{
    RangeBarsPreset p;
    p.span = 359;
    p.start = side(button(u"Command5"), button(u"Command4"), button(u"Command61"), button(u"Command62"),
                   DrawLimit::LastDrawIndex);
    p.end = side(button(u"Command9"), button(u"Command12"), button(u"Command8"), button(u"Command10"),
                 DrawLimit::DrawCount);
    p.lastN = lastN(QStringLiteral("360"));
    // Of all the presets here, only this last-N box is digits-only, so only it gets the digit
    // validator and double-click clearing.
    p.lastN.digitsOnly = true;
    return p;
}

RangeBarsPreset amboCardineRange()
{
    RangeBarsPreset p;
    p.span = 500;
    p.labelStyle = RangeLabelStyle::ValueDateMonth;
    p.startShown = false;
    // The start side has no last button and the end side no first button; each is passed as {}.
    p.start = side({}, button(u"Command4"), button(u"Command61"), button(u"Command62"), DrawLimit::LastDrawIndex);
    p.start.date.firstOnMiss = true;
    p.end = side(button(u"Command9"), {}, button(u"Command8"), button(u"Command10"), DrawLimit::DrawCount);
    return p;
}

RangeBarsPreset novantaRange() { return presenceRange(); }
RangeBarsPreset unaRuotaRange() { return presenceRange(); }

}  // namespace qv::NavPresets
