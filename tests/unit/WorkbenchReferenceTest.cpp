/*
 * Checks the workbench computations against the plain readings in the test support reference, over
 * the generated reference archives. These are the case search, companion counts, pair sums and
 * distances, number classes, signal checks, uncovered precursors, presence listings and forecast
 * verification. listsOf builds the case lists that most tests walk, and someForecasts builds a
 * fixed forecast list for the signal checks. Each assertion's message carries the archive and the
 * settings that produced the failing value.
 */
#include "analysis/OccurrenceIndex.h"
#include "core/NumberFormat.h"
#include "tests/support/CoverageReference.h"
#include "tests/support/ExactDecimal.h"
#include "tests/support/SpyFixtures.h"
#include "tests/support/GeneratedArchives.h"
#include "tests/support/WorkbenchReference.h"
#include "workbench/CompanionRankings.h"
#include "workbench/NumberClasses.h"
#include "workbench/PairSums.h"
#include "workbench/PrecursorSearches.h"
#include "workbench/SignalChecks.h"
#include "workbench/WheelPresences.h"
#include "workbench/WorkbenchCases.h"
#include "workbench/WorkbenchForecasts.h"

#include <gtest/gtest.h>

#include <bit>

using namespace qv;
using namespace qv::test;

namespace {

// The workbench's case lists of an archive: each wheel in turn, the reference at the end
// and in the middle, few and many cases, one Colpi and ten, some position masks.
struct Listed {
    // Label added to failure messages.
    std::string what;
    // The wheel and Colpi of the search, needed again by the counts read from the list.
    int wheel, colpi;
    // The listed cases, with every third one marked covered.
    CaseList cases;
};

// Three searches per wheel give 33 lists per archive, each labelled with its wheel, reference and
// Colpi.
std::vector<Listed> listsOf(const GeneratedArchive &a)
{
    const DrawTable &t = a.table;
    std::vector<Listed> out;
    for (int wheel = 0; wheel < kWheelCount; ++wheel) {
        // Reference at the last draw with 12 cases; at the middle with up to 200 cases and 10
        // Colpi; one before the end with 5 cases, 1 Colpo and a single position.
        const struct {
            int reference, requested, colpi;
            unsigned positions;
        } searches[] = {
            {t.drawCount(), 12, 5, 0x3E}, {t.drawCount() / 2, 200, 10, 0x26}, {t.drawCount() - 1, 5, 1, 0x10}};
        for (const auto &s : searches) {
            WorkbenchSearch ws{wheel, s.reference, s.requested, s.colpi, s.positions};
            CaseList l = listWorkbenchCases(t, ws);
            // Every third case covered, as a verification would leave them.
            for (std::size_t i = 0; i < l.cases.size(); i += 3)
                l.cases[i].covered = true;
            out.push_back({a.name + " wheel " + std::to_string(wheel) + " reference " + std::to_string(s.reference) +
                               " colpi " + std::to_string(s.colpi),
                           wheel, s.colpi, l});
        }
    }
    return out;
}

// Seven boards with sortes from 0 to 6 and from one to ten numbers.
ForecastList someForecasts()
{
    ForecastList l(9, 10);
    const std::vector<std::pair<std::vector<int>, int>> rows = {{{7, 12, 45, 90}, 1},
                                                                {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 2},
                                                                {{33}, 1},
                                                                {{11, 22, 44, 88, 66}, 3},
                                                                {{50, 60}, 0},
                                                                {{20, 21}, 6},
                                                                {{81, 82, 83}, 2}};
    for (const auto &[numbers, sorte] : rows) {
        ForecastCandidate c;
        c.setNumbers(numbers);
        // The board is appended with a sorte of at least 1, then setSorte writes the listed sorte,
        // 0 included.
        l.append(c, std::max(sorte, 1));
        l.setSorte(l.size() - 1, sorte);
    }
    // Turns off the third board, {33}.
    l.toggle(2);  // an inactive forecast is listed all the same
    return l;
}

}  // namespace

