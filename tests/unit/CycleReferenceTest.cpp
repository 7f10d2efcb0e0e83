/*
 * Cross-checks the cycle page, the month page, the month percentage text, the absent numbers and
 * the last-360 map against plain reference implementations from the test support, over generated
 * archives. Each test walks a grid of settings (reference or end draws, cycle lengths, wheel sets
 * from kWheelSets, position masks, day and place filters) and compares every output field with the
 * reference result. A description string built for each run makes a failing assertion name the
 * archive and settings. Reference results that may be absent are optionals, compared through
 * kNeverDrawn or has_value.
 */
#include "analysis/OccurrenceIndex.h"
#include "cycles/AbsentNumbers.h"
#include "cycles/CycleAnalysis.h"
#include "cycles/Last360Map.h"
#include "cycles/MonthAnalysis.h"
#include "core/NumberFormat.h"
#include "tests/support/ExactDecimal.h"
#include "tests/support/CycleReference.h"
#include "tests/support/GeneratedArchives.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

// Wheel masks: wheel 0 alone, wheel 10 alone, all eleven, wheels 1 and 8, wheels 0 to 9, and none.
const unsigned kWheelSets[] = {0x001, 0x400, 0x7FF, 0x102, 0x3FF, 0};

// Indices of the set bits of row.hits in ascending order, the form in which the reference lists
// its columns.
std::vector<int> columnsOf(const MapRow &row)
{
    std::vector<int> out;
    for (int c = 0; c < kMapColumns; ++c)
        if (row.hits.test(static_cast<std::size_t>(c)))
            out.push_back(c);
    return out;
}

// A row matches when its columns, presences and delay agree; a reference delay with no value must
// appear as kNeverDrawn.
void expectSameRow(const MapRow &row, const ReferenceMapRow &ref, const std::string &what)
{
    ASSERT_EQ(columnsOf(row), ref.columns) << what;
    ASSERT_EQ(row.presences, ref.presences) << what;
    ASSERT_EQ(row.delay, ref.delay.value_or(kNeverDrawn)) << what;
}

}  // namespace

// "ELABORA" of the cycles against the plain cut and count, over reference draws that
// form every cycle, that stop at the first two draws (a first draw of exactly 3 and of
// 2), every cycle length edge, several elapsed draws, wheel sets and position masks.
TEST(CycleReference, CyclesMatchThePlainCutAndCount)
{
    for (const GeneratedArchive &a : referenceArchives()) {
        const DrawTable &t = a.table;
        const OccurrenceIndex index(t);
        const int n = t.drawCount();
        // Runs cover twenty cycles of 16, a hundred short cycles, elapsed draws equal to the
        // length, a reference one draw back, small references that reach the first draws, a single
        // cycle and a mid-table reference. With reference 17 and length 3 the fifth cycle is 3..5
        // and the sixth would start at 0.
        const struct {
            int reference, count, length, elapsed;
        } runs[] = {{n, 20, 16, 0}, {n, 100, 3, 0}, {n, 7, 36, 36}, {n - 1, 10, 5, 2},
                    {18, 6, 3, 0},  {17, 6, 3, 0},  {n, 1, 3, 3},   {n / 2, 30, 4, 1}};
        for (const auto &run : runs)
            for (unsigned wheels : kWheelSets)
                for (unsigned positions : everyPositionMask()) {
                    // A run whose reference lies outside the archive's draws is skipped.
                    if (run.reference < 1 || run.reference > n)
                        continue;
                    CycleSettings s;
                    s.referenceDraw = run.reference;
                    s.cycleCount = run.count;
                    s.cycleLength = run.length;
                    s.elapsed = run.elapsed;
                    s.wheels = wheels;
                    s.positions = positions;
                    const CycleTable c = BuildCycles(index, s);
                    const ReferenceCycles r =
                        referenceCycles(t, run.reference, run.count, run.length, run.elapsed, wheels, positions);
                    const std::string what = a.name + " reference " + std::to_string(run.reference) + " length " +
                                             std::to_string(run.length) + " wheels " + std::to_string(wheels) +
                                             " positions " + std::to_string(positions);
                    ASSERT_EQ(c.cycles.size(), r.cycles.size()) << what;
                    ASSERT_EQ(c.lastEnd, r.lastEnd) << what;
                    for (std::size_t k = 0; k < r.cycles.size(); ++k) {
                        const Cycle &got = c.cycles[k];
                        const ReferenceCycle &want = r.cycles[k];
                        ASSERT_EQ(std::pair(got.start, got.end), std::pair(want.start, want.end)) << what << " " << k;
                        ASSERT_EQ(got.presences, want.presences) << what << " cycle " << k + 1;
                        // perDraw is compared only for formed cycles; unformed ones are matched on
                        // their bounds, presences and marking.
                        if (got.formed()) {
                            ASSERT_EQ(got.perDraw, want.perDraw) << what << " cycle " << k + 1;
                        }
                        ASSERT_EQ(got.inLongestRun, want.highlighted) << what << " cycle " << k + 1;
                    }
                    // An empty reference delay is expected as kNeverDrawn.
                    ASSERT_EQ(c.cycleDelay, r.cycleDelay.value_or(kNeverDrawn)) << what;
                    ASSERT_EQ(c.maxCycleDelay, r.maxCycleDelay) << what;
                    ASSERT_EQ(c.cyclesWithPresence, r.withPresence) << what;
                    // The running cycle is checked only for all positions and for mask 0x24, whose
                    // bits 2 and 5 are positions 2 and 5.
                    if (positions == kAllPositionBits || positions == 0x24) {
                        ASSERT_EQ(countRunningCycle(t, c.lastEnd, run.elapsed, wheels, positions),
                                  referenceRunningCycle(t, c.lastEnd, run.elapsed, wheels, positions))
                            << what;
                    }
                }
    }
}

