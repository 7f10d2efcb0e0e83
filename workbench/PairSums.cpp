/*
 * Counts, over the cases' windows on one wheel, which pair sums or pair distances appear among two
 * numbers of the same draw, and gives the sums and distances of one draw's pairs. countPairValues
 * builds the case windows for that single wheel. It reads each window draw's number set and marks
 * every value its pairs give in a per-window bitset. It then adds one per marked value to a
 * running count, so a case counts at most once per value. CountPairSums and CountPairDistances
 * only choose the kind.
 */
#include "workbench/PairSums.h"

#include "analysis/CaseWindows.h"
#include "core/Tables.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <bitset>

namespace qv {

namespace {

enum class PairKind { Sum, Distance };

// Numbers of a draw's wheel as the set holds them, ascending (the pairs of a set are the
// pairs of its positions: a drawn wheel never repeats a number).
int numbersOf(const NumberMask &m, std::array<int, kPositions> &out)
{
    int k = 0;
    // Each pass clears the lowest set bit, so the bit positions come out ascending. Bits of lo
    // give 0..63 and bits of hi give 64 and up, e.g. bits 3 and 17 of lo give 3, 17.
    for (std::uint64_t lo = m.lo; lo && k < kPositions; lo &= lo - 1)
        out[static_cast<std::size_t>(k++)] = std::countr_zero(lo);
    for (std::uint64_t hi = m.hi; hi && k < kPositions; hi &= hi - 1)
        out[static_cast<std::size_t>(k++)] = 64 + std::countr_zero(hi);
    return k;
}

std::vector<PairValueCount> countPairValues(const DrawTable &table, const CaseList &cases, int wheel, PairKind kind,
                                            QString *refusal)
{
    // count holds one more slot than values, so value v is counted at index v and slot 0 stays
    // unused.
    const int values = kind == PairKind::Sum ? 90 : 45;
    std::vector<int> count(static_cast<std::size_t>(values) + 1, 0);
    // A wheel outside range reads no window: every value is still listed, each with 0 cases.
    if (wheel >= 0 && wheel < kWheelCount) {
        const CaseWindows windows(table, cases, playWheelsOf(1U << wheel), {CaseFilter::All, table.drawCount()});
        if (windows.refused(refusal))
            return {};
        for (const CaseWindows::Window &w : windows.windows()) {
            // Cleared for each window, so a value seen in several draws or pairs of one case adds
            // only 1 to its count.
            std::bitset<91> seen;
            for (int j = 0; j < w.drawCount; ++j) {
                std::array<int, kPositions> n{};
                const int k = numbersOf(windows.draw(w, j)[0], n);
                for (int a = 0; a < k; ++a)
                    for (int b = a + 1; b < k; ++b)
                        seen.set(static_cast<std::size_t>(kind == PairKind::Sum ? ReduceTo90(n[a] + n[b])
                                                                                : cyclometricDistance(n[a], n[b])));
            }
            for (int v = 1; v <= values; ++v)
                count[static_cast<std::size_t>(v)] += seen.test(static_cast<std::size_t>(v));
        }
    }
    std::vector<PairValueCount> rows;
    rows.reserve(static_cast<std::size_t>(values));
    for (int v = 1; v <= values; ++v)
        rows.push_back({v, count[static_cast<std::size_t>(v)]});
    // A stable sort keeps equal counts in the ascending value order they were pushed in: sums 7
    // and 12 with 3 cases each list 7 first.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const PairValueCount &a, const PairValueCount &b) { return a.cases > b.cases; });
    return rows;
}

}  // namespace

PairValues pairValuesOf(const DrawTable &table, int draw, int wheel)
{
    PairValues out;
    // A wheel not drawn returns count 0 and no pairs.
    if (!table.wheelDrawn(draw, wheel))
        return out;
    const std::array<int, kPositions> n = table.distinctWheel(draw, wheel);
    for (int a = 0; a < kPositions; ++a)
        for (int b = a + 1; b < kPositions; ++b) {
            // A 0 at a place, whether empty or the second place of a repeated number, forms no
            // pair, so count can stay below the number of position pairs.
            if (n[a] == 0 || n[b] == 0)
                continue;
            out.sums[static_cast<std::size_t>(out.count)] = ReduceTo90(n[a] + n[b]);
            out.distances[static_cast<std::size_t>(out.count)] = cyclometricDistance(n[a], n[b]);
            ++out.count;
        }
    return out;
}

std::vector<PairValueCount> CountPairSums(const DrawTable &table, const CaseList &cases, int wheel, QString *refusal)
{
    return countPairValues(table, cases, wheel, PairKind::Sum, refusal);
}

std::vector<PairValueCount> CountPairDistances(const DrawTable &table, const CaseList &cases, int wheel,
                                               QString *refusal)
{
    return countPairValues(table, cases, wheel, PairKind::Distance, refusal);
}

}  // namespace qv
