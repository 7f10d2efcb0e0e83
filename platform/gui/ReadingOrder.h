#pragma once

#include <QList>

class QWidget;

namespace qv {

// The controls of window that Tab can reach, in reading order: line by line from the
// top, left to right on a line. A tab control stands where it is drawn: its tab bar,
// then the controls of its pages (the page shown first). A control made of parts
// (a grid, a list box, a calendar) is one stop.
QList<QWidget *> readingOrder(QWidget *window);

// Makes Tab and Shift+Tab walk window in reading order, round the window: the order is
// taken once the window is laid out and again whenever one of its tab controls turns to
// another page (a page may build its controls when first shown).
void followReadingOrder(QWidget *window);

}  // namespace qv
