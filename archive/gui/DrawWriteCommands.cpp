/*
 * Carries out the editor page's save, modify and delete requests, which the window connects to
 * these slots. Each command reads the editor's boxes or shown date, asks a Yes/No question, opens
 * an ArchiveStore on the archive database for the one write and shows the ArchiveWriteResult
 * through report. A successful write calls the context's reloadAfterWrite. Save and Modify then
 * emit entryWritten, which the window forwards so the update page empties its list; Delete does
 * not emit it.
 */
#include "archive/gui/DrawWriteCommands.h"

#include "archive/ArchiveTexts.h"
#include "archive/gui/ArchivioWindowContext.h"
#include "archive/gui/ArchivioGestionePage.h"
#include "archive/gui/EntryBoxGrid.h"
#include "core/AppState.h"
#include "platform/gui/Prompter.h"

namespace qv {

namespace {

bool confirmed(const QString &question, const QString &title)
{
    return Prompter::instance().message(question, title, MsgIcon::Question, MsgButtons::YesNo) == MsgAnswer::Yes;
}

// The last return covers a status value outside the listed cases.
MsgIcon iconOf(ArchiveWriteResult::Status status)
{
    switch (status) {
    case ArchiveWriteResult::Status::Done:
        return MsgIcon::Information;
    case ArchiveWriteResult::Status::NotFound:
        return MsgIcon::None;
    case ArchiveWriteResult::Status::InvalidDraw:
    case ArchiveWriteResult::Status::Capacity:
        return MsgIcon::Warning;
    case ArchiveWriteResult::Status::DuplicateDate:
    case ArchiveWriteResult::Status::Failed:
        return MsgIcon::Critical;
    }
    return MsgIcon::Critical;
}

}  // namespace

DrawWriteCommands::DrawWriteCommands(ArchivioWindowContext &context, ArchivioGestionePage &editor, QObject *parent)
    : QObject(parent), m_context(context), m_editor(editor)
{
}

// Boxes are numbered from 1; a box below 1 means the fault belongs to no single box, so focus
// stays where it is.
void DrawWriteCommands::refuse(const QString &message, const QString &title, int box)
{
    Prompter::instance().message(message, title, MsgIcon::Warning);
    if (box >= 1)
        m_editor.boxes()->focusBox(box);
}

void DrawWriteCommands::report(const ArchiveWriteResult &result)
{
    // A refused draw goes through refuse, so the box the store names gets the focus as well.
    if (result.status == ArchiveWriteResult::Status::InvalidDraw) {
        refuse(result.message, result.title, result.box);
        return;
    }
    Prompter::instance().message(result.message, result.title, iconOf(result.status));
}

std::optional<DrawNumbers> DrawWriteCommands::readBoxes()
{
    const EntryRead read = readEntryBoxes(m_editor.boxes()->texts());
    if (!read.check.ok) {
        refuse(read.check.message, archivetext::saveTitle(), read.check.box);
        return std::nullopt;
    }
    return read.numbers;
}

void DrawWriteCommands::SaveDraw()
{
    // The draw is checked before the question, so the user is not asked to confirm
    // a draw that cannot be stored.
    const std::optional<DrawNumbers> numbers = readBoxes();
    if (!numbers)
        return;
    // The date itself is not checked here; a date already in the archive comes back from the store
    // as DuplicateDate.
    const QDate date = m_editor.calendarDate();
    if (!confirmed(archivetext::confirmSave(ArchivioGestionePage::dateText(date)), archivetext::saveTitle()))
        return;
    ArchiveStore store(m_context.appState().archiveDb);
    const ArchiveWriteResult result = store.saveDraw(date, *numbers);
    report(result);
    if (!result.ok())
        return;
    m_context.reloadAfterWrite();
    emit entryWritten();
}

void DrawWriteCommands::ModifyDraw()
{
    // The draw number is taken before the write, because the reload's showSummary moves the bar to
    // the last draw and showDraw(draw) below brings it back.
    const int draw = m_editor.currentDraw();
    const std::optional<DrawNumbers> numbers = readBoxes();
    if (!numbers)
        return;
    const QString shown = m_editor.currentDrawDate();
    if (!confirmed(archivetext::confirmModify(shown), archivetext::saveTitle()))
        return;
    // The date comes from the shown text ("dd/mm/yyyy"), not the calendar, so the modified draw
    // keeps its own date.
    const QDate date = ArchivioGestionePage::parseDate(shown);
    ArchiveStore store(m_context.appState().archiveDb);
    const ArchiveWriteResult result = store.modifyDraw(date, *numbers);
    report(result);
    // NotFound still goes on to re-show the draw and emit; every other failure returns here.
    if (result.ok())
        m_context.reloadAfterWrite();
    else if (result.status != ArchiveWriteResult::Status::NotFound)
        return;  // the boxes keep what the user typed, to be corrected
    // Back on the draw that was modified (or sought), as the archive now holds it.
    m_editor.showDraw(draw);
    m_editor.setCalendarDate(date);
    emit entryWritten();
}

void DrawWriteCommands::DeleteDraw()
{
    // Delete reads no boxes: only the shown date identifies the draw to remove.
    const QString shown = m_editor.currentDrawDate();
    if (!confirmed(archivetext::confirmDelete(shown), archivetext::deleteAskTitle()))
        return;
    ArchiveStore store(m_context.appState().archiveDb);
    const ArchiveWriteResult result = store.deleteDraw(ArchivioGestionePage::parseDate(shown));
    report(result);
    if (result.ok())
        m_context.reloadAfterWrite();
}

}  // namespace qv
