#pragma once

#include "platform/db/Database.h"

#include <QString>

#include <optional>

namespace qv {

// Parameter rows of the program database that archive maintenance reads and writes.
namespace archiveparam {
inline QString updateAddress() { return QStringLiteral("IndirizzoInternet"); }
inline QString iiiPath() { return QStringLiteral("PercorsoDati.iii"); }
// Settings of this program with an empty default: the host of the update text and
// the folder of "DATI32.III" (empty: KVEL3 in the user's home).
inline QString updateHost() { return QStringLiteral("HostAggiornamento"); }
inline QString dati32Folder() { return QStringLiteral("CartellaDati32"); }
}  // namespace archiveparam

// Valore1 of a parameter row, the key compared without regard to case; nullopt
// when the row does not exist. Throws db::DbError when the table cannot be read.
std::optional<QString> readParameter(const db::Database &programDb, const QString &key);

// Stores a value in an existing parameter row; the program never creates rows.
struct [[nodiscard]] ParameterWriteResult {
    enum class Status { Stored, NoRow, Failed };
    Status status = Status::Stored;
    QString message;  // "Salvataggio effettuato" when stored, else the reason
    QString title;
};
ParameterWriteResult storeParameter(db::Database &programDb, const QString &key, const QString &value);

// The archive window's settings with their defaults filled in. A row that is
// missing or cannot be read leaves the default.
struct ArchiveSettings {
    QString updateHost;    // host of the update text; empty: no address set
    QString dati32Folder;  // folder of "DATI32.III"; default KVEL3 in the home folder
    QString iiiPath;       // default path of the *.iii export; empty when none
};
ArchiveSettings readArchiveSettings(const db::Database &programDb, const QString &homeFolder);

}  // namespace qv
