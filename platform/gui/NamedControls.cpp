/*
 * Creates labels, non-editable drop-down lists and check boxes owned by parent. Each gets its
 * objectName before it is returned, so the caller only adds it to a layout.
 */
#include "platform/gui/NamedControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace qv {

QLabel *namedLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QComboBox *namedList(const QString &name, QWidget *parent)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(false);
    return c;
}

QCheckBox *namedCheck(const QString &name, const QString &caption, bool checked, QWidget *parent)
{
    auto *c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    c->setChecked(checked);
    return c;
}

}  // namespace qv
