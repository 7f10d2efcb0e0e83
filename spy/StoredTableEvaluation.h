#pragma once

#include "core/DrawTable.h"
#include "core/Progress.h"
#include "analysis/CaseWindows.h"
#include "analysis/OccurrenceIndex.h"
#include "analysis/SetCoverage.h"
#include "analysis/CaseRecord.h"
#include "spy/StoredTables.h"

#include <span>
#include <vector>

namespace qv {

// The evaluation of one stored row on the spy cases: its set coverage ("CC", "TOT" and
// the hits by wheel) and its delay.
struct StoredRowOutcome : SetCoverage {
    // "RIT": lastDrawIndex minus the newest draw in which a play wheel held the sorte of
    // the row's numbers; kNeverDrawn when no draw did.
    int delay = kNeverDrawn;
    friend bool operator==(const StoredRowOutcome &, const StoredRowOutcome &) = default;
};

// What "ELABORA" evaluates: the sorte (1 "Ambata" .. 5 "Cinquina") and whether only the
// cases no forecast covered count ("Elabora solo casi scoperti").
struct StoredTableSettings {
    int sorte = 2;
    bool uncoveredOnly = false;
};

// Every row on the cases' windows ("Inizio".."End"): a case counts at the first draw in
// which a play wheel holds at least the sorte of the row's numbers, and every play wheel
// that does in that draw is a hit. One outcome per row, in the rows' order. A sorte
// outside 1..5 is refused: no outcome at all, as for a list of cases refused by
// CaseWindows, whose reason goes to *refusal. The progress maximum is the row count, its
// value the row under way.
std::vector<StoredRowOutcome> EvaluateStoredTables(const DrawTable &table, const CaseList &cases,
                                                   const PlayWheels &tablePlayWheels, std::span<const StoredRow> rows,
                                                   StoredTableSettings settings, ProgressSink *progress = nullptr,
                                                   QString *refusal = nullptr);

}  // namespace qv
