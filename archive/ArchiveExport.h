#pragma once

#include "core/DrawTable.h"
#include "core/Progress.h"

#include <QByteArray>
#include <QString>

namespace qv {

// The three exports of the draw table to other lotto programs' files, each a pure
// function of the table. The progress sink, when given, gets drawCount as its
// maximum and every tenth draw as its value.

// 110-byte records, one per draw: day, month and two-digit year as 16-bit
// little-endian integers, the 100 digits of the ten classic wheels (Bari ..
// Venezia, five two-digit numbers each, "00" where not drawn), then the month and
// year progressive as 16-bit little-endian integers.
QByteArray exportIiiRecords(const DrawTable &table, ProgressSink *progress = nullptr);

// One line per draw, CR LF ended: a double quote, the 100 digits, year (two
// digits), month, day, month progressive and year progressive (at least two digits
// each, three from the 100th draw of a year), a double quote.
QByteArray exportDati32Lines(const DrawTable &table, ProgressSink *progress = nullptr);

// One line per draw whose first Nazionale number is 1..90, CR LF ended: the draw
// index in five digits, "-", the five Nazionale numbers in two digits each.
QByteArray exportNationalText(const DrawTable &table, ProgressSink *progress = nullptr);

// The outcome of writing an export file.
struct [[nodiscard]] ExportWriteResult {
    bool ok = false;
    QString path;     // the full path written (or tried)
    QString message;  // Italian text for the message box
};

// Writes the bytes as writeWholeFile does (a failed write leaves any existing file as
// it was); the message names the file written, or the file and why it was not.
ExportWriteResult writeExportFile(const QString &path, const QByteArray &bytes);

// The folder of "DATI32.III" when no folder is set: KVEL3 in the user's home.
QString defaultDati32Folder(const QString &homeFolder);
// The full path of "DATI32.III" in a folder.
QString dati32Path(const QString &folder);
// Creates the folder when missing and writes "DATI32.III" in it; the message names
// the full path on success and on failure.
ExportWriteResult writeDati32Export(const DrawTable &table, const QString &folder, ProgressSink *progress = nullptr);

}  // namespace qv
