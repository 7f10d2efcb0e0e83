#pragma once

#include "core/DrawTable.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace qv {

namespace fivelists {
// n choose k for n = 0..90.
constexpr std::array<std::uint32_t, 91> choose(int k)
{
    std::array<std::uint32_t, 91> out{};
    for (int n = 0; n <= 90; ++n) {
        std::uint64_t r = 1;
        for (int i = 1; i <= k; ++i)
            r = n < k ? 0 : r * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
        out[static_cast<std::size_t>(n)] = static_cast<std::uint32_t>(r);
    }
    return out;
}
}  // namespace fivelists

// Sets of five distinct numbers (wheel draws) kept by their three smallest numbers, each
// with a value of its own (a draw, a slot). A set lies within a larger one only when its
// three smallest numbers are a triple of it, so the sets within a given set are found by
// reading the lists of that set's own triples: what "five numbers out of these" asks.
class FiveNumberLists {
public:
    // Keeps numbers with its value when it holds exactly five numbers; others are no such set.
    void add(const NumberMask &numbers, std::uint32_t value);
    // The same for five distinct numbers already in ascending order, as the draw table
    // keeps them; a first number of 0 stands for no such set.
    void addAscending(const std::uint8_t *five, std::uint32_t value)
    {
        if (five[0] == 0)
            return;
        m_keyOf.push_back(rankOf(five[0], five[1]) + kChoose3[five[2] - 1]);
        m_entries.push_back({{five[3], five[4]}, 0, value});
    }
    // Sorts what was added by triple; each triple's sets stay in the order they were added.
    void finish();

    // For every triple a < b < c of the numbers (ascending, distinct, 1..90), the triples
    // in no set order, visits the sets kept under it in the order they were added:
    // visit(value, within) gets whether the set lies within the numbers and returns false
    // to leave that triple's list.
    template <typename Visit> void visit(std::span<const int> numbers, Visit &&visit) const
    {
        if (m_start.empty())
            return;
        std::array<bool, 91> in{};
        for (int n : numbers)
            in[static_cast<std::size_t>(n)] = true;
        // The largest number of the triple outermost: the lists of one largest number lie
        // together, so the look-ups of a set stay within a few pages. The lists are read a
        // batch of triples at a time, with their places and then their first entries
        // fetched ahead, so that the reads wait for memory side by side.
        constexpr std::size_t kBatch = 64;
        std::uint32_t keys[kBatch];
        std::size_t pending = 0;
        const auto readBatch = [&] {
            for (std::size_t b = 0; b < pending; ++b)
                __builtin_prefetch(m_entries.data() + m_start[keys[b]]);
            for (std::size_t b = 0; b < pending; ++b)
                for (std::uint32_t e = m_start[keys[b]], end = m_start[keys[b] + 1]; e < end; ++e) {
                    const Entry &x = m_entries[e];
                    if (!visit(x.value, in[x.rest[0]] && in[x.rest[1]]))
                        break;
                }
            pending = 0;
        };
        const std::size_t m = numbers.size();
        for (std::size_t k = 2; k < m; ++k) {
            const std::uint32_t base = kChoose3[static_cast<std::size_t>(numbers[k] - 1)];
            for (std::size_t j = 1; j < k; ++j)
                for (std::size_t i = 0; i < j; ++i) {
                    const std::uint32_t key = base + rankOf(numbers[i], numbers[j]);
                    __builtin_prefetch(m_start.data() + key);
                    keys[pending++] = key;
                    if (pending == kBatch)
                        readBatch();
                }
        }
        readBatch();
    }

private:
    // The two larger numbers and the value, in eight bytes so that a list reads fast.
    struct Entry {
        std::uint8_t rest[2];
        std::uint16_t unused = 0;
        std::uint32_t value = 0;
    };
    // The rank of a triple a < b < c among all triples of 1..90 is rankOf(a, b) +
    // kChoose3[c - 1]: the combinatorial number system on a - 1, b - 1, c - 1.
    static constexpr std::array<std::uint32_t, 91> kChoose1 = fivelists::choose(1);
    static constexpr std::array<std::uint32_t, 91> kChoose2 = fivelists::choose(2);
    static constexpr std::array<std::uint32_t, 91> kChoose3 = fivelists::choose(3);
    static constexpr std::size_t kTriples = 117480;  // C(90, 3)
    static std::uint32_t rankOf(int a, int b)
    {
        return kChoose1[static_cast<std::size_t>(a - 1)] + kChoose2[static_cast<std::size_t>(b - 1)];
    }

    std::vector<std::uint32_t> m_keyOf;  // while adding: the triple of each entry
    std::vector<Entry> m_entries;
    std::vector<std::uint32_t> m_start;  // by triple rank: where its list starts
};

}  // namespace qv
