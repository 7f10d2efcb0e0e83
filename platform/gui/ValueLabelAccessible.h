#pragma once

#include <QAccessibleWidget>

class QLabel;

namespace qv {

// What a screen reader is offered of a label that shows a value which may be missing (a
// path, an address): static text said by its text, and nothing while it shows none, since
// an empty label would be heard as an object without a name. It is offered again as soon
// as it shows a text.
class ValueLabelAccessible : public QAccessibleWidget {
public:
    explicit ValueLabelAccessible(QLabel *label);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;

    // Makes label use this interface: installs the factory once and drops an interface
    // already made for the label.
    static void adopt(QLabel *label);

private:
    QLabel *label() const;
};

}  // namespace qv
