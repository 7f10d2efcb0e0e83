// The precursor window's computations against plain readings of their steps on every
// generated list: the rankings, the companions of the 90, the delays of every number, the
// detail of a precursor and the case grid's texts.
#include "analysis/CaseSearch.h"
#include "analysis/OccurrenceIndex.h"
#include "core/Random.h"
#include "precursors/PrecursorCaseGrid.h"
#include "precursors/PrecursorDelays.h"
#include "precursors/PrecursorDetail.h"
#include "precursors/PrecursorRanking.h"
#include "tests/support/GeneratedArchives.h"
#include "tests/support/GeneratedCases.h"
#include "tests/support/OccurrenceScan.h"
#include "tests/support/PrecursorReference.h"
#include "tests/support/ProgressRecorder.h"

#include <gtest/gtest.h>

#include <string>

using namespace qv;

TEST(PrecursorReference, RankingsAndCompanionsOnEveryList)
{
    // Every generated case list is checked on wheel index 0 and on wheel index 10.
    for (const test::GeneratedCases &g : test::generatedCaseLists())
        for (int wheel : {0, 10}) {
            SCOPED_TRACE(g.name + " wheel " + std::to_string(wheel));
            const DrawTable &t = *g.table;
            for (PrecursorRankingKind kind :
                 {PrecursorRankingKind::Singles, PrecursorRankingKind::PairsEither, PrecursorRankingKind::PairsBoth}) {
                test::ProgressRecorder progress;
                // ASSERT stops at the first kind that differs; the streamed kind number tells
                // which one.
                ASSERT_EQ(rankPrecursors(t, g.cases, wheel, kind, &progress),
                          test::rankPrecursorsByWalking(t, g.cases, wheel, kind))
                    << static_cast<int>(kind);
                // Progress is checked only for the pair kinds: one maximum of 89 and exactly 89
                // reported values. The singles ranking reports nothing that is checked here.
                if (kind != PrecursorRankingKind::Singles) {
                    EXPECT_EQ(progress.maxima, std::vector<double>{89});
                    EXPECT_EQ(progress.values.size(), 89U);
                }
            }
            std::vector<NinetyCompanionRow> want;
            // With no cases the expected list stays empty rather than holding 89 zero rows.
            // Otherwise each number 1..89 counts the cases whose draw holds it on the wheel;
            // positionOf returns 0 when the number is absent.
            if (!g.cases.empty())
                for (int n = 1; n <= 89; ++n) {
                    int cc = 0;
                    for (const CaseRecord &c : g.cases.cases)
                        cc += t.positionOf(c.draw, wheel, n) != 0;
                    want.push_back({n, cc});
                }
            // A stable sort on descending counts keeps the ascending number order among ties. If
            // 84 and 85 both have 4 cases, 84 comes first.
            std::stable_sort(want.begin(), want.end(), [](const NinetyCompanionRow &a, const NinetyCompanionRow &b) {
                return a.cases > b.cases;
            });
            ASSERT_EQ(CountNinetyCompanions(t, g.cases, wheel), want);
        }
}