// The month page against the plain count and list over ten years of draws: every
// month, filters of days and places (all, none, odd places, some days), every wheel
// set, the hit list back to the first year or to draw 1, with or without excluded draws.
TEST(CycleReference, MonthAnalysisMatchesThePlainCount)
{
    // 1250 draws: a draw every three days from January 2000.
    const DrawTable t(generatedDraws({1250, 106, 400, 89, 0.1, true}));
    const OccurrenceIndex index(t);
    // Index 0 stays false in every filter; days and places 1 to 31 are all on, odd only, not
    // multiples of 3, or none.
    std::array<bool, 32> all{}, none{}, odd{}, some{};
    for (int i = 1; i <= 31; ++i) {
        all[static_cast<std::size_t>(i)] = true;
        odd[static_cast<std::size_t>(i)] = i % 2 == 1;
        some[static_cast<std::size_t>(i)] = i % 3 != 0;
    }
    const std::array<bool, 32> *filters[] = {&all, &odd, &some, &none};
    // k numbers the runs and picks the other settings: firstYear 7 or 1 years back, place filter k
    // % 4, day filter (k / 4) % 4, allYears on every third run and listExcluded off every fifth.
    // Run 1 uses seven years, odd places, all days, allYears off and listExcluded on.
    int k = 0;
    for (int month = 1; month <= 12; ++month)
        for (int reference : {t.drawCount(), t.drawCount() - 40, 600})
            for (unsigned wheels : kWheelSets) {
                ++k;
                MonthSettings s;
                s.referenceDraw = reference;
                s.month = month;
                // The last year is the reference draw's year, so reference 600 and the last draw
                // cover different spans.
                s.lastYear = t.year(reference);
                s.firstYear = s.lastYear - (k % 2 ? 7 : 1);
                s.places = *filters[k % 4];
                s.days = *filters[(k / 4) % 4];
                s.wheels = wheels;
                s.allYears = k % 3 == 0;
                s.listExcluded = k % 5 != 0;
                const MonthAnalysis a = AnalyseMonth(t, index, s);
                const ReferenceMonth r = referenceMonth(t, reference, month, s.firstYear, s.lastYear, s.places, s.days,
                                                        wheels, s.allYears, s.listExcluded);
                const std::string what = "month " + std::to_string(month) + " reference " + std::to_string(reference) +
                                         " run " + std::to_string(k);
                ASSERT_EQ(a.years(), static_cast<int>(r.counts.size())) << what;
                ASSERT_EQ(a.firstYear, s.firstYear) << what;
                for (int y = 0; y < a.years(); ++y)
                    for (int number = 1; number <= 90; ++number)
                        ASSERT_EQ(a.count(y, number),
                                  r.counts[static_cast<std::size_t>(y)][static_cast<std::size_t>(number)])
                            << what << " year " << s.firstYear + y << " number " << number;
                for (int number = 1; number <= 90; ++number)
                    ASSERT_EQ(a.everyEarlierYear[static_cast<std::size_t>(number)],
                              r.everyEarlierYear[static_cast<std::size_t>(number)])
                        << what << " number " << number;
                // Hits are copied into the reference's struct so the two lists compare in one
                // assertion.
                std::vector<ReferenceMonthHit> hits;
                for (const MonthHit &h : a.hits)
                    hits.push_back({h.draw, h.gap, h.placeExcluded, h.dayExcluded});
                ASSERT_EQ(hits, r.hits) << what;
                ASSERT_EQ(a.maxGap, r.maxGap) << what;
                // wheelCount must equal the number of selected wheel bits.
                ASSERT_EQ(a.wheelCount, __builtin_popcount(wheels)) << what;
            }
}

