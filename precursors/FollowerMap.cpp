/*
 * Builds one bit row per number, marking the cases it followed, by OR-ing the draw masks of every
 * play wheel over each case's forward window. It then answers single and pair counts from those
 * rows. countFollowerPairs walks every pair through forEveryPair and reads the either-count of
 * each.
 */
#include "precursors/FollowerMap.h"

#include "analysis/AmbataRanking.h"
#include "analysis/NumberPairs.h"
#include "core/DrawBounds.h"

#include <algorithm>

namespace qv {

FollowerMap::FollowerMap(const DrawTable &table, const CaseList &cases, int playCount, unsigned playWheels)
    : m_caseCount(cases.size()), m_rows(cases.cases.size())
{
    // The play wheels are read from the bit mask once, so the draw loop below visits only the
    // chosen wheels.
    std::vector<int> wheels;
    for (int w = 0; w < kWheelCount; ++w)
        if ((playWheels >> w) & 1U)
            wheels.push_back(w);
    for (int c = 0; c < m_caseCount; ++c) {
        // clampForwardFrom holds the window to the archive. seen gathers every number drawn in it
        // on any play wheel.
        const DrawRange window = clampForwardFrom(table, cases.cases[static_cast<std::size_t>(c)].draw, playCount);
        NumberMask seen;
        for (int x = window.first; x <= window.last; ++x)
            for (int w : wheels)
                seen |= table.mask(x, w);
        m_rows.add(static_cast<std::size_t>(c), seen);
    }
}

bool FollowerMap::followed(int number, int caseIndex) const
{
    if (!isLottoNumber(number) || caseIndex < 0 || caseIndex >= m_caseCount)
        return false;
    // Case c sits in 64-bit word c / 64 at bit c % 64; for example, case 70 is bit 6 of word 1.
    return (m_rows.row(number)[caseIndex / 64] >> (caseIndex % 64)) & 1U;
}

std::optional<int> FollowerMap::cases(int number) const
{
    return casesHolding(m_rows, number);
}

std::optional<int> FollowerMap::casesEither(int a, int b) const
{
    return casesHoldingEither(m_rows, a, b);
}

std::vector<FollowerPairCount> countFollowerPairs(const FollowerMap &map, ProgressSink *progress)
{
    std::vector<FollowerPairCount> rows;
    rows.reserve(kNumberPairCount);
    // value_or(0) turns a refused count into 0 in the pair list.
    forEveryPair(progress, [&](int a, int b) { rows.push_back({a, b, map.casesEither(a, b).value_or(0)}); });
    return rows;
}

}  // namespace qv
