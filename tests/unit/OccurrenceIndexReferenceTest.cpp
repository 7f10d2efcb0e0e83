// The occurrence index against a cell-by-cell scan of the draws, on every generated
// archive, every wheel alone and in sets, every set of positions, and the 90 as well as a
// number drawn only in draw 1.
#include "analysis/OccurrenceIndex.h"
#include "tests/support/GeneratedArchives.h"
#include "tests/support/OccurrenceScan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <iterator>
#include <string>

using namespace qv;
using test::scanOccurrences;

namespace {

// Wheel sets use bit w for wheel w. The list holds no wheel, all wheels, the first ten, wheel 10
// with wheel 0, wheels 4 and 7, and the even wheels 0 to 10 (0x555). The loop then adds each wheel
// alone.
std::vector<unsigned> wheelSets()
{
    std::vector<unsigned> sets{0, kAllWheelBits, 0x3FF, (1U << 10) | 1U, (1U << 7) | (1U << 4), 0x555};
    for (int w = 0; w < kWheelCount; ++w)
        sets.push_back(1U << w);
    return sets;
}

// Ranges that start and end on the edges of the table, and inside it.
std::vector<std::pair<int, int>> ranges(int count)
{
    std::vector<std::pair<int, int>> out;
    // For 30 draws the marks are 1, 2, 10, 15, 29 and 30. On very small tables count / 3 can be 0,
    // and the filter drops pairs that start below 1 or run backwards. Repeated marks give repeated
    // pairs.
    const int marks[] = {1, 2, count / 3, count / 2, count - 1, count};
    for (int a : marks)
        for (int b : marks)
            if (a >= 1 && b >= a && b <= count)
                out.emplace_back(a, b);
    return out;
}

}  // namespace

TEST(OccurrenceIndexReference, PositionsMasksAndDrawnWheels)
{
    for (const test::GeneratedArchive &a : test::referenceArchives())
        for (int number : {90, 17}) {
            SCOPED_TRACE(a.name + " number " + std::to_string(number));
            const DrawTable &t = a.table;
            const OccurrenceIndex index(t, number);
            const int count = t.drawCount();
            EXPECT_EQ(index.number(), number);
            EXPECT_EQ(index.drawCount(), count);
            // d runs one draw past each end of the table, so the index's answers out of range are
            // held to what the table reads there.
            for (int d = 0; d <= count + 1; ++d) {
                for (int w = 0; w < kWheelCount; ++w) {
                    int first = 0;
                    // Walking positions from last to first leaves first at the lowest position
                    // that holds the number, or 0 when none does.
                    for (int p = kPositions; p >= 1; --p)
                        if (t.number(d, w, p) == number)
                            first = p;
                    ASSERT_EQ(index.position(d, w), first) << "draw " << d << " wheel " << w;
                }
                // For each position mask, bit w of the wanted mask is set exactly when scanHolds
                // finds the number in wheel w's chosen positions.
                for (unsigned positions : test::everyPositionMask()) {
                    unsigned want = 0;
                    for (int w = 0; w < kWheelCount; ++w)
                        if (test::scanHolds(t, d, 1U << w, positions, number))
                            want |= 1U << w;
                    ASSERT_EQ(index.wheelMask(d, positions), want) << "draw " << d << " positions " << positions;
                }
            }
            for (const auto &[first, last] : ranges(count))
                for (unsigned wheels : wheelSets()) {
                    // any counts the draws in first..last where at least one wheel of the set was
                    // drawn, so the empty set always gives 0.
                    int any = 0;
                    for (int d = first; d <= last; ++d) {
                        bool drawn = false;
                        for (int w = 0; w < kWheelCount; ++w)
                            drawn = drawn || ((wheels >> w & 1U) && t.wheelDrawn(d, w));
                        any += drawn;
                    }
                    ASSERT_EQ(index.drawnAnyCount(wheels, first, last), any) << first << ".." << last << " " << wheels;
                    // For a single wheel, countr_zero gives its index, and drawnCount on that
                    // wheel must equal the set count.
                    if (std::has_single_bit(wheels)) {
                        ASSERT_EQ(index.drawnCount(std::countr_zero(wheels), first, last), any);
                    }
                }
        }
}

