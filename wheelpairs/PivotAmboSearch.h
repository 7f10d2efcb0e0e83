#pragma once

#include "core/DrawTable.h"
#include "wheelpairs/PivotAmboCase.h"
#include "wheelpairs/PivotAmboOptions.h"

#include <vector>

namespace qv {

class WheelRelations;

// The cases of one run, each derived and verified, and the run's tallies.
struct PivotAmboRun {
    std::vector<PivotAmboCase> cases;
    PivotAmboTallies tallies;
};

// Walks back from endDraw to draw 1 for pairs of numbers of one wheel whose sum and
// difference stand together on a related wheel of the same draw. Every match is a case,
// in the order newest draw, first wheel, generating positions, second wheel, derived
// positions; the walk stops after the first draw at which the quota is reached. A wheel
// that was not drawn, or a pair holding 0, never takes part. Each case is derived and
// verified on the draws after it. With no parity allowed the run finds nothing.
PivotAmboRun FindPivotAmboCases(const DrawTable &table, const PivotAmboOptions &options, int endDraw);

// Only the scan and derivation, without verification (the cases' outcome fields stay
// at their defaults).
std::vector<PivotAmboCase> scanPivotAmboCases(const DrawTable &table, const WheelRelations &relations,
                                              const PivotAmboOptions &options, int endDraw);

// Verifies a case on the Colpi draws after it, stopping at the first draw in which
// anything came out; never reads past the archive's last draw. A case without a hit
// whose Colpi draws pass the last draw is pending, with g measured to that last draw.
void verifyPivotAmboCase(const DrawTable &table, const PivotAmboOptions &options, PivotAmboCase &c);

// The counts of the verified cases: every hit of each hit draw, and the outcomes.
PivotAmboTallies tallyPivotAmboCases(const std::vector<PivotAmboCase> &cases);

}  // namespace qv
