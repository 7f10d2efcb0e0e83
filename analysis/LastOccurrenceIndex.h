#pragma once

#include "core/DrawTable.h"
#include "analysis/CaseWindows.h"
#include "analysis/FiveNumberLists.h"
#include "analysis/NumberSlotRows.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qv {

// For one sorte k and the play wheels: the newest draw in which a set of numbers had at
// least k of them together on a play wheel ("when did this row last come out"). The
// newest draws are searched first, 64 wheel draws at a time by bit-sliced counting over
// one bit row per number; a set not found there is answered from a table of the newest
// draw of every k numbers drawn together (one look-up per k-subset of the set) when that
// is cheaper than searching on. Sorte 5 reads lists of the wheel draws of five numbers instead.
class LastOccurrenceIndex {
public:
    // Draws 1..lastDraw; a sorte outside 1..5 finds nothing.
    LastOccurrenceIndex(const DrawTable &table, const PlayWheels &wheels, int sorte, int lastDraw);

    // The newest draw 1..lastDraw in which a play wheel holds at least sorte of the
    // numbers, taken as a set (each once, a number outside 1..90 in none); 0 when no draw
    // does. Builds the k-subset table on its first need.
    int newestDraw(std::span<const int> numbers);
    // The delay at lastDraw of that draw; empty when no draw holds the numbers.
    std::optional<int> delay(std::span<const int> numbers);

private:
    int scan(std::size_t fromWord, std::size_t toWord);
    void buildSubsets();
    int newestOfFive(std::span<const int> numbers) const;
    void record(std::uint64_t key, int draw) { m_dense[key] = static_cast<std::int16_t>(draw); }
    int lookUp(std::uint64_t key) const { return m_dense[key]; }

    const DrawTable &m_table;
    std::vector<int> m_wheels;
    int m_sorte;
    int m_lastDraw;
    // Bit row of each number over the wheel draws, newest first: slot (lastDraw - d) *
    // wheels + i stands for draw d on the i-th play wheel.
    NumberSlotRows m_bits;
    std::vector<const std::uint64_t *> m_rows;
    std::vector<std::uint64_t> m_found;
    // The k-subset table for sorte 1..4: dense by rank (draws fit 16 bits).
    bool m_subsetsBuilt = false;
    std::vector<std::int16_t> m_dense;
    std::vector<std::uint64_t> m_pending;  // the keys of one set, looked up together

    // For sorte 5 a wheel draw counts only when its five numbers all belong to the set:
    // the wheel draws of five numbers, newest first, by their two smallest numbers.
    FiveNumberLists m_fives;
};

}  // namespace qv
