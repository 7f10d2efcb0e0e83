#include "platform/gui/FlexGrid.h"

#include <QHeaderView>

namespace qv {

FlexGrid::FlexGrid(QWidget *parent, const QString &name) : QTableView(parent), m_model(new FlexGridModel(this))
{
    setModel(m_model);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(18);
    verticalHeader()->setMinimumSectionSize(12);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    setWordWrap(false);
    if (!name.isEmpty())
        setObjectNameAndAccessible(name);
    connect(m_model, &FlexGridModel::shapeChanged, this, &FlexGrid::applyShape);
    connect(m_model, &FlexGridModel::hiddenChanged, this, &FlexGrid::applyShape);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex &i) { emit cellClicked(i.row(), i.column()); });
    connect(this, &QTableView::doubleClicked, this,
            [this](const QModelIndex &i) { emit cellDoubleClicked(i.row(), i.column()); });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &i) { emit currentCellChanged(i.row(), i.column()); });
}

void FlexGrid::setObjectNameAndAccessible(const QString &name)
{
    setObjectName(name);
    setAccessibleName(name);
}

int FlexGrid::row() const { return currentIndex().isValid() ? currentIndex().row() : -1; }
int FlexGrid::col() const { return currentIndex().isValid() ? currentIndex().column() : -1; }

void FlexGrid::setCurrentCell(int r, int c) { setCurrentIndex(m_model->index(r, c)); }

void FlexGrid::setTopRow(int r)
{
    if (r >= 0 && r < m_model->rows())
        scrollTo(m_model->index(r, 0), QAbstractItemView::PositionAtTop);
}

void FlexGrid::scrollToRow(int r)
{
    if (r >= 0 && r < m_model->rows())
        scrollTo(m_model->index(r, 0), QAbstractItemView::EnsureVisible);
}

void FlexGrid::applyShape()
{
    for (int r = 0; r < m_model->rows(); ++r)
        setRowHidden(r, m_model->rowHidden(r));
    for (int c = 0; c < m_model->cols(); ++c) {
        setColumnHidden(c, m_model->colHidden(c));
        const int tw = m_model->colWidthTwips(c);
        if (tw >= 0)
            setColumnWidth(c, twipsToPixels(tw));
    }
}

}  // namespace qv
