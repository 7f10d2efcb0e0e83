#pragma once

#include "core/DataFolder.h"

#include <QPointer>
#include <QString>

#include <memory>

namespace qv {

class AppState;
class MainWindow;
class StartWindow;
class WindowRegistry;

// The program's data folder for an executable in exeDir: exeDir itself when writable,
// else $XDG_DATA_HOME/quirvale (default ~/.local/share/quirvale), made when missing and
// given copies of the shipped databases it lacks; with what could not be done.
DataFolderSetup programDataFolder(const QString &exeDir);

// One run of the program in the running application, as main() starts it: Qt's Italian
// texts, the screen readers' view of the grids and the help key are installed and the
// data folder is chosen for the executable's folder; start() then opens the program
// database and shows the start window, whose "PROCEDI" shows the main window. The
// state, the windows and the main window live as long as this object.
class ProgramRun {
public:
    explicit ProgramRun(const QString &exeDir);
    ~ProgramRun();
    ProgramRun(const ProgramRun &) = delete;
    ProgramRun &operator=(const ProgramRun &) = delete;

    // False when the program database cannot be opened: the message naming the file and
    // what is wrong has been shown, and the program ends.
    bool start();

private:
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<WindowRegistry> m_windows;
    std::unique_ptr<MainWindow> m_main;
    QPointer<StartWindow> m_start;
};

}  // namespace qv
