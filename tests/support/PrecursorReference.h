#pragma once

#include "analysis/SelectionBits.h"
#include "precursors/FollowerMap.h"
#include "precursors/PrecursorRanking.h"

#include <array>
#include <vector>

namespace qv::test {

// The precursor counts taken the plain way: every row walks every case window draw by
// draw until a draw meets its condition. The fast ranking is checked against it.
std::vector<PrecursorRow> rankPrecursorsByWalking(const DrawTable &table, const CaseList &cases, int detectionWheel,
                                                  PrecursorRankingKind kind);

// The delay of every number at a reference draw as the window once took them: every number
// walks back on its own to the newest draw in which it stands on one of the wheels (bit w)
// at one of the positions (bit p); kNeverDrawn when it never came out there.
std::array<int, 91> numberDelaysByWalking(const DrawTable &t, int reference, unsigned wheels,
                                          unsigned positions = kAllPositionBits);

// The followers' pairs the straightforward way: a flag per number and case from every draw
// d + 1 .. d + Colpi after each case draw, on every play wheel at every position, then each
// pair (1, 2) .. (89, 90) over each case.
std::vector<FollowerPairCount> followerPairsByScanning(const DrawTable &t, const CaseList &cases, int playCount,
                                                       unsigned playWheels);

}  // namespace qv::test
