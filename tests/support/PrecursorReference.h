#pragma once

#include "precursors/PrecursorRanking.h"

namespace qv::test {

// The precursor counts taken the plain way: every row walks every case window draw by
// draw until a draw meets its condition. The fast ranking is checked against it.
std::vector<PrecursorRow> rankPrecursorsByWalking(const DrawTable &table, const CaseList &cases, int detectionWheel,
                                                  PrecursorRankingKind kind);

}  // namespace qv::test