// "CERCA 90" against the plain walk back from the reference, every wheel and mask.
TEST(WorkbenchReference, CasesMatchThePlainWalk)
{
    for (const GeneratedArchive &a : referenceArchives()) {
        const DrawTable &t = a.table;
        for (int wheel = 0; wheel < kWheelCount; ++wheel)
            for (unsigned positions : everyPositionMask())
                for (const auto &[reference, requested, colpi] :
                     {std::array{t.drawCount(), 12, 5}, std::array{t.drawCount() / 2, 200, 20}, std::array{1, 5, 1}}) {
                    const CaseList l = listWorkbenchCases(t, {wheel, reference, requested, colpi, positions});
                    // Each case is flattened to draw, start and end, the reference's form.
                    std::vector<std::array<int, 3>> got;
                    for (const CaseRecord &c : l.cases)
                        got.push_back({c.draw, c.start, c.end});
                    ASSERT_EQ(got, referenceWorkbenchCases(t, wheel, reference, requested, colpi, positions))
                        << a.name << " wheel " << wheel << " positions " << positions << " reference " << reference;
                }
    }
}

// "AMBATA", "AMBI" and "ABB" against the plain counts over the draws after each case and
// over the case draws themselves.
TEST(WorkbenchReference, CompanionCountsMatchThePlainCounts)
{
    // Three named archives, because the plain pair counts are slow.
    for (const char *name : {"dense-60", "sparse-400", "bare-30"}) {
        const GeneratedArchive &archive = referenceArchive(name);
        const DrawTable &t = archive.table;
        for (const Listed &l : listsOf(archive)) {
            if (l.wheel % 5 != 0)
                continue;  // the pair counts are slow to read plainly: three wheels, the Nazionale among them
            // Counts are taken over one draw after each case and over seven.
            for (int playCount : {1, 7}) {
                ASSERT_EQ(countAmbateAfterCases(t, l.cases, l.wheel, playCount),
                          referenceAmbateAfterCases(t, l.cases, l.wheel, playCount))
                    << l.what;
                std::vector<int> pairs;
                const std::vector<PairCount> rows = countPairsAfterCases(t, l.cases, l.wheel, playCount);
                // One row per pair of 90 numbers: 90 × 89 / 2 = 4005. The last row starts at 89,
                // the pair 89-90.
                ASSERT_EQ(rows.size(), 4005U);
                for (const PairCount &r : rows)
                    pairs.push_back(r.count);
                ASSERT_EQ(pairs, referencePairsAfterCases(t, l.cases, l.wheel, playCount)) << l.what;
                ASSERT_EQ(rows[4004].first, 89);
            }
            const CaseDrawCompanions abb = countCaseDrawCompanions(t, l.cases, l.wheel);
            const ReferenceCaseDrawCounts ref = referenceCaseDrawCounts(t, l.cases, l.wheel);
            // Numbers 1 to 89 give 89 rows and 89 × 88 / 2 = 3916 pairs.
            ASSERT_EQ(abb.numbers.size(), 89U);
            ASSERT_EQ(abb.pairs.size(), 3916U);
            // The largest single count and pair count, the bases for the percentages.
            int largest = 0, largestPair = 0;
            for (int n = 1; n <= 89; ++n)
                largest = std::max(largest, ref.numbers[static_cast<std::size_t>(n)]);
            for (int a = 1; a <= 89; ++a)
                for (int b = a + 1; b <= 89; ++b)
                    largestPair =
                        std::max(largestPair, ref.pairs[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)]);
            for (std::size_t i = 0; i < abb.numbers.size(); ++i) {
                const CompanionRow &r = abb.numbers[i];
                ASSERT_EQ(r.count, ref.numbers[static_cast<std::size_t>(r.first)]) << l.what << " number " << r.first;
                ASSERT_EQ(r.second, 0) << l.what << " number " << r.first;  // a number alone has no partner
                // The percentage of the largest count, or -1 when every count is 0.
                ASSERT_DOUBLE_EQ(r.percent, largest > 0 ? 100.0 * r.count / largest : -1) << l.what;
                if (i > 0) {  // most first, equal counts in number order
                    ASSERT_TRUE(abb.numbers[i - 1].count > r.count ||
                                (abb.numbers[i - 1].count == r.count && abb.numbers[i - 1].first < r.first))
                        << l.what;
                }
            }
            for (std::size_t i = 0; i < abb.pairs.size(); ++i) {
                const CompanionRow &r = abb.pairs[i];
                ASSERT_EQ(r.count, ref.pairs[static_cast<std::size_t>(r.first)][static_cast<std::size_t>(r.second)])
                    << l.what << " pair " << r.first << ' ' << r.second;
                ASSERT_DOUBLE_EQ(r.percent, largestPair > 0 ? 100.0 * r.count / largestPair : -1) << l.what;
                // Pairs are ordered by count, most first, with ties in (first, second) order.
                if (i > 0) {
                    ASSERT_TRUE(
                        abb.pairs[i - 1].count > r.count ||
                        (abb.pairs[i - 1].count == r.count &&
                         std::pair(abb.pairs[i - 1].first, abb.pairs[i - 1].second) < std::pair(r.first, r.second)))
                        << l.what;
                }
            }
        }
    }
}

