/*
 * Ranks the precursors of a case list on one detection wheel: single numbers or pairs by the cases
 * whose window holds them, plus the companions of the 90 in the case draws. Windows are built
 * once, on the detection wheel alone. Single and either-of-pair counts read per-case presence
 * rows, while both-of-pair counts come from a direct scan of each window's draws. Each ranking is
 * stable-sorted by case count.
 */
#include "precursors/PrecursorRanking.h"

#include "analysis/AmbataRanking.h"
#include "analysis/CaseWindows.h"
#include "analysis/NumberPairs.h"
#include "analysis/NumberSlotRows.h"
#include "core/DrawBounds.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace qv {

namespace {

// Index 0..4004 of the pair a < b in the order (1, 2), (1, 3) .. (89, 90).
int pairIndex(int a, int b)
{
    // The pairs before first number a take 89 + 88 + ... slots: (1, 2) is 0, (1, 90) is 88, (2, 3)
    // is 89, and (89, 90) is 4004.
    return (a - 1) * 90 - (a - 1) * a / 2 + (b - a - 1);
}

// The windows of every case on the detection wheel alone, starting at draw 1 at the
// earliest: draws below it hold no numbers.
CaseWindows detectionWindows(const DrawTable &table, const CaseList &cases, int wheel)
{
    CaseList clipped = cases;
    for (CaseRecord &c : clipped.cases) {
        // The start is held at draw 1, and the window end is taken from fine instead of the listed
        // end.
        c.start = std::max(c.start, 1);
        c.end = c.fine;
    }
    PlayWheels only{};
    // A wheel outside 0..kWheelCount-1 leaves every wheel off.
    if (wheel >= 0 && wheel < kWheelCount)
        only[static_cast<std::size_t>(wheel)] = true;
    return CaseWindows(table, clipped, only, {CaseFilter::All, kNoDrawLimit});
}

// For every pair, the cases with a draw that holds both: each draw gives its (up to ten)
// pairs, and a stamp per pair keeps a case from counting twice.
std::vector<int> casesHoldingBoth(const DrawTable &table, const CaseWindows &windows)
{
    std::vector<int> counts(kNumberPairCount, 0);
    std::vector<int> stamp(kNumberPairCount, -1);
    const int wheel = windows.wheels().empty() ? -1 : windows.wheels().front();
    if (wheel < 0)
        return counts;
    for (int c = 0; c < windows.windowCount(); ++c) {
        const CaseWindows::Window &w = windows.windows()[static_cast<std::size_t>(c)];
        for (int j = 0; j < w.drawCount; ++j) {
            std::array<int, kPositions> v = table.distinctWheel(w.firstDraw + j, wheel);
            // Sorting puts each pair in low-high order, as pairIndex expects a < b. Zeros, values
            // past 90 and repeated values are then skipped.
            std::sort(v.begin(), v.end());
            for (int i = 0; i < kPositions; ++i)
                for (int k = i + 1; k < kPositions; ++k) {
                    if (v[i] < 1 || v[k] > 90 || v[i] == v[k])
                        continue;
                    const int p = pairIndex(v[i], v[k]);
                    // stamp holds the last case that counted the pair, so a pair drawn several
                    // times in one case counts once. Cases run in increasing order, so a new case
                    // index always differs from the stamp.
                    if (stamp[p] != c) {
                        stamp[p] = c;
                        ++counts[p];
                    }
                }
        }
    }
    return counts;
}

void sortByCases(std::vector<PrecursorRow> &rows)
{
    // Most cases come first. stable_sort keeps equal counts in the order the rows were made, which
    // is number or pair order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const PrecursorRow &a, const PrecursorRow &b) { return a.cases > b.cases; });
}

}  // namespace

std::vector<PrecursorRow> rankPrecursors(const DrawTable &table, const CaseList &cases, int detectionWheel,
                                         PrecursorRankingKind kind, ProgressSink *progress, QString *refusal)
{
    std::vector<PrecursorRow> rows;
    if (!isKnownKind(kind, PrecursorRankingKind::PairsBoth))
        return rows;
    const CaseWindows windows = detectionWindows(table, cases, detectionWheel);
    // A refusal from the windows leaves the rows empty.
    if (windows.refused(refusal))
        return rows;
    if (kind == PrecursorRankingKind::Singles) {
        const NumberSlotRows held = casePresenceRows(windows);
        for (int n = 1; n <= 90; ++n)
            rows.push_back({n, n, 0, casesHolding(held, n).value_or(0), 1});
        sortByCases(rows);
        return rows;
    }

    const bool both = kind == PrecursorRankingKind::PairsBoth;
    // Each kind builds only what it reads: presence rows for either-of-pair, the direct scan for
    // both-of-pair.
    const NumberSlotRows held = both ? NumberSlotRows() : casePresenceRows(windows);
    const std::vector<int> bothCounts = both ? casesHoldingBoth(table, windows) : std::vector<int>();
    rows.reserve(kNumberPairCount);
    forEveryPair(progress, [&](int a, int b) {
        // prog counts rows as they are made, from 1 upward. Given that forEveryPair walks pairs in
        // the order pairIndex numbers them, bothCounts is read at prog - 1.
        const int prog = static_cast<int>(rows.size()) + 1;
        const int cc =
            both ? bothCounts[static_cast<std::size_t>(prog - 1)] : casesHoldingEither(held, a, b).value_or(0);
        rows.push_back({prog, a, b, cc, both ? 2 : 1});
    });
    sortByCases(rows);
    return rows;
}

std::vector<NinetyCompanionRow> CountNinetyCompanions(const DrawTable &table, const CaseList &cases, int detectionWheel)
{
    std::vector<NinetyCompanionRow> rows;
    if (cases.empty())
        return rows;
    std::array<int, 91> counts{};
    // Counts the numbers 1..89 in each case draw on the detection wheel; the 90 itself and any
    // value outside that range are left out.
    for (const CaseRecord &c : cases.cases)
        for (int n : table.distinctWheel(c.draw, detectionWheel))
            if (n >= 1 && n <= 89)
                ++counts[static_cast<std::size_t>(n)];
    for (int n = 1; n <= 89; ++n)
        rows.push_back({n, counts[static_cast<std::size_t>(n)]});
    // Most cases first; equal counts stay in number order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const NinetyCompanionRow &a, const NinetyCompanionRow &b) { return a.cases > b.cases; });
    return rows;
}

}  // namespace qv
