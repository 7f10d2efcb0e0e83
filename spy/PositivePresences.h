#pragma once

#include "core/DrawTable.h"
#include "analysis/CaseWindows.h"
#include "analysis/CaseRecord.h"

#include <vector>

namespace qv {

struct NumberPresence {
    int number = 0;     // "Numero"
    int presences = 0;  // "Presenze"
    friend bool operator==(const NumberPresence &, const NumberPresence &) = default;
};

// "PRESENZE NUMERI NELLE ESTRAZIONI POSITIVE": the numbers drawn in the outcome draw
// ("Estr" + "C") of every positive case (covered, with a hit colpo), each list holding
// the 90 numbers sorted by presences, most first (equal counts in ascending order).
struct PositivePresences {
    std::vector<NumberPresence> playWheels;  // counted on every play wheel
    std::vector<NumberPresence> hitWheels;   // counted on the wheels with a hit in the case row
};

PositivePresences CountPositivePresences(const DrawTable &table, const CaseList &cases, const PlayWheels &wheels);

}  // namespace qv
