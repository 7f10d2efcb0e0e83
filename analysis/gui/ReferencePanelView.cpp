/*
 * Builds and fills the reference-draw panel: two bold grids without scroll bars, side by side in a
 * 3 to 2 width split, each with one header row and one row per wheel. The constructor writes the
 * fixed texts once. showPanel then rewrites every number, mark colour and delay cell from
 * ReferencePanelData, and panelNumberColour maps each number mark to its back colour.
 */
#include "analysis/gui/ReferencePanelView.h"

#include "core/Tables.h"
#include "platform/gui/FlexGrid.h"
#include "analysis/gui/CaseColours.h"

#include <QHBoxLayout>

namespace qv {

namespace {

// One header row plus one row per wheel, so wheel w sits in grid row w + 1.
constexpr int kPanelRows = kWheelCount + 1;
// Widths in twips of the four delay columns: wheel name, "Rit S", "Rit U" and "Pres".
constexpr std::array<int, 4> kDelayWidths{225, 540, 630, 555};

// Sets the grid's font to bold at the given point size and turns off both scroll bars.
void setBoldFont(FlexGrid *g, double points)
{
    QFont f = g->font();
    f.setPointSizeF(points);
    f.setBold(true);
    g->setFont(f);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

}  // namespace

QColor panelNumberColour(PanelNumberMark m)
{
    switch (m) {
    case PanelNumberMark::NinetySelected:
        return CaseColours::Green;
    case PanelNumberMark::NinetyUnselected:
        return CaseColours::Yellow;
    case PanelNumberMark::Plain:
        break;
    }
    // Plain, and any value not listed above, falls through to white.
    return Palette::White;
}

ReferencePanelView::ReferencePanelView(QWidget *parent, bool wheelLabels) : QWidget(parent)
{
    m_numbers = new FlexGrid(this, QStringLiteral("FgEstratti"));
    m_delays = new FlexGrid(this, QStringLiteral("FgRRR"));
    setBoldFont(m_numbers, 9.75);
    setBoldFont(m_delays, 8.25);

    FlexGridModel *n = m_numbers->grid();
    {
        FlexGridModel::Batch batch(*n);
        // The format gives six columns, the label column and positions 1 to 5, and the loop below
        // reads that count back through cols().
        n->setFormatString(QStringLiteral("RU|1|2|3|4|5"));
        n->setRows(kPanelRows);
        n->setFixedRows(1);
        n->setFixedCols(1);
        for (int c = 0; c < n->cols(); ++c)
            n->setColAlignment(c, Qt::AlignCenter);
        if (wheelLabels)
            for (int w = 0; w < kWheelCount; ++w)
                n->setText(w + 1, 0, wheelAbbrev(w));
    }

    FlexGridModel *d = m_delays->grid();
    {
        FlexGridModel::Batch batch(*d);
        d->setCols(4);
        d->setRows(kPanelRows);
        d->setFixedRows(1);
        d->setFixedCols(0);
        // Column 0 has no header and holds the wheel abbreviations written below.
        d->setRowTexts(0, {QString(), QStringLiteral("Rit S"), QStringLiteral("Rit U"), QStringLiteral("Pres")});
        for (int c = 0; c < 4; ++c) {
            d->setColWidthTwips(c, kDelayWidths[static_cast<std::size_t>(c)]);
            d->setColAlignment(c, Qt::AlignCenter);
        }
        for (int w = 0; w < kWheelCount; ++w)
            d->setText(w + 1, 0, wheelAbbrev(w));
    }

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_numbers, 3);
    layout->addWidget(m_delays, 2);
}

void ReferencePanelView::showPanel(const ReferencePanelData &panel)
{
    FlexGridModel *n = m_numbers->grid();
    FlexGridModel *d = m_delays->grid();
    // Both grids stay batched until showPanel returns, so they are rewritten together.
    FlexGridModel::Batch numbersBatch(*n);
    FlexGridModel::Batch delaysBatch(*d);
    for (int w = 0; w < kWheelCount; ++w) {
        const auto wi = static_cast<std::size_t>(w);
        // p counts grid columns from 1, and pi is the same position as a 0-based index into the
        // panel arrays.
        for (int p = 1; p <= kPositions; ++p) {
            const auto pi = static_cast<std::size_t>(p - 1);
            n->setNumber(w + 1, p, panel.numbers[wi][pi]);
            n->setBackColor(w + 1, p, panelNumberColour(panel.marks[wi][pi]));
        }
        const PanelWheelDelays &delays = panel.wheels[wi];
        // A negative delay shows an empty white cell, and a delay of 0 shows "0" on yellow: -1
        // gives a blank cell, 0 gives a yellow "0", 4 gives a white "4".
        const auto writeDelay = [&](int col, int delay) {
            d->setText(w + 1, col, delay >= 0 ? QString::number(delay) : QString());
            d->setBackColor(w + 1, col, delay == 0 ? Palette::Yellow : Palette::White);
        };
        writeDelay(1, delays.delayAtReference);
        writeDelay(2, delays.delayAtLast);
        // The presence count is always written as a number on white, with no yellow case.
        d->setNumber(w + 1, 3, delays.presences);
        d->setBackColor(w + 1, 3, Palette::White);
    }
}

}  // namespace qv
