/*
 * Writes and reads program settings through ProgramDatabase. A write happens in one transaction
 * and reports its outcome as a value. Reads turn a missing or unreadable value into empty text, so
 * readArchiveSettings keeps its defaults.
 */
#include "archive/ArchiveParameters.h"

#include "archive/ArchiveExport.h"
#include "archive/ArchiveTexts.h"

#include <exception>

namespace qv {

ParameterWriteResult storeParameter(db::Database &programDb, const QString &key, const QString &value)
{
    ParameterWriteResult r;
    try {
        // The transaction is committed only after setParameter reports an existing row. On the
        // NoRow return it is left uncommitted.
        db::Transaction tx(programDb);
        // An empty text is stored as empty text, not as a missing value.
        if (!ProgramDatabase(programDb).setParameter(key, value.isNull() ? QStringLiteral("") : value)) {
            r.status = ParameterWriteResult::Status::NoRow;
            r.message = QStringLiteral("Il parametro %1 non esiste nel database del programma.").arg(key);
            return r;
        }
        tx.commit();
    } catch (const std::exception &e) {
        r.status = ParameterWriteResult::Status::Failed;
        r.message = QStringLiteral("Salvataggio non riuscito: %1").arg(QString::fromUtf8(e.what()));
        return r;
    }
    r.message = archivetext::stored();
    r.title = archivetext::storedTitle();
    return r;
}

ArchiveSettings readArchiveSettings(const db::Database &programDb, const QString &homeFolder)
{
    ArchiveSettings s;
    s.dati32Folder = defaultDati32Folder(homeFolder);
    // Values are trimmed, so a stored folder of only blanks reads as empty.
    auto read = [&](const QString &key) -> QString {
        try {
            return ProgramDatabase(programDb).parameter(key).value_or(QString()).trimmed();
        } catch (const db::DbError &) {
            return QString();
        }
    };
    s.updateHost = read(Param::UpdateHost);
    const QString folder = read(Param::Dati32Folder);
    // An empty or unreadable folder keeps the KVEL3 default set above.
    if (!folder.isEmpty())
        s.dati32Folder = folder;
    s.iiiPath = read(Param::ExportPath);
    return s;
}

}  // namespace qv
