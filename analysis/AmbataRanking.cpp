/*
 * Counts in how many cases each Lotto number, or either number of a pair, appears. For each case
 * window it ORs the number masks of all the window's draws and wheels into one row bit per case.
 * The counts then come from popcounts over those rows. RankSingleNumbers and RankNumberPairsEither
 * build ranked rows from the counts, and AddAmbataForecast turns one row into a forecast.
 */
#include "analysis/AmbataRanking.h"

#include "analysis/NumberPairs.h"
#include "analysis/NumberSlotRows.h"
#include "core/DrawBounds.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace qv {

// Window c covers drawCount × wheels contiguous masks, starting at its offset. Example: 3 draws on
// 2 wheels gives 6 masks ORed, and a number seen in any of them counts once for case c.
NumberSlotRows casePresenceRows(const CaseWindows &windows)
{
    NumberSlotRows held(static_cast<std::size_t>(windows.windowCount()));
    const int wheels = windows.wheelCount();
    for (int c = 0; c < windows.windowCount(); ++c) {
        const CaseWindows::Window &w = windows.windows()[static_cast<std::size_t>(c)];
        NumberMask all;
        const NumberMask *m = windows.masks().data() + w.offset;
        for (int k = 0; k < w.drawCount * wheels; ++k)
            all |= m[k];
        held.add(static_cast<std::size_t>(c), all);
    }
    return held;
}

// A number outside the Lotto range gives no value, and callers read that as 0. Otherwise the
// popcount of its row is the number of cases holding it.
std::optional<int> casesHolding(const NumberSlotRows &held, int n)
{
    if (!isLottoNumber(n))
        return std::nullopt;
    int c = 0;
    const std::uint64_t *x = held.row(n);
    for (std::size_t i = 0; i < held.words(); ++i)
        c += std::popcount(x[i]);
    return c;
}

std::optional<int> casesHoldingEither(const NumberSlotRows &held, int a, int b)
{
    if (!isLottoNumber(a) || !isLottoNumber(b))
        return std::nullopt;
    int c = 0;
    const std::uint64_t *x = held.row(a), *y = held.row(b);
    // The rows are ORed before counting, so a case holding both numbers counts once. Example: a in
    // cases {1, 2} and b in {2, 3} give 3.
    for (std::size_t i = 0; i < held.words(); ++i)
        c += std::popcount(x[i] | y[i]);
    return c;
}

namespace {
// The stable sort keeps the build order among equal counts. Ascending leaves the rows in build
// order, unsorted.
void sortRows(std::vector<AmbataRow> &rows, bool descending)
{
    if (descending)
        std::stable_sort(rows.begin(), rows.end(),
                         [](const AmbataRow &a, const AmbataRow &b) { return a.covered > b.covered; });
}
}  // namespace

std::vector<AmbataRow> RankSingleNumbers(const DrawTable &table, const CaseList &cases, const PlayWheels &wheels,
                                         bool descending, const RankingOptions &options, QString *refusal)
{
    const CaseWindows windows(table, cases, wheels, {options.cases, kNoDrawLimit});
    if (windows.refused(refusal))
        return {};
    const NumberSlotRows held = casePresenceRows(windows);
    std::vector<AmbataRow> rows;
    // Numbers found in no case are dropped unless keepZero is set. The second number of a
    // single-number row is 0.
    for (int n = 1; n <= 90; ++n)
        if (const int cc = casesHolding(held, n).value_or(0); cc > 0 || options.keepZero)
            rows.push_back({n, n, 0, cc});
    sortRows(rows, descending);
    return rows;
}

std::vector<AmbataRow> RankNumberPairsEither(const DrawTable &table, const CaseList &cases, const PlayWheels &wheels,
                                             bool descending, ProgressSink *progress, const RankingOptions &options,
                                             QString *refusal)
{
    const CaseWindows windows(table, cases, wheels, {options.cases, kNoDrawLimit});
    if (windows.refused(refusal))
        return {};
    const NumberSlotRows held = casePresenceRows(windows);
    std::vector<AmbataRow> rows;
    rows.reserve(kNumberPairCount);
    // Every pair is kept, zero counts included. The first field numbers the rows 1, 2, … in the
    // order forEveryPair visits the pairs.
    forEveryPair(progress, [&](int a, int b) {
        rows.push_back({static_cast<int>(rows.size()) + 1, a, b, casesHoldingEither(held, a, b).value_or(0)});
    });
    sortRows(rows, descending);
    return rows;
}

// An ambo-free forecast of sorte 1 on the row's numbers. For a single-number row, the second
// number is 0.
ForecastCandidate AddAmbataForecast(const AmbataRow &row)
{
    ForecastCandidate f;
    f.sorte = 1;
    f.numbers[0] = row.first;
    f.numbers[1] = row.second;
    f.covered = row.covered;
    return f;
}

}  // namespace qv
