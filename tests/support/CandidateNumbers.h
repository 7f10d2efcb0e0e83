#pragma once

#include "analysis/ForecastCandidate.h"

#include <vector>

namespace qv::test {

// A candidate's numbers in cell order, without empty cells.
inline std::vector<int> numbersOf(const ForecastCandidate &candidate)
{
    std::vector<int> out;
    for (int n : candidate.numbers)
        if (n != 0)
            out.push_back(n);
    return out;
}

}  // namespace qv::test
