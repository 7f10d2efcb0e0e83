#pragma once

#include "core/DrawTable.h"
#include "spy/CaseWindows.h"

#include <cstdint>
#include <span>
#include <vector>

namespace qv {

// For one sorte k and the play wheels: the newest draw in which each set of k numbers
// came out together on a play wheel. It answers "when did this row last come out with
// the sorte" with one look-up per k-subset of the row instead of a walk back through the
// archive; a row with more k-subsets than the archive has wheel draws is walked instead.
class LastOccurrenceIndex {
public:
    // Draws 1..lastDraw; sorte 1..5.
    LastOccurrenceIndex(const DrawTable &table, const PlayWheels &wheels, int sorte, int lastDraw);

    // The newest draw 1..lastDraw in which a play wheel holds at least sorte of the
    // numbers (ascending, distinct, 1..90); 0 when no draw does.
    int newestDraw(std::span<const int> numbers) const;

private:
    void record(std::uint64_t key, int draw);
    int lookUp(std::uint64_t key) const;
    int walkBack(std::span<const int> numbers) const;

    const DrawTable &m_table;
    std::vector<int> m_wheels;
    int m_sorte;
    int m_lastDraw;
    // Sorte 1..3: a dense table by packed key; 4 and 5: open addressing on the key.
    std::vector<std::int32_t> m_dense;
    std::vector<std::uint64_t> m_keys;
    std::vector<std::int32_t> m_values;
    std::uint64_t m_mask = 0;
};

}  // namespace qv
