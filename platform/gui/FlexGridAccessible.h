#pragma once

#include <QAccessibleWidget>
#include <QTableView>

namespace qv {

// A widget told to a screen reader as one part with nothing inside.
class ChildlessAccessible : public QAccessibleWidget {
public:
    ChildlessAccessible(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
};

// What a screen reader sees of a grid: one table named after the grid's control name,
// whose value is the current cell ("riga r, colonna c: text"). Grids of the program
// hold up to 9999 rows of a dozen columns; announcing each cell as a child of its own
// kept the program frozen for minutes with the accessibility bus on, so the cells are
// not children, and neither are a FlexGrid's frozen panes (they only repaint its
// cells). Every named table view of the program answers so, FlexGrid or not.
class FlexGridAccessible : public ChildlessAccessible {
public:
    explicit FlexGridAccessible(QTableView *grid);

    QString text(QAccessible::Text t) const override;

    // Installed at start and by the first FlexGrid built (for tests); idempotent.
    static void installFactory();
};

}  // namespace qv
