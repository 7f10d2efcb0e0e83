#pragma once

#include <optional>
#include <vector>

namespace qv {

// What an "Aggiunge previsione" button hands to the forecast list: the new forecast's
// sorte and numbers, and the counts it shows until the next verification recomputes
// them.
struct ForecastCandidate {
    int sorte = 1;
    std::vector<int> numbers;      // for the number cells "1".."10", in order
    std::optional<int> covered;    // "Coperti"; empty leaves the cell empty
    std::optional<int> hits;       // "Totali"; empty leaves the cell empty
    // Case-list indices whose "Pr" gets the new forecast's id (the board forecast's own
    // count); empty for the additions that take their count from a ranking.
    std::vector<int> coveredCases;
};

}  // namespace qv
