#pragma once

#include "analysis/CaseRecord.h"
#include "analysis/ForecastList.h"
#include "core/DrawTable.h"

#include <QString>

#include <array>
#include <vector>

// The workbench's computations read the plain way, cell by cell, as the yardstick of
// the computations in the tests and the benchmarks.
namespace qv::test {

// "CERCA 90": (case draw, Inizio, End) newest first.
std::vector<std::array<int, 3>> referenceWorkbenchCases(const DrawTable &t, int wheel, int reference, int requested,
                                                        int colpi, unsigned positions);

// "AMBATA": by number, the cases whose draws e + 1 .. e + C hold it on the wheel; the
// loop over numbers, cases, draws and positions that the benchmark sets beside the count.
std::array<int, 91> referenceAmbateAfterCases(const DrawTable &t, const CaseList &cases, int wheel, int playCount);
// "AMBI": the count of each pair a < b in the order (1, 2) .. (89, 90) over those draws.
std::vector<int> referencePairsAfterCases(const DrawTable &t, const CaseList &cases, int wheel, int playCount);
// "ABB": the counts of the numbers and of the pairs a < b in the case draws themselves.
struct ReferenceCaseDrawCounts {
    std::array<int, 91> numbers{};
    std::array<std::array<int, 91>, 91> pairs{};
};
ReferenceCaseDrawCounts referenceCaseDrawCounts(const DrawTable &t, const CaseList &cases, int wheel);

// Sums 1..90 and distances 1..45: the cases whose window holds two numbers of one draw
// on the wheel with that value.
std::array<int, 91> referenceSumCases(const DrawTable &t, const CaseList &cases, int wheel);
std::array<int, 46> referenceDistanceCases(const DrawTable &t, const CaseList &cases, int wheel);

// The class of each number told plainly: decade n / 10 (the 90 in decade 0), cadence
// n mod 10, figure the repeated sum of the digits.
int referenceClass(int family, int n);  // 0 decade, 1 cadence, 2 figure
// The class counts of draws first..last on the wheel.
std::array<int, 10> referenceClassCounts(const DrawTable &t, int wheel, int first, int last, int family);

// "VERIFICA": per listed row (header or draw) its draw, forecast hits, found text, sum
// and distance pairs.
struct ReferenceSignalRow {
    bool header = false;
    int caseNumber = 0, draw = 0, back = 0;
    bool positive = false;
    int forecastHits = 0;
    QString found;
    int sumPairs = 0, distancePairs = 0;
};
std::vector<ReferenceSignalRow> referenceSignalChecks(const DrawTable &t, const CaseList &cases,
                                                      const ForecastList &forecasts, int wheel, int playCount,
                                                      int chosenSum, int chosenDistance);
// The current signals: (draw, numbers text) for T, T - 1, .. T - C within the archive.
std::vector<std::pair<int, QString>> referenceCurrentSignals(const DrawTable &t, const ForecastList &forecasts,
                                                             int wheel, int testDraw, int playCount);

// "1": by number, the uncovered cases whose window (up to the reference draw) holds it
// on a play wheel: the coverage of each number alone.
std::array<int, 91> referenceUncoveredPrecursors(const DrawTable &t, const CaseList &cases, unsigned playWheels,
                                                 int reference);

// "RICAVA PRESENZE" on one wheel: (draw, gap) newest first, the gap the index difference
// to the previous occurrence (-1 when the archive holds none), and the companions.
struct ReferenceWheelPresences {
    std::vector<std::pair<int, int>> rows;
    std::array<int, 91> companions{};
    int largestGap = 0;
};
ReferenceWheelPresences referenceWheelPresences(const DrawTable &t, int first, int last, int wheel, unsigned positions);
// "ELABORA": the precursor counts of the Colpi draws before each occurrence, each
// (draw, times) counting times over.
std::array<int, 91> referencePrecursorCounts(const DrawTable &t, const std::vector<std::pair<int, int>> &occurrences,
                                             int wheel, unsigned positions, int colpi);

// The workbench's verification read plainly: each case's window draw by draw up to the
// reference draw, every active forecast with a sorte on every play wheel; the first draw
// with a hit ends the case. What the case rows and the forecasts' "ET" show afterwards.
struct ReferenceCaseOutcome {
    bool covered = false;
    int hitDraw = 0, colpo = 0;
    std::array<QString, kWheelCount> wheelTexts;
    QString counts, ids;
    friend bool operator==(const ReferenceCaseOutcome &, const ReferenceCaseOutcome &) = default;
};
struct ReferenceWorkbenchVerification {
    std::vector<ReferenceCaseOutcome> cases;
    std::vector<int> hitEvents;  // by forecast
};
ReferenceWorkbenchVerification referenceWorkbenchVerification(const DrawTable &t, const CaseList &cases,
                                                              const ForecastList &forecasts, unsigned playWheels,
                                                              int reference);

}  // namespace qv::test
