/*
 * Compares the Ninety computations with the plain reference readings of the test support code,
 * over each generated reference archive, a handful of ranges, every position mask and several
 * wheel strips: the main table's cell texts, red flags and marks, the delay distribution, the
 * wheel list, the per-position count and the last ten delays. Two smaller tests pin the
 * comma-decimal texts: quotients whose next digit is a 5 or just under a half, and the position
 * shares. Results are reduced to strings and integer codes, so each assertion compares like with
 * like and names the archive, range and mask on failure.
 */
#include "ambata/NinetyDelayDistribution.h"
#include "ambata/NinetyLastDelays.h"
#include "ambata/NinetyStats.h"
#include "ambata/NinetyWheelList.h"
#include "core/NumberFormat.h"
#include "tests/support/AmbataReference.h"
#include "tests/support/GeneratedArchives.h"
#include "tests/support/SpyFixtures.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace qv;
using namespace qv::test;

namespace {

// The ranges each archive is read over: the whole archive, one draw at either end, the
// Nazionale's first draw on, a range ending one draw before the last, and a middle; only
// those inside the archive, as the window's bars never leave it nor cross.
std::vector<std::pair<int, int>> rangesOf(const GeneratedArchive &a)
{
    const int n = a.table.drawCount();
    std::vector<std::pair<int, int>> out{
        {1, n}, {1, 1}, {n, n}, {a.nationalFirstDraw, n}, {2, n - 1}, {n / 3, 2 * n / 3}};
    // For n = 2 the list is {1,2}, {1,1}, {2,2}, {first Nazionale draw, 2}, {2,1} and {0,1}; the
    // last two are dropped, and so is the Nazionale pair when its first draw lies after 2.
    std::erase_if(out, [](const auto &r) { return r.first < 1 || r.first > r.second; });
    return out;
}

std::string joined(const std::array<QString, 9> &cells)
{
    // Cells joined with '|' compare as one string, so a failure prints the whole row.
    return QStringList(cells.begin(), cells.end()).join(u'|').toStdString();
}

int markOf(StatMark m)
{
    // Encodes marks as 0 for none, 1 for largest and 2 for smallest, the integers the reference
    // rows carry.
    return m == StatMark::Largest ? 1 : m == StatMark::Smallest ? 2 : 0;
}

std::vector<int> markOf(const std::vector<DelayCellMark> &marks)
{
    std::vector<int> out;
    for (DelayCellMark m : marks)
        out.push_back(m == DelayCellMark::TableLargest ? 2 : m == DelayCellMark::WheelLargest ? 1 : 0);
    return out;
}

}  // namespace

// "ELABORA" of "Tutto sul 90" against the plain reading of every row, every position
// mask, several wheel strips and ranges: cell texts as shown, red cells and marks.
TEST(NinetyStatsReference, MainTableMatchesThePlainReading)
{
    // Wheel bit masks: 0x7FF sets wheels 0 to 10, 0x001 wheel 0 only, 0x400 wheel 10 only, 0x3FF
    // wheels 0 to 9, 0x0A5 wheels 0, 2, 5 and 7, and 0 none at all.
    const unsigned strips[] = {0x7FF, 0x001, 0x400, 0x3FF, 0x0A5, 0};
    for (const GeneratedArchive &a : referenceArchives()) {
        const DrawTable &t = a.table;
        const OccurrenceIndex index(t);
        for (const auto &[first, last] : rangesOf(a))
            for (unsigned positions : everyPositionMask()) {
                // The strip follows the position mask: mask 0x02 gives 1 % 6 = 1 and strip 0x001,
                // and mask 0x3E gives 31 % 6 = 1 as well, so each mask meets one strip, not all
                // six.
                const unsigned strip = strips[(positions >> 1) % std::size(strips)];
                const NinetyStats s = ComputeNinetyStats(index, t, {first, last, positions, strip});
                const ReferenceNinetyStats r = referenceNinetyStats(t, first, last, positions, strip);
                const std::string what = a.name + " " + std::to_string(first) + ".." + std::to_string(last) +
                                         " positions " + std::to_string(positions);
                for (int w = 0; w < kWheelCount; ++w) {
                    const NinetyStatsRow &row = s.wheels[static_cast<std::size_t>(w)];
                    const ReferenceStatsRow &ref = r.wheels[static_cast<std::size_t>(w)];
                    // ASSERT stops the loops at the first mismatch, so a broken case is reported
                    // once and not again for every later range and mask.
                    ASSERT_EQ(joined(row.texts()), joined(ref.texts)) << what << " wheel " << w;
                    ASSERT_EQ(row.marginNegative, ref.marginRed) << what << " wheel " << w;
                    ASSERT_EQ(row.validShort, ref.validRed) << what << " wheel " << w;
                    ASSERT_EQ(markOf(row.currentMark), ref.currentMark) << what << " wheel " << w;
                    ASSERT_EQ(markOf(row.maxMark), ref.maxMark) << what << " wheel " << w;
                    ASSERT_EQ(markOf(row.presenceMark), ref.presenceMark) << what << " wheel " << w;
                }
                // The combined rows are checked for texts and the short-range red only, not for
                // marks.
                ASSERT_EQ(joined(s.selectedRow.texts()), joined(r.selected.texts)) << what;
                ASSERT_EQ(s.selectedRow.validShort, r.selected.validRed) << what;
                ASSERT_EQ(joined(s.allRow.texts()), joined(r.all.texts)) << what;
                ASSERT_EQ(s.allRow.validShort, r.all.validRed) << what;
            }
    }
}

