/*
 * Gives each ColorLabel an accessible interface whose role, state and name are read from the label
 * on every query, so they follow later changes. A factory registered with QAccessible on the first
 * label's construction builds this interface for ColorLabels and returns null for all other
 * objects, leaving them to their usual interfaces.
 */
#include "core/gui/ColorLabelAccessible.h"

#include "core/gui/ColorLabel.h"

namespace qv {

namespace {
QAccessibleInterface *labelFactory(const QString &, QObject *object)
{
    auto *label = qobject_cast<ColorLabel *>(object);
    // A null result lets Qt fall back to its own interface for objects that are not ColorLabels.
    return label ? new ColorLabelAccessible(label) : nullptr;
}
}  // namespace

// StaticText is only the base's starting role; role() answers afresh each time.
ColorLabelAccessible::ColorLabelAccessible(ColorLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

ColorLabel *ColorLabelAccessible::label() const
{
    // Holds because the constructor accepts only a ColorLabel.
    return static_cast<ColorLabel *>(widget());
}

QAccessible::Role ColorLabelAccessible::role() const
{
    // Whether the label is a control is asked each time: a screen reader may have
    // asked for the label before its window connected its click.
    if (!label()->isControl())
        return QAccessible::StaticText;
    return label()->isCheckable() ? QAccessible::CheckBox : QAccessible::Button;
}

QAccessible::State ColorLabelAccessible::state() const
{
    // The base state keeps focus and visibility flags; checkable and checked are added only for
    // checkable controls.
    QAccessible::State s = QAccessibleWidget::state();
    if (label()->isControl() && label()->isCheckable()) {
        s.checkable = true;
        s.checked = label()->isChecked();
    }
    return s;
}

QString ColorLabelAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    const ColorLabel *l = label();
    if (!l->accessibleName().isEmpty())
        return l->accessibleName();
    const QString caption = l->text().trimmed();
    // A caption of only blanks counts as empty and falls to the tooltip.
    return caption.isEmpty() ? l->toolTip() : caption;
}

void ColorLabelAccessible::installFactory()
{
    // The static flag keeps QAccessible from getting the same factory once per label.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(labelFactory);
}

}  // namespace qv
