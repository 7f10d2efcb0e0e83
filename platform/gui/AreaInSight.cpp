#include "platform/gui/AreaInSight.h"

#include <QApplication>
#include <QMdiArea>
#include <QScrollBar>
#include <QWidget>

namespace qv {

namespace {

// How far to scroll along one axis so that [begin, end) shows in [0, extent): no move
// when it is already in sight, else its far end in sight, its near end first when it
// is longer than the extent.
int shift(int begin, int end, int extent)
{
    if (begin >= 0 && end <= extent)
        return 0;
    if (begin < 0 || end - begin > extent)
        return begin;
    return end - extent;
}

}  // namespace

void scrollToShow(QMdiArea *area, QWidget *w)
{
    QWidget *viewport = area->viewport();
    if (!w || !viewport->isAncestorOf(w))
        return;
    const QRect r(w->mapTo(viewport, QPoint(0, 0)), w->size());
    // The scroll bars move the windows by their value: a larger value shows what lies
    // further right or down.
    if (const int dx = shift(r.left(), r.left() + r.width(), viewport->width()))
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->value() + dx);
    if (const int dy = shift(r.top(), r.top() + r.height(), viewport->height()))
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() + dy);
}

void keepWindowsInReach(QMdiArea *area)
{
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QObject::connect(qApp, &QApplication::focusChanged, area,
                     [area](QWidget *, QWidget *now) { scrollToShow(area, now); });
}

}  // namespace qv