// Sums, distances and classes of the cases' windows against the plain counts.
TEST(WorkbenchReference, SumsDistancesAndClassesMatchThePlainCounts)
{
    // classOf agrees with the reference on all three families for every value from 0 to 90.
    for (int family = 0; family < 3; ++family)
        for (int n = 0; n <= 90; ++n)
            ASSERT_EQ(classOf(static_cast<NumberClass>(family), n), referenceClass(family, n)) << family << ' ' << n;
    for (const GeneratedArchive &a : referenceArchives()) {
        const DrawTable &t = a.table;
        for (const Listed &l : listsOf(a)) {
            const auto sums = referenceSumCases(t, l.cases, l.wheel);
            const auto distances = referenceDistanceCases(t, l.cases, l.wheel);
            const std::vector<PairValueCount> bySum = CountPairSums(t, l.cases, l.wheel);
            const std::vector<PairValueCount> byDistance = CountPairDistances(t, l.cases, l.wheel);
            // Every sum value and every distance value has a row, even with no cases.
            ASSERT_EQ(bySum.size(), 90U) << l.what;
            ASSERT_EQ(byDistance.size(), 45U) << l.what;
            // Rows go by case count, most first, with ties by ascending value; each count matches
            // the reference at the row's value.
            for (std::size_t i = 0; i < bySum.size(); ++i) {
                ASSERT_EQ(bySum[i].cases, sums[static_cast<std::size_t>(bySum[i].value)]) << l.what;
                if (i > 0) {
                    ASSERT_TRUE(bySum[i - 1].cases > bySum[i].cases ||
                                (bySum[i - 1].cases == bySum[i].cases && bySum[i - 1].value < bySum[i].value))
                        << l.what;
                }
            }
            for (std::size_t i = 0; i < byDistance.size(); ++i) {
                ASSERT_EQ(byDistance[i].cases, distances[static_cast<std::size_t>(byDistance[i].value)]) << l.what;
                if (i > 0) {
                    ASSERT_TRUE(byDistance[i - 1].cases > byDistance[i].cases ||
                                (byDistance[i - 1].cases == byDistance[i].cases &&
                                 byDistance[i - 1].value < byDistance[i].value))
                        << l.what;
                }
            }
            for (int family = 0; family < 3; ++family) {
                const NumberClass f = static_cast<NumberClass>(family);
                const std::vector<ClassCountRow> rows = CountClassesPerCase(t, l.cases, l.wheel, f);
                // One row per case, numbered from 1, with positive copied from covered.
                ASSERT_EQ(rows.size(), l.cases.cases.size()) << l.what;
                for (std::size_t i = 0; i < rows.size(); ++i) {
                    const CaseRecord &c = l.cases.cases[i];
                    ASSERT_EQ(rows[i].counts, referenceClassCounts(t, l.wheel, c.start, c.end, family))
                        << l.what << " case " << i + 1 << " family " << family;
                    ASSERT_EQ(rows[i].caseNumber, static_cast<int>(i) + 1);
                    ASSERT_EQ(rows[i].draw, c.draw);
                    ASSERT_EQ(rows[i].positive, c.covered);
                }
                // The current row is read up to the newest case's draw, or to the last draw when
                // no case was listed.
                const int reference = l.cases.empty() ? t.drawCount() : l.cases.cases.front().draw;
                const ClassCountRow now = CountClassesNow(t, l.wheel, reference, l.colpi, f);
                // Colpi draws ending at the reference: reference 60 with 5 Colpi reads 56 to 60.
                ASSERT_EQ(now.counts, referenceClassCounts(t, l.wheel, reference - l.colpi + 1, reference, family))
                    << l.what;
                ASSERT_EQ(now.draw, reference);
                // caseNumber 0 marks the current row, apart from the cases numbered from 1.
                ASSERT_EQ(now.caseNumber, 0);
            }
        }
    }
}

