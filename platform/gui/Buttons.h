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

// The pictures of the buttons that copy a grid to the clipboard and that print it, the
// same in every window. The style has no such pictures, so the program draws them; pass
// them wherever a standard picture is asked for.
inline constexpr QStyle::StandardPixmap kCopyPicture = QStyle::StandardPixmap(QStyle::SP_CustomBase + 1);
inline constexpr QStyle::StandardPixmap kPrintPicture = QStyle::StandardPixmap(QStyle::SP_CustomBase + 2);

// A standard icon whose disabled look is plainly fainter than its enabled one (some
// icon themes draw disabled icons crisper than enabled ones). Every icon button of the
// program uses it.
QIcon standardButtonIcon(QStyle::StandardPixmap icon);

// A window's command button, said by its caption. Without a caption it shows the
// standard icon and is known by its tooltip, which is then also its accessible name.
QPushButton *commandButton(const QString &name, const QString &caption, const QString &tip = QString(),
                           QStyle::StandardPixmap icon = QStyle::SP_ArrowRight, QWidget *parent = nullptr);

// A small icon-only button, known by its tooltip (also its accessible name).
QToolButton *iconButton(QWidget *parent, const QString &name, const QString &tip, QStyle::StandardPixmap icon);

}  // namespace qv
