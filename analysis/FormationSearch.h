#pragma once

#include "core/DrawTable.h"
#include "core/Progress.h"
#include "core/Random.h"
#include "analysis/CaseWindows.h"
#include "analysis/CoOccurrenceCounts.h"
#include "analysis/FormationSearchSettings.h"
#include "analysis/CaseRecord.h"

#include <QString>

#include <functional>
#include <span>
#include <vector>

namespace qv {

inline constexpr int kMaxFormationSize = 10;

// A formation found by a search: its score and its numbers in ascending order (a row
// of the hidden results grid).
struct Formation {
    int score = 0;
    std::vector<int> numbers;
    friend bool operator==(const Formation &, const Formation &) = default;
};

// A row of the candidates grid: the cases the formation covers ("CC") and its numbers
// in ascending order ("1".."10").
struct FormationCandidate {
    int covered = 0;
    std::vector<int> numbers;
    int score = 0;  // the formation's search score; an add refuses a candidate that scored 0
    // Candidates are told apart by what their row shows.
    friend bool operator==(const FormationCandidate &a, const FormationCandidate &b)
    {
        return a.covered == b.covered && a.numbers == b.numbers;
    }
};

struct FormationSearchResult {
    std::vector<Formation> formations;           // distinct, best score first
    std::vector<FormationCandidate> candidates;  // the best rowsKept, most cases covered first
    int sorte = 2;                               // left for the add of a candidate
    // Why nothing was searched: the windows hold more draws than a search reads
    // (windowDrawsRefusal()); empty when the search ran.
    QString refusal;
};

// One improvement step, reported to an observer (tests and diagnostics).
struct FormationSearchStep {
    int restart = 0;  // 1..restartCount
    int slot = 0;
    int oldNumber = 0;
    int newNumber = 0;
    int scoreBefore = 0;
    int scoreAfter = 0;
};
using FormationSearchTrace = std::function<void(const FormationSearchStep &)>;

// One of each formation, best score first; equal scores in ascending order of their
// numbers (the order of their result lines).
std::vector<Formation> DeduplicateFormations(std::vector<Formation> kept);

// A random-restart greedy search for the formation of N numbers whose singles, pairs or
// triples came out most often in the counted windows. Each restart starts from N
// distinct random numbers and improves one random slot at a time, giving it the free
// number with the best score (ties to the highest number), until stallLimit steps in a
// row leave the score unchanged. A formation never holds a number twice.
class FormationSearch {
public:
    // The restarts, the stall limit and the rows kept are held to 0..kMaxDraws.
    explicit FormationSearch(FormationSearchSettings settings);

    // The final, sorted formation of every restart, in restart order. Counts that are all
    // zero give no formation and draw no random number. The progress maximum is
    // restartCount, its value the restart under way.
    std::vector<Formation> runRestarts(const CoOccurrenceCounts &counts, Random &random,
                                       ProgressSink *progress = nullptr, const FormationSearchTrace &trace = {}) const;

    // The whole command: counts over the chosen windows, the restarts, one row per
    // distinct formation and the coverage of the best ones. A formation size outside
    // 1..10 gives an empty result.
    FormationSearchResult run(const DrawTable &table, const CaseList &cases, const PlayWheels &wheels, Random &random,
                              ProgressSink *progress = nullptr) const;

private:
    FormationSearchSettings m_settings;
};

}  // namespace qv
