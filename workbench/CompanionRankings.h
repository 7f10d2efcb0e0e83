#pragma once

#include "core/DrawTable.h"
#include "analysis/CaseRecord.h"

#include <array>
#include <vector>

namespace qv {

// The play windows after the cases: e + 1 .. e + playCount for every case draw e (held,
// clampCaseDraw), whatever the list's own windows are. Draws past the archive read as empty.
CaseList playWindowsAfter(const CaseList &cases, int playCount);

// "AMBATA": for every number 1..90 the cases whose play window after the case holds it
// on the wheel; a case counts once per number. Index 0 is unused. Here and below, a list
// of cases whose windows CaseWindows refuses counts nothing and gives its reason in
// *refusal.
std::array<int, 91> countAmbateAfterCases(const DrawTable &table, const CaseList &cases, int wheel, int playCount,
                                          QString *refusal = nullptr);

// One pair with its count.
struct PairCount {
    int first = 0;
    int second = 0;
    int count = 0;
    friend bool operator==(const PairCount &, const PairCount &) = default;
};

// "2 AMBATE" and "AMBI": every pair a < b of 1..90 (4005 rows in the order (1, 2), (1, 3)
// .. (89, 90)) with the times it came out on the wheel in one draw of a play window
// after a case; a draw in two windows counts twice.
std::vector<PairCount> countPairsAfterCases(const DrawTable &table, const CaseList &cases, int wheel, int playCount,
                                            QString *refusal = nullptr);

// One row of the companions of the 90: a number (second = 0) or a pair, its count and its
// share of the largest count in percent (-1 when no count is above 0).
struct CompanionRow {
    int first = 0;
    int second = 0;
    int count = 0;
    double percent = -1;
};

// "ABB": the numbers 1..89 and the pairs a < b of 1..89 that stood on the wheel in the
// case draws themselves, the company the 90 kept; each list sorted by count, most
// first, equal counts in number order.
struct CaseDrawCompanions {
    std::vector<CompanionRow> numbers;  // 89 rows
    std::vector<CompanionRow> pairs;    // 3916 rows
};
CaseDrawCompanions countCaseDrawCompanions(const DrawTable &table, const CaseList &cases, int wheel,
                                           QString *refusal = nullptr);

}  // namespace qv
