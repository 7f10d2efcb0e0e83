#include "archive/ArchiveParameters.h"

#include "archive/ArchiveExport.h"
#include "archive/ArchiveTexts.h"

#include <exception>

namespace qv {

std::optional<QString> readParameter(const db::Database &programDb, const QString &key)
{
    db::Statement st = programDb.prepare(
        QStringLiteral("SELECT Valore1 FROM ParametriProgramma WHERE Parametro = ?1 COLLATE NOCASE"));
    st.bind(1, key);
    if (!st.step())
        return std::nullopt;
    const QString v = st.text(0);
    return v.isNull() ? QStringLiteral("") : v;
}

ParameterWriteResult storeParameter(db::Database &programDb, const QString &key, const QString &value)
{
    ParameterWriteResult r;
    try {
        db::Transaction tx(programDb);
        db::Statement st = programDb.prepare(
            QStringLiteral("UPDATE ParametriProgramma SET Valore1 = ?2 WHERE Parametro = ?1 COLLATE NOCASE"));
        st.bind(1, key);
        // An empty text is stored as empty text, not as a missing value.
        st.bind(2, value.isNull() ? QStringLiteral("") : value);
        st.run();
        if (programDb.changes() == 0) {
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
    auto read = [&](const QString &key) -> QString {
        try {
            return readParameter(programDb, key).value_or(QString()).trimmed();
        } catch (const db::DbError &) {
            return QString();
        }
    };
    s.updateHost = read(archiveparam::updateHost());
    const QString folder = read(archiveparam::dati32Folder());
    if (!folder.isEmpty())
        s.dati32Folder = folder;
    s.iiiPath = read(archiveparam::iiiPath());
    return s;
}

}  // namespace qv