// "Freq." and "Margine" where the digit after the last shown one is a 5 (or the value
// stops just short of a half): the comma text rounds half away from zero, and the red
// follows the margin as shown.
TEST(NinetyStatsReference, QuotientsRoundAsShown)
{
    // "Freq." is valid / presences and "Margine" is 18 minus it, each with two decimals: 17 / 8 =
    // 2.125 shows "2,13" and 18 - 2.125 = 15.875 shows "15,88"; 145 / 8 = 18.125 leaves a margin
    // of -0.125, shown "-0,13" and red.
    const struct {
        int valid, presences;
        const char *freq, *margin;
        bool red;
    } cases[] = {
        {17, 8, "2,13", "15,88", false},     {143, 8, "17,88", "0,13", false},    {145, 8, "18,13", "-0,13", true},
        {3601, 200, "18,01", "-0,01", true}, {3599, 200, "18,00", "0,01", false}, {9001, 500, "18,00", "0,00", false},
        {1800, 100, "18,00", "0,00", false}, {2000, 100, "20,00", "-2,00", true}, {41, 40, "1,03", "16,98", false},
        {37, 8, "4,63", "13,38", false},
    };
    // 9001 / 500 = 18.002 shows "18,00", and its margin of -0.002 shows "0,00" and is not red.
    for (const auto &c : cases) {
        SpyArchiveBuilder b(c.valid);
        // Puts a 90 on wheel 4 in each of draws 1 .. presences, at positions cycling 2, 3, 4, 5,
        // 1, so with all positions chosen every one is counted.
        for (int d = 1; d <= c.presences; ++d)
            b.ninety(d, 4, 1 + d % 5);
        const DrawTable t = b.build();
        const OccurrenceIndex index(t);
        // The strip holds only wheel 0, yet wheel 4's row is read, as wheel rows are computed
        // whatever the strip.
        const NinetyStatsRow row = ComputeNinetyStats(index, t, {1, c.valid, kAllPositionBits, 1}).wheels[4];
        // Cell 6 is "Freq." and cell 7 is "Margine".
        ASSERT_EQ(row.texts()[6], QString::fromLatin1(c.freq)) << c.valid << '/' << c.presences;
        ASSERT_EQ(row.texts()[7], QString::fromLatin1(c.margin)) << c.valid << '/' << c.presences;
        ASSERT_EQ(row.marginNegative, c.red) << c.valid << '/' << c.presences;
        // The reference reading must give the same two texts.
        const ReferenceStatsRow ref = referenceNinetyStats(t, 1, c.valid, kAllPositionBits, 1).wheels[4];
        ASSERT_EQ(ref.texts[6], row.texts()[6]);
        ASSERT_EQ(ref.texts[7], row.texts()[7]);
    }
}

