/*
 * Compares the wheel-set delay rankings and the selected-wheels analysis with the plain scans in
 * the test support reference. The comparison covers every generated reference archive, the draw
 * ranges from rangesOf and every position mask. Each failing assertion names the archive, range
 * and mask, plus the set size, wheel or window where one applies.
 */
#include "tests/support/GeneratedArchives.h"
#include "tests/support/WheelPairReference.h"
#include "wheelpairs/SelectedWheels.h"
#include "wheelpairs/WheelSetDelays.h"

#include <gtest/gtest.h>

#include <bit>

using namespace qv;
using namespace qv::test;

namespace {

// Wheel masks over eleven bits: the first wheel alone, the eleventh alone, all eleven, two pairs,
// the first ten and none.
const unsigned kWheelSets[] = {0x001, 0x400, 0x7FF, 0x102, 0x3FF, 0x480, 0};

// The whole archive, the first draw alone, the last alone, from the national first draw, trimmed
// by one at each end and the middle third. For 60 draws these give 1..60, 1..1, 60..60,
// national..60, 2..59 and 20..40.
std::vector<std::pair<int, int>> rangesOf(const GeneratedArchive &a)
{
    const int n = a.table.drawCount();
    return {{1, n}, {1, 1}, {n, n}, {a.nationalFirstDraw, n}, {2, n - 1}, {n / 3, 2 * n / 3}};
}

}  // namespace

// Every button "1" .. "11" and the per-wheel table against the plain scans of each set,
// on every position mask and range, the current delay always measured to the last draw.
TEST(WheelSetReference, RankingsAndPerWheelTableMatchThePlainScans)
{
    for (const GeneratedArchive &a : referenceArchives()) {
        const DrawTable &t = a.table;
        const OccurrenceIndex index(t);
        for (const auto &[start, end] : rangesOf(a))
            for (unsigned positions : everyPositionMask()) {
                // The fourth field is the last draw of the archive, so the current delay is
                // measured past the range's end to that draw.
                const DelayRange range{start, end, positions, t.lastDrawIndex()};
                const std::string what = a.name + " " + std::to_string(start) + ".." + std::to_string(end) +
                                         " positions " + std::to_string(positions);
                // Every mask for the sets of one and of eleven wheels; the larger enumerations
                // on two masks and the whole archive, so that the plain scans stay quick.
                for (int k : {1, 11, 2, 6}) {
                    // Pairs run only on all positions and on mask 0x14.
                    if (k == 2 && positions != kAllPositionBits && positions != 0x14)
                        continue;
                    // Sets of six run only on mask 0x14 over the whole archive, which keeps the
                    // reference's enumeration short.
                    if (k == 6 && (positions != 0x14 || start != 1 || end != t.drawCount()))
                        continue;
                    PerWheelDelays perWheel;
                    // Masks with bit 1 clear ask for the sorted ranking, so both orders are
                    // covered across the masks.
                    const bool sorted = (positions >> 1) % 2 == 0;
                    // perWheel is filled by the same call and checked below for single wheels
                    // only.
                    const std::vector<WheelSetRow> rows = RankWheelCombinations(index, k, range, sorted, &perWheel);
                    const std::vector<ReferenceSetRow> want = referenceRanking(t, k, start, end, positions, sorted);
                    ASSERT_EQ(rows.size(), want.size()) << what;
                    for (std::size_t i = 0; i < rows.size(); ++i) {
                        const WheelSetRow &r = rows[i];
                        // A set never drawn reports kNeverDrawn, which the reference shows as the
                        // last draw index.
                        const int shown = r.currentDelay == kNeverDrawn ? t.lastDrawIndex() : r.currentDelay;
                        ASSERT_EQ((ReferenceSetRow{r.wheels, r.maxDelay, shown, r.presence}), want[i])
                            << what << " k " << k << " row " << i;
                    }
                    if (k != 1)
                        continue;
                    // Each wheel's presences, largest delay and current delay in the table match
                    // the one-wheel reference.
                    for (int w = 0; w < kWheelCount; ++w) {
                        const ReferenceDelays one = referenceDelayStats(t, 1U << w, start, end, positions);
                        ASSERT_EQ(perWheel.presences[static_cast<std::size_t>(w)],
                                  static_cast<int>(one.occurrences.size()))
                            << what << " wheel " << w;
                        ASSERT_EQ(perWheel.maxDelay[static_cast<std::size_t>(w)], one.maxDelay)
                            << what << " wheel " << w;
                        ASSERT_EQ(perWheel.currentDelay[static_cast<std::size_t>(w)],
                                  one.occurrences.empty() ? kNeverDrawn : one.currentDelay)
                            << what << " wheel " << w;
                    }
                }
            }
    }
}

