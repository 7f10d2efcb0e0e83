/*
 * Shapes FlexGrids into fixed-size, headerless selection strips and makes the small square labels
 * placed beside them. The strip's size follows from the cell constants, so the grid never scrolls.
 * The label's face colour and tooltip are set by the caller.
 */
#include "core/gui/SelectionStrip.h"

#include "core/gui/ColorLabel.h"
#include "platform/gui/FlexGrid.h"

#include <QHeaderView>

namespace qv {

namespace {
constexpr int kCellWidth = 28;
constexpr int kCellHeight = 20;
constexpr int kSquare = 12;
}  // namespace

// No fixed rows or columns, so every cell is a selectable one.
void shapeStrip(FlexGrid *g, int cols, int rows)
{
    FlexGridModel *m = g->grid();
    m->setFixedRows(0);
    m->setFixedCols(0);
    m->setRows(rows);
    m->setCols(cols);
    for (int c = 0; c < cols; ++c)
        m->setColAlignment(c, Qt::AlignCenter);
    g->horizontalHeader()->setDefaultSectionSize(kCellWidth);
    g->verticalHeader()->setDefaultSectionSize(kCellHeight);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The frame is added on both sides; e.g. 11 columns with a 1-pixel frame give 11 * 28 + 2 =
    // 310 pixels wide.
    const int frame = 2 * g->frameWidth();
    g->setFixedSize(cols * kCellWidth + frame, rows * kCellHeight + frame);
}

ColorLabel *makeSelectAllLabel(const QString &name, const QString &toolTip, const QColor &face, QWidget *parent)
{
    auto *l = new ColorLabel(parent);
    l->setObjectName(name);
    l->setToolTip(toolTip);
    // The tooltip also serves as the accessible name, since the square shows no text.
    l->setAccessibleName(toolTip);
    l->setFrameShape(QFrame::Box);
    l->setFixedSize(kSquare, kSquare);
    l->setBackColor(face);
    return l;
}

}  // namespace qv