// "VERIFICA" and the current signals against the plain reading of every precursor draw.
TEST(WorkbenchReference, SignalListingsMatchThePlainReading)
{
    const ForecastList forecasts = someForecasts();
    for (const GeneratedArchive &a : referenceArchives()) {
        const DrawTable &t = a.table;
        for (const Listed &l : listsOf(a))
            for (const auto &[sum, distance] : {std::pair(0, 0), std::pair(90, 45), std::pair(17, 1)}) {
                const std::vector<SignalRow> rows =
                    ListSignalChecks(t, l.cases, forecasts, l.wheel, l.colpi, sum, distance);
                const std::vector<ReferenceSignalRow> ref =
                    referenceSignalChecks(t, l.cases, forecasts, l.wheel, l.colpi, sum, distance);
                ASSERT_EQ(rows.size(), ref.size()) << l.what;
                for (std::size_t i = 0; i < rows.size(); ++i) {
                    const SignalRow &r = rows[i];
                    const ReferenceSignalRow &w = ref[i];
                    // Header rows carry the case number and outcome; the other rows carry back and
                    // found.
                    ASSERT_EQ(r.isHeader(), w.header) << l.what << " row " << i;
                    ASSERT_EQ(r.draw, w.draw) << l.what << " row " << i;
                    ASSERT_EQ(r.forecastHits, w.forecastHits) << l.what << " row " << i;
                    ASSERT_EQ(r.sumPairs, w.sumPairs) << l.what << " row " << i;
                    ASSERT_EQ(r.distancePairs, w.distancePairs) << l.what << " row " << i;
                    if (w.header) {
                        ASSERT_EQ(r.caseNumber, w.caseNumber) << l.what << " row " << i;
                        ASSERT_EQ(r.positive, w.positive) << l.what << " row " << i;
                    } else {
                        ASSERT_EQ(r.back, w.back) << l.what << " row " << i;
                        ASSERT_EQ(r.found, w.found) << l.what << " row " << i;
                    }
                }
                const std::vector<SignalRow> headers = FilterCaseHeaders(rows);
                // FilterCaseHeaders leaves exactly one header per case.
                ASSERT_EQ(headers.size(), l.cases.cases.size()) << l.what;
            }
        // Current signals on the first, tenth and eleventh wheels, tested at the last draw, draw
        // 1, draw 3 and the national first draw, with 0, 4 and 20 Colpi.
        for (int wheel : {0, 9, 10})
            for (int test : {t.drawCount(), 1, 3, a.nationalFirstDraw})
                for (int colpi : {0, 4, 20}) {
                    std::vector<std::pair<int, QString>> got;
                    for (const CurrentSignalRow &r : ListCurrentSignals(t, forecasts, wheel, test, colpi))
                        got.emplace_back(r.draw, r.numbers);
                    ASSERT_EQ(got, referenceCurrentSignals(t, forecasts, wheel, test, colpi))
                        << a.name << " wheel " << wheel << " test " << test << " colpi " << colpi;
                }
    }
}