TEST(PrecursorReference, DelaysOfEveryNumberAndOfTheNinety)
{
    // The sets are wheel 0 alone, wheel 10 alone, all wheels, wheels 4 and 7 together, and the
    // empty set.
    const unsigned wheelSets[] = {1U, 1U << 10, kAllWheelBits, (1U << 4) | (1U << 7), 0U};
    for (const test::GeneratedArchive &a : test::referenceArchives()) {
        const DrawTable &t = a.table;
        const int count = t.drawCount();
        for (unsigned wheels : wheelSets)
            for (unsigned positions : test::everyPositionMask())
                for (int reference : {count, count - 1, count / 2, 1}) {
                    // Small archives produce references below 1, which are skipped. With one draw
                    // the references are 1, 0, 0, 1, so only draw 1 is checked; with no draws
                    // nothing is.
                    if (reference < 1)
                        continue;
                    SCOPED_TRACE(a.name + " wheels " + std::to_string(wheels) + " positions " +
                                 std::to_string(positions) + " reference " + std::to_string(reference));
                    ASSERT_EQ(ComputeNumberDelays(t, reference, wheels, positions),
                              test::numberDelaysByWalking(t, reference, wheels, positions));
                }
        const NinetyByWheel ninety = OccurrenceIndex(t).listPerWheel();
        // d runs from 0 to one past the last draw, so both ends of the archive are covered.
        for (int d = 0; d <= count + 1; ++d) {
            const std::array<int, kWheelCount> delays = ninetyDelaysAt(ninety, d);
            for (int w = 0; w < kWheelCount; ++w) {
                // The expected delay is d minus the last scanned occurrence at or before d, or
                // kNeverDrawn if there is none. For occurrences 3 and 8, d 10 gives 2 and d 2
                // gives kNeverDrawn.
                int want = kNeverDrawn;
                for (int o : test::scanOccurrences(t, 1U << w, kAllPositionBits))
                    if (o <= d)
                        want = d - o;
                ASSERT_EQ(delays[static_cast<std::size_t>(w)], want) << a.name << " draw " << d << " wheel " << w;
            }
        }
    }
}

