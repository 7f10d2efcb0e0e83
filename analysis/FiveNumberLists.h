#pragma once

#include "core/DrawTable.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace qv {

// Sets of five distinct numbers (wheel draws) kept by their two smallest numbers, each
// with a value of its own (a draw, a slot). A set lies within a larger one only when its
// two smallest numbers are a pair of it, so the sets within a given set are found by
// reading the lists of that set's own pairs: what "five numbers out of these" asks.
class FiveNumberLists {
public:
    // Keeps numbers with its value when it holds exactly five numbers; others are no such set.
    void add(const NumberMask &numbers, std::uint32_t value);
    // Sorts what was added by pair; each pair's sets stay in the order they were added.
    void finish();
    bool empty() const { return m_entries.empty(); }

    // For every pair a < b of the numbers (ascending, distinct, 1..90), visits the sets
    // kept under it in order: visit(value, within) gets whether the set lies within the
    // numbers and returns false to leave that pair's list.
    template<typename Visit>
    void visit(std::span<const int> numbers, Visit &&visit) const
    {
        if (m_start.empty())
            return;
        std::array<bool, 91> in{};
        for (int n : numbers)
            in[static_cast<std::size_t>(n)] = true;
        for (std::size_t i = 0; i < numbers.size(); ++i)
            for (std::size_t j = i + 1; j < numbers.size(); ++j) {
                const std::size_t pair = static_cast<std::size_t>(numbers[i] * 91 + numbers[j]);
                for (std::uint32_t k = m_start[pair], end = m_start[pair + 1]; k < end; ++k) {
                    const Entry &e = m_entries[k];
                    if (!visit(e.value, in[e.rest[0]] && in[e.rest[1]] && in[e.rest[2]]))
                        break;
                }
            }
    }

private:
    // The three larger numbers and the value, in eight bytes so that a list reads fast.
    struct Entry {
        std::uint8_t rest[3];
        std::uint8_t unused = 0;
        std::uint32_t value = 0;
    };
    std::vector<std::uint16_t> m_pairOf;  // while adding: the pair of each entry
    std::vector<Entry> m_entries;
    std::vector<std::uint32_t> m_start;  // by pair a * 91 + b: where its list starts
};

}  // namespace qv
