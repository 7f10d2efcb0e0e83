#pragma once

#include <QTableView>

namespace qv {

// A table view whose accessible cells are made on demand: when the current cell moves,
// a screen reader is handed that cell itself. QTableView names it by a child number,
// and these views list no cells as children.
class GridView : public QTableView {
public:
    using QTableView::QTableView;

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
};

}  // namespace qv
