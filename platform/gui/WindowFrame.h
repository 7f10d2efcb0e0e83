#pragma once

#include <Qt>

class QMdiSubWindow;
class QWidget;

namespace qv {

enum class MinimiseButton { Without, With };

// Gives window the frame of a window with a fixed border: a title bar with its system
// menu and close button, a minimise button only when asked, never a maximise button,
// and no resizing. The frame a window opens in takes these hints from the window; it
// keeps the size the window opens at.
void setFixedBorder(QWidget *window, MinimiseButton minimise = MinimiseButton::Without);

// Whether window asked for a fixed border.
bool hasFixedBorder(const QWidget *window);

// The hints of the frame a child window opens in: the window's own, or none (the frame
// with every button and free resizing) when it gave none.
Qt::WindowFlags frameHintsOf(const QWidget *window);

// Called once window is shown at the size it opens at, in frame when it has one: a
// window with a fixed border, and its frame, keep that size.
void keepOpeningSize(QWidget *window, QMdiSubWindow *frame);

}  // namespace qv
