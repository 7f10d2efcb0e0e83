#pragma once

#include <QAccessibleWidget>

namespace qv {

class ColorLabel;

// What a screen reader hears of a ColorLabel: a label that is a control is a button, or
// a check box that is checked or not when it is checkable; any other is static text.
// Its name is its accessible name, else its caption, else its tooltip (the small
// square labels show no caption).
class ColorLabelAccessible : public QAccessibleWidget {
public:
    explicit ColorLabelAccessible(ColorLabel *label);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;

    // Installed by the first ColorLabel built; idempotent.
    static void installFactory();

private:
    ColorLabel *label() const;
};

}  // namespace qv
