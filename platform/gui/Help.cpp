#include "platform/gui/Help.h"

#include "platform/ProgramFiles.h"

#include "platform/gui/Buttons.h"
#include "platform/gui/HelpViewer.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>
#include <QWidget>

namespace qv {

namespace {
// The folder set at start-up; empty until then.
QString g_folder;

// Where the walk for F1 starts: the widget that got the key, unless that is a child
// window's frame (it holds the focus when nothing inside it does, after a click on a tab
// header say) or a top-level window holding no focus at all: then the child window in
// front answers for it, since help follows the window the user works in.
QWidget *windowInFront(QWidget *receiver)
{
    QMdiSubWindow *frame = qobject_cast<QMdiSubWindow *>(receiver);
    if (!frame && receiver && receiver->isWindow() && !QApplication::focusWidget())
        if (auto *area = receiver->findChild<QMdiArea *>())
            frame = area->activeSubWindow();
    return frame && frame->widget() ? frame->widget() : receiver;
}

// Catches F1 anywhere in the program and opens the page of the window it was pressed in.
class HelpKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_F1)
            return false;
        // Key events reach the focus widget, so the walk starts where F1 was pressed.
        for (QWidget *w = windowInFront(qobject_cast<QWidget *>(watched)); w; w = w->parentWidget()) {
            bool ok = false;
            const int context = w->property("helpContext").toInt(&ok);
            if (ok && context > 0) {
                openHelp(context);
                return true;
            }
        }
        return false;
    }
};

// The window a widget belongs to: its top-level window, or the child window of the
// main window's area that holds it, so that each child window keeps its own topic.
QWidget *helpWindowOf(QWidget *w)
{
    for (QWidget *p = w; p; p = p->parentWidget())
        if (p->isWindow() || qobject_cast<QMdiSubWindow *>(p->parentWidget()))
            return p;
    return w;
}
}  // namespace

void setHelpBookFolder(const QString &folder)
{
    g_folder = folder;
}

QString helpBookFolder()
{
    if (!g_folder.isEmpty())
        return g_folder;
    return QDir(QCoreApplication::applicationDirPath()).filePath(kHelpBookFolderName);
}

QString helpPagePath(int context)
{
    return QDir(helpBookFolder()).filePath(QStringLiteral("%1.html").arg(context));
}

void openHelp(int context)
{
    HelpViewer::instance()->showContext(context);
}

void HelpButton(QWidget *widget, int context)
{
    installHelpKey();
    if (QWidget *w = helpWindowOf(widget))
        w->setProperty("helpContext", context);
    openHelp(context);
}

void setHelpContext(QWidget *widget, int context)
{
    installHelpKey();
    widget->setProperty("helpContext", context);
}

QToolButton *helpButton(QWidget *parent, int context, const QString &name)
{
    QToolButton *b = iconButton(parent, name, QStringLiteral("Help in linea"), QStyle::SP_MessageBoxQuestion);
    QObject::connect(b, &QToolButton::clicked, b, [b, context] { HelpButton(b, context); });
    return b;
}

void installHelpKey()
{
    static HelpKeyFilter *filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new HelpKeyFilter(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace qv
