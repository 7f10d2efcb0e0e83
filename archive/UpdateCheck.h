#pragma once

#include "archive/UpdateText.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace qv {

// One row of the update list after the check, with the marks the list shows.
struct UpdateRowCheck {
    enum class Status { Missing, Equal, Differs };
    UpdateRow row;
    Status status = Status::Missing;
    std::array<bool, kWheelCount> wheelEqual{};  // the wheel equals the stored one

    // Orange date cell: the archive lacks this draw, it is to be added.
    bool dateOrange() const { return status == Status::Missing; }
    // Red bold date: the archive has the draw and at least one wheel differs.
    bool dateRedBold() const { return status == Status::Differs; }
    // Green wheel cell: this wheel equals the archive (never for a missing draw).
    bool wheelGreen(int wheel) const { return wheel >= 0 && wheel < kWheelCount && wheelEqual[wheel]; }
};

// The result of checking an update text against the archive.
struct [[nodiscard]] UpdateCheck {
    bool ok = true;  // false: the check failed; message and title say why
    QString message;
    QString title;
    std::vector<UpdateRowCheck> rows;    // the update list, in the order of the text
    std::vector<UpdateProblem> invalid;  // records refused by the reader
    bool listReplaced = false;           // false: nothing to check, the report list keeps its lines
    QStringList lines;                   // the report list's new lines
};

// Compares a record with the stored wheel fields of its date (nullopt: no such
// draw). A wheel is equal when the stored field reads as the same five numbers in
// the same order, or when both are not drawn.
UpdateRowCheck compareUpdateRow(const UpdateRow &row, const std::optional<std::array<QString, kWheelCount>> &stored);

// The report lines of a check: the findings from the last row up ("Manca
// estrazione del: ", "Errori Estrazione del "), then one line per refused record,
// then "Nessuna anomalia rilevata" when no draw differed and no record was refused.
QStringList updateCheckLines(const std::vector<UpdateRowCheck> &rows, const std::vector<UpdateProblem> &invalid);

// The outcome of applying a check.
struct [[nodiscard]] UpdateApplyResult {
    bool ok = true;               // false: nothing was written; message says why
    bool nothingToApply = false;  // the check had no rows: "Non ci sono estrazioni da aggiornare."
    QString message;              // empty when there is nothing to show
    QString title;
    QStringList lines;               // the report list's new lines
    std::vector<QString> added;      // date texts added, in the order of the rows
    std::vector<QString> corrected;  // date texts rewritten
    bool showFirstTab = false;       // at least one draw added: the window goes back to the editor tab
};

}  // namespace qv
