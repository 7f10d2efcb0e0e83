#pragma once

class QPainter;
class QPalette;
class QRect;

namespace qv {

// The frame that shows which cell or small label has the keyboard focus: a solid line in
// the highlight colour just inside rect, plain to see on any of the selection colours
// (the style's own frame is a faint tint on them).
void drawFocusFrame(QPainter &painter, const QRect &rect, const QPalette &palette);

}  // namespace qv
