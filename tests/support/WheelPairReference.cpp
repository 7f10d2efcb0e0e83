/*
 * Slow references for the wheel-pair computations, each reading table cells through nested loops
 * over draws, wheels and positions. Wheel and position sets are bit masks tested with used, with
 * positions at bits 1..5. The ranking calls referenceDelayStats once per wheel set, and that
 * function relies on scanOccurrences and scanLargestGap for the 90. The verification looks for the
 * aa, v1 and v2 that the derivation produces, and ComputeDelayStats reaches delays through an
 * OccurrenceIndex's per-draw wheel masks instead.
 */
#include "tests/support/WheelPairReference.h"

#include "core/DrawBounds.h"
#include "core/Tables.h"
#include "tests/support/OccurrenceScan.h"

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
                    // Position pairs p1 < p2 must both be in the mask; consecutiveFirst keeps only
                    // neighbours, so (2,3) passes and (2,4) does not.
                    if (!used(s.positions, p1) || !used(s.positions, p2) || (s.consecutiveFirst && p2 != p1 + 1))
                        continue;
                    const int n1 = t.number(i, g, p1);
                    const int n2 = t.number(i, g, p2);
                    if (n1 == 0 || n2 == 0)
                        continue;
                    // even counts the even numbers of the pair: 2 means both even, 0 both odd and
                    // 1 mixed, and each class passes only with its flag.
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
                                // The second wheel's pair must hold n3 and n4 in either order;
                                // when the sum and the difference coincide, nothing is recorded.
                                if (n3 != n4 && ((r == n3 && v == n4) || (r == n4 && v == n3)))
                                    out.push_back({i, g, p1, p2, w, q1, q2});
                            }
                    }
                }
        }
        // The quota is checked only after a whole draw, so the result can exceed it by that draw's
        // matches.
        if (static_cast<int>(out.size()) >= s.quota)
            break;
    }
    return out;
}

ReferenceDelays referenceDelayStats(const DrawTable &t, unsigned wheels, int start, int end, unsigned positions)
{
    ReferenceDelays r;
    r.occurrences = scanOccurrences(t, wheels, positions, 90, start, end);
    r.maxDelay = scanLargestGap(r.occurrences).delay;
    r.currentDelay = t.lastDrawIndex() - (r.occurrences.empty() ? 0 : r.occurrences.back());
    return r;
}

