#pragma once

#include "analysis/CaseRecord.h"
#include "core/DrawTable.h"
#include "core/Progress.h"

#include <vector>

namespace qv {

// The three rankings of the precursor window: which numbers, or pairs of numbers, came
// out on the detection wheel in the draws before each case.
enum class PrecursorRankingKind {
    Singles,      // "1": cases whose window holds n
    PairsEither,  // "2": cases whose window holds a or b
    PairsBoth,    // "AMBI": cases whose window has one draw holding both a and b
};

// One row of the ranking grid "FgSim": "Prog", "N1", "N2" (0 = empty), "CC" and "S", the
// numbers a single draw must hold to count as an occurrence of the row.
struct PrecursorRow {
    int prog = 0;
    int first = 0;
    int second = 0;
    int cases = 0;
    int sorte = 1;
    friend bool operator==(const PrecursorRow &, const PrecursorRow &) = default;
};

// Every number (90 rows, "Prog" = n) or every pair a < b (4005 rows, "Prog" 1..4005 in
// the order (1, 2), (1, 3) .. (89, 90)) with the cases whose window ("Inizio" .. "Fine")
// counts it on the detection wheel, a case counting once. Rows with no case are kept.
// Sorted by "CC", most first; equal counts keep the order of "Prog". A window is read
// from draw 1 when it would start before it. The pair rankings report their first
// number on progress (maximum 89). A kind outside the three gives no row, as does a list
// of cases whose windows CaseWindows refuses, with its reason in *refusal.
std::vector<PrecursorRow> rankPrecursors(const DrawTable &table, const CaseList &cases, int detectionWheel,
                                         PrecursorRankingKind kind, ProgressSink *progress = nullptr,
                                         QString *refusal = nullptr);

// A row of the companions grid "fG2": a number 1..89 and the cases whose own draw holds it.
struct NinetyCompanionRow {
    int number = 0;
    int cases = 0;
    friend bool operator==(const NinetyCompanionRow &, const NinetyCompanionRow &) = default;
};

// "Numeri sortiti col 90": for every number 1..89, the cases whose draw holds it on the
// detection wheel; sorted most first (equal counts by number). Empty without cases.
std::vector<NinetyCompanionRow> CountNinetyCompanions(const DrawTable &table, const CaseList &cases,
                                                      int detectionWheel);

}  // namespace qv
