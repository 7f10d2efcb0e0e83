#pragma once

class QMdiArea;
class QWidget;

namespace qv {

// Makes every child window of area reachable on a small screen: the area shows scroll
// bars as soon as a window reaches past its edges, and it scrolls to the control that
// takes the keyboard focus, so that Tab never leads to a control out of sight.
void keepWindowsInReach(QMdiArea *area);

// Scrolls area so that as much of w (a control inside one of its windows) as fits is in
// sight, its top left corner first. Nothing moves when w is already in sight or is not
// inside area.
void scrollToShow(QMdiArea *area, QWidget *w);

}  // namespace qv