std::vector<ReferenceSetRow> referenceRanking(const DrawTable &t, int k, int start, int end, unsigned positions,
                                              bool byCurrentDelay)
{
    // Each wheel's occurrence count is taken once here and summed per set below, so presence is a
    // sum of single-wheel counts rather than one scan of the set.
    std::array<int, kWheelCount> presence{};
    for (int w = 0; w < kWheelCount; ++w)
        presence[static_cast<std::size_t>(w)] =
            static_cast<int>(scanOccurrences(t, 1U << w, positions, 90, start, end).size());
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

namespace qv::test {

namespace {

// Folds into 1..90, with multiples of 90 giving 90: 95 gives 5 and 180 gives 90.
int reduced(int x)
{
    const int r = x % 90;
    return r == 0 ? 90 : r;
}

// Circular distance on the 90-number ring, at most 45, and 0 when either side is 0: 5 and 88
// differ by 83, which gives 7.
int distance(int a, int b)
{
    if (a == 0 || b == 0)
        return 0;
    const int d = std::abs(a - b);
    return std::min(d, 90 - d);
}

int opposite(int n)
{
    return n > 45 ? n - 45 : n + 45;
}

bool holds(const DrawTable &t, int d, int w, int n)
{
    for (int p = 1; p <= kPositions; ++p)
        if (t.number(d, w, p) == n)
            return true;
    return false;
}

// Two different places of the wheel hold a and b.
bool holdsBoth(const DrawTable &t, int d, int w, int a, int b)
{
    for (int i = 1; i <= kPositions; ++i)
        for (int j = 1; j <= kPositions; ++j)
            if (i != j && t.number(d, w, i) == a && t.number(d, w, j) == b)
                return true;
    return false;
}

}  // namespace

PivotAmboDerivation referenceDerivation(int n1, int n2, int r, int s, bool majorMinor, bool largerDistance)
{
    PivotAmboDerivation v;
    v.n1 = n1;
    v.n2 = n2;
    v.n3 = reduced(n1 + n2);
    v.n4 = std::abs(n1 - n2);
    v.n5 = reduced(r + s);
    v.n6 = std::abs(r - s);
    // n7 is half the gap between the second pair's sum and difference, truncated: r 10 and s 30
    // give 40 and 20, so n7 is 10.
    v.n7 = std::abs(v.n5 - v.n6) / 2;
    // Major-minor moves the larger pivot up and the smaller down by n7, and a result of 0 becomes
    // 90: pivots 20 and 50 with n7 10 give n8 60 and n9 10, so a, b, c, d are 50, 20, 10, 60.
    if (majorMinor) {
        v.n8 = reduced(std::max(n1, n2) + v.n7);
        v.n9 = std::abs(std::min(n1, n2) - v.n7);
        if (v.n9 == 0)
            v.n9 = 90;
        v.a = std::max(n1, n2);
        v.b = std::min(n1, n2);
        v.c = std::min(v.n8, v.n9);
        v.d = std::max(v.n8, v.n9);
    } else {
        v.n8 = reduced(n1 + v.n7);
        v.n9 = reduced(n2 + v.n7);
        v.a = std::max(v.n8, v.n9);
        v.b = std::min(v.n8, v.n9);
        v.c = std::min(n1, n2);
        v.d = std::max(n1, n2);
    }
    v.sides = {distance(v.a, v.b), distance(v.b, v.c), distance(v.c, v.d), distance(v.d, v.a)};
    std::vector<std::pair<int, int>> counts;  // (distance, sides), ascending distance
    for (int d = 1; d <= 45; ++d) {
        const int k = static_cast<int>(std::count(v.sides.begin(), v.sides.end(), d));
        if (k > 0)
            counts.emplace_back(d, k);
    }
    // One distinct distance is taken as is, and two distances tied in count follow largerDistance.
    // Otherwise the ascending walk replaces the choice only on a strictly larger count, so the
    // smallest of tied maxima wins: sides 30, 10, 40, 10 give n10 10.
    if (counts.size() == 1)
        v.n10 = counts[0].first;
    else if (counts.size() == 2 && counts[0].second == counts[1].second)
        v.n10 = largerDistance ? counts[1].first : counts[0].first;
    else
        for (const auto &[d, k] : counts)
            if (v.n10 == 0 || k > static_cast<int>(std::count(v.sides.begin(), v.sides.end(), v.n10)))
                v.n10 = d;
    // n11 adds n10 to a and n12 subtracts it from b, the added 90 keeping the sum positive before
    // folding: 50 and 20 with n10 10 give 60 and 10, whose opposites are 15 and 55.
    v.n11 = reduced(v.a + v.n10);
    v.n12 = reduced(v.b + 90 - v.n10);
    v.n13 = opposite(v.n11);
    v.n14 = opposite(v.n12);
    v.e = {v.n11, v.n12, v.n13, v.n14};
    std::sort(v.e.begin(), v.e.end());
    // The sorted four are 10, 15, 55, 60, so v1 folds first and third into 65 and v2 second and
    // fourth into 75; aa is their difference 10, or 90 when they are equal.
    v.v1 = reduced(v.e[0] + v.e[2]);
    v.v2 = reduced(v.e[1] + v.e[3]);
    v.aa = std::abs(v.v1 - v.v2) == 0 ? 90 : std::abs(v.v1 - v.v2);
    return v;
}

ReferenceVerification referenceVerification(const DrawTable &t, const PivotAmboCase &c, int colpi, bool ambata,
                                            bool ambi, bool terzina)
{
    ReferenceVerification r;
    const PivotAmboDerivation &v = c.values;
    // The draws after the case are checked one at a time, and the loop ends at the first draw
    // whose checks fire; colpo records that offset.
    for (int k = 1; k <= colpi && r.colpo == 0; ++k) {
        const int d = c.draw + k;
        if (ambata) {
            r.ambataOnFirst = holds(t, d, c.firstWheel, v.aa);
            r.ambataOnSecond = holds(t, d, c.secondWheel, v.aa);
        }
        for (int x = 0; x < kWheelCount; ++x) {
            if (ambi && holdsBoth(t, d, x, v.aa, v.v1))
                r.amboV1 |= 1U << x;
            if (ambi && holdsBoth(t, d, x, v.aa, v.v2))
                r.amboV2 |= 1U << x;
            // three counts the cells holding aa, v1 or v2: two or more marks the wheel in terzina,
            // and all three also mark it in terno.
            int three = 0;
            for (int p = 1; p <= kPositions; ++p) {
                const int n = t.number(d, x, p);
                three += n == v.aa || n == v.v1 || n == v.v2 ? 1 : 0;
            }
            if (terzina && three >= 2)
                r.terzina |= 1U << x;
            if (terzina && three == 3)
                r.terno |= 1U << x;
        }
        if (r.ambataOnFirst || r.ambataOnSecond || r.amboV1 || r.amboV2 || r.terzina)
            r.colpo = k;
    }
    const int last = t.lastDrawIndex();
    if (r.colpo > 0)
        r.outcome = PivotAmboOutcome::Positive;
    else if (last - c.draw < colpi) {
        r.outcome = PivotAmboOutcome::Pending;
        r.g = last - c.draw;
    }
    return r;
}

ReferenceSelectedWheels referenceSelectedWheels(const DrawTable &t, unsigned wheels, unsigned positions, int start,
                                                int end)
{
    ReferenceSelectedWheels r;
    // Returns the selected wheels whose selected positions hold the 90 at draw d; when an array is
    // given, it also tallies the hit positions, one per wheel.
    const auto hits = [&](int d, std::array<int, 6> *byPosition) {
        unsigned bits = 0;
        for (int w = 0; w < kWheelCount; ++w)
            for (int p = 1; p <= kPositions; ++p)
                if (used(wheels, w) && used(positions, p) && t.number(d, w, p) == 90) {
                    bits |= 1U << w;
                    if (byPosition)
                        ++(*byPosition)[static_cast<std::size_t>(p)];
                }
        return bits;
    };
    std::vector<std::pair<int, unsigned>> found;
    for (int d = start; d <= end; ++d)
        if (const unsigned bits = hits(d, &r.positionHits))
            found.emplace_back(d, bits);
    std::vector<int> distanceCounts(10000, 0);
    for (std::size_t i = 0; i < found.size(); ++i) {
        const bool newest = i + 1 == found.size();
        const int next = newest ? 0 : found[i + 1].first;
        // Inserting at the front lists newest first. The third value counts the draws strictly
        // between this occurrence and the next, or for the newest the draws up to lastDrawIndex:
        // occurrences at 3 and 12 give 8 for draw 3 and tally distance 9.
        r.rows.insert(r.rows.begin(), {found[i].first, static_cast<int>(found[i].second),
                                       newest ? t.lastDrawIndex() - found[i].first : next - found[i].first - 1});
        if (!newest)
            ++distanceCounts[static_cast<std::size_t>(next - found[i].first)];
    }
    for (int d = 0; d < 10000; ++d)
        if (distanceCounts[static_cast<std::size_t>(d)] > 0)
            r.distances.emplace_back(d, distanceCounts[static_cast<std::size_t>(d)]);
    // The strip keeps the occurrences in the last 359 draws before end, each as its distance back
    // from end, newest first.
    for (const auto &row : r.rows)
        if (row[0] > end - 359)
            r.strip.push_back(end - row[0]);
    const int sizes[] = {18, 36, 90, 180, 360};
    for (int k = 0; k < 5; ++k) {
        // Each window ends at end and starts no earlier than draw 1, so end 100 with size 180
        // starts at 1. Its hits sum the position tallies, so the 90 on two wheels of one draw
        // counts twice.
        r.windowFirst[static_cast<std::size_t>(k)] = std::max(1, end - sizes[k] + 1);
        std::array<int, 6> byPosition{};
        for (int d = r.windowFirst[static_cast<std::size_t>(k)]; d <= end; ++d)
            hits(d, &byPosition);
        for (int h : byPosition)
            r.windowHits[static_cast<std::size_t>(k)] += h;
    }
    return r;
}

}  // namespace qv::test
