#pragma once

#include "core/DrawTable.h"
#include "core/Progress.h"
#include "analysis/CaseWindows.h"
#include "analysis/ForecastCandidate.h"
#include "analysis/CaseRecord.h"
#include "analysis/NumberSlotRows.h"

#include <optional>
#include <vector>

namespace qv {

// A row of the ambate ranking: "Prog", "N1", "N2" (0 = empty, a single number) and "CC".
struct AmbataRow {
    int prog = 0;
    int first = 0;
    int second = 0;
    int covered = 0;
    friend bool operator==(const AmbataRow &, const AmbataRow &) = default;
};

// Which cases a ranking counts, and whether numbers no case holds keep their row.
struct RankingOptions {
    CaseFilter cases = CaseFilter::Uncovered;
    bool keepZero = false;
};

// Bit c of number n's row is set when case window c holds n on one of the window's wheels.
NumberSlotRows casePresenceRows(const CaseWindows &windows);
// The cases whose window holds n; the cases whose window holds a or b. A number outside
// 1..90 is refused: no count at all.
std::optional<int> casesHolding(const NumberSlotRows &rows, int n);
std::optional<int> casesHoldingEither(const NumberSlotRows &rows, int a, int b);

// "1 AMBATA": for every number the uncovered cases whose window ("Inizio".."End") holds it
// on a play wheel, a case counting once; numbers that no case holds are left out. "Prog"
// is the number. Sorted by "CC", most first (equal counts in ascending order of the
// number), when descending; else in ascending order of the number. A list of cases
// refused by CaseWindows gives no row and its reason in *refusal.
std::vector<AmbataRow> RankSingleNumbers(const DrawTable &table, const CaseList &cases, const PlayWheels &wheels,
                                         bool descending, const RankingOptions &options = {},
                                         QString *refusal = nullptr);

// "2 AMBATE": every pair a < b (4005 rows, "Prog" 1..4005 in the order (1, 2), (1, 3) ..
// (89, 90)) with the uncovered cases whose window holds a or b, as two ambate played
// together. Sorted as RankSingleNumbers. The progress maximum is 89, its value the first
// number of the pairs under way. A refused list of cases as RankSingleNumbers.
std::vector<AmbataRow> RankNumberPairsEither(const DrawTable &table, const CaseList &cases, const PlayWheels &wheels,
                                             bool descending, ProgressSink *progress = nullptr,
                                             const RankingOptions &options = {}, QString *refusal = nullptr);

// What the ambata add hands over: sorte 1, the row's one or two numbers and its "CC" as
// "Coperti".
ForecastCandidate AddAmbataForecast(const AmbataRow &row);

}  // namespace qv
