#include "spy/BoardForecast.h"

#include "spy/SetCoverage.h"

namespace qv {

std::optional<ForecastCandidate> AddBoardNumbersForecast(const DrawTable &table, const SpyCaseList &cases,
                                                         const PlayWheels &wheels,
                                                         const std::vector<int> &boardNumbers, int chosenSorte)
{
    ForecastCandidate f;
    for (int n : boardNumbers)
        if (n >= 1 && n <= 90 && static_cast<int>(f.numbers.size()) < kBoardLimit)
            f.numbers.push_back(n);
    if (f.numbers.empty())
        return std::nullopt;
    f.sorte = f.numbers.size() == 1 ? 1 : chosenSorte;
    const CaseWindows windows(table, cases, wheels, {CaseFilter::WithoutHit, kNoDrawLimit});
    f.coveredCases = casesCoveredBy(windows, maskOf(f.numbers), f.sorte);
    f.covered = static_cast<int>(f.coveredCases.size());
    return f;
}

}  // namespace qv