// "1" of the precursors against the plain check of every number in every uncovered window.
TEST(WorkbenchReference, UncoveredPrecursorsMatchThePlainCheck)
{
    for (const GeneratedArchive &a : referenceArchives()) {
        const DrawTable &t = a.table;
        for (const Listed &l : listsOf(a))
            for (unsigned play : {1U << l.wheel, 0x7FFU, 0U}) {
                // The reference is one before the newest case's end, so that case's window is cut;
                // with no cases it is the last draw.
                const int reference = l.cases.empty() ? t.drawCount() : l.cases.cases.front().end - 1;
                const auto ref = referenceUncoveredPrecursors(t, l.cases, play, reference);
                const std::vector<FormationCandidate> rows =
                    RankUncoveredPrecursors(t, l.cases, playWheelsOf(play), reference);
                // One row per number from 1 to 90, ordered by covered, most first, then by number.
                ASSERT_EQ(rows.size(), 90U) << l.what;
                for (std::size_t i = 0; i < rows.size(); ++i) {
                    const int n = rows[i].numbers.front();
                    ASSERT_EQ(rows[i].covered, ref[static_cast<std::size_t>(n)]) << l.what << " number " << n;
                    if (i > 0) {
                        ASSERT_TRUE(rows[i - 1].covered > rows[i].covered ||
                                    (rows[i - 1].covered == rows[i].covered && rows[i - 1].numbers.front() < n))
                            << l.what;
                    }
                }
            }
    }
}

