#pragma once

#include "core/ProgramDatabase.h"
#include "platform/db/Database.h"

#include <QString>

#include <optional>

namespace qv {

// Stores a setting (a key of Param, core/ProgramDatabase.h) in its existing row, in one
// transaction; the program never creates rows.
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
