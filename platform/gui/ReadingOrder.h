#pragma once

#include <QList>

class QWidget;

namespace qv {

// The controls of window that Tab can reach, in reading order, block by block. A block is
// a panel or group box that holds controls, a tab page, or the controls of a nested
// layout: the controls of one block come together, read line by line from the top and
// left to right on a line, blocks inside it in the same way; the blocks of one level are
// read in that order too, each where its rectangle stands. A tab control stands where it
// is drawn: its tab bar, then the controls of its pages (the page shown first). A control
// made of parts (a grid, a list box, a calendar, a strip that takes the focus) is one stop.
QList<QWidget *> readingOrder(QWidget *window);

// Makes Tab and Shift+Tab walk window in reading order, round the window: the order is
// taken once the window is laid out and again whenever one of its tab controls turns to
// another page (a page may build its controls when first shown).
void followReadingOrder(QWidget *window);

}  // namespace qv