// "RICAVA PRESENZE" and "ELABORA" of the presence windows against the plain readings:
// one wheel with its gaps reaching before the range, several wheels, the precursor counts,
// the current situation and the draws to the next 90.
TEST(WorkbenchReference, PresencesAndPrecursorsMatchThePlainReading)
{
    for (const GeneratedArchive &a : referenceArchives()) {
        const DrawTable &t = a.table;
        const OccurrenceIndex index(t);
        const int n = t.drawCount();
        // The whole archive, its second half, trimmed by two at each end and the last draw alone.
        for (const auto &[first, last] : {std::pair(1, n), std::pair(n / 2, n), std::pair(3, n - 2), std::pair(n, n)}) {
            if (first < 1 || first > last)
                continue;  // the window's bars never leave the archive nor cross
            for (unsigned positions : everyPositionMask())
                for (int wheel = 0; wheel < kWheelCount; ++wheel) {
                    const std::string what = a.name + " " + std::to_string(first) + ".." + std::to_string(last) +
                                             " positions " + std::to_string(positions) + " wheel " +
                                             std::to_string(wheel);
                    const PresenceListing one = ListWheelPresences(t, index, first, last, wheel, positions);
                    const ReferenceWheelPresences ref = referenceWheelPresences(t, first, last, wheel, positions);
                    std::vector<std::pair<int, int>> rows;
                    // progr must run 1, 2, 3 down the rows of one wheel.
                    int progr = 0;
                    for (const PresenceRow &r : one.rows) {
                        rows.emplace_back(r.draw, r.gap);
                        ASSERT_EQ(r.progr, ++progr) << what;
                        ASSERT_EQ(r.wheels, 1U << wheel) << what;
                    }
                    ASSERT_EQ(rows, ref.rows) << what;
                    ASSERT_EQ(one.largestGap, ref.largestGap) << what;
                    ASSERT_EQ(one.total, static_cast<int>(ref.rows.size())) << what;
                    const WheelPresenceStats &st = one.stats[static_cast<std::size_t>(wheel)];
                    ASSERT_EQ(st.presences, static_cast<int>(ref.rows.size())) << what;
                    // From the range's last draw back to the newest occurrence, or kNeverDrawn
                    // when there is none.
                    ASSERT_EQ(st.currentDelay, ref.rows.empty() ? kNeverDrawn : last - ref.rows.front().first) << what;
                    // The draws of the range less one over the presences: 1..6 with 4 presences
                    // gives 5 / 4 = 1.25.
                    ASSERT_DOUBLE_EQ(st.spacing, ref.rows.empty() ? -1.0 : double(last - first) / ref.rows.size())
                        << what;
                    ASSERT_EQ(one.companions[static_cast<std::size_t>(wheel)], ref.companions) << what;
                    // Precursors are checked only under all positions and mask 0x12.
                    if (positions != kAllPositionBits && positions != 0x12)
                        continue;
                    for (int colpi : {0, 4, 10}) {
                        // Precursors are read on mask 0x2C under all positions, otherwise on all
                        // positions. They come from the wheel three ahead modulo eleven, so wheel
                        // 9 reads wheel 1.
                        const unsigned used = positions == kAllPositionBits ? 0x2C : kAllPositionBits;
                        const int k = (wheel + 3) % kWheelCount;
                        const PrecursorSettings p{k, used, colpi};
                        std::vector<std::pair<int, int>> occurrences;
                        // Each reference occurrence weighs 1 in the plain count.
                        for (const auto &[d, gap] : ref.rows)
                            occurrences.emplace_back(d, 1);
                        const PrecursorCounts counts = CountWheelPrecursors(t, occurrencesOf(one, 1U << wheel), p);
                        ASSERT_EQ(counts, referencePrecursorCounts(t, occurrences, k, used, colpi)) << what;
                        const CurrentSituation now = currentSituationOf(t, counts, last, p);
                        int sum = 0, cells = 0;
                        // At most Colpi rows, never going below draw 1.
                        ASSERT_EQ(now.rows.size(), static_cast<std::size_t>(std::min(colpi, last))) << what;
                        for (std::size_t r = 0; r < now.rows.size(); ++r) {
                            const int d = last - static_cast<int>(r);
                            ASSERT_EQ(now.rows[r].draw, d) << what;
                            for (int q = 1; q <= kPositions; ++q) {
                                // Positions outside the mask show 0, and counts[0] is added for
                                // them, so every cell weighs in the mean.
                                const int v = (used >> q & 1U) ? t.number(d, k, q) : 0;
                                ASSERT_EQ(now.rows[r].numbers[static_cast<std::size_t>(q - 1)], v) << what;
                                sum += counts[static_cast<std::size_t>(v)];
                                ++cells;
                            }
                        }
                        // The mean is truncated integer division, with none when no cell was read,
                        // as with 0 Colpi.
                        ASSERT_EQ(now.mean, cells > 0 ? std::optional<int>(sum / cells) : std::nullopt) << what;
                    }
                }
        }
        // Several wheels at once: every draw listed or only those with the 90, from a third
        // of the archive on (never before draw 1).
        const int from = std::max(n / 3, 1);
        for (unsigned wheels : {0x7FFU, 0x401U, 0U})
            for (bool everyDraw : {false, true}) {
                // Settings are first, last, wheels, positions and everyDraw. Mask 0x3A holds
                // positions 1, 3, 4 and 5, the ones the loop below reads.
                PresenceSettings s{from, n, wheels, 0x3A, everyDraw};
                const PresenceListing many = listPresences(t, index, s);
                int progr = 0, total = 0;
                std::vector<int> listed;
                // Walks newest to oldest, gathering in held the selected wheels with a 90 at those
                // positions.
                for (int d = n; d >= from; --d) {
                    unsigned held = 0;
                    for (int w = 0; w < kWheelCount; ++w)
                        for (int p : {1, 3, 4, 5})
                            if ((wheels >> w & 1U) && t.number(d, w, p) == 90)
                                held |= 1U << w;
                    if (held == 0 && !everyDraw)
                        continue;
                    listed.push_back(d);
                    const PresenceRow &r = many.rows.at(listed.size() - 1);
                    ASSERT_EQ(r.draw, d) << a.name;
                    ASSERT_EQ(r.wheels, held) << a.name << " draw " << d;
                    // progr advances only on draws holding a 90; the other listed draws show 0.
                    ASSERT_EQ(r.progr, held ? ++progr : 0) << a.name << " draw " << d;
                    // total gains one for each wheel that holds the 90.
                    total += std::popcount(held);
                }
                ASSERT_EQ(many.rows.size(), listed.size()) << a.name;
                ASSERT_EQ(many.total, total) << a.name;
            }
        // The plain distance to the next 90 at any position on each wheel, up to the last draw, or
        // 0 if none comes.
        for (int last : {n, n - 1, n / 2, 1}) {
            const std::array<int, kWheelCount> next = drawsToNextNinety(index, last, n);
            for (int w = 0; w < kWheelCount; ++w) {
                int want = 0;
                for (int l = last + 1; l <= n && want == 0; ++l)
                    if (t.positionOf(l, w, 90) > 0)
                        want = l - last;
                ASSERT_EQ(next[static_cast<std::size_t>(w)], want) << a.name << " last " << last << " wheel " << w;
            }
        }
    }
}

