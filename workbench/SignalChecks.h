#pragma once

#include "core/DrawTable.h"
#include "analysis/CaseRecord.h"
#include "analysis/ForecastList.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qv {

// One row of the signal listing: a case header, or one precursor draw of the case just
// above it. The kind is kept here; the listing's colours are drawn from it.
struct SignalRow {
    enum class Kind { CaseHeader, Draw };
    Kind kind = Kind::Draw;
    int caseNumber = 0;     // header: the case's rank (1 = newest)
    int draw = 0;           // header: the case draw; draw row: the precursor draw
    int back = 0;           // draw row: how many draws before the case (1 = the draw just before)
    bool positive = false;  // header: the case was covered at the last verification
    // Header: forecast hits in the case's precursor draws. Draw row: forecasts that hit it.
    int forecastHits = 0;
    QString found;          // draw row: the numbers of each forecast that hit, "12-45/7"
    int sumPairs = 0;       // pairs with the chosen sum (header: over every draw of the case)
    int distancePairs = 0;  // pairs at the chosen distance

    bool isHeader() const { return kind == Kind::CaseHeader; }
};

// "VERIFICA": for every case, newest first, its header and its playCount precursor draws
// e - 1, e - 2, ..., each with the numbers of every forecast (active or not) that stand
// on the wheel in at least the forecast's sorte, and the pairs of the chosen sum and
// distance (0 = none chosen: no marks). A forecast without a sorte asks for nothing.
// Draws below 1 hold no draw and are not listed. The wheel is cut to 0..10, and the
// precursor draws are counted back from the case draw as held (clampCaseDraw).
// A listing of more than kMaxWindowDraws precursor draws is refused: it comes back empty,
// with windowDrawsRefusal() in *refusal.
std::vector<SignalRow> ListSignalChecks(const DrawTable &table, const CaseList &cases, const ForecastList &forecasts,
                                        int wheel, int playCount, int chosenSum, int chosenDistance,
                                        QString *refusal = nullptr);

// The precursor draws a listing would hold, every case's held to the table's draws
// before it.
std::int64_t signalCheckDraws(const DrawTable &table, const CaseList &cases, int playCount);

// "Filtra presenza 90": the case headers of a listing.
std::vector<SignalRow> FilterCaseHeaders(const std::vector<SignalRow> &listing);

// One draw of the current signals: the forecasts' numbers found in it, each forecast's
// part a slash followed by its numbers each after a blank ("/ 12 45/ 7 80").
struct CurrentSignalRow {
    int draw = 0;
    QString numbers;
    friend bool operator==(const CurrentSignalRow &, const CurrentSignalRow &) = default;
};

// The test draw and the playCount draws before it, newest first, with the forecasts
// that hit them on the wheel. Draws outside 1..drawCount are not listed, and only those
// inside are visited, whatever the count. The wheel is cut to 0..10.
std::vector<CurrentSignalRow> ListCurrentSignals(const DrawTable &table, const ForecastList &forecasts, int wheel,
                                                 int testDraw, int playCount);

}  // namespace qv
