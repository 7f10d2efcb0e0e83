// The update half of ArchiveStore: checking an update text against the archive and
// applying it in one transaction.
#include "archive/ArchiveStore.h"

#include "archive/ArchiveTexts.h"
#include "core/ArchiveSchema.h"

#include <exception>

namespace qv {

// Invalid lines are carried over unchanged. A text with no rows and no invalid lines returns at
// once, with no rows and listReplaced left false.
UpdateCheck ArchiveStore::checkUpdate(const UpdateText &text, ProgressSink *progress) const
{
    UpdateCheck check;
    check.invalid = text.invalid;
    if (text.rows.empty() && text.invalid.empty())
        return check;
    try {
        // One statement is prepared and rebound for each row, reading the wheel columns in
        // kWheelCount order.
        db::Statement st = m_db.prepare(QStringLiteral("SELECT ") + wheelColumnList() +
                                        QStringLiteral(" FROM EstrazioniLotto WHERE DataEstrazione = ?1"));
        check.rows.reserve(text.rows.size());
        if (progress)
            progress->setMaximum(static_cast<double>(text.rows.size()));
        for (const UpdateRow &row : text.rows) {
            // The value is the number of rows already compared: 0 for the first and count-1 for
            // the last, so it never reaches the maximum here.
            if (progress)
                progress->setValue(static_cast<double>(check.rows.size()));
            st.reset();
            st.bind(1, isoKey(row.date));
            // An empty stored value tells compareUpdateRow that the archive has no draw on that
            // date.
            std::optional<std::array<QString, kWheelCount>> stored;
            if (st.step()) {
                stored.emplace();
                for (int w = 0; w < kWheelCount; ++w)
                    (*stored)[w] = st.text(w);
            }
            check.rows.push_back(compareUpdateRow(row, stored));
        }
    } catch (const std::exception &e) {
        // On any failure the rows are cleared, so a part-done comparison is never returned, and ok
        // is false.
        check.ok = false;
        check.rows.clear();
        check.title = archivetext::noticeTitle();
        check.message =
            archivetext::stepFailed(archivetext::stepCompare()) + QStringLiteral("\n") + QString::fromUtf8(e.what());
        return check;
    }
    // listReplaced and lines are set only when every row has been compared.
    check.listReplaced = true;
    check.lines = updateCheckLines(check.rows, check.invalid);
    return check;
}

UpdateApplyResult ArchiveStore::applyUpdate(const UpdateCheck &check, bool correctFaulty)
{
    UpdateApplyResult result;
    result.title = archivetext::updateTitle();
    // No compared rows means nothing to apply, even when the text had invalid lines.
    if (check.rows.empty()) {
        result.nothingToApply = true;
        result.showFirstTab = true;
        result.message = archivetext::nothingToUpdate();
        return result;
    }
    std::vector<QString> added;
    std::vector<QString> corrected;
    QStringList lines;
    try {
        db::Transaction tx(m_db);
        const int count = storedDrawCount();
        // Refuse before writing anything when the added draws would pass the capacity.
        db::Statement query = prepareExists();
        int toAdd = 0;
        // A first pass counts the orange rows whose date is absent, before anything is written.
        // Example: 10 stored and 3 such rows give 13, which is checked against kMaxDraws.
        for (const UpdateRowCheck &r : check.rows)
            if (r.dateOrange() && !exists(query, isoKey(r.row.date)))
                ++toAdd;
        if (count + toAdd > kMaxDraws) {
            result.ok = false;
            result.message = QStringLiteral("L'archivio non può superare %1 estrazioni: con %2 estrazioni nuove "
                                            "ne avrebbe %3. Aggiornamento annullato.")
                                 .arg(kMaxDraws)
                                 .arg(toAdd)
                                 .arg(count + toAdd);
            return result;
        }
        // One stamp is taken for every record written by this update.
        const QDateTime stamp = m_clock();
        db::Statement insert = prepareWrite(Write::Insert);
        db::Statement update = prepareWrite(Write::Update);
        int written = 0;
        for (const UpdateRowCheck &r : check.rows) {
            const QString iso = isoKey(r.row.date);
            // Presence is checked again here, so if an orange date appears twice in check.rows
            // only its first row is inserted.
            if (r.dateOrange() && !exists(query, iso)) {
                writeRecord(insert, iso, r.row.numbers, stamp);
                added.push_back(r.row.dateText);
                lines << QStringLiteral("Aggiunta estrazione del ") + r.row.dateText;
                // written counts inserts and rewrites together, so the hook sees 1, 2, 3, … across
                // both kinds.
                afterRecord(++written);
            }
            // Red rows are rewritten only when the caller asks for corrections and the date is
            // stored.
            if (r.dateRedBold() && correctFaulty && exists(query, iso)) {
                writeRecord(update, iso, r.row.numbers, stamp);
                corrected.push_back(r.row.dateText);
                lines << QStringLiteral("Modificata estrazione del ") + r.row.dateText;
                afterRecord(++written);
            }
        }
        // The commit happens only after every record has been written.
        tx.commit();
    } catch (const std::exception &e) {
        result.ok = false;
        result.message = QStringLiteral("Aggiornamento non riuscito: %1. L'archivio non è stato modificato.")
                             .arg(QString::fromUtf8(e.what()));
        return result;
    }
    result.added = std::move(added);
    result.corrected = std::move(corrected);
    // Only added draws set the saved message and the first tab. Corrections alone leave the
    // message empty, though their lines are still listed.
    if (!result.added.empty()) {
        // The count of added records follows the per-draw lines.
        lines << QStringLiteral("aggiunti N° %1 record").arg(result.added.size());
        result.message = archivetext::updateSaved();
        result.showFirstTab = true;
    }
    result.lines = lines;
    return result;
}

}  // namespace qv
