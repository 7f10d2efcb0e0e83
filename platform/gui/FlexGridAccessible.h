#pragma once

#include <QAccessibleWidget>
#include <QTableView>

namespace qv {

// What a screen reader sees of a grid: one table named after the grid's control name,
// whose value is the current cell ("riga r, colonna c: text"). Grids of the program
// hold up to 9999 rows of a dozen columns; announcing each cell as a child of its own
// kept the program frozen for minutes with the accessibility bus on, so the cells are
// not children, and neither are a FlexGrid's frozen panes (they only repaint its
// cells). Every named table view of the program answers so, FlexGrid or not.
class FlexGridAccessible : public QAccessibleWidget {
public:
    explicit FlexGridAccessible(QTableView *grid);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    QString text(QAccessible::Text t) const override;

    // Installed at start and by the first FlexGrid built (for tests); idempotent.
    static void installFactory();
};

}  // namespace qv
