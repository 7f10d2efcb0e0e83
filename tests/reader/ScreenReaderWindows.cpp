// The program on the demo archive with every window open, for a screen reader to walk
// through AT-SPI. Every tab page is shown once first, because a page may build its
// controls when it is first shown. Writes a list of the widgets of the main window and of
// every window open in it (by the number the accessibility bridge puts at the end of each
// object's path) to the file named by its second argument, prints "READY" and runs until
// its standard input closes.
#include "tests/gui/ProgramOnDemo.h"
#include "tests/gui/TabPages.h"
#include "platform/gui/FlexGrid.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QProgressBar>
#include <QSocketNotifier>
#include <QTabWidget>
#include <QTableView>

#include <cstdio>
#include <unistd.h>

namespace {

QString idOf(QObject *o)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(o);
    return iface ? QString::number(QAccessible::uniqueId(iface)) : QString();
}

// The caption a widget shows of itself, as read: a button's or a label's text.
QString shownCaption(const QWidget *w)
{
    QString text;
    if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        text = b->text();
    else if (const auto *l = qobject_cast<const QLabel *>(w))
        text = l->text();
    return text.remove(QLatin1Char('&')).simplified();
}

// Whether w shows once its tab pages are brought forward. A grid speaks for what lies
// inside it (its frozen panes).
bool shows(QWidget *w)
{
    if (w->isWindow())
        return false;
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<QTableView *>(p))
            return false;
    qv::test::reveal(w);
    return w->isVisible();
}

// Whether a person can reach w: it shows, and it takes the focus, is a grid or is a
// progress bar (read where it stands, as a label is). A widget that shows but that its
// accessibility interface keeps from a screen reader (a label while it is empty) is not
// reached.
bool reachable(QWidget *w)
{
    if (w->focusPolicy() == Qt::NoFocus && !qobject_cast<QTableView *>(w) && !qobject_cast<QProgressBar *>(w))
        return false;
    if (w->focusProxy() || !shows(w))
        return false;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return !iface || !iface->state().invisible;
}

// The tab page w stands on, innermost (the window when none): captions of other pages
// share its place on the screen.
QString pageOf(QWidget *w, QWidget *window)
{
    for (QWidget *page = w; page && page != window; page = page->parentWidget())
        if (QWidget *stack = page->parentWidget(); stack && qobject_cast<QTabWidget *>(stack->parentWidget()))
            return idOf(page);
    return idOf(window);
}

// The captions of the tab pages w stands on, outermost first, or the names of their tab
// controls.
QJsonArray pagesOf(QWidget *w, QWidget *window, bool tabControls = false)
{
    QJsonArray captions;
    for (QWidget *page = w; page && page != window; page = page->parentWidget())
        if (QWidget *stack = page->parentWidget())
            if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()); tabs && tabs->indexOf(page) >= 0)
                captions.prepend(tabControls
                                     ? tabs->objectName()
                                     : tabs->tabText(tabs->indexOf(page)).remove(QLatin1Char('&')).simplified());
    return captions;
}

// The names of the widgets that hold w, innermost first, up to its window: they tell two
// controls of one name apart.
QJsonArray holderNames(QWidget *w, QWidget *window)
{
    QJsonArray names;
    for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            names.append(p->objectName());
    return names;
}

QJsonObject describe(const QList<QWidget *> &windows)
{
    QJsonArray windowList;
    QJsonObject widgets;
    int order = 0;  // the widgets' own order, which a JSON object does not keep
    for (QWidget *window : windows) {
        QJsonObject entry{{QStringLiteral("object"), window->objectName()},
                          {QStringLiteral("title"), window->windowTitle()},
                          {QStringLiteral("id"), idOf(window)}};
        if (QWidget *frame = window->parentWidget())
            entry[QStringLiteral("frame")] = idOf(frame);
        windowList.append(entry);
        // The main window holds the others in its area: they are listed as windows of their own.
        const auto *area = qobject_cast<QMainWindow *>(window) ? window->findChild<QMdiArea *>() : nullptr;
        for (QWidget *w : window->findChildren<QWidget *>()) {
            const QString id = idOf(w);
            if (id.isEmpty() || (area && (w == area || area->isAncestorOf(w))))
                continue;
            QJsonObject widget{{QStringLiteral("object"), w->objectName()},
                               {QStringLiteral("class"), QLatin1String(w->metaObject()->className())},
                               {QStringLiteral("caption"), shownCaption(w)},
                               {QStringLiteral("window"), window->objectName()},
                               {QStringLiteral("page"), pageOf(w, window)},
                               {QStringLiteral("pages"), pagesOf(w, window)},
                               {QStringLiteral("tabControls"), pagesOf(w, window, true)},
                               {QStringLiteral("holders"), holderNames(w, window)},
                               {QStringLiteral("order"), order++},
                               {QStringLiteral("accessibleName"), w->accessibleName()}};
            // A label is a caption, unless it takes the focus: then it is a control a person
            // clicks (a position, "Seleziona tutti").
            if (qobject_cast<QLabel *>(w))
                widget[QStringLiteral("shown")] = shows(w);
            widget[QStringLiteral("reachable")] = reachable(w);
            if (const auto *list = qobject_cast<const QComboBox *>(w))
                widget[QStringLiteral("value")] = list->currentText();
            if (const auto *grid = qobject_cast<const qv::FlexGrid *>(w)) {
                widget[QStringLiteral("rows")] = grid->grid()->rows();
                widget[QStringLiteral("fixedRows")] = grid->grid()->fixedRows();
            }
            widgets[id] = widget;
        }
    }
    return QJsonObject{{QStringLiteral("windows"), windowList}, {QStringLiteral("widgets"), widgets}};
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s BUILD_DIR LIST_FILE\n", argv[0]);
        return 2;
    }
    qv::test::ProgramOnDemo program(QString::fromLocal8Bit(argv[1]));
    if (!program.demo.ok) {
        std::fprintf(stderr, "the demo archive of %s did not load\n", argv[1]);
        return 1;
    }
    QList<QWidget *> windows = program.openEveryWindow();
    windows.prepend(program.main.get());
    if (windows.size() == 1) {
        std::fprintf(stderr, "a window did not open\n");
        return 1;
    }
    for (QWidget *window : windows)
        qv::test::showEveryPage(window);
    QApplication::processEvents();

    QFile list(QString::fromLocal8Bit(argv[2]));
    if (!list.open(QIODevice::WriteOnly) || list.write(QJsonDocument(describe(windows)).toJson()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    list.close();

    // The walker closes the pipe when it is done, or when it dies.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&input] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    std::printf("READY\n");
    std::fflush(stdout);
    return app.exec();
}
