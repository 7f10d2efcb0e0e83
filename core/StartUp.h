#pragma once

#include "core/AppState.h"

#include <QString>
#include <QStringList>

namespace qv {

// The start-up steps over the shared state, in the order the start window runs them.

// Opens the program database (state.programDbPath()) into state.programDb. Throws
// db::DbError naming the file and what is wrong; the start cannot go on then.
void OpenProgramDatabase(AppState &state);

// Reads parameter "PercorsoArchivio" (key in any case) into state.archivePath; a
// relative path is taken from the data folder, so the shipped database can name the
// demo archive by file name alone. A missing row leaves archivePath as it was.
void readArchivePath(AppState &state);

// Opens state.archiveDb on state.archivePath; false when that fails (no path, a file
// missing, locked or not a database), with archiveDb then closed.
bool OpenArchiveDatabase(AppState &state);

// Reads "IndirizzoInternet" into state.updateAddress, matching the key exactly, case
// included; without such a row updateAddress stays as it was.
void readUpdateAddress(AppState &state);

// Reads "EstrazioneIniziale" into state.firstModelDraw as its leading whole number;
// a missing row leaves the value as it was (0 at start).
void ImpostaInizialix(AppState &state);

// Rewrites "PercorsoDatabase.txt" in the folder with the path in double quotes and a
// CR LF. Throws db::DbError naming the file and why when it cannot be written, the old
// file then left as it was.
void writeArchivePathFile(const QString &folder, const QString &archivePath);

// The user's choice of another archive file: rewrites "PercorsoDatabase.txt", makes
// path the archive of this run (archivePath and the archive connection), and stores it
// in "PercorsoArchivio" when that row exists. Every step is tried; the texts of the
// steps that failed come back (empty on full success), and the choice holds for this
// run whatever failed.
QStringList selectArchive(AppState &state, const QString &path);

}  // namespace qv
