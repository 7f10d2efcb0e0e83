#pragma once

#include <QStyledItemDelegate>

namespace qv {

// Paints a FlexGrid cell the way the windows describe it: the back colour, then the
// flood bar (a share of the cell filled from the left), then the text on top. Cells of
// a column with a list of choices are edited through a drop-down list.
class FlexGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

    // The part of rect that a bar of percent (0..100) covers, from the left edge.
    static QRect floodRect(const QRect &rect, double percent);
};

}  // namespace qv
