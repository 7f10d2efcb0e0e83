#pragma once

#include "core/DrawTable.h"
#include "core/Random.h"
#include "analysis/CaseWindows.h"
#include "analysis/FormationSearch.h"
#include "analysis/FormationSearchSettings.h"
#include "analysis/CaseRecord.h"

namespace qv {

// The result line of a formation: the score in at least six digits, two spaces, the
// numbers in slot order in two digits joined by "-" ("000123  05-12-33-47-90").
QString FormationText(int score, std::span<const int> numbers);

// The line a restart of the plain search keeps: the result line of its sorted formation
// and "    SORTED".
QString keptFormationLine(int score, std::span<const int> sortedSlots);

// The formation search written as plain loops over full count tables, the result lines
// and the case rows, with no running sums and no number sets. It gives the same result
// as FormationSearch::run from the same generator state and serves to check it.
FormationSearchResult referenceFormationSearch(const FormationSearchSettings &settings, const DrawTable &table,
                                               const CaseList &cases, const PlayWheels &wheels, Random &random);

}  // namespace qv
