#pragma once

#include "analysis/FiveNumbers.h"
#include "core/DrawTable.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace qv {

// One bit row per number 0..90 over a run of slots (wheel draws, case windows): bit s of
// number n's row is set when n stands in slot s. The rows of a set's numbers are what
// markAtLeast counts over, 64 slots a word.
class NumberSlotRows {
public:
    NumberSlotRows() = default;
    explicit NumberSlotRows(std::size_t slotCount) : m_words((slotCount + 63) / 64), m_bits(91 * m_words, 0) {}

    // The rows of a run of slots, slot s holding numbers[s]: built a word at a time, the
    // word of every number gathered first and then written once.
    explicit NumberSlotRows(std::span<const NumberMask> numbers) : NumberSlotRows(numbers.size())
    {
        std::uint64_t word[91];
        for (std::size_t w = 0; w < m_words; ++w) {
            std::fill(word, word + 91, 0);
            const std::size_t end = std::min(numbers.size(), (w + 1) * 64);
            for (std::size_t slot = w * 64; slot < end; ++slot) {
                const std::uint64_t bit = std::uint64_t{1} << (slot % 64);
                if (int v[kPositions]; fiveNumbersOf(numbers[slot], v)) {
                    for (int n : v)
                        word[n] |= bit;
                    continue;
                }
                for (std::uint64_t lo = numbers[slot].lo; lo; lo &= lo - 1)
                    word[std::countr_zero(lo)] |= bit;
                for (std::uint64_t hi = numbers[slot].hi; hi; hi &= hi - 1)
                    word[64 + std::countr_zero(hi)] |= bit;
            }
            for (std::size_t n = 0; n < 91; ++n)
                m_bits[n * m_words + w] = word[n];
        }
    }

    // Words of every row.
    std::size_t words() const { return m_words; }

    // Sets the bit of the slot in the rows of the set's numbers.
    void add(std::size_t slot, const NumberMask &numbers)
    {
        const std::uint64_t bit = std::uint64_t{1} << (slot % 64);
        const std::size_t word = slot / 64;
        for (std::uint64_t lo = numbers.lo; lo; lo &= lo - 1)
            m_bits[static_cast<std::size_t>(std::countr_zero(lo)) * m_words + word] |= bit;
        for (std::uint64_t hi = numbers.hi; hi; hi &= hi - 1)
            m_bits[static_cast<std::size_t>(64 + std::countr_zero(hi)) * m_words + word] |= bit;
    }

    const std::uint64_t *row(int n) const { return m_bits.data() + static_cast<std::size_t>(n) * m_words; }

    // The rows of the numbers, in their order.
    void rowsOf(std::span<const int> numbers, std::vector<const std::uint64_t *> &rows) const
    {
        rows.clear();
        for (int n : numbers)
            rows.push_back(row(n));
    }

private:
    std::size_t m_words = 0;
    std::vector<std::uint64_t> m_bits;
};

}  // namespace qv
