#pragma once

#include "ambata/AmbataVerification.h"
#include "core/DrawTable.h"
#include "tests/support/ExactDecimal.h"

#include <QString>

#include <array>
#include <vector>

// The ambata method and the statistics of the 90 read the plain way, cell by cell, as
// the yardstick of the computations in the tests.
namespace qv::test {

// "PREVISIONI": each case's ambata from its own draw, looked for draw by draw, play
// wheel by play wheel in its window; the totals and their percentages; the companions.
struct ReferenceAmbataRun {
    std::vector<AmbataCaseOutcome> outcomes;
    std::array<int, 5> counts{};          // N° C, CC, POS, NEG, IG
    std::array<QString, 4> percentTexts;  // "###" of CC, POS, NEG, IG over the complete cases
    std::array<int, 91> companions{};
    FormulaEvaluation lastEvaluation;
};
ReferenceAmbataRun referenceAmbataRun(const DrawTable &t, const CaseList &cases, const AmbataMethod &m);

// "ELABORA FISSI": (fixed number, positive cases), most first, ties in ascending fixed number.
std::vector<std::pair<int, int>> referenceFixedRanking(const DrawTable &t, const CaseList &cases,
                                                       const AmbataMethod &m);

// The main table of "Tutto sul 90": per wheel row the nine cell texts as the user sees
// them, the red margin and the red valid count, and the marks; then "Selezionate" and
// "Tutte".
struct ReferenceStatsRow {
    std::array<QString, 9> texts;
    bool marginRed = false;
    bool validRed = false;
    int currentMark = 0;  // 0 none, 1 largest, 2 smallest
    int maxMark = 0;
    int presenceMark = 0;
};
struct ReferenceNinetyStats {
    std::array<ReferenceStatsRow, kWheelCount> wheels;
    ReferenceStatsRow selected;
    ReferenceStatsRow all;
};
ReferenceNinetyStats referenceNinetyStats(const DrawTable &t, int first, int last, unsigned positions,
                                          unsigned selectedWheels);

// The occurrence list of a clicked wheel: (draw, delay) oldest first (-1 for the first),
// the histogram of delays 1..largest and the occurrences drawn in red.
struct ReferenceDistribution {
    std::vector<std::pair<int, int>> occurrences;
    std::vector<std::pair<int, int>> histogram;
    std::vector<int> longest;
    int maxDelay = 0;
};
ReferenceDistribution referenceDistribution(const DrawTable &t, int wheel, int first, int last, unsigned positions);

// "Ultimi ritardi": per wheel the current delay (-1 without one), the span to the
// eleventh newest occurrence (0 when fewer), the ten newest delays, and their marks
// (0 plain, 1 largest of the wheel, 2 largest of the table).
struct ReferenceLastDelays {
    std::array<int, kWheelCount> current{};
    std::array<int, kWheelCount> span{};
    std::array<std::vector<int>, kWheelCount> delays;
    std::array<std::vector<int>, kWheelCount> marks;
    int tableLargest = 0;
};
ReferenceLastDelays referenceLastDelays(const DrawTable &t, int last, unsigned positions);

// "ELENCO 90": (draw, Rit) newest first; and "ELENCO": the count at each position 1..5.
std::vector<std::pair<int, int>> referenceNinetyList(const DrawTable &t, int wheel, int first, int last,
                                                     unsigned positions);
std::array<int, kPositions + 1> referencePositionCounts(const DrawTable &t, int wheel, int first, int last);

}  // namespace qv::test
