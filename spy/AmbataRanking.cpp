/*
 * Ranks single numbers and pairs by how many uncovered cases held them on a play wheel. A
 * CaseWindows over the uncovered cases is folded into a bit table with one bit per case for each
 * number. Singles count a number's bits, and pairs count the bits of the union of their two rows.
 * Rows are built in number order and are stably sorted by covered count only when descending is
 * asked. AddAmbataForecast copies a row into a forecast candidate.
 */
#include "spy/AmbataRanking.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace qv {

namespace {
// Bit c of held[n] is set when case window c holds number n on a play wheel.
struct HeldTable {
    int words = 0;
    std::vector<std::uint64_t> bits;  // 91 rows of `words` words

    explicit HeldTable(const CaseWindows &windows)
    {
        // Words are rounded up, so 130 case windows need 3 words per number row.
        words = (windows.windowCount() + 63) / 64;
        bits.assign(static_cast<std::size_t>(91) * static_cast<std::size_t>(words), 0);
        const int wheels = windows.wheelCount();
        for (int c = 0; c < windows.windowCount(); ++c) {
            const CaseWindows::Window &w = windows.windows()[static_cast<std::size_t>(c)];
            // A window's masks lie in a run of drawCount × wheelCount entries from its offset;
            // their union tells which numbers it held in any draw on any wheel.
            NumberMask all;
            const NumberMask *m = windows.masks().data() + w.offset;
            for (int k = 0; k < w.drawCount * wheels; ++k) {
                all.lo |= m[k].lo;
                all.hi |= m[k].hi;
            }
            for (int n = 1; n <= 90; ++n)
                if (all.has(n))
                    row(n)[c / 64] |= std::uint64_t{1} << (c % 64);
        }
    }
    // Row 0 is allocated but never set, so number n indexes its row directly.
    std::uint64_t *row(int n) { return bits.data() + static_cast<std::size_t>(n) * static_cast<std::size_t>(words); }
    const std::uint64_t *row(int n) const
    {
        return bits.data() + static_cast<std::size_t>(n) * static_cast<std::size_t>(words);
    }
    int count(int n) const
    {
        int c = 0;
        for (int i = 0; i < words; ++i)
            c += std::popcount(row(n)[i]);
        return c;
    }
    int countEither(int a, int b) const
    {
        // OR-ing the rows counts a case once even when it held both numbers.
        int c = 0;
        const std::uint64_t *x = row(a), *y = row(b);
        for (int i = 0; i < words; ++i)
            c += std::popcount(x[i] | y[i]);
        return c;
    }
};

void sortRows(std::vector<AmbataRow> &rows, bool descending)
{
    // A stable sort keeps equal counts in the order they were built, which is number order;
    // without descending the order is left as built.
    if (descending)
        std::stable_sort(rows.begin(), rows.end(),
                         [](const AmbataRow &a, const AmbataRow &b) { return a.covered > b.covered; });
}
}  // namespace

std::vector<AmbataRow> RankSingleNumbers(const DrawTable &table, const SpyCaseList &cases, const PlayWheels &wheels,
                                         bool descending)
{
    const HeldTable held(CaseWindows(table, cases, wheels, {CaseFilter::Uncovered, kNoDrawLimit}));
    std::vector<AmbataRow> rows;
    for (int n = 1; n <= 90; ++n)
        if (const int cc = held.count(n); cc > 0)
            rows.push_back({n, n, 0, cc});
    sortRows(rows, descending);
    return rows;
}

std::vector<AmbataRow> RankNumberPairsEither(const DrawTable &table, const SpyCaseList &cases,
                                             const PlayWheels &wheels, bool descending, ProgressSink *progress)
{
    const HeldTable held(CaseWindows(table, cases, wheels, {CaseFilter::Uncovered, kNoDrawLimit}));
    std::vector<AmbataRow> rows;
    rows.reserve(4005);
    if (progress)
        progress->setMaximum(89);
    // Every one of the 4005 pairs a < b is listed, even with a zero count; prog is the pair's
    // place in that order before sorting, so 1-2 is 1 and 89-90 is 4005.
    for (int a = 1; a <= 89; ++a) {
        if (progress)
            progress->setValue(a);
        for (int b = a + 1; b <= 90; ++b)
            rows.push_back({static_cast<int>(rows.size()) + 1, a, b, held.countEither(a, b)});
    }
    sortRows(rows, descending);
    return rows;
}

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