TEST(OccurrenceIndexReference, ListsAndEveryQueryOnThem)
{
    for (const test::GeneratedArchive &a : test::referenceArchives())
        for (int number : {90, 17}) {
            const DrawTable &t = a.table;
            const OccurrenceIndex index(t, number);
            const int count = t.drawCount();
            for (unsigned positions : test::everyPositionMask()) {
                // The per-wheel lists are built once per position mask and reused for every wheel
                // set.
                const auto perWheel = index.listPerWheel(positions);
                for (unsigned wheels : wheelSets()) {
                    SCOPED_TRACE(a.name + " number " + std::to_string(number) + " wheels " + std::to_string(wheels) +
                                 " positions " + std::to_string(positions));
                    const std::vector<int> all = scanOccurrences(t, wheels, positions, number);
                    const OccurrenceList list = index.list(wheels, positions);
                    ASSERT_EQ(list.draws(), all);
                    ASSERT_EQ(list.size(), static_cast<int>(all.size()));
                    if (std::has_single_bit(wheels)) {
                        const int w = std::countr_zero(wheels);
                        ASSERT_EQ(index.listOn(w, positions).draws(), all);
                        ASSERT_EQ(perWheel[static_cast<std::size_t>(w)].draws(), all);
                    }
                    // next only moves forward as d grows. before is read before advancing, so it
                    // is the newest occurrence strictly below d. atOrBefore is read after
                    // advancing, so it includes d itself. Both are 0 when there is none. For
                    // example, all = {5, 9} and d = 9 give before 5 and atOrBefore 9.
                    std::size_t next = 0;  // the first occurrence after d
                    for (int d = 0; d <= count + 2; ++d) {
                        const int before = next > 0 ? all[next - 1] : 0;
                        while (next < all.size() && all[next] <= d)
                            ++next;
                        const int atOrBefore = next > 0 ? all[next - 1] : 0;
                        ASSERT_EQ(list.newestAtOrBefore(d), atOrBefore) << d;
                        ASSERT_EQ(index.newestBefore(d, wheels, positions), before) << d;
                        // The table walk is checked only for one wheel on all positions, the only
                        // shape it takes.
                        if (std::has_single_bit(wheels) && positions == kAllPositionBits) {
                            ASSERT_EQ(newestOnWheelBefore(t, number, std::countr_zero(wheels), d), before) << d;
                        }
                        for (int first : {1, 2, d}) {
                            // A delay exists only when the newest occurrence at or before d is at
                            // or after first. max(first, 1) covers first = d = 0. With first = d,
                            // only an occurrence at d itself gives a delay, namely 0.
                            const std::optional<int> want = atOrBefore >= std::max(first, 1) && atOrBefore > 0
                                                                ? std::optional<int>(d - atOrBefore)
                                                                : std::nullopt;
                            ASSERT_EQ(list.currentDelay(d, first), want) << d << " from " << first;
                        }
                    }
                    for (const auto &[first, last] : ranges(count)) {
                        std::vector<int> inside;
                        std::copy_if(all.begin(), all.end(), std::back_inserter(inside),
                                     [&](int o) { return o >= first && o <= last; });
                        ASSERT_EQ(list.within(first, last), inside) << first << ".." << last;
                        ASSERT_EQ(list.count(first, last), static_cast<int>(inside.size()));
                        // The largest delay must match the gap scan of the same slice in both its
                        // delay and its draw.
                        const LargestDelay want = test::scanLargestGap(inside);
                        const LargestDelay got = list.largestDelay(first, last);
                        ASSERT_EQ(got.delay, want.delay) << first << ".." << last;
                        ASSERT_EQ(got.draw, want.draw) << first << ".." << last;
                    }
                    // A run fed one occurrence at a time reads the same.
                    OccurrenceRun run;
                    // Occurrences are fed in ascending draw order, as the scan returns them.
                    for (int o : all)
                        run.add(o);
                    ASSERT_EQ(run.largestGap, test::scanLargestGap(all).delay);
                    // delayAt(count) is count minus the last occurrence, or no value when the
                    // number never occurs.
                    ASSERT_EQ(run.delayAt(count), all.empty() ? std::nullopt : std::optional<int>(count - all.back()));
                }
            }
        }
}
