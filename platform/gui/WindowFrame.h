#pragma once

#include <QtGlobal>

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

}  // namespace qv
