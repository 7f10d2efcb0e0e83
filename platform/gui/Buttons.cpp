#include "platform/gui/Buttons.h"

#include <QApplication>
#include <QPushButton>
#include <QToolButton>

namespace qv {

QPushButton *commandButton(const QString &name, const QString &caption, const QString &tip,
                           QStyle::StandardPixmap icon, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    if (!tip.isEmpty()) {
        b->setToolTip(tip);
        b->setAccessibleName(tip);
    }
    if (caption.isEmpty())
        b->setIcon(QApplication::style()->standardIcon(icon));
    return b;
}

QToolButton *iconButton(QWidget *parent, const QString &name, const QString &tip, QStyle::StandardPixmap icon)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setAccessibleName(tip);
    b->setIcon(QApplication::style()->standardIcon(icon));
    return b;
}

}  // namespace qv
