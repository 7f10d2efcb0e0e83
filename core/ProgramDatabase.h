#pragma once

#include "platform/db/Database.h"

#include <QString>

#include <array>
#include <optional>

namespace qv {

// The settings of the program: one row of ParametriProgramma each, read and written
// only through ProgramDatabase. An empty value means the setting's default.
namespace Param {
inline const QString ArchivePath = QStringLiteral("PercorsoArchivio");       // the archive file
inline const QString UpdateAddress = QStringLiteral("IndirizzoInternet");    // the web site "COLLEGA AL SITO" opens
inline const QString FirstModelDraw = QStringLiteral("EstrazioneIniziale");  // first draw of the model archive
inline const QString ExportPath = QStringLiteral("PercorsoDati.iii");        // default path of the *.iii export
inline const QString UpdateHost = QStringLiteral("HostAggiornamento");       // where the update text is downloaded
inline const QString Dati32Folder = QStringLiteral("CartellaDati32");        // folder of DATI32.III (default KVEL3)
}  // namespace Param

// The program's own database (Db90.db in the data folder): its parameters and its
// tables. The parameter rows are fixed by the shipped file; the program changes the
// value of a row that exists and never adds, renames or deletes one.
class ProgramDatabase {
public:
    // The tables the program relies on; every one must exist for the start to go on.
    static constexpr std::array<const char *, 8> kTables{"ParametriProgramma", "Salvataggi",  "Giocate",
                                                         "Impostazioni",       "Matrix",      "Matrix_composizione",
                                                         "Configurazioni",     "ConfigNumeri"};

    // Opens the file and checks its tables and parameter fields. Throws db::DbError
    // whose message names the file and what is wrong (missing, damaged, a table or
    // field missing).
    static db::Database open(const QString &path);

    explicit ProgramDatabase(const db::Database &db) : m_db(db) {}

    // Valore1 of the row whose key matches, ignoring case; nullopt without a row
    // (a NULL value reads as empty text).
    std::optional<QString> parameter(const QString &key) const;
    // Valore1 of the first row, in key order, whose key equals key exactly, case
    // included; nullopt when no key matches so.
    std::optional<QString> parameterExactCase(const QString &key) const;
    // Changes Valore1 of the row whose key matches ignoring case; false (and nothing
    // written) when the row does not exist. Throws db::DbError when the write fails.
    bool setParameter(const QString &key, const QString &value);

private:
    const db::Database &m_db;
};

// The whole number at the start of a text: leading blanks skipped, an optional sign,
// then decimal digits up to the first other character ("12abc" gives 12, "" and
// "abc" give 0). Values beyond the int range saturate.
int leadingNumber(const QString &text);

}  // namespace qv
