#pragma once

#include <array>
#include <optional>
#include <vector>

namespace qv {

inline constexpr int kForecastNumbers = 10;

// What an "Aggiunge previsione" button hands to the forecast list: the number cells
// of the candidate row in column order (0 for an empty cell), the ranking's count
// (-1 when the row has none, as for board picks), the sorte its source proposes (0 =
// the list decides) and the counts it shows until the next verification recomputes them.
struct ForecastCandidate {
    std::array<int, kForecastNumbers> numbers{};
    int score = -1;
    int sorte = 0;
    std::optional<int> covered;  // "Coperti"; empty leaves the cell empty
    std::optional<int> hits;     // "Totali"; empty leaves the cell empty
    // A row whose source has no count yet (a group before its "ELABORA"): the add leaves
    // "Coperti" and "Totali" empty and counts no case itself.
    bool uncounted = false;
    // Case-list indices whose "Pr" gets the new forecast's id (the board forecast's own
    // count); empty for the additions that take their count from a ranking.
    std::vector<int> coveredCases;

    int size() const
    {
        int k = 0;
        for (int n : numbers)
            k += n != 0;
        return k;
    }
    // Fills the cells from the front; numbers past the last cell are dropped.
    void setNumbers(const std::vector<int> &list)
    {
        numbers.fill(0);
        for (std::size_t i = 0; i < list.size() && i < numbers.size(); ++i)
            numbers[i] = list[i];
    }
};

}  // namespace qv
