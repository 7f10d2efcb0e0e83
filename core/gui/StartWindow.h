#pragma once

#include "core/AppState.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace qv {

// The first window of a run. Its load (the constructor) reads the archive path and
// the parameters from the open program database and, when the archive cannot be
// opened, asks for one before the window shows. "PROCEDI" loads the draw table and
// hands over through drawsLoaded(); "SELEZIONE ARCHIVIO" chooses another archive
// file; "FINE" ends the program. state.programDb must be open.
class StartWindow : public QWidget {
    Q_OBJECT
public:
    explicit StartWindow(AppState &state, QWidget *parent = nullptr);

    // The archive choice of "SELEZIONE ARCHIVIO", also run by the load on a first start.
    void SelectArchiveFile();
    // "PROCEDI": loads the draw table; on success emits drawsLoaded() and closes.
    void proceed();

signals:
    // The draw table is loaded: the receiver shows the main window (before this window
    // closes, so the program does not end in between).
    void drawsLoaded();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void buildControls();
    void load();

    AppState &m_state;
    QLabel *m_archive = nullptr;
    QProgressBar *m_pb1 = nullptr;
};

}  // namespace qv