// "ELABORA" of the selected wheels against the plain reading of every draw of the range:
// the occurrence rows, the distances, the hits by position, the strip and the five windows.
TEST(WheelSetReference, SelectedWheelsMatchThePlainReading)
{
    for (const GeneratedArchive &archive : referenceArchives()) {
        const DrawTable &t = archive.table;
        for (const auto &[start, end] : rangesOf(archive))
            for (unsigned wheels : kWheelSets)
                for (unsigned positions : everyPositionMask()) {
                    const SelectedWheelsAnalysis a = AnalyseSelectedWheels(t, wheels, positions, start, end);
                    const ReferenceSelectedWheels r = referenceSelectedWheels(t, wheels, positions, start, end);
                    const std::string what = archive.name + " " + std::to_string(start) + ".." + std::to_string(end) +
                                             " wheels " + std::to_string(wheels) + " positions " +
                                             std::to_string(positions);
                    std::vector<std::array<int, 3>> rows;
                    // Each row is flattened to draw, wheel mask and rit, the reference's form.
                    for (const OccurrenceRow &o : a.rows)
                        rows.push_back({o.draw, static_cast<int>(o.wheels), o.rit});
                    ASSERT_EQ(rows, r.rows) << what;
                    std::vector<std::pair<int, int>> distances;
                    // Only the distances that occur are kept as (distance, count) pairs, matching
                    // the reference's sparse list.
                    for (std::size_t d = 0; d < a.distanceCounts.size(); ++d)
                        if (a.distanceCounts[d] > 0)
                            distances.emplace_back(static_cast<int>(d), a.distanceCounts[d]);
                    ASSERT_EQ(distances, r.distances) << what;
                    ASSERT_EQ(a.positionHits, r.positionHits) << what;
                    // totalHits is the sum of the hits at positions 1 to 5; slot 0 is not added.
                    ASSERT_EQ(a.totalHits, r.positionHits[1] + r.positionHits[2] + r.positionHits[3] +
                                               r.positionHits[4] + r.positionHits[5])
                        << what;
                    ASSERT_EQ(a.stripColumns, r.strip) << what;
                    ASSERT_EQ(a.wheelCount, std::popcount(wheels)) << what;
                    ASSERT_EQ(a.positionCount, std::popcount(positions)) << what;
                    for (std::size_t k = 0; k < a.windows.size(); ++k) {
                        const WindowStatistic &w = a.windows[k];
                        ASSERT_EQ(w.hits, r.windowHits[k]) << what << " window " << w.size;
                        ASSERT_EQ(w.first, r.windowFirst[k]) << what << " window " << w.size;
                        // Every window ends at the range's last draw.
                        ASSERT_EQ(w.last, end) << what;
                        // Expected hits are size × wheels × positions / 90. For example, a window
                        // of 18 draws on 2 wheels and 5 positions expects 2.0.
                        ASSERT_DOUBLE_EQ(w.expected, w.size * std::popcount(wheels) * std::popcount(positions) / 90.0);
                        // The sign is worked in integers by multiplying the hits by 90, so no
                        // rounding of expected decides it. In the example, 2 hits × 90 = 180
                        // equals 18 × 2 × 5, giving 0.
                        const int sign = w.hits * 90 < w.size * std::popcount(wheels) * std::popcount(positions)   ? -1
                                         : w.hits * 90 > w.size * std::popcount(wheels) * std::popcount(positions) ? 1
                                                                                                                   : 0;
                        ASSERT_EQ(w.comparison(), sign) << what << " window " << w.size;
                    }
                }
    }
}
