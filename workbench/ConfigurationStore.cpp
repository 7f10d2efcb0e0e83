/*
 * Keeps named configurations in the Configurazioni table and their forecasts in ConfigNumeri,
 * linked by IdConfig. save normalizes the name and refuses a bad or duplicate one. It then writes
 * the configuration row and one row per forecast in one transaction and reports the outcome in a
 * SaveResult. load reads the row back with its forecasts, list reads rows only, and remove deletes
 * the forecasts before their configuration. Numbers and wheels are stored as strings of '0' and
 * '1', one character per number or wheel.
 */
#include "workbench/ConfigurationStore.h"

#include "workbench/ConfigurationName.h"

#include <algorithm>
#include <exception>

namespace qv {

namespace {
constexpr int kNumberCount = 90;

// Column indices follow the order of kSelectConfiguration; both must change together.
Configuration readConfiguration(db::Statement &q)
{
    Configuration c;
    c.id = q.integer(0);
    c.name = q.text(1);
    c.referenceDraw = static_cast<int>(q.integer(2));
    c.casesIndex = static_cast<int>(q.integer(3));
    c.monthlyIndex = static_cast<int>(q.integer(4));
    c.colpiIndex = static_cast<int>(q.integer(5));
    c.wheels = q.text(6);
    return c;
}

// The form a name is compared and stored in: without surrounding blanks and with every
// accented letter in one spelling, so that "Città" typed either way is one name.
QString normalName(const QString &name)
{
    // Example: "Città" typed with a plain a plus a combining grave and typed with a precomposed à
    // come out the same.
    return name.trimmed().normalized(QString::NormalizationForm_C);
}

const QString kSelectConfiguration =
    QStringLiteral("SELECT IdConfig, Configurazione, NE, Mesi, Mensile, Colpi, Ruote FROM Configurazioni ");
}  // namespace

qsizetype ConfigurationStore::nameLength(const QString &name)
{
    // Counts code points, so an emoji outside the basic plane, which takes two UTF-16 units,
    // counts as one.
    return normalName(name).toUcs4().size();
}

QString ConfigurationStore::numbersText(const std::vector<int> &numbers)
{
    // Example: {3, 90} gives '1' at indices 2 and 89 and '0' elsewhere. Numbers outside 1..90 are
    // dropped, and a repeat just sets the same place again.
    QString text(kNumberCount, QLatin1Char('0'));
    for (int n : numbers)
        if (n >= 1 && n <= kNumberCount)
            text[n - 1] = QLatin1Char('1');
    return text;
}

std::vector<int> ConfigurationStore::numbersOf(const QString &text)
{
    std::vector<int> numbers;
    // A text shorter than 90 only yields numbers up to its length; any character other than '1'
    // means the number is absent.
    for (int n = 1; n <= std::min<int>(kNumberCount, static_cast<int>(text.size())); ++n)
        if (text[n - 1] == QLatin1Char('1'))
            numbers.push_back(n);
    return numbers;
}

QString ConfigurationStore::wheelsText(const PlayWheels &wheels)
{
    QString text;
    for (bool on : wheels)
        text += on ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

PlayWheels ConfigurationStore::wheelsOf(const QString &text)
{
    PlayWheels wheels{};
    // Example: "101" turns on wheels 0 and 2 and leaves the rest off; characters past kWheelCount
    // are ignored.
    for (int w = 0; w < std::min<int>(kWheelCount, static_cast<int>(text.size())); ++w)
        wheels[static_cast<std::size_t>(w)] = text[w] == QLatin1Char('1');
    return wheels;
}

ConfigurationStore::SaveResult ConfigurationStore::save(const Configuration &c)
{
    SaveResult result;
    const QString name = normalName(c.name);
    // None of these checks touches the database.
    if (name.isEmpty()) {
        result.status = SaveStatus::EmptyName;
        return result;
    }
    if (nameLength(name) > kMaxNameLength) {
        result.status = SaveStatus::NameTooLong;
        return result;
    }
    if (QString fault = configurationNameCharacterFault(name); !fault.isEmpty()) {
        result.status = SaveStatus::NameRefusedCharacter;
        result.error = std::move(fault);
        return result;
    }
    if (c.forecasts.empty()) {
        result.status = SaveStatus::NoForecasts;
        return result;
    }
    try {
        db::Transaction transaction(m_db);
        // The column's own collation folds ASCII letters only: names are compared here,
        // with every letter folded.
        db::Statement names = m_db.prepare(QStringLiteral("SELECT Configurazione FROM Configurazioni"));
        while (names.step()) {
            // Every stored name is normalized again before comparing, so rows stored in another
            // form still match. Returning here leaves the transaction uncommitted, with nothing
            // written.
            if (normalName(names.text(0)).compare(name, Qt::CaseInsensitive) == 0) {
                result.status = SaveStatus::DuplicateName;
                return result;
            }
        }
        db::Statement insert = m_db.prepare(QStringLiteral("INSERT INTO Configurazioni (Configurazione, NE, Mesi, "
                                                           "Mensile, Colpi, Ruote) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"));
        insert.bind(1, name)
            .bind(2, qint64{c.referenceDraw})
            .bind(3, qint64{c.casesIndex})
            .bind(4, qint64{c.monthlyIndex})
            .bind(5, qint64{c.colpiIndex})
            .bind(6, c.wheels);
        insert.run();
        // The new row's key is read before the forecasts so that each forecast row can carry it as
        // IdConfig.
        db::Statement lastId = m_db.prepare(QStringLiteral("SELECT last_insert_rowid()"));
        lastId.step();
        const std::int64_t id = lastId.integer(0);
        // written counts the configuration row as 1 and then adds one per forecast. So a hook that
        // throws at 2 stops after the first forecast, and the save rolls back.
        int written = 1;
        if (m_hook)
            m_hook(written);
        db::Statement row = m_db.prepare(QStringLiteral(
            "INSERT INTO ConfigNumeri (IdConfig, Riga, Sorte, Esiti, Numeri) VALUES (?1, ?2, ?3, ?4, ?5)"));
        for (const StoredForecast &f : c.forecasts) {
            row.reset();
            row.bind(1, qint64{id})
                .bind(2, qint64{f.row})
                .bind(3, qint64{f.sorte})
                .bind(4, qint64{f.esiti})
                .bind(5, numbersText(f.numbers));
            row.run();
            ++written;
            if (m_hook)
                m_hook(written);
        }
        transaction.commit();
        result.status = SaveStatus::Saved;
        result.id = id;
    } catch (const db::DbError &e) {
        result.status = SaveStatus::Failed;
        result.error = e.message();
    } catch (const std::exception &e) {
        result.status = SaveStatus::Failed;
        result.error = QString::fromLocal8Bit(e.what());
    }
    return result;
}

std::vector<Configuration> ConfigurationStore::list() const
{
    std::vector<Configuration> out;
    db::Statement q = m_db.prepare(kSelectConfiguration + QStringLiteral("ORDER BY Configurazione"));
    while (q.step())
        out.push_back(readConfiguration(q));
    return out;
}

std::optional<Configuration> ConfigurationStore::load(std::int64_t id) const
{
    db::Statement q = m_db.prepare(kSelectConfiguration + QStringLiteral("WHERE IdConfig = ?1"));
    q.bind(1, qint64{id});
    if (!q.step())
        return std::nullopt;
    Configuration c = readConfiguration(q);
    db::Statement rows = m_db.prepare(
        QStringLiteral("SELECT Riga, Sorte, Esiti, Numeri FROM ConfigNumeri WHERE IdConfig = ?1 ORDER BY Riga, ID"));
    rows.bind(1, qint64{id});
    while (rows.step()) {
        StoredForecast f;
        f.row = static_cast<int>(rows.integer(0));
        f.sorte = static_cast<int>(rows.integer(1));
        f.esiti = static_cast<int>(rows.integer(2));
        f.numbers = numbersOf(rows.text(3));
        c.forecasts.push_back(std::move(f));
    }
    return c;
}

bool ConfigurationStore::remove(std::int64_t id)
{
    db::Transaction transaction(m_db);
    db::Statement numbers = m_db.prepare(QStringLiteral("DELETE FROM ConfigNumeri WHERE IdConfig = ?1"));
    numbers.bind(1, qint64{id});
    numbers.run();
    db::Statement config = m_db.prepare(QStringLiteral("DELETE FROM Configurazioni WHERE IdConfig = ?1"));
    config.bind(1, qint64{id});
    config.run();
    // found comes from the Configurazioni delete, the last statement run before it.
    const bool found = m_db.changes() > 0;
    transaction.commit();
    return found;
}

}  // namespace qv
