#include "tests/support/ControlsInSight.h"

#include "platform/gui/FlexGrid.h"

#include <QLabel>
#include <QLayout>
#include <QWidget>

#include <utility>
#include <vector>

namespace qv::test {

namespace {
// Whether the layout, or one nested in it, places w.
bool places(QLayout *layout, QWidget *w)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == w || (item->layout() && places(item->layout(), w)))
            return true;
    }
    return false;
}

// A control by its name, a caption by its text.
QString nameOf(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w); label && w->objectName().isEmpty())
        return QLatin1Char('"') + label->text() + QLatin1Char('"');
    return w->objectName();
}
}  // namespace

QStringList controlsOutOfSight(QWidget *window)
{
    QStringList faults;
    const QRect inside = window->rect();
    std::vector<std::pair<QWidget *, QRect>> controls;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // A caption has no name of its own but is read as much as the control beside it.
        const auto *label = qobject_cast<QLabel *>(w);
        const bool caption = w->objectName().isEmpty() && label && !label->text().isEmpty();
        if ((w->objectName().isEmpty() && !caption) || w->objectName().startsWith(QLatin1String("qt_")) ||
            !w->isVisible())
            continue;
        // A grid's frozen panes belong to the grid.
        if (qobject_cast<FlexGrid *>(w->parentWidget()))
            continue;
        // A control left out of the layout its parent has lies wherever it was made.
        if (QLayout *layout = w->parentWidget()->layout(); layout && !places(layout, w))
            faults << QStringLiteral("%1 is placed by no layout").arg(nameOf(w));
        const QRect at(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!inside.contains(at))
            faults << QStringLiteral("%1 lies outside the window").arg(nameOf(w));
        if (auto *grid = qobject_cast<FlexGrid *>(w);
            grid && grid->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
            int width = 0;
            for (int c = 0; c < grid->grid()->cols(); ++c)
                width += grid->isColumnHidden(c) ? 0 : grid->columnWidth(c);
            if (width > grid->viewport()->width())
                faults << QStringLiteral("%1 cuts its last columns").arg(nameOf(w));
        }
        controls.emplace_back(w, at);
    }
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            QWidget *a = controls[i].first, *b = controls[j].first;
            if (!a->isAncestorOf(b) && !b->isAncestorOf(a) && controls[i].second.intersects(controls[j].second))
                faults << QStringLiteral("%1 and %2 overlap").arg(nameOf(a), nameOf(b));
        }
    return faults;
}

}  // namespace qv::test
