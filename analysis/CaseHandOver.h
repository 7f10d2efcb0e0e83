#pragma once

#include "analysis/CaseRecord.h"

#include <vector>

namespace qv {

// The cases one window hands to the followers window: the case draws in rank order
// (rank 1, the newest, first) and the Colpi of the play windows that follow them.
// Each handed case gets the play window d + 1 .. d + playCount, and its End is
// d + playCount, so the receiver's rankings and verification read the same draws.
struct CaseHandOver {
    std::vector<int> caseDraws;  // case draw of rank r at index r - 1
    int playCount = 0;           // Colpi, as the sending window last wrote it

    int caseCount() const { return static_cast<int>(caseDraws.size()); }
};

// The hand-over of a listed case list (any window direction): its case draws, newest
// first, and its Colpi held to 0..kMaxDraws.
CaseHandOver handOverOf(const CaseList &cases, int playCount);

// The case list the receiver shows: one case per handed draw (held like every case draw,
// clampCaseDraw) with its play window after the draw, no detection wheel (detectionWheel -1: the rank and the case-draw
// numbers stay empty) and the case count as the cases asked for, so that "Scoperti" counts the handed cases rather than
// a "N° Casi" that the receiver's own search last used.
CaseList handedCaseList(const CaseHandOver &handOver);

}  // namespace qv
