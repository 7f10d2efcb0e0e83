#pragma once

#include "ambata/AmbataFormula.h"
#include "analysis/CaseRecord.h"
#include "analysis/CaseWindows.h"
#include "core/DrawTable.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace qv {

// Everything a verification reads besides the cases: the formula, the fixed number, the
// wheel the formula reads (the detection wheel as it stands when the run starts, which
// may differ from the one the cases were listed on) and the play wheels.
struct AmbataMethod {
    AmbataFormula formula;
    int fixedNumber = 0;  // 0..89
    int detectionWheel = 0;
    PlayWheels playWheels{};
};

// The outcome of one case: its ambata and the first draw of its window that holds it.
struct AmbataCaseOutcome {
    int ambata = 0;
    int hitDraw = 0;  // "N° Est": 0 when the window never holds the ambata
    int colpo = 0;    // "C": hitDraw - the case draw
    // "BA".."NZ": the colpo on every play wheel that holds the ambata in the hit draw, else 0.
    std::array<int, kWheelCount> wheelColpo{};

    bool positive() const { return hitDraw > 0; }
    friend bool operator==(const AmbataCaseOutcome &, const AmbataCaseOutcome &) = default;
};

// The totals grid: counts and their percentages.
struct AmbataTotals {
    int cases = 0;     // "N° C"
    int positive = 0;  // "CC": cases with a hit, pending ones included
    int hits = 0;      // "POS": one per play wheel hit in a case's hit draw
    int negative = 0;  // "NEG": cases - CC, so pending cases without a hit count here too
    int pending = 0;   // "IG"
    // CC, POS, NEG and IG times 100 over the complete cases (cases - IG); nothing when
    // every case is pending. They can exceed 100 (pending hits, several wheels at once).
    std::array<std::optional<double>, 4> percents{};
};

struct AmbataVerification {
    std::vector<AmbataCaseOutcome> outcomes;  // by case, newest first
    AmbataTotals totals;
    // The formula on the oldest case, the last one evaluated: what the formula grid shows.
    FormulaEvaluation lastEvaluation;
    // By number 0..90: the numbers drawn beside the ambata on the wheels where it hit,
    // one per hit wheel of every positive case; the ambata itself never counts.
    std::array<int, 91> companions{};
};

// Applies the formula to every case on its own draw and looks for the ambata in the case's
// play window ("Inizio" .. "Fine", already ended at the search end by the case list): the
// first draw that holds it on some play wheel is the case's outcome. Pure: reads nothing
// but its arguments, so the fixed-number ranking runs it once per fixed number.
AmbataVerification ForecastAndVerify(const DrawTable &table, const CaseList &cases, const AmbataMethod &method);

// The companion list: numbers 1..90 with their counts, most first; equal counts keep
// the ascending order of the numbers.
std::vector<std::pair<int, int>> rankCompanions(const std::array<int, 91> &companions);

// The cells to mark for a companion: per case, bit w for every wheel that is a play
// wheel now, was hit in the case's hit draw and holds the companion in that draw.
std::vector<unsigned> companionMarks(const DrawTable &table, const CaseList &cases,
                                     const AmbataVerification &verification, const PlayWheels &playWheels,
                                     int companion);

}  // namespace qv
