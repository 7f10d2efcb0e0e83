#include "archive/gui/ArchivePresets.h"

#include "core/gui/PresetBuilders.h"

using namespace qv::PresetBuilders;

namespace qv::NavPresets {

ReferenceBarPreset archivioDrawBar()
{
    ReferenceBarPreset p;
    p.barName = QStringLiteral("HScrestrazione");
    p.labelStyle = RefLabelStyle::None;
    p.buttons.last = button(u"Command4", u"Vai ultima estrazione");
    p.buttons.lastTarget = DrawLimit::DrawCount;
    p.index.button = button(u"Command42_1", u"Ricerca per numero indice");
    p.index.lowerBound = 20;
    p.date.button = button(u"Command59", u"Ricerca per data");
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
    return p;
}

}  // namespace qv::NavPresets

namespace qv::SelectionPresets {

RowHighlightPreset archivioDrawList()
{
    return rows(QStringLiteral("FgDB"), 1, -1, AddOnDoubleClick::Never);
}

}  // namespace qv::SelectionPresets