// The detail of a ranking row over the span of the listed cases: the precursor read on
// the detection wheel (only numbers 1..90 are precursors), the 90 on the play wheels at
// every position, the follow window of Colpi draws, the rank of the draws with the 90, the
// alert over the archive's newest Colpi + 1 draws and the marks of the cases.
TEST(PrecursorReference, DetailOfRandomPrecursors)
{
    // The fixed seed makes every run pick the same precursors, wheels and Colpi.
    Random random(111);
    for (const test::GeneratedCases &g : test::generatedCaseLists()) {
        const DrawTable &t = *g.table;
        for (int pick = 0; pick < 8; ++pick) {
            // The first number comes from 1..14 on odd picks and from 1..90 otherwise. The second
            // is 0 on picks 0, 3 and 6. The sorte cycles 1, 2, 3, and sorte 3 never holds or finds
            // anything below.
            PrecursorChoice choice{random.oneTo(pick % 2 ? 14 : 90), pick % 3 == 0 ? 0 : random.oneTo(90),
                                   1 + pick % 3};
            // Wheel 10 is used on picks 0 and 4; the other picks take a random wheel index.
            const int wheel = pick % 4 == 0 ? 10 : random.oneTo(kWheelCount) - 1;
            const int colpi = random.oneTo(12) - 1;
            SCOPED_TRACE(g.name + " precursor " + std::to_string(choice.first) + " " + std::to_string(choice.second) +
                         " S " + std::to_string(choice.sorte) + " wheel " + std::to_string(wheel) + " colpi " +
                         std::to_string(colpi));
            const PrecursorDetail d = ShowPrecursorDetail(t, g.cases, choice, wheel, colpi, g.wheels);
            if (g.cases.empty()) {
                EXPECT_TRUE(d.rows.empty());
                EXPECT_FALSE(d.alert);
                continue;
            }
            const auto isPrecursor = [&](int n) {
                return n >= 1 && n <= 90 && (n == choice.first || n == choice.second);
            };
            // Counts the drawn numbers of draw x that are precursors, so a second of 0 never adds
            // to the count.
            const auto matches = [&](int x) {
                int k = 0;
                for (int n : t.wheel(x, wheel))
                    k += isPrecursor(n);
                return k;
            };
            // Sorte 1 holds on any match, sorte 2 only when two drawn numbers match, and any other
            // sorte never holds.
            const auto holds = [&](int x) {
                return choice.sorte == 1 ? matches(x) >= 1 : choice.sorte == 2 && matches(x) == 2;
            };
            // The test reads the cases newest first: the last case's start, clamped to draw 1,
            // opens the span and the first case's draw closes it. A start of -2 gives a span from
            // draw 1.
            const int first = std::max(g.cases.cases.back().start, 1), last = g.cases.cases.front().draw;
            ASSERT_EQ(d.rows.size(), static_cast<std::size_t>(std::max(0, last - first + 1)));
            int presences = 0;
            std::vector<int> ninety;
            for (int i = first; i <= last; ++i) {
                const PrecursorDetailRow &row = d.rows[static_cast<std::size_t>(i - first)];
                ASSERT_EQ(row.draw, i);
                QStringList found;
                // Under sorte 1 each matching number is listed in drawn order and counts one
                // presence. Under sorte 2 the pair is listed in choice order and counts once.
                if (choice.sorte == 1) {
                    for (int n : t.wheel(i, wheel))
                        if (isPrecursor(n))
                            found << QString::number(n);
                    presences += static_cast<int>(found.size());
                } else if (choice.sorte == 2 && matches(i) == 2) {
                    found << QString::number(choice.first) << QString::number(choice.second);
                    ++presences;
                }
                ASSERT_EQ(row.found, found.join(QStringLiteral("  "))) << "draw " << i;
                int wheels = 0;
                for (int w = 0; w < kWheelCount; ++w)
                    wheels += g.wheels[static_cast<std::size_t>(w)] && t.positionOf(i, w, 90) != 0;
                ASSERT_EQ(row.ninetyWheels, wheels) << "draw " << i;
                ninety.push_back(wheels);
            }
            ASSERT_EQ(d.presences, presences);
            int rank = 0;
            // Ranks are assigned from the newest draw backwards: the newest draw with the 90 gets
            // 1 and draws without it get 0.
            for (int i = last; i >= first; --i) {
                const PrecursorDetailRow &row = d.rows[static_cast<std::size_t>(i - first)];
                const int want = ninety[static_cast<std::size_t>(i - first)] > 0 ? ++rank : 0;
                ASSERT_EQ(row.ninetyRank, want) << "draw " << i;
                int follow = 0;
                // Only rows with found text follow. The window starts at the draw itself and ends
                // Colpi draws later, cut at the span's end; with Colpi 5, draw 22 and last 25, it
                // covers draws 22..25.
                for (int a = i; !row.found.isEmpty() && a <= std::min(i + colpi, last); ++a)
                    follow += ninety[static_cast<std::size_t>(a - first)] > 0;
                ASSERT_EQ(row.followHits, follow) << "draw " << i;
                ASSERT_EQ(row.followed(), follow > 0);
            }
            bool alert = false;
            for (int i = t.lastDrawIndex(); i >= std::max(1, t.lastDrawIndex() - colpi); --i)
                alert = alert || holds(i);
            ASSERT_EQ(d.alert, alert);
            ASSERT_EQ(d.caseMarks.size(), static_cast<std::size_t>(g.cases.size()));
            for (int c = 0; c < g.cases.size(); ++c) {
                const CaseRecord &k = g.cases.cases[static_cast<std::size_t>(c)];
                bool marked = false;
                // A case is marked when the precursor holds in any draw of its window, clamped to
                // 1..drawCount.
                for (int x = std::max(k.start, 1); x <= std::min(k.fine, t.drawCount()); ++x)
                    marked = marked || holds(x);
                ASSERT_EQ(d.caseMarks[static_cast<std::size_t>(c)], marked) << "case " << c;
            }
        }
    }
}

// Rows run from -1 to one past the last case and columns from -1 to PrecursorColumn::Count, so
// every out-of-range cell is expected to give an empty text.
TEST(PrecursorReference, CaseGridTexts)
{
    for (const test::GeneratedCases &g : test::generatedCaseLists())
        for (int i = -1; i <= g.cases.size(); ++i)
            for (int column = -1; column <= PrecursorColumn::Count; ++column) {
                QString want;
                if (i >= 0 && i < g.cases.size()) {
                    const CaseRecord &c = g.cases.cases[static_cast<std::size_t>(i)];
                    const QString texts[] = {QString::number(i + 1),  QString::number(c.draw),
                                             g.table->date(c.draw),   QString::number(c.start),
                                             QString::number(c.fine), QString::number(c.fine)};
                    // Columns 0..5 show the row number from 1, the draw, its date, start, and fine
                    // twice; any other column is empty.
                    if (column >= 0 && column <= 5)
                        want = texts[column];
                }
                ASSERT_EQ(precursorCaseText(g.cases, i, column, *g.table), want)
                    << g.name << " case " << i << " column " << column;
            }
}
