#include "platform/gui/FlexGridDelegate.h"

#include "platform/gui/FlexGrid.h"
#include "platform/gui/FlexGridModel.h"
#include "platform/gui/FocusFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QPainter>

#include <cmath>

namespace qv {

QRect FlexGridDelegate::floodRect(const QRect &rect, double percent)
{
    if (!(percent > 0))
        return {};
    const int w = static_cast<int>(std::lround(rect.width() * std::min(percent, 100.0) / 100.0));
    return QRect(rect.left(), rect.top(), w, rect.height());
}

void FlexGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // The grid shows the cells' own colours: no selection colour over them.
    opt.state &= ~QStyle::State_Selected;
    painter->save();
    painter->fillRect(opt.rect, opt.backgroundBrush.style() != Qt::NoBrush ? opt.backgroundBrush : opt.palette.base());
    const double percent = index.data(FlexGridModel::FloodPercentRole).toDouble();
    const QRect bar = floodRect(opt.rect, percent);
    if (!bar.isEmpty())
        painter->fillRect(bar, index.data(FlexGridModel::FloodColorRole).value<QColor>());
    painter->restore();
    opt.backgroundBrush = Qt::NoBrush;
    // With its background painted, an empty cell that is neither focused, hovered nor
    // edited and shows no check or icon has nothing left for the style to draw; most
    // cells of a calendar or of a sparse grid are such cells.
    constexpr QStyle::State drawnStates = QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Editing;
    constexpr QStyleOptionViewItem::ViewItemFeatures drawnParts =
        QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
    if (opt.text.isEmpty() && !(opt.state & drawnStates) && !(opt.features & drawnParts))
        return;
    const QWidget *w = option.widget;
    QStyle *style = w ? w->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
    // The current choice of a strip that the keyboard reached wears a plain frame.
    const auto *grid = qobject_cast<const FlexGrid *>(w);
    if (grid && (opt.state & QStyle::State_HasFocus) && (opt.state & QStyle::State_KeyboardFocusChange) &&
        grid->choiceAt(index.row(), index.column()).has_value())
        drawFocusFrame(*painter, opt.rect, opt.palette);
}

QWidget *FlexGridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    const auto *model = qobject_cast<const FlexGridModel *>(index.model());
    const QStringList choices = model ? model->colChoices(index.column()) : QStringList();
    if (choices.isEmpty())
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto *combo = new QComboBox(parent);
    combo->addItems(choices);
    const bool typed = model && model->colDigitsTyped(index.column());
    combo->setEditable(typed);
    if (typed) {
        // Only digits reach the cell; any other key is dropped.
        combo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), combo));
        combo->setInsertPolicy(QComboBox::NoInsert);
    }
    combo->setAccessibleName(QStringLiteral("Scelta"));
    // A choice is written at once, so picking an entry is enough to edit the cell.
    connect(combo, &QComboBox::activated, this, [this, combo] {
        auto *self = const_cast<FlexGridDelegate *>(this);
        emit self->commitData(combo);
        emit self->closeEditor(combo);
    });
    return combo;
}

void FlexGridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        const int i = combo->findText(index.data(Qt::EditRole).toString());
        combo->setCurrentIndex(std::max(0, i));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void FlexGridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        model->setData(index, combo->currentText(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

}  // namespace qv
