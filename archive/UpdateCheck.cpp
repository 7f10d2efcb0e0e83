/*
 * Compares each update row with the wheel fields stored for its date and turns the results into
 * the report list's lines. compareUpdateRow sets the marks of one row, and updateCheckLines sums
 * them all up.
 */
#include "archive/UpdateCheck.h"

#include "core/WheelField.h"

#include <algorithm>

namespace qv {

UpdateRowCheck compareUpdateRow(const UpdateRow &row, const std::optional<std::array<QString, kWheelCount>> &stored)
{
    UpdateRowCheck c;
    c.row = row;
    // A missing draw keeps every wheelEqual false, so no wheel cell shows green.
    if (!stored) {
        c.status = UpdateRowCheck::Status::Missing;
        return c;
    }
    int equal = 0;
    for (int w = 0; w < kWheelCount; ++w) {
        // Compare what the program would load, so a blank and a NULL field agree.
        c.wheelEqual[w] = parseWheelField((*stored)[w]) == row.numbers[w];
        equal += c.wheelEqual[w] ? 1 : 0;
    }
    c.status = equal == kWheelCount ? UpdateRowCheck::Status::Equal : UpdateRowCheck::Status::Differs;
    return c;
}

QStringList updateCheckLines(const std::vector<UpdateRowCheck> &rows, const std::vector<UpdateProblem> &invalid)
{
    QStringList lines;
    bool faulty = false;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        // Only Differs sets faulty, so a list with only missing draws still ends with the
        // no-anomaly line, and equal rows add no line.
        if (it->status == UpdateRowCheck::Status::Missing)
            lines << QStringLiteral("Manca estrazione del: ") + it->row.dateText;
        else if (it->status == UpdateRowCheck::Status::Differs) {
            lines << QStringLiteral("Errori Estrazione del ") + it->row.dateText;
            faulty = true;
        }
    }
    for (const UpdateProblem &p : invalid)
        lines << QStringLiteral("Riga %1 scartata: %2").arg(p.line).arg(p.reason);
    if (!faulty && invalid.empty())
        lines << QStringLiteral("Nessuna anomalia rilevata");
    return lines;
}

}  // namespace qv
