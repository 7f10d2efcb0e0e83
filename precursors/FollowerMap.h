#pragma once

#include "core/DrawTable.h"
#include "core/Progress.h"
#include "analysis/CaseRecord.h"
#include "analysis/NumberSlotRows.h"

#include <optional>
#include <vector>

namespace qv {

// Which numbers followed which cases: number n followed case c when it came out on a
// play wheel in one of the draws d + 1 .. d + Colpi after the case draw d. The window is
// taken from the case draw and the Colpi given now, not from the listed Inizio and
// Fine, so a new Colpi value applies without a new search. Draws past the archive hold
// no numbers.
class FollowerMap {
public:
    FollowerMap() = default;
    FollowerMap(const DrawTable &table, const CaseList &cases, int playCount, unsigned playWheels);

    int caseCount() const { return m_caseCount; }
    // Number 1..90 followed case index c (0 = the newest). A number outside 1..90 never
    // followed a case, and the counts below refuse it: no count at all, not a count of 0.
    bool followed(int number, int caseIndex) const;
    // The cases number n followed, each counted once ("1 AMBATA").
    std::optional<int> cases(int number) const;
    // The cases that a or b followed, a case counted once when both did ("2 AMBATE").
    std::optional<int> casesEither(int a, int b) const;

private:
    int m_caseCount = 0;
    NumberSlotRows m_rows;  // bit c of a number's row for case c
};

// One row of the pair list: the pair a < b and the cases either of them followed.
struct FollowerPairCount {
    int first = 0;
    int second = 0;
    int cases = 0;
    friend bool operator==(const FollowerPairCount &, const FollowerPairCount &) = default;
};

// Every pair (1, 2), (1, 3) .. (89, 90), 4005 rows in that order, unsorted. The progress
// maximum is 89 and its value the first number of the pairs under way.
std::vector<FollowerPairCount> countFollowerPairs(const FollowerMap &map, ProgressSink *progress = nullptr);

}  // namespace qv
