/*
 * Sets up and paints the case grid. The constructor fixes the column layout once, draw rebuilds
 * every row below the header from the case list, and clearCases cuts the grid back to the header.
 * Cell texts and marks come from ninetyCaseCellText and ninetyCaseMarkAt; markColour turns a mark
 * into a back colour, and draw then lays the fixed styles of the outcome columns over it. Each
 * method groups its changes in a FlexGridModel::Batch.
 */
#include "analysis/gui/NinetyCaseGridView.h"

#include "core/DrawTable.h"
#include "core/Tables.h"
#include "analysis/gui/CaseColours.h"

namespace qv {

namespace {
// Width in twips (1440 to the inch) given to each case-draw position column.
constexpr int kMinColumnTwips = 350;
}

NinetyCaseGridView::NinetyCaseGridView(QWidget *parent) : FlexGrid(parent, QStringLiteral("FgV"))
{
    FlexGridModel *g = grid();
    FlexGridModel::Batch batch(*g);
    g->setFormatString(ninetyCaseGridFormat());
    g->setFixedRows(1);
    g->setFixedCols(1);
    // Every column is centred, and ninetyCaseColumnHidden alone decides which ones are hidden.
    for (int c = 0; c < NinetyCaseColumn::Count; ++c) {
        g->setColAlignment(c, Qt::AlignCenter);
        g->setColHidden(c, ninetyCaseColumnHidden(c));
    }
    // The one-figure headers would make the case-draw columns too narrow for two digits.
    for (int p = 0; p < kPositions; ++p)
        g->setColWidthTwips(NinetyCaseColumn::FirstPosition + p, kMinColumnTwips);
    // Only the header row remains; draw adds the case rows.
    g->setRows(1);
}

void NinetyCaseGridView::clearCases()
{
    grid()->setRows(1);
}

// Covered, Ninety and Hits2 share green, so the bold that draw adds is what sets a Ninety cell
// apart.
std::optional<QColor> NinetyCaseGridView::markColour(NinetyCaseMark mark)
{
    switch (mark) {
    case NinetyCaseMark::Covered:
    case NinetyCaseMark::Ninety:
    case NinetyCaseMark::Hits2:
        return CaseColours::Green;
    case NinetyCaseMark::Hits1:
        return CaseColours::Yellow;
    case NinetyCaseMark::Hits3:
        return Palette::Orange;
    case NinetyCaseMark::Hits4:
        return Palette::Cyan;
    case NinetyCaseMark::Hits5:
        return Palette::LightBlue;
    case NinetyCaseMark::None:
        break;
    }
    // None leaves the cell's default colour, because draw then sets no back colour.
    return std::nullopt;
}

void NinetyCaseGridView::draw(const CaseList &cases, const DrawTable &table)
{
    FlexGridModel *g = grid();
    FlexGridModel::Batch batch(*g);
    // Dropping the old rows first gives every new cell its default look.
    g->setRows(1);
    // One row per case plus the header: 12 cases give 13 rows, with row 0 the header.
    g->setRows(cases.size() + 1);
    for (int i = 0; i < cases.size(); ++i) {
        const int r = i + 1;
        for (int c = 0; c < NinetyCaseColumn::Count; ++c) {
            g->setText(r, c, ninetyCaseCellText(cases, i, c, table));
            const NinetyCaseMark mark = ninetyCaseMarkAt(cases, i, c);
            // The mark colours come first, so the fixed back colours set below replace any mark
            // colour on HitDraw, HitDate and HitIds.
            if (const auto colour = markColour(mark))
                g->setBackColor(r, c, *colour);
            if (mark == NinetyCaseMark::Ninety)
                g->setBold(r, c, true);
        }
        g->setBackColor(r, NinetyCaseColumn::HitDraw, Palette::LightYellow);
        g->setBackColor(r, NinetyCaseColumn::HitDate, Palette::LightYellow);
        // Colpo and HitCount keep their mark back colour and only get bold text in their own fore
        // colour.
        g->setBold(r, NinetyCaseColumn::Colpo, true);
        g->setForeColor(r, NinetyCaseColumn::Colpo, CaseColours::Blue);
        g->setBold(r, NinetyCaseColumn::HitCount, true);
        g->setForeColor(r, NinetyCaseColumn::HitCount, CaseColours::Red);
        g->setBold(r, NinetyCaseColumn::HitIds, true);
        g->setBackColor(r, NinetyCaseColumn::HitIds, Palette::Cyan);
    }
}

}  // namespace qv