// The forecast list against the plain verification after every add, a forecast turned
// off and a blank sorte: every case's outcome, the forecasts' "Esiti" and "ET", with
// reference draws that cut the newest windows.
TEST(WorkbenchReference, ForecastListVerifiesAsThePlainReading)
{
    const std::vector<std::pair<std::vector<int>, int>> boards = {
        {{7, 12, 45}, 2}, {{90}, 1}, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 3}, {{33, 34}, 2}, {{5}, 1}, {{20, 40, 60}, 1}};
    for (const GeneratedArchive &a : referenceArchives()) {
        const DrawTable &t = a.table;
        for (int wheel : {0, 7, 10})
            for (const auto &[reference, verifyTo, colpi, play] :
                 {std::array{t.drawCount(), t.drawCount(), 5, 1 << wheel},
                  std::array{t.drawCount(), t.drawCount() - 3, 9, 0x7FF},
                  std::array{t.drawCount() / 2, t.drawCount() / 2 - 1, 1, 0x401}}) {
                CaseList cases = listWorkbenchCases(t, {wheel, reference, 40, colpi, kAllPositionBits});
                ForecastList forecasts(kForecastCapacity);
                WorkbenchForecasts book(cases, forecasts);
                const WorkbenchPlay p{t, static_cast<unsigned>(play), verifyTo};
                const std::string what =
                    a.name + " wheel " + std::to_string(wheel) + " reference " + std::to_string(reference);
                // After each step, compares every case's outcome, every forecast's hit events and
                // the tally's positive count with a fresh reference verification.
                const auto expectSame = [&](const std::string &step) {
                    const ReferenceWorkbenchVerification ref =
                        referenceWorkbenchVerification(t, cases, forecasts, static_cast<unsigned>(play), verifyTo);
                    int positive = 0;
                    for (std::size_t i = 0; i < cases.cases.size(); ++i) {
                        const CaseRecord &c = cases.cases[i];
                        ASSERT_EQ((ReferenceCaseOutcome{c.covered, c.hitDraw, c.hitColpo, c.hitNumbers, c.hitCounts,
                                                        c.hitIds}),
                                  ref.cases[i])
                            << what << ' ' << step << " case " << i + 1;
                        positive += c.covered ? 1 : 0;
                    }
                    for (int f = 0; f < forecasts.size(); ++f)
                        ASSERT_EQ(forecasts.at(f).hitEvents, ref.hitEvents[static_cast<std::size_t>(f)])
                            << what << ' ' << step << " forecast " << f + 1;
                    ASSERT_EQ(book.tally().positive, positive) << what << ' ' << step;
                };
                for (const auto &[numbers, sorte] : boards) {
                    // "Esiti" of a forecast added now: the cases not yet covered whose whole
                    // window, with no bound at the reference draw, holds its sorte of numbers.
                    NumberMask set;
                    for (int n : numbers)
                        set.set(n);
                    // Counted over uncovered cases with no draw limit, before the board is added
                    // and verification marks cases.
                    const int esiti = referenceCoverage(t, cases, playWheelsOf(static_cast<unsigned>(play)),
                                                        {CaseFilter::Uncovered, kNoDrawLimit}, set, sorte)
                                          .counts.covered;
                    // Every board here must be accepted.
                    ASSERT_EQ(book.addBoard(numbers, sorte, p), AddRefusal::None) << what;
                    ASSERT_EQ(forecasts.at(forecasts.size() - 1).covered, esiti) << what;
                    expectSame("add " + std::to_string(forecasts.size()));
                }
                // Turning off the first board then verifying must match the reference. verify may
                // return false only when there are no cases.
                forecasts.toggle(0);
                ASSERT_TRUE(book.verify(p) || cases.empty());
                expectSame("first forecast off");
                // Gives the third board a blank sorte before the last verification.
                ASSERT_TRUE(book.setSorte(2, 0));
                ASSERT_TRUE(book.verify(p) || cases.empty());
                expectSame("a blank sorte");
            }
    }
}

