#pragma once

#include "analysis/CaseRecord.h"
#include "analysis/CaseWindows.h"
#include "core/DrawTable.h"

#include <string>
#include <vector>

// Case lists for the reference tests: the program's own searches run on the generated
// archives, with the marks a verification leaves set at random.
namespace qv::test {

struct GeneratedCases {
    std::string name;
    const DrawTable *table = nullptr;
    CaseList cases;
    unsigned wheelBits = 0;  // the play wheels
    PlayWheels wheels{};
};

// For every generated archive: spy lists on Bari, Roma and the Nazionale with Colpi 3, 5
// and 10, cut at the next case or not, the search ending at the reference draw or at the
// last draw; a precursor list whose oldest windows start before draw 1; a followers list
// whose newest windows run past the last draw. About a third of the cases are covered,
// and about half of those (and a few others) carry a hit: a colpo within the window, its
// draw and hit numbers on some play wheels. The play wheels change from list to list:
// every wheel, Bari alone, Bari with Milano and the Nazionale, Roma with Venezia, none.
const std::vector<GeneratedCases> &generatedCaseLists();

}  // namespace qv::test

#include "analysis/ForecastList.h"
#include "core/Random.h"

namespace qv::test {

// Up to `count` forecasts of 1..10 numbers (every other one from 1..14, so that the high
// sortes hit), sorte 0..5 with 0 the blank entry, about one in five inactive.
ForecastList randomForecasts(Random &random, int count);

}  // namespace qv::test
