/*
 * add turns a set's bits into ascending numbers, keying the set by its three smallest numbers and
 * keeping the other two in the entry; finish then groups the entries by key, so that visit reads
 * each triple's list as one run.
 */
#include "analysis/FiveNumberLists.h"

#include <bit>

namespace qv {

void FiveNumberLists::add(const NumberMask &numbers, std::uint32_t value)
{
    int v[kPositions + 1];
    int c = 0;
    // At most six set bits are taken (bit n for number n, with hi starting at 64), which is enough
    // to tell five numbers from more.
    for (std::uint64_t b = numbers.lo; b && c <= kPositions; b &= b - 1)
        v[c++] = std::countr_zero(b);
    for (std::uint64_t b = numbers.hi; b && c <= kPositions; b &= b - 1)
        v[c++] = 64 + std::countr_zero(b);
    // A set with fewer or more than five numbers adds nothing.
    if (c != kPositions)
        return;
    m_keyOf.push_back(rankOf(v[0], v[1]) + kChoose3[static_cast<std::size_t>(v[2] - 1)]);
    m_entries.push_back({{static_cast<std::uint8_t>(v[3]), static_cast<std::uint8_t>(v[4])}, 0, value});
}

void FiveNumberLists::finish()
{
    // A counting sort on the triple keeps the order of addition within each triple.
    m_start.assign(kTriples + 1, 0);
    for (const std::uint32_t k : m_keyOf)
        ++m_start[static_cast<std::size_t>(k) + 1];
    // After the prefix sum, m_start[k] is where triple k's list begins, and the last element
    // equals the entry count.
    for (std::size_t i = 1; i < m_start.size(); ++i)
        m_start[i] += m_start[i - 1];
    std::vector<Entry> sorted(m_entries.size());
    // next holds each list's next free slot, so walking the entries in the order they were added
    // keeps that order within each list.
    std::vector<std::uint32_t> next(m_start.begin(), m_start.end() - 1);
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        sorted[next[m_keyOf[i]]++] = m_entries[i];
    m_entries = std::move(sorted);
    m_keyOf.clear();
    m_keyOf.shrink_to_fit();
}

}  // namespace qv
