#include "precursors/FollowerMap.h"

#include "analysis/NumberPairs.h"

#include <algorithm>

namespace qv {

FollowerMap::FollowerMap(const DrawTable &table, const CaseList &cases, int playCount, unsigned playWheels)
    : m_caseCount(cases.size()), m_words((static_cast<std::size_t>(cases.size()) + 63) / 64)
{
    m_bits.assign(91 * m_words, 0);
    std::vector<int> wheels;
    for (int w = 0; w < kWheelCount; ++w)
        if ((playWheels >> w) & 1U)
            wheels.push_back(w);
    for (int c = 0; c < m_caseCount; ++c) {
        const int d = cases.cases[static_cast<std::size_t>(c)].draw;
        const int last = std::min(d + playCount, table.drawCount());
        NumberMask seen;
        for (int x = std::max(d + 1, 1); x <= last; ++x)
            for (int w : wheels) {
                const NumberMask m = table.mask(x, w);
                seen.lo |= m.lo;
                seen.hi |= m.hi;
            }
        const std::size_t word = static_cast<std::size_t>(c) / 64;
        const std::uint64_t bit = std::uint64_t{1} << (c % 64);
        for (int n = 1; n <= 90; ++n)
            if (seen.has(n))
                m_bits[static_cast<std::size_t>(n) * m_words + word] |= bit;
    }
}

bool FollowerMap::followed(int number, int caseIndex) const
{
    if (number < 1 || number > 90 || caseIndex < 0 || caseIndex >= m_caseCount)
        return false;
    return (row(number)[caseIndex / 64] >> (caseIndex % 64)) & 1U;
}

int FollowerMap::cases(int number) const
{
    if (number < 1 || number > 90)
        return 0;
    int k = 0;
    for (std::size_t i = 0; i < m_words; ++i)
        k += __builtin_popcountll(row(number)[i]);
    return k;
}

int FollowerMap::casesEither(int a, int b) const
{
    if (a < 1 || a > 90 || b < 1 || b > 90)
        return 0;
    const std::uint64_t *ra = row(a);
    const std::uint64_t *rb = row(b);
    int k = 0;
    for (std::size_t i = 0; i < m_words; ++i)
        k += __builtin_popcountll(ra[i] | rb[i]);
    return k;
}

std::vector<FollowerPairCount> countFollowerPairs(const FollowerMap &map, ProgressSink *progress)
{
    std::vector<FollowerPairCount> rows;
    rows.reserve(kNumberPairCount);
    forEveryPair(progress, [&](int a, int b) { rows.push_back({a, b, map.casesEither(a, b)}); });
    return rows;
}

}  // namespace qv
