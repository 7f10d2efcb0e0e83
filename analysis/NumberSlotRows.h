#pragma once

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

    // The rows of a run of slots, slot s holding numbers[s]: 64 slots at a time, their
    // sets are turned into the numbers' words by two 64 x 64 bit transposes.
    explicit NumberSlotRows(std::span<const NumberMask> numbers) : NumberSlotRows(numbers.size())
    {
        std::uint64_t lo[64], hi[64];
        for (std::size_t w = 0; w < m_words; ++w) {
            const std::size_t first = w * 64, count = std::min<std::size_t>(64, numbers.size() - first);
            for (std::size_t i = 0; i < 64; ++i) {
                lo[i] = i < count ? numbers[first + i].lo : 0;
                hi[i] = i < count ? numbers[first + i].hi : 0;
            }
            transpose64(lo);
            transpose64(hi);
            for (std::size_t n = 0; n < 64; ++n)
                m_bits[n * m_words + w] = lo[n];
            for (std::size_t n = 64; n < 91; ++n)
                m_bits[n * m_words + w] = hi[n - 64];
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
    // Bit j of a[i] goes to bit i of a[j], by swapping ever smaller blocks.
    static void transpose64(std::uint64_t *a)
    {
        std::uint64_t m = 0x00000000FFFFFFFFULL;
        for (int j = 32; j != 0; j >>= 1, m ^= m << j)
            for (int k = 0; k < 64; k = ((k | j) + 1) & ~j) {
                const std::uint64_t t = ((a[k] >> j) ^ a[k | j]) & m;
                a[k | j] ^= t;
                a[k] ^= t << j;
            }
    }

    std::size_t m_words = 0;
    std::vector<std::uint64_t> m_bits;
};

}  // namespace qv
