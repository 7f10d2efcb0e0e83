#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStyle>

class QPushButton;
class QToolButton;
class QWidget;

namespace qv {

// The disabled look of an icon: the pixmap in grey at a third of its opacity.
QPixmap faded(const QPixmap &pixmap);

// A standard icon whose disabled look is plainly fainter than its enabled one (some
// icon themes draw disabled icons crisper than enabled ones). Every icon button of the
// program uses it.
QIcon standardButtonIcon(QStyle::StandardPixmap icon);

// A window's command button. Without a caption it shows the standard icon and is
// known by its tooltip, which is then also its accessible name.
QPushButton *commandButton(const QString &name, const QString &caption, const QString &tip = QString(),
                           QStyle::StandardPixmap icon = QStyle::SP_ArrowRight, QWidget *parent = nullptr);

// A small icon-only button, known by its tooltip (also its accessible name).
QToolButton *iconButton(QWidget *parent, const QString &name, const QString &tip, QStyle::StandardPixmap icon);

}  // namespace qv
