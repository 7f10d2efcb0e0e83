#pragma once

#include "core/DrawTable.h"
#include "analysis/ForecastList.h"
#include "analysis/ForecastVerification.h"
#include "analysis/CaseRecord.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace qv {

// Colour of a flood bar of the outcome summary.
enum class FloodColour {
    Green,  // "Positivi" (RGB 0,255,0)
    Red,    // "Negativi" (RGB 255,0,0)
    Cyan    // "In gioco" (RGB 0,255,255)
};

// One row of the outcome summary "FgEsiti".
struct OutcomeRow {
    QString caption;      // "Positivi", "Negativi", "In gioco"
    QString countText;    // empty in a blank summary
    QString percentText;  // one decimal with a comma, as "66,7" or "0,0"; empty in a blank summary
    double percent = 0;   // flood bar length, 0..100
    FloodColour flood = FloodColour::Green;
};

struct OutcomeTable {
    std::array<OutcomeRow, 3> rows;
    // The "Positivi" count cell turns green: every case asked for, but the one in play, is positive.
    bool allPositive = false;
};

// The summary with its captions and no values (a new case list, the last forecast removed).
OutcomeTable blankOutcomeTable();
// The summary of a verification; percentages are taken of the cases asked for, and a
// count of them of 0 shows 0. An empty forecast list gives the blank summary.
OutcomeTable RilevazionePositiviNegativi(const ForecastList &forecasts, const OutcomeCounts &counts,
                                         int requestedCases);

// count * 100 / of with one decimal, rounded half up, comma as decimal separator and
// no digit before it below 1 ("66,7", "8,3", ",0"); 0 when of is 0.
QString percentText(int count, int of);
double percent(int count, int of);

// A cell of the hit table "Fg10" (size 1..10, numbers hit 1..5): empty when 0.
QString hitTableText(const HitTable &table, int size, int hits);

// One row of "FgS", the hits after the reference draw.
struct HitAfterReference {
    int forecast = 0;  // "P": forecast id
    int colpo = 0;     // "C": draws after the reference draw
    int count = 0;     // "S": numbers hit
    int wheel = 0;
    QString wheelText;  // "R": wheel abbreviation
    QString numbers;    // "Numeri": "5-45"
};

// Plays every forecast with a sorte, active or not, on the draws after the case in
// play, up to Colpi draws and the archive's last draw, and lists the hits of the
// first draw that has any. Nothing (no value) when the reference draw is the last
// draw or the list has no case: the grid then keeps its rows.
std::optional<std::vector<HitAfterReference>> ListHitsAfterReference(const CaseList &cases,
                                                                     const ForecastList &forecasts,
                                                                     const DrawTable &table, int referenceDraw,
                                                                     int playCount, unsigned playWheels);

}  // namespace qv
