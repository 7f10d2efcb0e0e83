#pragma once

#include "core/DrawTable.h"
#include "analysis/CaseRecord.h"
#include "analysis/ForecastList.h"

#include <QString>

#include <optional>
#include <vector>

namespace qv {

// A case is covered when its "Pr" names a forecast: the cell read as a number (its
// leading digits) is above 0.
bool followerCaseCovered(const CaseRecord &c);

// The last draw the ranking and the verification examine: the reference draw when
// "Check1" is ticked, else the archive's last draw.
int followerSearchEnd(bool endAtReference, int referenceDraw, const DrawTable &table);

// One row of the ranking "Fg_CC": a number and the uncovered cases whose window holds it.
struct FollowerRankRow {
    int cases = 0;   // "CC"
    int number = 0;  // "N1"
    friend bool operator==(const FollowerRankRow &, const FollowerRankRow &) = default;
};

// The green ELABORA: numbers 1..90 by the uncovered cases in whose window ("Inizio" to
// "End", as listed) they came out on a play wheel, a case counted once; most cases first,
// equal counts in number order. Every number gets its row, 0 included; a list of cases
// refused by CaseWindows gives none, and its reason in *refusal.
std::vector<FollowerRankRow> RankFollowers(const DrawTable &table, const CaseList &cases, unsigned playWheels,
                                           QString *refusal = nullptr);

// "Coperti" and "Scoperti" after a verification.
struct FollowerCoverage {
    int covered = 0;
    int uncovered = 0;        // the cases asked for minus the covered ones
    bool allCovered = false;  // "Coperti" turns green
};

// "Visualizza sfaldamenti": the shared verification with the followers' policy (play
// wheels chosen, no draw after searchEnd, "Pr" kept), then the coverage labels. Blank
// forecast rows are never played; the case-draw columns are left as they are.
// Nothing happens without a case (nullopt).
std::optional<FollowerCoverage> VerifyFollowerForecasts(CaseList &cases, ForecastList &forecasts,
                                                        const DrawTable &table, int searchEnd, unsigned playWheels);

}  // namespace qv
