#include "analysis/WindowBitRows.h"

#include "analysis/BitSlice.h"

#include <algorithm>
#include <array>
#include <bit>

namespace qv {

namespace {
// Bit b of a byte moved to bit 8 * b: eight one-bit counts side by side in one word.
constexpr std::array<std::uint64_t, 256> kByteSpread = [] {
    std::array<std::uint64_t, 256> t{};
    for (std::size_t v = 0; v < 256; ++v)
        for (int b = 0; b < 8; ++b)
            if ((v >> b) & 1U)
                t[v] |= std::uint64_t{1} << (8 * b);
    return t;
}();
}  // namespace

WindowBitRows::WindowBitRows(const CaseWindows &windows) : m_windows(windows) {}

void WindowBitRows::addCoverage(const NumberMask &set, int sorte, SetCoverage &out)
{
    // The counting handles sortes 1..5 on sets that can reach them; anything else keeps
    // the plain walk, whose answer is then trivial anyway.
    if (sorte < 1 || sorte > kPositions || set.count() < sorte) {
        const SetCoverage c = measureSetCoverage(m_windows, set, sorte);
        out.covered += c.covered;
        out.hits += c.hits;
        for (std::size_t w = 0; w < out.wheelHits.size(); ++w)
            out.wheelHits[w] += c.wheelHits[w];
        return;
    }
    if (m_windows.masks().empty())
        return;
    m_numbers.clear();
    for (int n = 1; n <= 90; ++n)
        if (set.has(n))
            m_numbers.push_back(n);
    if (sorte == kPositions) {
        addFiveCoverage(out);
        return;
    }
    if (!m_bitsBuilt) {
        m_bitsBuilt = true;
        m_bits = NumberSlotRows(std::span<const NumberMask>(m_windows.masks()));
        m_hit.assign(m_bits.words() + 1, 0);
    }
    m_bits.rowsOf(m_numbers, m_rows);
    markAtLeast(sorte, m_rows.data(), m_rows.size(), 0, m_bits.words(), m_hit.data());
    const std::size_t wheels = static_cast<std::size_t>(m_windows.wheelCount());
    // A slot's draw within its window by a multiplication instead of a division: exact
    // for every offset below 2^32 / wheels, far more than a window holds.
    const std::uint64_t reciprocal = ((std::uint64_t{1} << 32) + wheels - 1) / wheels;
    // Hits by place in the draw (the play wheels' order), added to out at the end. A
    // draw's hit bits are spread one to a byte and summed eight places at a time, the
    // byte sums moved into hitsAt before any can pass 255.
    std::array<int, 16> hitsAt{};
    std::uint64_t lowSums = 0, highSums = 0;
    int summed = 0;
    const auto moveSums = [&] {
        for (int b = 0; b < 8; ++b) {
            hitsAt[static_cast<std::size_t>(b)] += static_cast<int>((lowSums >> (8 * b)) & 0xFF);
            hitsAt[static_cast<std::size_t>(8 + b)] += static_cast<int>((highSums >> (8 * b)) & 0xFF);
        }
        lowSums = highSums = 0;
        summed = 0;
    };
    int covered = 0;
    // The windows lie back to back over the slots, in order: one walk over the hit bits
    // finds each covered window's first hit and goes on from that window's end, so
    // windows without a hit cost nothing of their own.
    const std::vector<CaseWindows::Window> &windows = m_windows.windows();
    const std::size_t slotCount = m_windows.masks().size();
    std::size_t next = 0;  // the first window that may still be covered
    for (std::size_t from = 0;;) {
        const std::size_t s = firstSet(from, slotCount);
        if (s >= slotCount)
            break;
        std::size_t begin = 0, end = 0;
        for (;; ++next) {
            begin = static_cast<std::size_t>(windows[next].offset);
            end = begin + static_cast<std::size_t>(windows[next].drawCount) * wheels;
            if (s < end)
                break;
        }
        ++covered;
        ++next;
        from = end;
        // The play wheels of the first draw with a hit, as bits 0..wheels-1.
        const std::size_t drawStart = begin + ((s - begin) * reciprocal >> 32) * wheels;
        const std::size_t word = drawStart / 64, shift = drawStart % 64;
        std::uint64_t draw = m_hit[word] >> shift;
        if (shift + wheels > 64)
            draw |= m_hit[word + 1] << (64 - shift);
        draw &= (std::uint64_t{1} << wheels) - 1;
        lowSums += kByteSpread[draw & 0xFF];
        highSums += kByteSpread[(draw >> 8) & 0xFF];
        if (++summed == 255)
            moveSums();
    }
    moveSums();
    out.covered += covered;
    for (std::size_t k = 0; k < wheels; ++k) {
        out.hits += hitsAt[k];
        out.wheelHits[static_cast<std::size_t>(m_windows.wheels()[k])] += hitsAt[k];
    }
}

void WindowBitRows::addFiveCoverage(SetCoverage &out)
{
    if (!m_fivesBuilt) {
        m_fivesBuilt = true;
        const std::vector<NumberMask> &masks = m_windows.masks();
        for (std::size_t s = 0; s < masks.size(); ++s)
            m_fives.add(masks[s], static_cast<std::uint32_t>(s));
        m_fives.finish();
    }
    m_hitSlots.clear();
    m_fives.visit(m_numbers, [&](std::uint32_t slot, bool within) {
        if (within)
            m_hitSlots.push_back(slot);
        return true;
    });
    if (m_hitSlots.empty())
        return;
    std::sort(m_hitSlots.begin(), m_hitSlots.end());
    countFirstDraws(m_hitSlots, out);
}

void WindowBitRows::countFirstDraws(const std::vector<std::uint32_t> &hitSlots, SetCoverage &out) const
{
    const std::size_t wheels = static_cast<std::size_t>(m_windows.wheelCount());
    auto hit = hitSlots.begin();
    for (const CaseWindows::Window &win : m_windows.windows()) {
        const std::size_t begin = static_cast<std::size_t>(win.offset);
        const std::size_t end = begin + static_cast<std::size_t>(win.drawCount) * wheels;
        hit = std::lower_bound(hit, hitSlots.end(), begin);
        if (hit == hitSlots.end())
            return;
        if (*hit >= end)
            continue;
        ++out.covered;
        const std::size_t drawEnd = *hit - (*hit - begin) % wheels + wheels;
        for (auto h = hit; h != hitSlots.end() && *h < drawEnd; ++h) {
            const int wheel = m_windows.wheels()[(*h - begin) % wheels];
            ++out.hits;
            ++out.wheelHits[static_cast<std::size_t>(wheel)];
        }
    }
}

std::size_t WindowBitRows::firstSet(std::size_t from, std::size_t to) const
{
    std::size_t s = from;
    while (s < to) {
        const std::uint64_t word = m_hit[s / 64] >> (s % 64);
        if (word)
            return s + static_cast<std::size_t>(std::countr_zero(word));
        s = (s / 64 + 1) * 64;
    }
    return to;
}

}  // namespace qv
