#pragma once

#include "analysis/CaseRecord.h"
#include "analysis/CaseWindows.h"
#include "analysis/FormationSearch.h"
#include "core/DrawTable.h"
#include "core/Progress.h"
#include "core/Random.h"

#include <vector>

namespace qv {

// "1": every number 1..90 with the uncovered cases in whose window (draws up to the
// reference draw) it stands on a play wheel, a case counting once; most cases first,
// equal counts in ascending order of the number. Always 90 rows, one number each, with
// no search score (-1). A list of cases refused by CaseWindows gives no row and its
// reason in *refusal.
std::vector<FormationCandidate> RankUncoveredPrecursors(const DrawTable &table, const CaseList &cases,
                                                        const PlayWheels &wheels, int referenceDraw,
                                                        QString *refusal = nullptr);

// "2": the formations of formationSize numbers whose pairs came out together most
// often in the uncovered windows, with the cases each would cover as an ambo; at most
// 20 rows. Nothing below two numbers, and nothing when no uncovered window holds a pair.
FormationSearchResult SearchPairFormations(const DrawTable &table, const CaseList &cases, const PlayWheels &wheels,
                                           int formationSize, int referenceDraw, Random &random,
                                           ProgressSink *progress = nullptr);

// The search on single numbers that a configuration load runs; its rows are covered,
// and added, as ambi.
FormationSearchResult SearchSingleFormations(const DrawTable &table, const CaseList &cases, const PlayWheels &wheels,
                                             int formationSize, int referenceDraw, Random &random,
                                             ProgressSink *progress = nullptr);

}  // namespace qv