// A click on a wheel row, "ELENCO 90", the frame's "ELENCO" and "Ultimi ritardi" against
// their plain readings on every wheel and position mask.
TEST(NinetyStatsReference, ListsAndDelaysMatchThePlainReading)
{
    for (const GeneratedArchive &a : referenceArchives()) {
        const DrawTable &t = a.table;
        const OccurrenceIndex index(t);
        for (unsigned positions : everyPositionMask())
            for (const auto &[first, last] : rangesOf(a)) {
                const std::string what = a.name + " " + std::to_string(first) + ".." + std::to_string(last) +
                                         " positions " + std::to_string(positions);
                for (int w = 0; w < kWheelCount; ++w) {
                    const DelayDistribution dist = ninetyDelayDistribution(index, t, w, first, last, positions);
                    const ReferenceDistribution rd = referenceDistribution(t, w, first, last, positions);
                    std::vector<std::pair<int, int>> occurrences;
                    std::vector<int> longest;
                    for (const DelayOccurrence &o : dist.occurrences) {
                        occurrences.emplace_back(o.draw, o.delay);
                        // Each occurrence carries its own draw's date from the table.
                        ASSERT_EQ(o.date, t.date(o.draw));
                        if (o.longest)
                            longest.push_back(o.draw);
                    }
                    ASSERT_EQ(occurrences, rd.occurrences) << what << " wheel " << w;
                    ASSERT_EQ(dist.histogram, rd.histogram) << what << " wheel " << w;
                    ASSERT_EQ(dist.maxDelay, rd.maxDelay) << what << " wheel " << w;
                    ASSERT_EQ(longest, rd.longest) << what << " wheel " << w;
                    // The axis ends at the archive's last draw, whatever the range.
                    ASSERT_EQ(dist.axisEnd, t.drawCount());

                    const NinetyWheelList list = ListNinetyOnWheel(index, t, w, first, last, positions);
                    std::vector<std::pair<int, int>> rows;
                    int largest = 0;
                    for (const NinetyDrawRow &r : list.rows) {
                        rows.emplace_back(r.draw, r.delay);
                        ASSERT_EQ(r.numbers, t.wheel(r.draw, w));
                        ASSERT_EQ(r.ninetyPosition, t.positionOf(r.draw, w, 90));
                        // The newest row's delay runs to the end of the range and is left out, so
                        // maxDelay is the largest of the other rows, and 0 with a single row.
                        largest = &r == &list.rows.front() ? 0 : std::max(largest, r.delay);
                    }
                    ASSERT_EQ(rows, referenceNinetyList(t, w, first, last, positions)) << what << " wheel " << w;
                    ASSERT_EQ(list.maxDelay, largest) << what << " wheel " << w;

                    // The position count is checked only for all positions and for 0x12, positions
                    // 1 and 4.
                    if (positions == kAllPositionBits || positions == 0x12) {
                        const NinetyWheelList count = CountNinetyByPosition(index, t, w, first, last, positions);
                        // The reference counts take no mask: every position is counted, whichever
                        // were chosen.
                        const auto counts = referencePositionCounts(t, w, first, last);
                        ASSERT_EQ(count.positionCounts, counts) << what << " wheel " << w;
                        ASSERT_EQ(count.total, counts[1] + counts[2] + counts[3] + counts[4] + counts[5]);
                        // One row per draw of the range, newest first.
                        ASSERT_EQ(count.rows.size(), static_cast<std::size_t>(last - first + 1));
                        ASSERT_EQ(count.rows.front().draw, last);
                        for (const NinetyDrawRow &r : count.rows)
                            ASSERT_EQ(r.positionCounted, r.ninetyPosition > 0 && (positions >> r.ninetyPosition & 1U))
                                << what << " draw " << r.draw;
                    }
                }
                if (first != 1)
                    continue;  // the last delays read back from the end draw whatever the start
                const LastDelays ld = LastTenDelays(index, last, positions);
                const ReferenceLastDelays rl = referenceLastDelays(t, last, positions);
                ASSERT_EQ(ld.tableLargest, rl.tableLargest) << what;
                for (int w = 0; w < kWheelCount; ++w) {
                    const LastDelaysRow &row = ld.wheels[static_cast<std::size_t>(w)];
                    // A wheel without a current delay compares as -1, the reference's value for
                    // that case.
                    ASSERT_EQ(row.hasCurrent ? row.currentDelay : -1, rl.current[static_cast<std::size_t>(w)]) << what;
                    ASSERT_EQ(row.spanDraws, rl.span[static_cast<std::size_t>(w)]) << what << " wheel " << w;
                    ASSERT_EQ(row.delays, rl.delays[static_cast<std::size_t>(w)]) << what << " wheel " << w;
                    ASSERT_EQ(markOf(row.marks), rl.marks[static_cast<std::size_t>(w)]) << what << " wheel " << w;
                }
            }
    }
}

// The shares of the frame "Il 90 nelle 5 posizioni" as the user reads them ("###.00"):
// 1 of 8 is 12,50; 1 of 3 is 33,33; 2 of 3 is 66,67.
TEST(NinetyStatsReference, PositionSharesAsShown)
{
    // Twenty draws; wheel 0 gets a 90 in position 2 on draws 1 .. 7 and in position 5 on draw 8,
    // so over 1..20 the shares are 7/8 and 1/8.
    SpyArchiveBuilder b(20);
    for (int d : {1, 2, 3, 4, 5, 6, 7})
        b.ninety(d, 0, 2);
    b.ninety(8, 0, 5);
    const DrawTable t = b.build();
    const OccurrenceIndex index(t);
    const NinetyWheelList list = CountNinetyByPosition(index, t, 0, 1, 20, kAllPositionBits);
    // 100 / 8 = 12.5 shows "12,50".
    ASSERT_EQ(formatNumber(list.share(5), u"###.00"), u"12,50"_qs);
    // 700 / 8 = 87.5 shows "87,50".
    ASSERT_EQ(formatNumber(list.share(2), u"###.00"), u"87,50"_qs);
    ASSERT_EQ(exactDecimal(100, 8, 2, true), u"12,50"_qs);
    // Over draws 6..8 the 90s are two in position 2 and one in position 5.
    const NinetyWheelList three = CountNinetyByPosition(index, t, 0, 6, 8, kAllPositionBits);
    // 200 / 3 = 66.666.. rounds up to "66,67".
    ASSERT_EQ(formatNumber(three.share(2), u"###.00"), exactDecimal(200, 3, 2, true));
    ASSERT_EQ(formatNumber(three.share(5), u"###.00"), u"33,33"_qs);
}
