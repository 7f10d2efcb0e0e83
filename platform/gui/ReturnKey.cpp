/*
 * Installs one application-wide event filter that turns an unmodified Return or Enter press on a
 * focused push or tool button into a click, outside dialogs; installReturnKey creates it once,
 * parented to the application.
 */
#include "platform/gui/ReturnKey.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace qv {

namespace {

class ReturnKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only the keypad modifier may accompany the key, so keypad Enter counts but Shift+Return
        // or Ctrl+Return pass on untouched.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (!button || !(qobject_cast<QPushButton *>(button) || qobject_cast<QToolButton *>(button)) ||
            !button->hasFocus() || qobject_cast<QDialog *>(button->window()))
            return false;
        // A held key presses the button once, as a held Space does.
        if (!key->isAutoRepeat() && button->isEnabled())
            button->click();
        // Consumed even when repeated or disabled, so the press goes no further.
        return true;
    }
};

}  // namespace

void installReturnKey()
{
    static ReturnKeyFilter *filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new ReturnKeyFilter(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace qv
