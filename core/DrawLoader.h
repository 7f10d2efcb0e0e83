#pragma once

#include "core/AppState.h"
#include "core/DrawTable.h"
#include "core/Progress.h"
#include "platform/db/Database.h"

#include <memory>
#include <vector>

namespace qv {

// A draw load that could not complete; its message names the archive file and what
// is wrong. Catching db::DbError catches it too.
class LoadError : public db::DbError {
public:
    using db::DbError::DbError;
};

// Reads every draw of table EstrazioniLotto of an open archive in ascending date
// order: dates as "dd/mm/yyyy", wheel fields through parseWheelField, a number
// outside 1..90 as 0. Before the first row the sink gets the maximum rows + 1; then
// row r is reported when r is a multiple of every (every <= 0: no value at all).
// Throws LoadError when the table or one of its fields is missing, a date is not a
// date, or the archive holds no draw or more than kMaxDraws draws.
std::vector<DrawRecord> ReadDrawRows(const db::Database &archive, ProgressSink &progress, int every);

// The three loads of the draw table. Each reads the archive at state.archivePath
// into a new table and installs it only when everything succeeded; on failure it
// throws LoadError and the state is as it was. On success state.archiveDb is the
// connection to that same file, so later writes reach the archive whose draws are
// loaded.

// The load of the start: progress on every row; the model list runs from
// state.firstModelDraw, which must lie in 1..drawCount.
void LoadDrawTableAtStart(AppState &state, ProgressSink &progress);

// The reload after a change of the archive: progress on every 50th row of the main
// window's Pb1; the model list runs from draw 1; rangeEnd becomes drawCount; the
// main window's range labels are refreshed through AppState's reload hook.
void CaricaArchivioExNovo(AppState &state);

// The partial re-read of the archive window's load: dates, numbers and drawCount are
// read anew, while lastDrawIndex, the model list and rangeEnd stay as they were. It
// runs in two steps, so that a window can build its controls while the file is read: the constructor starts the read on
// a worker thread and changes nothing of the state; install() waits for it and puts the new table in place, or throws
// what the opening or the read threw. Until install() returns, nothing may replace the state's archive connection.
class ArchiveReread {
public:
    explicit ArchiveReread(AppState &state);
    ~ArchiveReread();
    ArchiveReread(const ArchiveReread &) = delete;
    ArchiveReread &operator=(const ArchiveReread &) = delete;

    void install();

private:
    struct Work;
    std::unique_ptr<Work> m_work;
};

}  // namespace qv
