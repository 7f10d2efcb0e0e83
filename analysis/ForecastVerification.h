#pragma once

#include "core/DrawTable.h"
#include "analysis/ForecastList.h"
#include "analysis/CaseRecord.h"

#include <array>

namespace qv {

// How the hit numbers of a wheel are written in its case cell. A value outside these
// writes nothing, and a verification with it does not run.
enum class HitTextStyle {
    Dashed,  // spy: "5-45", a second hit on the same wheel after two blanks: "5-45  7-45"
    Spaced   // workbench: " 5 45", a second hit after "/": " 5 45/ 7 45"
};

// What one window's verification reads beside the cases and the forecasts.
struct VerifyPolicy {
    unsigned playWheels = 1;  // bit w: forecasts are played on wheel w
    int lastDraw = 0;         // no draw after it is examined
    HitTextStyle textStyle = HitTextStyle::Dashed;
    bool rewriteCovered = true;  // the spy's "Coperti" counts this verification; "Esiti" keeps the add's count
    bool clearCoveredBy = true;  // the spy empties "Pr"; the workbench keeps what its adds wrote
};

// Spy window: play wheels of the strip, draws up to the list's searchEnd.
VerifyPolicy spyVerifyPolicy(const CaseList &cases, unsigned playWheels);
// Workbench: precursor windows, draws up to its current reference draw.
VerifyPolicy workbenchVerifyPolicy(int referenceDraw, unsigned playWheels);
// Followers window: draws up to the search end its ranking set (0 before it ran: no draw).
VerifyPolicy followerVerifyPolicy(int searchEnd, unsigned playWheels);

// Hit events by forecast size (0..10 numbers) and numbers hit (0..5).
using HitTable = std::array<std::array<int, kPositions + 1>, kForecastNumbers + 1>;

// Cases counted as the outcome summary counts them.
struct OutcomeCounts {
    int positive = 0;  // covered by an active forecast
    int negative = 0;  // not covered and not in play (a pending case without a hit included)
    int inPlay = 0;    // the newest case when it stands on searchEnd
};

struct VerificationResult {
    bool ran = false;  // false when the list has no case: nothing was changed
    HitTable hitTable{};
    OutcomeCounts counts;
};

// Verifies every active forecast with a sorte on every case: a case is covered at the
// first draw of its window (from "Inizio" to "End", never past the policy's last draw
// or the archive) in which a forecast has at least its sorte of numbers on one play
// wheel. Writes the cases' hit fields and flags, and the forecasts' counts.
VerificationResult VerifyForecasts(CaseList &cases, ForecastList &forecasts, const DrawTable &table,
                                   const VerifyPolicy &policy);

// Counts of the cases as they stand (after a verification).
OutcomeCounts countOutcomes(const CaseList &cases);

// Cases that a forecast covers among those not covered yet, over every draw of their
// windows; appends the forecast's id to their "Pr". A forecast without a sorte covers none.
int coverageAtAdd(CaseList &cases, const Forecast &forecast, int id, const DrawTable &table, unsigned playWheels);

// What the add contract reads beside the list and the cases.
struct AddRules {
    unsigned playWheels = 1;
    // Workbench and followers adds from a candidate: refused when the covered count
    // shown already reaches the cases asked for.
    bool refuseWhenAllCovered = false;
    int coveredShown = 0;
    int requestedCases = 0;
};

struct [[nodiscard]] AddResult {
    AddRefusal refusal = AddRefusal::None;
    int coveredAtAdd = 0;
    bool added() const { return refusal == AddRefusal::None; }
};

// The contract of every "Aggiunge previsione": the refusals of AddRefusal, an active row
// appended with the sorte and the candidate's numbers, the cases it covers at add counted
// into its "Coperti"/"Esiti" and marked in "Pr". The caller then verifies when automatic.
AddResult AddForecast(ForecastList &forecasts, CaseList &cases, const DrawTable &table,
                      const ForecastCandidate &candidate, int sorte, const AddRules &rules);

// Removes a forecast row: every case loses its covered and pending marks and its "Pr".
// The caller verifies again, or empties the outcome summary when the list is empty.
bool RemoveForecast(ForecastList &forecasts, CaseList &cases, int row);

// Empties the list and every case's "Pr" and marks (workbench "Azzera").
void ClearForecasts(ForecastList &forecasts, CaseList &cases);

// Sum of the covered counts of the list (the workbench's "Positivi" after an add), each
// held to 0..kMaxDraws.
int sumCovered(const ForecastList &forecasts);

// The hit text of the numbers of one wheel of a draw that belong to a set, in position order.
QString hitText(const DrawTable &table, int draw, int wheel, const NumberMask &set, HitTextStyle style);

}  // namespace qv
