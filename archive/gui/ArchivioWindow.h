#pragma once

#include "archive/gui/ArchivioWindowContext.h"

#include <QWidget>

class QTabWidget;

namespace qv {

class ArchiveReread;
class ArchivioGestionePage;
class ArchivioElencoPage;
class DrawWriteCommands;
class WindowRegistry;

// The archive window "Gestione archivio DB" (objectName "archivio"), the one place
// where the user sees and changes the stored draws. Its tab set SSTab1 holds the draw
// editor (tab 0), the list of every draw (tab 1), and the pages of the exports
// ("Salvataggi", tab 2) and of the update ("Aggiornamenti", tab 3). After every
// write it rebuilds the draw table and refreshes itself and the main window's range.
class ArchivioWindow : public QWidget, public ArchivioWindowContext {
    Q_OBJECT
public:
    enum Tab { EditorTab = 0, ListTab = 1, ExportTab = 2, UpdateTab = 3 };

    // Builds the window and runs its load. Throws std::runtime_error, with a message
    // fit for the user, when the archive cannot be read.
    explicit ArchivioWindow(AppState &state, QWidget *parent = nullptr);
    ~ArchivioWindow() override;

    // Registers the window's factory under WindowName::Archive.

    QSize sizeHint() const override;

    // Refreshes the summary labels, puts the bar on the last draw and rewrites the
    // main window's range labels from the draw table.
    void ShowArchiveSummary();

    // ArchivioWindowContext
    AppState &appState() override { return m_state; }
    bool reloadAfterWrite() override;
    void showTab(int index) override;
    void setBusy(bool busy) override;

signals:
    // The editor saved or modified a draw: the update check's marks no longer hold,
    // so the update page empties its grid.
    void editorDrawWritten();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void makeUpdateAndExportPages();
    void buildPageOf(int tab);
    void load(ArchiveReread &reread);
    void openListedDraw(int draw, const QString &date);

    AppState &m_state;
    QTabWidget *m_tabs = nullptr;
    ArchivioGestionePage *m_editor = nullptr;
    ArchivioElencoPage *m_list = nullptr;
    DrawWriteCommands *m_writes = nullptr;
    bool m_busy = false;
};

}  // namespace qv