// "Freq" of the presence windows as the user reads it ("#.0"): the draws of the range
// less one over the presences, its rounding digit followed by a 5 rounded up.
TEST(WorkbenchReference, SpacingAsShown)
{
    // Each case puts a 90 on wheel 3 in the listed draws of a 10-draw archive, then reads that
    // wheel's spacing over first..last.
    const struct {
        int first, last;
        std::vector<int> ninety;
        const char *shown;
    } cases[] = {{1, 6, {1, 2, 5, 6}, "1,3"},              // 5 / 4 = 1,25
                 {3, 4, {3, 4}, ",5"},                     // 1 / 2
                 {1, 9, {1, 3, 5, 7, 9, 2, 4, 6}, "1,0"},  // 8 / 8
                 {1, 2, {1, 2}, ",5"},
                 {5, 5, {5}, ",0"},
                 {1, 3, {1, 2, 3}, ",7"}};  // 2 / 3
    for (const auto &c : cases) {
        SpyArchiveBuilder b(10);
        // Draw order does not matter: 1..9 with eight 90s still gives 8 / 8.
        for (int d : c.ninety)
            b.ninety(d, 3, 2);
        const DrawTable t = b.build();
        const PresenceListing l = ListWheelPresences(t, OccurrenceIndex(t), c.first, c.last, 3, kAllPositionBits);
        // The "#.0" format drops the leading zero and uses a comma, so 0.5 shows as ",5" and 2/3
        // as ",7".
        ASSERT_EQ(formatNumber(l.stats[3].spacing, u"#.0"), QString::fromLatin1(c.shown)) << c.first << ".." << c.last;
        // The exact decimal of the same quotient to one digit must give the same text, so the
        // double's rounding agrees with exact arithmetic: 5 / 4 = 1.25 shows as "1,3".
        ASSERT_EQ(exactDecimal(c.last - c.first, static_cast<long long>(c.ninety.size()), 1, true),
                  QString::fromLatin1(c.shown));
    }
}
