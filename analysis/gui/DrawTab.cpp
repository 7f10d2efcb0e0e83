/*
 * Builds the "Estrazione" tab. The grid fga shows one draw, one row per wheel with its
 * abbreviation in column 0 and one column per position. The grid FgS lists the hits after the
 * reference draw. The caption label comes from the caller and is laid out here above fga. showDraw
 * overwrites every number and colour from a DrawView. showHits rebuilds FgS from a list, and
 * clearHits leaves only its header row.
 */
#include "analysis/gui/DrawTab.h"

#include "core/Tables.h"
#include "platform/gui/FlexGrid.h"
#include "analysis/gui/CaseColours.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace qv {

DrawTab::DrawTab(QLabel *caption, QWidget *parent) : QWidget(parent), m_caption(caption)
{
    m_draw = new FlexGrid(this, QStringLiteral("fga"));
    // Its caption tells the draw shown, not what the grid is.
    m_draw->setAccessibleName(QStringLiteral("Estrazione"));
    FlexGridModel *g = m_draw->grid();
    // One column of wheel names plus kPositions number columns, one row per wheel, and no fixed
    // header row.
    g->setCols(kPositions + 1);
    g->setRows(kWheelCount);
    g->setFixedRows(0);
    g->setFixedCols(1);
    for (int w = 0; w < kWheelCount; ++w)
        g->setText(w, 0, wheelAbbrev(w));
    for (int c = 0; c <= kPositions; ++c) {
        g->setColAlignment(c, Qt::AlignCenter);
        g->setColWidthTwips(c, 480);
    }
    m_draw->verticalHeader()->setDefaultSectionSize(17);
    m_draw->setFixedWidth(6 * 32 + 4);

    m_hits = new FlexGrid(this, QStringLiteral("FgS"));
    FlexGridModel *s = m_hits->grid();
    s->setHeaderFormat(QStringLiteral("P|C  |S|R  |Numeri"), 0);
    for (int c = 0; c < s->cols(); ++c)
        s->setColAlignment(c, Qt::AlignCenter);
    s->setColWidthTwips(4, 1500);

    auto *hitsTitle = new QLabel(QStringLiteral("Esiti dopo estrazione finale"), this);
    hitsTitle->setObjectName(QStringLiteral("Label45"));

    auto *left = new QVBoxLayout;
    left->setSpacing(2);
    left->addWidget(m_caption);
    left->addWidget(m_draw, 1);
    auto *right = new QVBoxLayout;
    right->setSpacing(2);
    right->addWidget(hitsTitle);
    right->addWidget(m_hits, 1);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(left);
    layout->addLayout(right, 1);
}

// Rewrites the caption and every cell, wheel names included, so no earlier draw's numbers or
// colours remain.
void DrawTab::showDraw(const DrawView &view)
{
    m_caption->setText(view.caption);
    FlexGridModel *g = m_draw->grid();
    FlexGridModel::Batch batch(*g);
    for (int w = 0; w < kWheelCount; ++w) {
        g->setText(w, 0, wheelAbbrev(w));
        for (int p = 1; p <= kPositions; ++p) {
            // The view's arrays index positions from 0 while grid columns start at 1, hence p - 1.
            g->setNumber(w, p, view.numbers[static_cast<std::size_t>(w)][static_cast<std::size_t>(p - 1)]);
            g->setBackColor(
                w, p,
                CaseColours::drawCellColor(view.marks[static_cast<std::size_t>(w)][static_cast<std::size_t>(p - 1)]));
        }
    }
}

void DrawTab::clearHits()
{
    m_hits->grid()->setRows(1);
}

void DrawTab::showHits(const std::vector<HitAfterReference> &hits)
{
    FlexGridModel *s = m_hits->grid();
    FlexGridModel::Batch batch(*s);
    // Cutting to the header row before growing discards the old rows instead of resizing over
    // them.
    s->setRows(1);
    s->setRows(static_cast<int>(hits.size()) + 1);
    // Hit i goes to row i + 1, under the header, with its five texts in column order.
    int r = 1;
    for (const HitAfterReference &h : hits) {
        s->setRowTexts(r++, {QString::number(h.forecast), QString::number(h.colpo), QString::number(h.count),
                             h.wheelText, h.numbers});
    }
}

}  // namespace qv
