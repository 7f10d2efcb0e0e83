/*
 * Reference versions of three precursor computations, each a direct nested scan of the DrawTable,
 * for comparison with faster code. The ranking counts, per number or pair, the cases whose window
 * holds a matching draw on the detection wheel. The delays walk back from a reference draw. The
 * follower pairs flag every number seen after each case draw and then count pairs over the cases.
 * The functions share no state.
 */
#include "tests/support/PrecursorReference.h"

#include "analysis/OccurrenceIndex.h"

#include <algorithm>

namespace qv::test {

namespace {

// Whether a draw's five numbers meet the row's condition.
bool meets(const std::array<int, kPositions> &v, PrecursorRankingKind kind, int a, int b)
{
    bool hasA = false, hasB = false;
    for (int n : v) {
        hasA = hasA || n == a;
        hasB = hasB || (b != 0 && n == b);
    }
    // For Singles b is 0, so hasB stays false and only a matters; PairsBoth needs both numbers in
    // the draw, and any other kind needs either one. Example: {7 12 81 82 83} meets the pair (7,
    // 12) for PairsBoth, but meets (7, 30) only for the other pair kind.
    return kind == PrecursorRankingKind::PairsBoth ? hasA && hasB : hasA || hasB;
}

}  // namespace

std::vector<PrecursorRow> rankPrecursorsByWalking(const DrawTable &table, const CaseList &cases, int detectionWheel,
                                                  PrecursorRankingKind kind)
{
    // Counts cases, not draws: the break stops at the first matching draw of a window, so each
    // case adds at most one. A window starting below 1, such as -2..2, is read from draw 1.
    auto count = [&](int a, int b) {
        int cc = 0;
        for (const CaseRecord &c : cases.cases)
            for (int x = std::max(c.start, 1); x <= c.fine; ++x)
                if (meets(table.wheel(x, detectionWheel), kind, a, b)) {
                    ++cc;
                    break;
                }
        return cc;
    };
    std::vector<PrecursorRow> rows;
    if (kind == PrecursorRankingKind::Singles) {
        for (int n = 1; n <= 90; ++n)
            rows.push_back({n, n, 0, count(n, 0), 1});
    } else {
        for (int a = 1; a <= 89; ++a)
            for (int b = a + 1; b <= 90; ++b)
                rows.push_back({static_cast<int>(rows.size()) + 1, a, b, count(a, b),
                                kind == PrecursorRankingKind::PairsBoth ? 2 : 1});
    }
    // stable_sort by descending case count keeps generation order among equal counts, so ties stay
    // ordered by number or by (a, b).
    std::stable_sort(rows.begin(), rows.end(),
                     [](const PrecursorRow &a, const PrecursorRow &b) { return a.cases > b.cases; });
    return rows;
}

std::array<int, 91> numberDelaysByWalking(const DrawTable &t, int reference, unsigned wheels, unsigned positions)
{
    std::array<int, 91> out;
    out.fill(kNeverDrawn);
    // Walks back from the reference draw and stops at the newest draw where n stands on a selected
    // wheel at a selected position: with reference 26, n in draw 26 gets 0 and n in draw 25 gets
    // 1.
    for (int n = 1; n <= 90; ++n)
        for (int d = reference; d >= 1 && out[static_cast<std::size_t>(n)] == kNeverDrawn; --d)
            for (int w = 0; w < kWheelCount; ++w) {
                const int p = t.positionOf(d, w, n);
                // positionOf gives 0 when n is absent, and that is tested before the position bit;
                // positions are 1-based bit numbers.
                if ((wheels >> w & 1U) && p != 0 && (positions >> p & 1U)) {
                    out[static_cast<std::size_t>(n)] = reference - d;
                    break;
                }
            }
    return out;
}

std::vector<FollowerPairCount> followerPairsByScanning(const DrawTable &t, const CaseList &cases, int playCount,
                                                       unsigned playWheels)
{
    std::vector<std::array<bool, 91>> presence(cases.cases.size());
    for (std::size_t c = 0; c < cases.cases.size(); ++c) {
        presence[c].fill(false);
        const int d = cases.cases[c].draw;
        // Reads draws d + 1 .. d + playCount after the case draw; a wheel that was not drawn
        // yields 0, which lands in slot 0, a slot no pair reads.
        for (int x = d + 1; x <= d + playCount; ++x)
            for (int w = 0; w < kWheelCount; ++w)
                for (int p = 1; p <= kPositions; ++p)
                    if (playWheels >> w & 1U)
                        presence[c][static_cast<std::size_t>(t.number(x, w, p))] = true;
    }
    std::vector<FollowerPairCount> rows;
    // 4005 is the number of pairs in 1..90, 90 * 89 / 2.
    rows.reserve(4005);
    for (int a = 1; a <= 89; ++a)
        for (int b = a + 1; b <= 90; ++b) {
            int k = 0;
            for (const auto &row : presence)
                k += row[static_cast<std::size_t>(a)] || row[static_cast<std::size_t>(b)];
            rows.push_back({a, b, k});
        }
    return rows;
}

}  // namespace qv::test
