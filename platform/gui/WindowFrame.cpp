/*
 * Sets and reads the window flags that give a window a fixed-size border, works out the flags of
 * the MDI frame a child window opens in, and pins the opening size once the window is shown. The
 * fixed-size dialog hint is the marker that hasFixedBorder and keepOpeningSize read back, so
 * setFixedBorder must run before either of them.
 */
#include "platform/gui/WindowFrame.h"

#include <QMdiSubWindow>
#include <QWidget>

namespace qv {

void setFixedBorder(QWidget *window, MinimiseButton minimise)
{
    Qt::WindowFlags hints = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    if (minimise == MinimiseButton::With)
        hints |= Qt::WindowMinimizeButtonHint;
    // Only the window type bits of the current flags are kept, so hints from an earlier call are
    // dropped: a second call without minimise removes a minimise button set before.
    window->setWindowFlags((window->windowFlags() & Qt::WindowType_Mask) | hints);
}

bool hasFixedBorder(const QWidget *window)
{
    return window->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint);
}

Qt::WindowFlags frameHintsOf(const QWidget *window)
{
    const Qt::WindowFlags hints = window->windowFlags() & ~Qt::WindowType_Mask;
    // Without CustomizeWindowHint the window chose no frame hints of its own, so the frame gets an
    // empty flag set.
    return hints.testFlag(Qt::CustomizeWindowHint) ? Qt::SubWindow | hints : Qt::WindowFlags();
}

void keepOpeningSize(QWidget *window, QMdiSubWindow *frame)
{
    if (!hasFixedBorder(window))
        return;
    // setFixedSize pins both the minimum and the maximum to the current size, which stops any
    // resizing.
    window->setFixedSize(window->size());
    if (frame)
        frame->setFixedSize(frame->size());
}

}  // namespace qv
