// Every registered window opens on the demo archive the program ships, from the main
// window's toolbar where it has a button and through the registry otherwise.

#include "app/AllWindows.h"
#include "core/AppState.h"
#include "core/DrawLoader.h"
#include "core/StartUp.h"
#include "core/gui/MainWindow.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "platform/testing/FakePrompter.h"
#include "tests/support/DemoArchive.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTabWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace qv;

class EveryWindowTest : public QObject {
    Q_OBJECT
private slots:
    void everyWindowOpensOnTheDemoArchive()
    {
        const QString build = qEnvironmentVariable("QV_BUILD_DIR");
        if (build.isEmpty())
            QSKIP("QV_BUILD_DIR names no build with the shipped databases");
        FakePrompter prompter;
        test::DemoArchive demo(build);
        QVERIFY(demo.ok);
        AppState &state = demo.state;
        QVERIFY(state.draws().drawCount() > 2000);

        WindowRegistry windows(state);
        registerAllWindows(windows);
        MainWindow main(state, windows);
        main.show();

        // Every toolbar button that is shown opens its window.
        int opened = 0;
        for (QToolButton *b : main.findChildren<QToolButton *>()) {
            if (!b->isVisible() || b->objectName() == QStringLiteral("Command45") || b->toolTip().isEmpty())
                continue;
            const int before = main.findChild<QMdiArea *>()->subWindowList().size();
            b->click();
            if (main.findChild<QMdiArea *>()->subWindowList().size() > before)
                ++opened;
            QVERIFY2(prompter.shown().empty(),
                     qPrintable(b->toolTip() + QStringLiteral(": ") + prompter.messageTexts().join(QLatin1Char(' '))));
        }
        QCOMPARE(opened, 11);  // every window button the toolbar shows

        // The windows without a visible button open through the registry.
        for (const QString &name :
             {WindowName::Workbench, WindowName::Followers, WindowName::Monitor, WindowName::OneWheel,
              WindowName::ManyWheels, WindowName::DelayTable, WindowName::Companions, WindowName::Classes}) {
            QVERIFY2(windows.has(name), qPrintable(name));
            QWidget *w = windows.show(name);
            QVERIFY2(w, qPrintable(name));
            QCOMPARE(w->objectName(), name);
            QVERIFY2(prompter.shown().empty(),
                     qPrintable(name + QStringLiteral(": ") + prompter.messageTexts().join(QLatin1Char(' '))));
        }

        // Every window, on every page of its tab sets, paints its cells and leaves the
        // painter as it found it.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("QPainter")));
        for (QMdiSubWindow *frame : main.findChild<QMdiArea *>()->subWindowList()) {
            QVERIFY(!frame->widget()->grab().isNull());
            for (QTabWidget *tabs : frame->widget()->findChildren<QTabWidget *>())
                for (int i = 0; i < tabs->count(); ++i) {
                    tabs->setCurrentIndex(i);
                    QVERIFY(!frame->widget()->grab().isNull());
                }
        }
    }

    // Not a check: with QV_SCREENSHOT naming a .png it pictures the main window on the
    // demo archive with the precursor window listed, for the docs.
    void screenshotOfTheMainWindow()
    {
        const QString out = qEnvironmentVariable("QV_SCREENSHOT");
        const QString build = qEnvironmentVariable("QV_BUILD_DIR");
        if (out.isEmpty() || build.isEmpty())
            QSKIP("QV_SCREENSHOT names no picture to take");
        FakePrompter prompter;
        test::DemoArchive demo(build);
        QVERIFY(demo.ok);
        AppState &state = demo.state;
        WindowRegistry windows(state);
        registerAllWindows(windows);
        MainWindow main(state, windows);
        main.resize(1280, 800);
        main.show();
        QWidget *np = windows.show(WindowName::Precursors);
        QVERIFY(np);
        np->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        np->findChild<QPushButton *>(QStringLiteral("Command3"))->click();
        QTest::qWait(200);
        QVERIFY(main.grab().save(out));
    }
};

QTEST_MAIN(EveryWindowTest)
#include "EveryWindowTest.moc"
