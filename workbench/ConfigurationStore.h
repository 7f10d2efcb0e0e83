#pragma once

#include "workbench/Configuration.h"

#include "analysis/CaseWindows.h"
#include "platform/db/Database.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace qv {

// The one reader and writer of the workbench's saved configurations (tables
// Configurazioni and ConfigNumeri of the program database). Every value is bound;
// a save and a delete are each one transaction, so a failure leaves the tables as
// they were.
class ConfigurationStore {
public:
    static constexpr int kMaxNameLength = 60;

    enum class SaveStatus { Saved, EmptyName, NameTooLong, NameRefusedCharacter, NoForecasts, DuplicateName, Failed };
    struct [[nodiscard]] SaveResult {
        SaveStatus status = SaveStatus::Failed;
        std::int64_t id = 0;  // the new key when saved
        QString error;        // the database's own text when Failed; the message when NameRefusedCharacter
        bool saved() const { return status == SaveStatus::Saved; }
    };

    explicit ConfigurationStore(db::Database &db) : m_db(db) {}

    // Stores the configuration under its name without surrounding blanks and in Unicode
    // normal form C, with all its forecasts, every number of each. Refuses an empty name,
    // a name of more than kMaxNameLength characters or holding a character that
    // configurationNameCharacterFault refuses, a configuration without forecasts and a
    // name already present (in normal form C, ignoring case for every letter); any other
    // failure rolls everything back and says why.
    SaveResult save(const Configuration &configuration);
    // Every configuration in order of name, without forecasts.
    std::vector<Configuration> list() const;
    // The configuration with its forecasts in "N°" order; nullopt when the key is gone.
    std::optional<Configuration> load(std::int64_t id) const;
    // Deletes the configuration and its forecasts; false when the key was not there.
    bool remove(std::int64_t id);

    // The characters of a name as the limit counts them: in the form the name is stored
    // in (no surrounding blanks, normal form C), a character outside the basic plane one,
    // not two UTF-16 units.
    static qsizetype nameLength(const QString &name);

    // "Numeri": 90 characters, "1" at place n for each number n of the forecast.
    static QString numbersText(const std::vector<int> &numbers);
    // The numbers a "Numeri" text marks, ascending.
    static std::vector<int> numbersOf(const QString &text);
    // "Ruote": 11 characters, "1" for a play wheel.
    static QString wheelsText(const PlayWheels &wheels);
    static PlayWheels wheelsOf(const QString &text);

    // Test seam: called inside a save's transaction after each record written, with the
    // number written so far; an exception thrown from it rolls the save back.
    void setWriteHook(std::function<void(int written)> hook) { m_hook = std::move(hook); }

private:
    db::Database &m_db;
    std::function<void(int)> m_hook;
};

}  // namespace qv
