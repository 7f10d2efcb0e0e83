#include "spy/BoardForecast.h"

#include "analysis/SetCoverage.h"

namespace qv {

std::optional<ForecastCandidate> AddBoardNumbersForecast(const DrawTable &table, const CaseList &cases,
                                                         const PlayWheels &wheels, const std::vector<int> &boardNumbers,
                                                         int chosenSorte, QString *refusal)
{
    // The list names a set: a number given again is the same number, and takes no
    // place of the ten.
    std::vector<int> picked;
    NumberMask seen;
    for (int n : boardNumbers) {
        if (n < 1 || n > 90 || seen.has(n) || static_cast<int>(picked.size()) >= kBoardLimit)
            continue;
        seen.set(n);
        picked.push_back(n);
    }
    if (picked.empty())
        return std::nullopt;
    const CaseWindows windows(table, cases, wheels, {CaseFilter::WithoutHit, kNoDrawLimit});
    if (windows.refused(refusal))
        return std::nullopt;
    ForecastCandidate f;
    f.setNumbers(picked);
    f.sorte = picked.size() == 1 ? 1 : chosenSorte;
    f.coveredCases = casesCoveredBy(windows, maskOf(picked), f.sorte);
    f.covered = static_cast<int>(f.coveredCases.size());
    return f;
}

}  // namespace qv
