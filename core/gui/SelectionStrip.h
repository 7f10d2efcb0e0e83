#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace qv {

class ColorLabel;
class FlexGrid;

// Shapes a grid as a headerless strip of rows x cols centred cells, sized to its cells.
void shapeStrip(FlexGrid *g, int cols, int rows = 1);

// A small square label that paints a strip: its tooltip names what it does and its
// face shows the colour it paints.
ColorLabel *makeSelectAllLabel(const QString &name, const QString &toolTip, const QColor &face, QWidget *parent);

}  // namespace qv
