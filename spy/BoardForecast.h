#pragma once

#include "core/DrawTable.h"
#include "analysis/CaseWindows.h"
#include "analysis/ForecastCandidate.h"
#include "analysis/CaseRecord.h"

#include <optional>
#include <vector>

namespace qv {

inline constexpr int kBoardLimit = 10;  // numbers the board lets the user pick

// The forecast of the numbers picked on the number board ("Selezione"): the numbers in
// board order, each once however often it is listed (at most 10 different ones; 0 and
// values outside 1..90 are no number), sorte 1 for one
// number and the chosen sorte otherwise, and its own count of the cases without a
// recorded hit whose window holds the sorte on a play wheel in one draw; those cases'
// indices are handed over for their "Pr". No picked number gives no forecast, and
// neither does a list of cases refused by CaseWindows, whose reason goes to *refusal: a
// forecast that covered nothing would be read as one no case held.
std::optional<ForecastCandidate> AddBoardNumbersForecast(const DrawTable &table, const CaseList &cases,
                                                         const PlayWheels &wheels, const std::vector<int> &boardNumbers,
                                                         int chosenSorte, QString *refusal = nullptr);

}  // namespace qv
