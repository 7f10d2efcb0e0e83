#include "platform/gui/FlexGridAccessible.h"

#include "platform/gui/FlexGrid.h"

namespace qv {

namespace {
// A frozen pane is a plain table view lying inside its grid.
bool isPaneOfAGrid(QObject *object)
{
    auto *view = qobject_cast<QTableView *>(object);
    return view && !qobject_cast<FlexGrid *>(view) && qobject_cast<FlexGrid *>(view->parentWidget());
}

QAccessibleInterface *gridFactory(const QString &, QObject *object)
{
    auto *view = qobject_cast<QTableView *>(object);
    if (!view)
        return nullptr;
    // A pane is drawn over its grid's cells: to a screen reader it is a part of the grid
    // with nothing inside.
    if (isPaneOfAGrid(view))
        return new ChildlessAccessible(view, QAccessible::Pane);
    // Qt's own tables (the calendar's days) are small and keep their cells.
    if (qobject_cast<FlexGrid *>(view) || (!view->objectName().isEmpty() && !view->objectName().startsWith(u"qt_")))
        return new FlexGridAccessible(view);
    return nullptr;
}
}  // namespace

FlexGridAccessible::FlexGridAccessible(QTableView *grid) : ChildlessAccessible(grid, QAccessible::Table) {}

QString FlexGridAccessible::text(QAccessible::Text t) const
{
    const auto *grid = static_cast<const QTableView *>(widget());
    switch (t) {
    case QAccessible::Name:
        return grid->accessibleName().isEmpty() ? grid->objectName() : grid->accessibleName();
    case QAccessible::Value: {
        const QModelIndex current = grid->currentIndex();
        if (!current.isValid())
            return QString();
        return QStringLiteral("riga %1, colonna %2: %3")
            .arg(current.row())
            .arg(current.column())
            .arg(current.data(Qt::DisplayRole).toString());
    }
    default:
        return QAccessibleWidget::text(t);
    }
}

void FlexGridAccessible::installFactory()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(gridFactory);
}

}  // namespace qv
