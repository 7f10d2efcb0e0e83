#include "platform/gui/WindowFrame.h"

#include <QWidget>

namespace qv {

void setFixedBorder(QWidget *window, MinimiseButton minimise)
{
    Qt::WindowFlags hints = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    if (minimise == MinimiseButton::With)
        hints |= Qt::WindowMinimizeButtonHint;
    window->setWindowFlags((window->windowFlags() & Qt::WindowType_Mask) | hints);
}

bool hasFixedBorder(const QWidget *window)
{
    return window->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint);
}

}  // namespace qv
