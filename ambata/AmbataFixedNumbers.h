#pragma once

#include "ambata/AmbataVerification.h"

#include <vector>

namespace qv {

// A row of the fixed-number ranking: "Num" and "Esiti".
struct FixedNumberRow {
    int fixedNumber = 0;
    int positive = 0;  // the cases the verification finds positive with this fixed number
    friend bool operator==(const FixedNumberRow &, const FixedNumberRow &) = default;
};

// "ELABORA FISSI": the verification run once for every fixed number 0..89 with the
// method's formula, wheels and cases (the method's own fixed number is not read), most
// positive cases first; equal counts keep the ascending order of the fixed numbers.
// With no case every count is 0.
std::vector<FixedNumberRow> RankFixedNumbers(const DrawTable &table, const CaseList &cases, AmbataMethod method);

}  // namespace qv
