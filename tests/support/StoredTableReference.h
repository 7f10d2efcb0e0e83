#pragma once

#include "core/DrawTable.h"
#include "analysis/CaseRecord.h"
#include "analysis/CaseWindows.h"
#include "spy/StoredTableEvaluation.h"
#include "spy/StoredTables.h"

#include <span>
#include <vector>

namespace qv {

// The stored-table evaluation written as plain loops over the case rows, draws, wheels
// and positions, with a walk back through the archive for "RIT"; it serves to check
// EvaluateStoredTables.
std::vector<StoredRowOutcome> referenceEvaluateStoredTables(const DrawTable &table, const CaseList &cases,
                                                            const PlayWheels &tablePlayWheels,
                                                            std::span<const StoredRow> rows,
                                                            StoredTableSettings settings);

}  // namespace qv
