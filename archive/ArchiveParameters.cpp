#include "archive/ArchiveParameters.h"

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
        db::Statement changes = programDb.prepare(QStringLiteral("SELECT changes()"));
        changes.step();
        if (changes.integer(0) == 0) {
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

}  // namespace qv
