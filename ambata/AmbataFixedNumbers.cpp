/*
 * Ranks each fixed number 0..89 by running the verification once with it and sorting by positive
 * cases.
 */
#include "ambata/AmbataFixedNumbers.h"

#include <algorithm>

namespace qv {

std::vector<FixedNumberRow> RankFixedNumbers(const DrawTable &table, const CaseList &cases, AmbataMethod method)
{
    std::vector<FixedNumberRow> rows;
    rows.reserve(kFixedNumbers);
    for (int f = 0; f < kFixedNumbers; ++f) {
        // The method arrives by value, so overwriting its fixed number here leaves the caller's
        // method unchanged.
        method.fixedNumber = f;
        rows.push_back({f, ForecastAndVerify(table, cases, method).totals.positive});
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const FixedNumberRow &a, const FixedNumberRow &b) { return a.positive > b.positive; });
    return rows;
}

}  // namespace qv
