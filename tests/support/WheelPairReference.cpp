#include "tests/support/WheelPairReference.h"

#include "core/DrawBounds.h"
#include "core/Tables.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace qv::test {

namespace {
bool used(unsigned bits, int i)
{
    return (bits >> i) & 1U;
}
}  // namespace

std::vector<PivotMatch> referencePivotScan(const DrawTable &t, const PivotScanSetup &s, int endDraw)
{
    std::vector<PivotMatch> out;
    if (!s.even && !s.odd && !s.mixed)
        return out;
    for (int i = endDraw; i >= 1; --i) {
        for (int g = 0; g <= 9; ++g) {
            if (!used(s.wheels, g))
                continue;
            for (int p1 = 1; p1 <= 4; ++p1)
                for (int p2 = p1 + 1; p2 <= 5; ++p2) {
                    if (!used(s.positions, p1) || !used(s.positions, p2) || (s.consecutiveFirst && p2 != p1 + 1))
                        continue;
                    const int n1 = t.number(i, g, p1);
                    const int n2 = t.number(i, g, p2);
                    if (n1 == 0 || n2 == 0)
                        continue;
                    const int even = (n1 % 2 == 0) + (n2 % 2 == 0);
                    if ((even == 2 && !s.even) || (even == 0 && !s.odd) || (even == 1 && !s.mixed))
                        continue;
                    const int n3 = ReduceTo90(n1 + n2);
                    const int n4 = std::abs(n1 - n2);
                    for (int w = 0; w <= 10; ++w) {
                        if (!used(s.wheels, w) || w == g ||
                            !s.related[static_cast<std::size_t>(g)][static_cast<std::size_t>(w)])
                            continue;
                        for (int q1 = 1; q1 <= 4; ++q1)
                            for (int q2 = q1 + 1; q2 <= 5; ++q2) {
                                if (!used(s.positions, q1) || !used(s.positions, q2) ||
                                    (s.consecutiveSecond && q2 != q1 + 1))
                                    continue;
                                if (s.isotopy == 2 && !(q1 == p1 && q2 == p2))
                                    continue;
                                if (s.isotopy == 1 && !(q1 == p1 || q2 == p2))
                                    continue;
                                const int r = t.number(i, w, q1);
                                const int v = t.number(i, w, q2);
                                if (n3 != n4 && ((r == n3 && v == n4) || (r == n4 && v == n3)))
                                    out.push_back({i, g, p1, p2, w, q1, q2});
                            }
                    }
                }
        }
        if (static_cast<int>(out.size()) >= s.quota)
            break;
    }
    return out;
}

ReferenceDelays referenceDelayStats(const DrawTable &t, unsigned wheels, int start, int end, unsigned positions)
{
    ReferenceDelays r;
    for (int d = start; d <= end; ++d)
        for (int w = 0; w < kWheelCount; ++w)
            for (int p = 1; p <= kPositions; ++p)
                if (used(wheels, w) && used(positions, p) && t.number(d, w, p) == 90 &&
                    (r.occurrences.empty() || r.occurrences.back() != d))
                    r.occurrences.push_back(d);
    for (std::size_t i = 1; i < r.occurrences.size(); ++i)
        r.maxDelay = std::max(r.maxDelay, r.occurrences[i] - r.occurrences[i - 1] - 1);
    r.currentDelay = t.lastDrawIndex() - (r.occurrences.empty() ? 0 : r.occurrences.back());
    return r;
}

std::vector<ReferenceSetRow> referenceRanking(const DrawTable &t, int k, int start, int end, unsigned positions,
                                              bool byCurrentDelay)
{
    std::array<int, kWheelCount> presence{};
    for (int w = 0; w < kWheelCount; ++w)
        for (int d = start; d <= end; ++d)
            for (int p = 1; p <= kPositions; ++p)
                if (used(positions, p) && t.number(d, w, p) == 90) {
                    ++presence[static_cast<std::size_t>(w)];
                    break;
                }
    std::vector<ReferenceSetRow> rows;
    // Lexicographic enumeration: the first wheel varies slowest.
    std::function<void(int, int, unsigned)> pick = [&](int from, int left, unsigned set) {
        if (left == 0) {
            const ReferenceDelays d = referenceDelayStats(t, set, start, end, positions);
            int pres = 0;
            for (int w = 0; w < kWheelCount; ++w)
                if (used(set, w))
                    pres += presence[static_cast<std::size_t>(w)];
            rows.push_back({set, d.maxDelay, d.currentDelay, pres});
            return;
        }
        for (int w = from; w <= kWheelCount - left; ++w)
            pick(w + 1, left - 1, set | (1U << w));
    };
    pick(0, k, 0);
    if (byCurrentDelay)
        std::stable_sort(rows.begin(), rows.end(), [](const ReferenceSetRow &a, const ReferenceSetRow &b) {
            return a.currentDelay > b.currentDelay;
        });
    return rows;
}

}  // namespace qv::test

namespace qv::test {

DelayStats ComputeDelayStats(const OccurrenceIndex &index, unsigned wheels, const DelayRange &range)
{
    const DrawRange draws = clampToDraws(index.drawCount(), range.start, range.end);
    const DelayRange r{draws.first, draws.last, range.positions & kAllPositionBits, clampCount(range.lastDrawIndex)};
    DelayStats s;
    OccurrenceRun run;
    for (int d = r.start; d <= r.end; ++d)
        if (index.wheelMask(d, r.positions) & wheels) {
            run.add(d);
            s.occurrences.push_back(d);
        }
    s.maxDelay = run.largestGap;
    s.currentDelay = run.delayAt(r.lastDrawIndex).value_or(kNeverDrawn);
    return s;
}

}  // namespace qv::test
