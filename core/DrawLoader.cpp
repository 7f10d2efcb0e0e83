/*
 * Turns the EstrazioniLotto table of an archive file into a DrawTable and installs it in AppState
 * through three loads. checkLayout fixes the fields that must exist, and drawQuery fixes their
 * order: date first, then one column per wheel. ReadDrawRows reads each row by those positions.
 * ArchiveSource chooses the connection to read from and hands a newly opened one to the state only
 * after the table is built, so a failed load leaves the state's connection and draws as they were.
 * ArchiveReread splits the re-read so that the read runs through std::async between its
 * constructor and install().
 */
#include "core/DrawLoader.h"

#include "core/ArchiveSchema.h"
#include "core/WheelField.h"

#include <QFileInfo>

#include <algorithm>
#include <exception>
#include <future>
#include <optional>

namespace qv {

namespace {

// Shared by the layout check, the row count and the read query, so all three name the same table
// and date field.
const QString kDrawTable = QStringLiteral("EstrazioniLotto");
const QString kDateColumn = QStringLiteral("DataEstrazione");

// Every field the load reads must be there, so a file of another layout is named as
// such instead of failing half-way.
void checkLayout(const db::Database &archive)
{
    if (!archive.hasTable(kDrawTable))
        throw LoadError(QStringLiteral("Il file %1 non contiene la tabella %2").arg(archive.path(), kDrawTable));
    const std::vector<QString> columns = archive.columns(kDrawTable);
    // Field names are compared without regard to case, so a field stored as "dataestrazione"
    // passes.
    auto has = [&](const QString &name) {
        for (const QString &c : columns)
            if (c.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    // The date field is checked first, then the wheels in kWheelColumns order, so the message
    // names the first missing field in that order.
    QStringList needed{kDateColumn};
    for (const char *w : kWheelColumns)
        needed << QLatin1String(w);
    for (const QString &n : needed)
        if (!has(n))
            throw LoadError(
                QStringLiteral("Nella tabella %1 del file %2 manca il campo %3").arg(kDrawTable, archive.path(), n));
}

QString drawQuery()
{
    // ReadDrawRows reads by index: 0 is the date and w + 1 is wheel w, so the SELECT list must
    // keep this order. ORDER BY on the date field gives the row order that becomes the draw
    // numbering.
    QString sql = QStringLiteral("SELECT ") + db::quoteIdentifier(kDateColumn);
    for (const char *w : kWheelColumns)
        sql += QStringLiteral(", ") + db::quoteIdentifier(QLatin1String(w));
    return sql + QStringLiteral(" FROM ") + db::quoteIdentifier(kDrawTable) + QStringLiteral(" ORDER BY ") +
           db::quoteIdentifier(kDateColumn);
}

// True when every byte is below 0x80 (an empty view included). Then each byte is one character,
// and the first 10 bytes are the first 10 characters.
bool isAscii(QByteArrayView text)
{
    for (const char ch : text)
        if (static_cast<unsigned char>(ch) >= 0x80)
            return false;
    return true;
}

// An empty path never matches. Relative and absolute spellings of one file compare equal because
// both are made absolute first.
bool samePath(const QString &a, const QString &b)
{
    return !a.isEmpty() && !b.isEmpty() && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// The connection a load reads through: the open archive connection when it already
// refers to archivePath, else a new one that replaces it once the load succeeded.
class ArchiveSource {
public:
    // Reuses the state's connection only when it is open and already points at archivePath.
    // Otherwise it opens the file, which must exist, and turns a DbError into a LoadError so
    // callers catch one type.
    explicit ArchiveSource(AppState &state) : m_state(state)
    {
        if (m_state.archiveDb.isOpen() && samePath(m_state.archiveDb.path(), m_state.archivePath))
            return;
        try {
            m_fresh = db::Database::open(m_state.archivePath, db::Database::Mode::MustExist);
        } catch (const db::DbError &e) {
            throw LoadError(e.message());
        }
    }
    const db::Database &db() const { return m_fresh.isOpen() ? m_fresh : m_state.archiveDb; }
    // Moves a newly opened connection into the state; when the state's own connection was reused,
    // nothing changes.
    void commit()
    {
        if (m_fresh.isOpen())
            m_state.archiveDb = std::move(m_fresh);
    }

private:
    AppState &m_state;
    db::Database m_fresh;
};

}  // namespace

// Counts the rows first, so an empty or oversized archive is refused before any row is read. The
// count also sizes the vector and the progress bar. Example: 120 rows and every = 50 give a
// maximum of 121, with values 50 and 100.
std::vector<DrawRecord> ReadDrawRows(const db::Database &archive, ProgressSink &progress, int every)
{
    std::vector<DrawRecord> out;
    try {
        checkLayout(archive);
        db::Statement count =
            archive.prepare(QStringLiteral("SELECT count(*) FROM ") + db::quoteIdentifier(kDrawTable));
        count.step();
        const qint64 rows = count.integer(0);
        if (rows == 0)
            throw LoadError(QStringLiteral("L'archivio %1 non contiene estrazioni").arg(archive.path()));
        if (rows > kMaxDraws)
            throw LoadError(QStringLiteral("L'archivio %1 contiene %2 estrazioni: il programma ne gestisce al più %3")
                                .arg(archive.path())
                                .arg(rows)
                                .arg(kMaxDraws));
        out.reserve(static_cast<std::size_t>(rows));
        // The maximum is one above the row count, so no value reported by this loop fills the bar.
        progress.setMaximum(static_cast<double>(rows + 1));

        db::Statement st = archive.prepare(drawQuery());
        int r = 0;
        while (st.step()) {
            ++r;
            // The file may have changed since the count; the capacity still holds.
            if (r > kMaxDraws)
                throw LoadError(
                    QStringLiteral("L'archivio %1 contiene più di %2 estrazioni").arg(archive.path()).arg(kMaxDraws));
            // The every > 0 test also keeps the modulo from dividing by zero.
            if (every > 0 && r % every == 0)
                progress.setValue(r);
            DrawRecord rec;
            // The fields are read as stored bytes: no string is made of a field that is
            // only parsed.
            const QByteArrayView stored = st.utf8(0);
            // A stored value such as "2020-02-01 00:00:00" keeps its first 10 characters,
            // "2020-02-01". All-ASCII bytes are cut as bytes without building a QString; any other
            // value is cut after conversion to text.
            rec.date = isAscii(stored) ? shownFromIsoDate(stored.first(std::min<qsizetype>(10, stored.size())))
                                       : shownFromIsoDate(st.text(0).left(10));
            if (rec.date.isEmpty())
                throw LoadError(
                    QStringLiteral("Nell'archivio %1 la data \"%2\" non è valida").arg(archive.path(), st.text(0)));
            for (int w = 0; w < kWheelCount; ++w) {
                const std::array<int, 5> n = parseWheelField(st.utf8(w + 1));
                for (int p = 0; p < kPositions; ++p)
                    rec.numbers[w][p] = static_cast<std::uint8_t>(n[p] >= 1 && n[p] <= 90 ? n[p] : 0);
            }
            out.push_back(std::move(rec));
        }
        // Reached when the count said rows exist but stepping gave none.
        if (out.empty())
            throw LoadError(QStringLiteral("L'archivio %1 non contiene estrazioni").arg(archive.path()));
    } catch (const LoadError &) {
        throw;
    } catch (const db::DbError &e) {
        throw LoadError(QStringLiteral("Lettura dell'archivio %1 non riuscita: %2").arg(archive.path(), e.message()));
    }
    return out;
}

// The model list is checked and built before commit(), so an invalid EstrazioneIniziale leaves the
// state's connection untouched. Example: with 5000 draws, a value of 0 or 5001 throws.
void LoadDrawTableAtStart(AppState &state, ProgressSink &progress)
{
    ArchiveSource source(state);
    auto table = std::make_shared<DrawTable>(ReadDrawRows(source.db(), progress, 1));
    const int first = state.firstModelDraw;
    if (first < 1 || first > table->drawCount())
        throw LoadError(QStringLiteral("Il parametro EstrazioneIniziale (%1) non indica un'estrazione dell'archivio "
                                       "(1..%2)")
                            .arg(first)
                            .arg(table->drawCount()));
    table->buildModelOrder(first);
    source.commit();
    state.setDraws(std::move(table));
}

// Keeps the model list the DrawTable constructor builds from draw 1. The reload hook fires after
// setDraws, so refreshed labels read the new table.
void CaricaArchivioExNovo(AppState &state)
{
    ArchiveSource source(state);
    auto table = std::make_shared<DrawTable>(ReadDrawRows(source.db(), state.pb1(), 50));
    source.commit();
    state.rangeEnd = table->drawCount();
    state.setDraws(std::move(table));
    state.notifyDrawsReloaded();
}

// source stays empty when opening failed, and openError then holds what was thrown.
struct ArchiveReread::Work {
    AppState &state;
    std::optional<ArchiveSource> source;
    std::exception_ptr openError;
    // Declared last, so that it is destroyed first: its destructor waits for the read.
    std::future<std::shared_ptr<DrawTable>> table;
};

// An opening failure is held instead of thrown, so the constructor never throws for it and starts
// no read.
ArchiveReread::ArchiveReread(AppState &state) : m_work(std::make_unique<Work>(Work{state, {}, {}, {}}))
{
    try {
        m_work->source.emplace(state);
    } catch (...) {
        // Said by install(), where the one-step re-read would have said it.
        m_work->openError = std::current_exception();
        return;
    }
    // On a thread of its own where one can be had; otherwise install() reads it.
    const db::Database *archive = &m_work->source->db();
    // archive points into source, or at the state's connection when that is reused; Work keeps
    // both alive for the whole read. previous keeps the old table alive, and keepModelOf copies
    // its model list and lastDrawIndex. With launch::deferred chosen, the read runs inside get().
    m_work->table = std::async(std::launch::async | std::launch::deferred, [archive, previous = state.drawsPtr()] {
        // every = 0 reports no value, so the sink is never touched from the reading thread.
        NullProgress none;
        auto table = std::make_shared<DrawTable>(ReadDrawRows(*archive, none, 0));
        table->keepModelOf(*previous);
        return table;
    });
}

ArchiveReread::~ArchiveReread() = default;

void ArchiveReread::install()
{
    if (m_work->openError)
        std::rethrow_exception(m_work->openError);
    // get() rethrows what the read threw; commit and setDraws are then skipped and the state keeps
    // its table and connection.
    std::shared_ptr<DrawTable> table = m_work->table.get();
    m_work->source->commit();
    m_work->state.setDraws(std::move(table));
}

}  // namespace qv
