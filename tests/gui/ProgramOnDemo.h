#pragma once

#include "app/AllWindows.h"
#include "core/gui/MainWindow.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "platform/testing/FakePrompter.h"
#include "tests/support/DemoArchive.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <memory>

namespace qv::test {

// The program on the demo archive of a build, in a main window of 1280 x 800, with every
// window registered and none open.
struct ProgramOnDemo {
    FakePrompter prompter;
    DemoArchive demo;
    WindowRegistry windows{demo.state};
    QStringList names;
    std::unique_ptr<MainWindow> main;

    explicit ProgramOnDemo(const QString &build) : demo(build)
    {
        QObject::connect(&windows, &WindowRegistry::registered, [this](const QString &n) { names << n; });
        registerAllWindows(windows);
        main = std::make_unique<MainWindow>(demo.state, windows);
        main->resize(1280, 800);
        main->show();
    }
    QMdiArea *area() const { return main->findChild<QMdiArea *>(QStringLiteral("MdiArea")); }
    static QMdiSubWindow *frameOf(QWidget *w) { return qobject_cast<QMdiSubWindow *>(w->parentWidget()); }

    // The spy window's tables window, which opens from the spy window only.
    QWidget *openTablesWindow()
    {
        windows.show(WindowName::Spy)->findChild<QAbstractButton *>(QStringLiteral("Command21"))->click();
        QApplication::processEvents();
        for (QMdiSubWindow *frame : area()->subWindowList())
            if (frame->widget() && frame->widget()->objectName() == QStringLiteral("Tabelle"))
                return frame->widget();
        return nullptr;
    }

    // Every registered window and the spy window's tables window, open in the area.
    QList<QWidget *> openEveryWindow()
    {
        for (const QString &name : names)
            if (!windows.show(name))
                return {};
        if (!openTablesWindow())
            return {};
        QList<QWidget *> open;
        for (QMdiSubWindow *frame : area()->subWindowList())
            open << frame->widget();
        return open;
    }
};

}  // namespace qv::test
