// The reference panel and the list of the 90 against a walk through the draws: every
// generated archive, reference draws at both ends and inside, every set of positions.
#include "analysis/NinetyPresenceList.h"
#include "analysis/ReferencePanel.h"
#include "tests/support/GeneratedArchives.h"
#include "tests/support/OccurrenceScan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>

using namespace qv;

// For every generated archive, computeReferencePanel and ListNinetyPresences are compared with
// answers rebuilt from test::scanOccurrences and test::scanHolds. The loops cover the last index
// at count and count - 1, every position mask, and asked references from 0 to count + 3.
TEST(ReferencePanelReference, NumbersMarksDelaysAndPresences)
{
    for (const test::GeneratedArchive &a : test::referenceArchives()) {
        // A copy, so that setLastDrawIndex can move the last draw; the index is built once from
        // the full table.
        DrawTable t = a.table;
        const int count = t.drawCount();
        const OccurrenceIndex index(t);
        for (int lastIndex : {count, count - 1})
            for (unsigned positions : test::everyPositionMask())
                for (int asked : {1, 2, count / 2, count - 1, count, count + 3, 0}) {
                    // For a one-draw archive, count - 1 is 0, which leaves no draw to refer to.
                    if (lastIndex < 1)
                        continue;
                    t.setLastDrawIndex(lastIndex);
                    // Out-of-range requests are pulled into 1..lastIndex: an asked 0 becomes 1,
                    // and count + 3 with lastIndex count - 1 becomes count - 1.
                    const int reference = std::clamp(asked, 1, lastIndex);
                    SCOPED_TRACE(a.name + " reference " + std::to_string(asked) + " positions " +
                                 std::to_string(positions) + " last index " + std::to_string(lastIndex));
                    const ReferencePanelData panel = computeReferencePanel(t, index, asked, positions);
                    ASSERT_EQ(panel.draw, reference);
                    ASSERT_EQ(panel.caption, QStringLiteral("%1 del %2").arg(reference).arg(t.date(reference)));
                    for (int w = 0; w < kWheelCount; ++w) {
                        for (int p = 1; p <= kPositions; ++p) {
                            const int n = t.number(reference, w, p);
                            const auto wi = static_cast<std::size_t>(w), pi = static_cast<std::size_t>(p - 1);
                            ASSERT_EQ(panel.numbers[wi][pi], n);
                            // Bit p of the mask stands for position p, so position 1 is bit 1 and
                            // bit 0 is never read.
                            const PanelNumberMark mark = n != 90                 ? PanelNumberMark::Plain
                                                         : (positions >> p & 1U) ? PanelNumberMark::NinetySelected
                                                                                 : PanelNumberMark::NinetyUnselected;
                            ASSERT_EQ(panel.marks[wi][pi], mark);
                            ASSERT_EQ(ninetyMark(n, p, positions), mark);
                        }
                        const std::vector<int> occurrences = test::scanOccurrences(t, 1U << w, positions);
                        // Each occurrence at or before a bound overwrites that bound's delay. For
                        // ascending draws the delay ends as the distance from the latest one;
                        // kNeverDrawn remains if none qualifies. For example, occurrences 5, 12,
                        // 20 with reference 15 and last 30 give atReference 3, atLast 10 and after
                        // 1.
                        int atReference = kNeverDrawn, atLast = kNeverDrawn, after = 0;
                        for (int o : occurrences) {
                            if (o <= reference)
                                atReference = reference - o;
                            if (o <= lastIndex)
                                atLast = lastIndex - o;
                            after += o > reference && o <= lastIndex;
                        }
                        const PanelWheelDelays &d = panel.wheels[static_cast<std::size_t>(w)];
                        ASSERT_EQ(d.delayAtReference, atReference) << "wheel " << w;
                        ASSERT_EQ(d.delayAtLast, atLast) << "wheel " << w;
                        ASSERT_EQ(d.presences, after) << "wheel " << w;
                    }
                }

        // The list of the 90: every draw up to lastDrawIndex, newest first, with its wheels.
        for (int lastIndex : {count, count - 1}) {
            // Each row i must be draw lastIndex - i, and the table has exactly lastIndex rows.
            t.setLastDrawIndex(lastIndex);
            for (unsigned positions : test::everyPositionMask()) {
                const std::vector<NinetyPresenceRow> rows = ListNinetyPresences(t, index, positions);
                ASSERT_EQ(rows.size(), static_cast<std::size_t>(std::max(lastIndex, 0)));
                for (std::size_t i = 0; i < rows.size(); ++i) {
                    const int d = lastIndex - static_cast<int>(i);
                    // The expected wheel bits are rebuilt one wheel at a time from scanHolds, and
                    // the row's wheelCount must equal their bit count.
                    unsigned wheels = 0;
                    for (int w = 0; w < kWheelCount; ++w)
                        if (test::scanHolds(t, d, 1U << w, positions))
                            wheels |= 1U << w;
                    ASSERT_EQ(rows[i].draw, d);
                    ASSERT_EQ(rows[i].wheels, wheels) << d;
                    ASSERT_EQ(rows[i].wheelCount(), std::popcount(wheels));
                }
            }
        }
    }
}
