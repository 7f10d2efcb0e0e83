#pragma once

#include <QColor>
#include <QStringList>

class QWidget;

namespace qv::test {

// What a person sees of a window, as plain text lines that stay the same from run to
// run: the title, then every visible control in the order of the widget tree: the
// texts and colours of labels, the captions and states of buttons (enabled, checked),
// the value of lists, boxes and bars, the page each tab control shows, each visible
// grid's cells (text, back and fore colour by name, bold, flood bar) and where it is
// scrolled. Geometry, pixels and fonts are left out. A control that its window hides
// shows as one line saying so. Large grids keep their first and last rows and
// columns, and a checksum stands for the rest, so a change there still shows.
QStringList snapshotLines(QWidget *window);

// The name of a colour as the windows use it ("Yellow", "SelectGreen", "Red"), else
// its #rrggbb.
QString colourName(const QColor &c);

}  // namespace qv::test