// The percentage of the month's draws times the wheels, as the user reads it ("###.0"):
// 1 of 8 draws on 2 wheels is 6,25 and shows 6,3; 1 of 16 on 1 wheel is 6,25 too.
TEST(CycleReference, MonthPercentageOfTheDrawsTimesTheWheels)
{
    const struct {
        int count, draws, wheels;
        double percent;
        const char *shown;
    } cases[] = {{1, 8, 2, 6.25, "6,3"}, {1, 16, 1, 6.25, "6,3"}, {3, 8, 1, 37.5, "37,5"},
                 {1, 200, 1, 0.5, ",5"}, {3, 80, 1, 3.75, "3,8"}, {90, 9, 11, 90.0 * 100 / 99, "90,9"}};
    for (const auto &c : cases) {
        ASSERT_DOUBLE_EQ(*monthPercentage(c.count, c.draws, c.wheels), c.percent) << c.count << '/' << c.draws;
        ASSERT_EQ(formatNumber(*monthPercentage(c.count, c.draws, c.wheels), u"###.0"), QString::fromLatin1(c.shown));
        ASSERT_EQ(exactDecimal(100LL * c.count, static_cast<long long>(c.draws) * c.wheels, 1, true),
                  QString::fromLatin1(c.shown));
    }
    // No draws or no wheels give no percentage.
    ASSERT_FALSE(monthPercentage(1, 0, 1));
    ASSERT_FALSE(monthPercentage(1, 8, 0));
}

// "ELABORAZIONE" of the absent numbers against the plain check of every number, with
// end draws whose deepest rows reach draw 1, slot 0 and before it.
TEST(CycleReference, AbsentNumbersMatchThePlainCheck)
{
    for (const GeneratedArchive &a : referenceArchives()) {
        const DrawTable &t = a.table;
        // End draws past the table, small ends near draw 1 and the national first draw, each with
        // every wheel set.
        for (int end : {t.drawCount(), t.drawCount() + 5, 21, 20, 19, 3, 1, a.nationalFirstDraw})
            for (unsigned wheels : kWheelSets) {
                const auto rows = ListAbsentNumbers(t, end, wheels);
                const auto ref = referenceAbsent(t, end, wheels);
                for (int i = 0; i < kAbsentDepths; ++i) {
                    const AbsentRow &row = rows[static_cast<std::size_t>(i)];
                    const auto &want = ref[static_cast<std::size_t>(i)];
                    // A depth is listed exactly when the reference has a value for it, and only
                    // then are its numbers compared.
                    ASSERT_EQ(row.listed, want.has_value()) << a.name << " end " << end << " depth " << i;
                    if (want) {
                        ASSERT_EQ(row.numbers, *want) << a.name << " end " << end << " depth " << i;
                    }
                }
            }
    }
}

// The map of the last 360 draws, its position detail and its coincidence strip against
// the plain reading of every column, on every wheel and position mask, with ends that
// leave columns before the table.
TEST(CycleReference, Last360MapMatchesThePlainReading)
{
    for (const GeneratedArchive &a : referenceArchives()) {
        const DrawTable &t = a.table;
        const OccurrenceIndex index(t);
        // Ends at the last draw, one before it, draw 1 and the national first draw; the early ones
        // leave columns before the table.
        for (int end : {t.drawCount(), t.drawCount() - 1, 1, a.nationalFirstDraw})
            for (unsigned positions : everyPositionMask()) {
                const auto map = BuildLast360Map(index, end, positions);
                const auto ref = referenceWheelMap(t, end, positions);
                for (int w = 0; w < kWheelCount; ++w)
                    expectSameRow(map[static_cast<std::size_t>(w)], ref[static_cast<std::size_t>(w)],
                                  a.name + " end " + std::to_string(end) + " positions " + std::to_string(positions) +
                                      " wheel " + std::to_string(w));
                for (unsigned wheels : kWheelSets) {
                    const auto strip = countCoincidences(map, wheels);
                    for (int c = 0; c < kMapColumns; ++c) {
                        int expected = 0;
                        // The strip count of a column is the number of selected wheels whose
                        // reference row has that column; the && yields a bool, so each wheel adds
                        // at most one.
                        for (int w = 0; w < kWheelCount; ++w)
                            expected +=
                                (wheels >> w & 1U) && std::count(ref[static_cast<std::size_t>(w)].columns.begin(),
                                                                 ref[static_cast<std::size_t>(w)].columns.end(), c);
                        ASSERT_EQ(strip[static_cast<std::size_t>(c)], expected) << a.name << " column " << c;
                    }
                }
            }
        for (int w = 0; w < kWheelCount; ++w) {
            // The position detail is checked only at the last draw, for each wheel, with one row
            // per position; the message names positions from 1.
            const auto detail = BuildPositionDetail(index, t.drawCount(), w);
            const auto ref = referencePositionMap(t, t.drawCount(), w);
            for (int p = 0; p < kPositions; ++p)
                expectSameRow(detail[static_cast<std::size_t>(p)], ref[static_cast<std::size_t>(p)],
                              a.name + " wheel " + std::to_string(w) + " position " + std::to_string(p + 1));
        }
    }
}
