#include "spy/BoardForecast.h"

#include "analysis/SetCoverage.h"

namespace qv {

std::optional<ForecastCandidate> AddBoardNumbersForecast(const DrawTable &table, const CaseList &cases,
                                                         const PlayWheels &wheels, const std::vector<int> &boardNumbers,
                                                         int chosenSorte)
{
    std::vector<int> picked;
    for (int n : boardNumbers)
        if (n >= 1 && n <= 90 && static_cast<int>(picked.size()) < kBoardLimit)
            picked.push_back(n);
    if (picked.empty())
        return std::nullopt;
    ForecastCandidate f;
    f.setNumbers(picked);
    f.sorte = picked.size() == 1 ? 1 : chosenSorte;
    const CaseWindows windows(table, cases, wheels, {CaseFilter::WithoutHit, kNoDrawLimit});
    f.coveredCases = casesCoveredBy(windows, maskOf(picked), f.sorte);
    f.covered = static_cast<int>(f.coveredCases.size());
    return f;
}

}  // namespace qv
