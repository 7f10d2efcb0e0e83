#pragma once

#include <QString>

namespace qv {

class AppState;

// What the archive window's pages ("Aggiornamento", "Esportazione", ...) need of
// the window around them.
class ArchivioWindowContext {
public:
    virtual ~ArchivioWindowContext() = default;

    virtual AppState &appState() = 0;
    // After a write to the archive: rebuilds the draw table (CaricaArchivioExNovo),
    // then refreshes the window's summary, its year calendar and the main window's range
    // labels. A failed reload is reported as such (the write itself stands). Returns
    // whether it reloaded.
    virtual bool reloadAfterWrite() = 0;
    // Shows the page of the window's tab set with this index.
    virtual void showTab(int index) = 0;
    // Blocks or frees the window's commands while a long operation (a download) runs.
    virtual void setBusy(bool busy) = 0;
};

}  // namespace qv
