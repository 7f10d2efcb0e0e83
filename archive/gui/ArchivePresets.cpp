#include "archive/gui/ArchivePresets.h"

#include "core/gui/PresetBuilders.h"

using namespace qv::PresetBuilders;

namespace qv::NavPresets {

ReferenceBarPreset archivioDrawBar()
{
    ReferenceBarPreset p =
        drawBar(QStringLiteral("HScrestrazione"), {}, button(u"Command4", u"Vai ultima estrazione"),
                button(u"Command42_1", u"Ricerca per numero indice"), button(u"Command59", u"Ricerca per data"));
    p.labelStyle = RefLabelStyle::None;
    p.spokenName = QStringLiteral("Estrazione");
    p.buttons.lastTarget = DrawLimit::DrawCount;
    p.index.lowerBound = 20;
    return p;
}

ReferenceBarPreset miniElencoDrawBar()
{
    // The window's "Ultima estrazione" button does what its tooltip says.
    ReferenceBarPreset p = drawBar(QStringLiteral("hs1"), {}, button(u"Command56", u"Ultima estrazione"),
                                   button(u"Command42_0", u"Ricerca per numero indice"),
                                   button(u"Command42_1", u"Cerca estrazione per data"));
    p.labelStyle = RefLabelStyle::None;
    p.spokenName = QStringLiteral("Estrazione");
    p.load = DrawLimit::LastDrawIndex;
    p.resetsMaximum = true;
    // The bar follows draws added while the list is open, so their indices are accepted.
    p.index.raisesMaximum = true;
    return p;
}

}  // namespace qv::NavPresets

namespace qv::SelectionPresets {

RowHighlightPreset archivioDrawList()
{
    return rows(QStringLiteral("FgDB"), 1, -1, AddOnDoubleClick::Never);
}

}  // namespace qv::SelectionPresets
