/*
 * Fixture for presence-window tests. The constructor loads the presence archive into an AppState
 * rooted in a temporary folder, registers the workbench windows and shows the main window. A test
 * opens the window itself and passes it to setUp, which sets the range and clicks a position
 * label. After that, find, grid and click reach the window's children by object name; they
 * dereference window, so they need setUp to have stored a non-null one.
 */
#pragma once

#include "core/AppState.h"
#include "core/gui/ColorLabel.h"
#include "core/gui/MainWindow.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "platform/gui/FlexGrid.h"
#include "platform/testing/FakePrompter.h"
#include "tests/support/PresenceFixtures.h"
#include "workbench/gui/WorkbenchWindows.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The presence archive in a main window whose registry holds the workbench's windows;
// a window is opened, its range set to 20..55 and position 4 turned off.
struct PresenceRoad {
    // Declared before state, so that the folder exists when state is built from its path.
    QTemporaryDir dir;
    qv::AppState state{dir.path()};
    qv::FakePrompter prompter;
    qv::WindowRegistry windows{state};
    std::unique_ptr<qv::MainWindow> main;
    QWidget *window = nullptr;

    PresenceRoad()
    {
        state.setDraws(std::make_shared<qv::DrawTable>(qv::test::presenceArchive()));
        qv::registerWorkbenchWindows(windows);
        main = std::make_unique<qv::MainWindow>(state, windows);
        main->show();
    }
    void setUp(QWidget *w)
    {
        window = w;
        // On null, setUp returns before touching any control, and window stays null.
        if (!window)
            return;
        find<QScrollBar>("HsFine")->setValue(55);
        find<QScrollBar>("HsInizio")->setValue(20);
        QTest::mouseClick(find<qv::ColorLabel>("LblPN_4"), Qt::LeftButton);
    }
    template <class T> T *find(const char *name) const { return window->findChild<T *>(QLatin1String(name)); }
    qv::FlexGridModel *grid(const char *name) const { return find<qv::FlexGrid>(name)->grid(); }
    void click(const char *button) const { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }
};
