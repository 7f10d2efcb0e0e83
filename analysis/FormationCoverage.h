#pragma once

#include "core/DrawTable.h"
#include "analysis/CaseWindows.h"
#include "analysis/FormationSearch.h"
#include "analysis/CaseRecord.h"

#include <vector>

namespace qv {

inline constexpr int kCandidateRows = 99;

// The candidates grid from ranked formations: the first rowsKept of them, each with the
// cases of the windows in which one draw holds at least threshold of its numbers on a
// play wheel (a case counts once), then ordered by those cases, most first; equal counts
// keep the formations' order.
std::vector<FormationCandidate> countFormationCoverage(const std::vector<Formation> &formations,
                                                       const CaseWindows &windows, int threshold,
                                                       int rowsKept = kCandidateRows);

// After "AMBI" and "2": a case counts at two numbers.
inline std::vector<FormationCandidate> CountPairCoverage(const std::vector<Formation> &formations,
                                                         const CaseWindows &windows, int rowsKept = kCandidateRows)
{
    return countFormationCoverage(formations, windows, 2, rowsKept);
}

// "2": every pair a < b of 1..90 (4005 rows) with the times the two came out together on
// a play wheel in one draw of the uncovered windows up to referenceDraw, most first
// (equal counts in ascending order of the pair); then the pair coverage of the first 99
// on the draws up to searchEnd. Its sorte is 2.
FormationSearchResult CountAllPairs(const DrawTable &table, const CaseList &cases, const PlayWheels &wheels,
                                    int referenceDraw, int searchEnd);

}  // namespace qv
