#include "archive/gui/ArchivioWindow.h"

#include "archive/gui/ArchivioSalvataggiPage.h"
#include "archive/gui/ArchivioAggiornamentiPage.h"

#include "archive/ArchiveTexts.h"
#include "archive/gui/ArchivioGestionePage.h"
#include "archive/gui/ArchivioElencoPage.h"
#include "archive/gui/DrawWriteCommands.h"
#include "archive/gui/YearCalendarPanel.h"
#include "core/AppState.h"
#include "core/DrawLoader.h"
#include "core/gui/ReferenceDrawBar.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "platform/gui/Help.h"
#include "platform/gui/Prompter.h"

#include <QCloseEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace qv {

ArchivioWindow::ArchivioWindow(AppState &state, QWidget *parent) : QWidget(parent), m_state(state)
{
    // The archive is read afresh from the file while the controls are built.
    ArchiveReread reread(state);
    setObjectName(WindowName::Archive);
    setWindowTitle(QStringLiteral("Gestione archivio DB"));
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_editor = new ArchivioGestionePage(state, m_tabs);
    m_list = new ArchivioElencoPage(m_tabs);
    m_tabs->addTab(m_editor, QStringLiteral("&Gestione estrazioni"));
    m_tabs->addTab(m_list, QStringLiteral("Elenco estrazioni"));
    makeUpdateAndExportPages();
    // F1 on the tab bar opens the page of the tab shown.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int i) {
        if (QWidget *page = m_tabs->widget(i))
            setHelpContext(this, page->property("helpContext").toInt());
    });
    setHelpContext(this, m_editor->property("helpContext").toInt());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_tabs);

    m_writes = new DrawWriteCommands(*this, *m_editor, this);
    connect(m_editor, &ArchivioGestionePage::saveRequested, m_writes, &DrawWriteCommands::SaveDraw);
    connect(m_editor, &ArchivioGestionePage::modifyRequested, m_writes, &DrawWriteCommands::ModifyDraw);
    connect(m_editor, &ArchivioGestionePage::deleteRequested, m_writes, &DrawWriteCommands::DeleteDraw);
    connect(m_writes, &DrawWriteCommands::entryWritten, this, &ArchivioWindow::editorDrawWritten);
    connect(m_list, &ArchivioElencoPage::drawSelected, this, &ArchivioWindow::openListedDraw);
    load(reread);
}

ArchivioWindow::~ArchivioWindow() = default;

QSize ArchivioWindow::sizeHint() const
{
    // Room for the year calendar's 31 day columns beside the boxes, within 1280x800.
    return QSize(1236, 650).expandedTo(minimumSizeHint());
}

// The pages of the exports (tab 2) and of the update (tab 3): each takes this window as
// its ArchivioWindowContext. Few openings of the window visit them, so each tab holds an
// empty frame until it is first shown, and the page is built into it then.
void ArchivioWindow::makeUpdateAndExportPages()
{
    auto holder = [this](int tab, const QString &title, int helpContext) {
        auto *frame = new QWidget(m_tabs);
        auto *layout = new QVBoxLayout(frame);
        layout->setContentsMargins(0, 0, 0, 0);
        setHelpContext(frame, helpContext);
        m_tabs->insertTab(tab, frame, title);
    };
    holder(ExportTab, QStringLiteral("Salvataggi"), ArchivioSalvataggiPage::kHelpContext);
    holder(UpdateTab, QStringLiteral("Aggiornamenti"), ArchivioAggiornamentiPage::kHelpContext);
    connect(m_tabs, &QTabWidget::currentChanged, this, &ArchivioWindow::buildPageOf);
}

void ArchivioWindow::buildPageOf(int tab)
{
    QWidget *frame = m_tabs->widget(tab);
    if (!frame || !frame->layout() || frame->layout()->count() > 0 || (tab != ExportTab && tab != UpdateTab))
        return;
    QWidget *page = nullptr;
    if (tab == ExportTab) {
        page = new ArchivioSalvataggiPage(*this, frame);
    } else {
        auto *updates = new ArchivioAggiornamentiPage(*this, frame);
        // A draw written by the editor makes the update check's marks out of date.
        connect(this, &ArchivioWindow::editorDrawWritten, updates, &ArchivioAggiornamentiPage::clearUpdateList);
        page = updates;
    }
    frame->layout()->addWidget(page);
    page->show();
}

void ArchivioWindow::load(ArchiveReread &reread)
{
    m_tabs->setCurrentIndex(EditorTab);
    m_editor->setAddress(m_state.updateAddress);
    ShowArchiveSummary();
    // The list and the table are read afresh from the file, so the window shows the
    // archive as it is stored now.
    try {
        reread.install();
    } catch (const db::DbError &e) {
        throw std::runtime_error(archivetext::windowOpenFailed(e.message()).toStdString());
    }
    m_list->showDraws(m_state.drawsPtr());
    m_editor->showSummary();
    m_editor->showToday();
    m_editor->yearCalendar()->fillYears(m_state.today().year());
}

void ArchivioWindow::ShowArchiveSummary()
{
    m_editor->showSummary();
    // The main window shows the range of the reloaded table through the state's hook.
    m_state.notifyDrawsReloaded();
}

bool ArchivioWindow::reloadAfterWrite()
{
    // The calendar reads the archive file itself, so it shows the write also when the
    // table's reload below fails.
    m_editor->yearCalendar()->reloadShownYear();
    try {
        CaricaArchivioExNovo(m_state);
    } catch (const db::DbError &e) {
        Prompter::instance().message(archivetext::reloadFailed(e.message()), archivetext::anomalyTitle(),
                                     MsgIcon::Critical);
        return false;
    }
    // The reload has already refreshed the main window's range through the state's hook.
    m_list->showDraws(m_state.drawsPtr());
    m_editor->showSummary();
    return true;
}

void ArchivioWindow::showTab(int index)
{
    m_tabs->setCurrentIndex(index);
}

void ArchivioWindow::setBusy(bool busy)
{
    m_busy = busy;
    m_tabs->setEnabled(!busy);
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void ArchivioWindow::closeEvent(QCloseEvent *event)
{
    // A page waiting for a download still needs the window.
    if (m_busy) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void ArchivioWindow::openListedDraw(int draw, const QString &date)
{
    m_editor->openDraw(draw, date);
    showTab(EditorTab);
}

}  // namespace qv
