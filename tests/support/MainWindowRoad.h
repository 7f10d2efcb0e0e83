#pragma once

#include "core/AppState.h"
#include "core/gui/MainWindow.h"
#include "core/gui/WindowRegistry.h"
#include "platform/testing/FakePrompter.h"

#include <QTemporaryDir>

#include <memory>

namespace qv::test {

// What a window test stands on: the shared state over a temporary data folder, the
// scripted prompter, the window registry and, once openMain() ran, the main window
// whose toolbar opens the windows registered so far.
struct MainWindowRoad {
    QTemporaryDir dir;
    AppState state{dir.path()};
    FakePrompter prompter;
    WindowRegistry windows{state};
    std::unique_ptr<MainWindow> main;

    void openMain()
    {
        main = std::make_unique<MainWindow>(state, windows);
        main->show();
    }
};

}  // namespace qv::test
