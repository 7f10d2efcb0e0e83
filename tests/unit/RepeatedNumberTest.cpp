/*
 * Tests how the analyses treat a wheel that holds the same number twice. A three-draw archive with
 * repeated 90s checks that the position reader, the occurrence index, the counts by position and
 * by selected wheel, the reference strip and the precursor counts use the first place.
 * twinArchives then builds two copies of a synthetic archive that differ only in the last place of
 * chosen wheels, holding a repeat in one and 0 in the other. numberReaders runs many analyses on
 * both copies and expects identical text from each, so a repeated place must read as empty.
 */
#include "analysis/SelectionBits.h"
#include "ambata/AmbataVerification.h"
#include "ambata/NinetyWheelList.h"
#include "analysis/CaseSearch.h"
#include "analysis/CaseViews.h"
#include "analysis/ForecastVerification.h"
#include "analysis/OccurrenceIndex.h"
#include "core/SyntheticDraws.h"
#include "cycles/CycleAnalysis.h"
#include "cycles/MonthAnalysis.h"
#include "precursors/PrecursorDelays.h"
#include "precursors/PrecursorDetail.h"
#include "precursors/PrecursorRanking.h"
#include "spy/ClassicTables.h"
#include "spy/PositivePresences.h"
#include "spy/StoredTableEvaluation.h"
#include "tests/support/SearchFixtures.h"
#include "wheelpairs/PivotAmboSearch.h"
#include "wheelpairs/SelectedWheels.h"
#include "workbench/CompanionRankings.h"
#include "workbench/NumberClasses.h"
#include "workbench/PairSums.h"
#include "workbench/SignalChecks.h"
#include "workbench/WheelPresences.h"
#include "workbench/WorkbenchCases.h"
#include "workbench/WorkbenchForecasts.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

using namespace qv;

// Archives written by other programs can hold a wheel with a number twice. It loads as
// stored, and every reading of the 90's position answers the first place it stands in.

namespace {

constexpr int BA = 0, CA = 1, FI = 2;
// Mask bits for positions 3 and 4, with bit p standing for position p.
constexpr unsigned kPos3 = 1U << 3, kPos4 = 1U << 4;

// Draw 2: Bari 05-11-90-90-12 (first 90 at 3), Cagliari 90-05-90-11-12 (at 1), Firenze
// 05-11-12-13-90 (at 5, the usual wheel beside them).
DrawTable repeatedNinety()
{
    // Every wheel first gets 1 to 5, so draw 2's three wheels below are the only ones holding a
    // 90.
    test::ArchiveBuilder b(3);
    for (int d = 1; d <= 3; ++d)
        for (int w = 0; w < kWheelCount; ++w)
            b.set(d, w, {1, 2, 3, 4, 5});
    b.set(2, BA, {5, 11, 90, 90, 12});
    b.set(2, CA, {90, 5, 90, 11, 12});
    b.set(2, FI, {5, 11, 12, 13, 90});
    return b.build();
}

}  // namespace

TEST(RepeatedNumber, TheNinetyStandsAtItsFirstPlace)
{
    const DrawTable t = repeatedNinety();
    const OccurrenceIndex index(t);
    const struct {
        int wheel, position;
    } cases[] = {{BA, 3}, {CA, 1}, {FI, 5}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.wheel);
        // Both the table and the index report the first place: Bari 3, Cagliari 1, Firenze 5.
        EXPECT_EQ(t.positionOf(2, c.wheel, 90), c.position);
        EXPECT_EQ(index.position(2, c.wheel), c.position);
        // One occurrence per wheel, however often the wheel holds the number.
        EXPECT_EQ(index.listOn(c.wheel).draws(), std::vector<int>{2});
        // Counts draws 1 to 3 at all positions; the single occurrence lands in the slot of its
        // first place.
        const NinetyWheelList byPosition = CountNinetyByPosition(index, t, c.wheel, 1, 3, kAllPositionBits);
        EXPECT_EQ(byPosition.total, 1);
        EXPECT_EQ(byPosition.positionCounts[static_cast<std::size_t>(c.position)], 1);
    }
    // Bari's second 90 stands at position 4 but is not the 90's position there.
    EXPECT_EQ(index.wheelMask(2, kPos4), 0U);
    EXPECT_EQ(index.wheelMask(2, kPos3), 1U << BA);
    EXPECT_FALSE(t.numberAt(2, BA, 90, kPos4));
}

TEST(RepeatedNumber, SelectedWheelsCountAWheelOnce)
{
    const DrawTable t = repeatedNinety();
    // Bari and Cagliari each add one hit in draw 2. positionHits is indexed by position, so
    // Cagliari marks slot 1 and Bari slot 3. Both wheels share a single row.
    const SelectedWheelsAnalysis all = AnalyseSelectedWheels(t, (1U << BA) | (1U << CA), kAllPositionBits, 1, 3);
    EXPECT_EQ(all.totalHits, 2);
    EXPECT_EQ(all.positionHits, (std::array<int, kPositions + 1>{0, 1, 0, 1, 0, 0}));
    ASSERT_EQ(all.rows.size(), 1U);
    EXPECT_EQ(all.rows[0].wheels, (1U << BA) | (1U << CA));

    // Bari's position 4 holds only the repeat, so the analysis is empty.
    const SelectedWheelsAnalysis fourth = AnalyseSelectedWheels(t, 1U << BA, kPos4, 1, 3);
    EXPECT_TRUE(fourth.empty());
    EXPECT_EQ(fourth.totalHits, 0);
}

TEST(RepeatedNumber, TheReferenceStripJudgesTheFirstPlace)
{
    const DrawTable t = repeatedNinety();
    // Bari's first 90 is at an unticked position, its second at a ticked one.
    const ReferenceDisplay r = referenceDrawDisplay(t, 2, kAllPositionBits & ~kPos3);
    EXPECT_EQ(r.wheels[BA], WheelNinetyMark::Unticked);
    EXPECT_EQ(r.view.marks[BA][2], DrawCellMark::NinetyUnticked);
    EXPECT_EQ(r.wheels[CA], WheelNinetyMark::Ticked);
}

// Bari's draw 2 before an occurrence in draw 3 counted ten times: its 90 counts once and
// its second place nowhere, not even as an empty field; the mean of draw 2 then adds the
// 90's count once, and the empty field's count for the position turned off.
TEST(RepeatedNumber, PrecursorCountsAndTheirMean)
{
    const DrawTable t = repeatedNinety();
    const PrecursorCounts counts = CountWheelPrecursors(t, {{3, 10}}, {BA, kAllPositionBits, 1});
    const struct {
        int number, count;
    } expected[] = {{0, 0}, {5, 10}, {11, 10}, {90, 10}, {12, 10}};
    // Index 0 is the empty field's count and must stay 0, since the repeated place is not read as
    // empty here.
    for (const auto &e : expected)
        EXPECT_EQ(counts[static_cast<std::size_t>(e.number)], e.count) << e.number;

    // Turns off bit 1, so position 1 of the current row shows as 0.
    const PrecursorSettings firstOff{BA, kAllPositionBits & ~(1U << 1), 1};
    const CurrentSituation now = currentSituationOf(t, counts, 2, firstOff);
    ASSERT_EQ(now.rows.size(), 1U);
    // The shown row keeps both 90s; only the mean leaves the repeat out.
    EXPECT_EQ(now.rows[0].numbers, (std::array<int, kPositions>{0, 11, 90, 90, 12}));
    EXPECT_EQ(now.mean, 6);  // (0 + 10 + 10 + 10) / 5
    // The empty field's count reaches the mean through the position turned off.
    PrecursorCounts withEmpty = counts;
    withEmpty[0] = 20;
    EXPECT_EQ(currentSituationOf(t, withEmpty, 2, firstOff).mean, 10);  // (20 + 30) / 5
}

// ---------------------------------------------------------------- counted once

namespace {

// The same synthetic archive twice. In the first, a number stands a second time in the
// last place of many wheels: on half the wheels holding the 90 before the last place the
// 90, on the others and on every fourth wheel the first number. In the second that last
// place is empty instead.
// Whatever counts or lists a wheel's numbers must find the two archives alike.
struct TwinArchives {
    // The synthetic draws with repeats written in.
    DrawTable repeated;
    // The same draws with 0 wherever the other twin holds a repeat.
    DrawTable emptied;
};

TwinArchives twinArchives()
{
    std::vector<DrawRecord> repeated = syntheticDraws(400, 7);
    // A copy taken before any change, so the twins match everywhere except the places written
    // below.
    std::vector<DrawRecord> emptied = repeated;
    for (std::size_t d = 0; d < repeated.size(); ++d)
        for (std::size_t w = 0; w < kWheelCount; ++w) {
            auto &numbers = repeated[d].numbers[w];
            bool ninety = false;
            // Only the first four places are searched, so a 90 already in the last place does not
            // count as standing before it.
            for (std::size_t p = 0; p + 1 < kPositions; ++p)
                ninety = ninety || numbers[p] == 90;
            // Wheels without an earlier 90 are changed only when d + w is a multiple of 4; for
            // example, draw index 3 on wheel 1 is changed.
            if (!ninety && (d + w) % 4 != 0)
                continue;
            // Beside the 90, every other time its companion at the first place stands twice.
            const std::uint8_t first = numbers[0] != 90 ? numbers[0] : numbers[1];
            // A wheel with an earlier 90 repeats the 90 when d + w is even and the companion when
            // it is odd.
            const int again = ninety && (d + w) % 2 == 0 ? 90 : first;
            numbers[kPositions - 1] = static_cast<std::uint8_t>(again);
            // The emptied twin gets 0 at exactly the place overwritten above.
            emptied[d].numbers[w][kPositions - 1] = 0;
        }
    return {DrawTable(std::move(repeated)), DrawTable(std::move(emptied))};
}

// Writes each row through put and ends it with ';', so rows stay apart in the compared text.
template <typename Row>
std::string joined(const std::vector<Row> &rows, const std::function<void(std::ostream &, const Row &)> &put)
{
    std::ostringstream out;
    for (const Row &r : rows) {
        put(out, r);
        out << ';';
    }
    return out.str();
}

// Writes each value followed by ','; for example, {1, 2} gives "1,2,".
template <std::size_t N> std::string joined(const std::array<int, N> &values)
{
    std::ostringstream out;
    for (int v : values)
        out << v << ',';
    return out.str();
}

// One record per case: draw, position, detected wheels, coverage, hit colpo, hit ids and then each
// hit number, separated by '/' and ended by ';'.
std::string casesText(const CaseList &cases)
{
    std::ostringstream out;
    for (const CaseRecord &c : cases.cases) {
        out << c.draw << '/' << c.position << '/' << c.detectedWheels << '/' << c.covered << '/' << c.hitColpo << '/'
            << c.hitIds.toStdString();
        for (const QString &n : c.hitNumbers)
            out << '/' << n.toStdString();
        out << ';';
    }
    return out.str();
}

// Wheel index 7, used below as the wheel whose precursors are counted.
constexpr int RO = 7;

// Every computation that reads a wheel's numbers, each giving its answer as text.
std::vector<std::pair<const char *, std::function<std::string(const DrawTable &)>>> numberReaders()
{
    // Shared case settings, so every reader that takes cases works from the same list on each
    // twin.
    const auto workbenchCases = [](const DrawTable &t) {
        return listWorkbenchCases(t, {CA, t.drawCount(), 25, 6, kAllPositionBits});
    };
    // Builds three candidate sets and activates them all. It is called anew at each use, so a
    // verification never sees a list another reader has already used.
    const auto forecasts = [] {
        ForecastList list;
        for (const std::vector<int> &numbers : {std::vector<int>{5, 90}, {12, 33, 47, 90}, {1, 2, 3}}) {
            ForecastCandidate c;
            c.setNumbers(numbers);
            list.append(c, 2);
        }
        list.activateAll();
        return list;
    };
    return {
        {"pivot-ambo cases and tallies",
         [](const DrawTable &t) {
             PivotAmboOptions o;
             o.quota = 300;
             // Runs the pivot-ambo search up to the last draw with a quota of 300. Each case's
             // draw, wheels, places, counts and colpo are written out, followed by the run's
             // tallies.
             const PivotAmboRun run = FindPivotAmboCases(t, o, t.drawCount());
             std::ostringstream out;
             for (const PivotAmboCase &c : run.cases)
                 out << c.draw << ' ' << c.firstWheel << c.p1 << c.p2 << c.secondWheel << c.q1 << c.q2 << ' '
                     << c.values.aa << ' ' << c.amboV1Wheels << ' ' << c.amboV2Wheels << ' ' << c.terzinaWheels << ' '
                     << c.ternoWheels << ' ' << c.colpo << ';';
             const PivotAmboTallies &n = run.tallies;
             out << n.ambate << ' ' << n.ambiSecchi << ' ' << n.ambiIn3 << ' ' << n.terniIn3;
             return out.str();
         }},
        {"workbench cases",
         [=](const DrawTable &t) {
             // At the last place only, where the repeats stand.
             return casesText(workbenchCases(t)) +
                    casesText(listWorkbenchCases(t, {CA, t.drawCount(), 25, 6, 1U << kPositions}));
         }},
        {"presences and their companions",
         [](const DrawTable &t) {
             const OccurrenceIndex index(t);
             // All draws, wheels and positions. The companion counts are joined first, then the
             // precursors of wheel 7 over the listed occurrences.
             const PresenceListing l = listPresences(t, index, {1, t.drawCount(), kAllWheelBits, kAllPositionBits});
             std::string out;
             for (const auto &c : l.companions)
                 out += joined(c);
             PrecursorCounts counts =
                 CountWheelPrecursors(t, occurrencesOf(l, kAllWheelBits), {RO, kAllPositionBits, 4});
             // Index 0 counts the empty fields, which the emptied twin holds where the
             // other holds a repeat; RepeatedNumber.PrecursorCountsAndTheirMean covers it.
             counts[0] = 0;
             return out + joined(counts);
         }},
        {"pair sums and distances",
         [=](const DrawTable &t) {
             std::ostringstream out;
             // The sums and distances of the pairs on Cagliari for every draw, then their counts
             // over the workbench cases.
             for (int d = 1; d <= t.drawCount(); ++d) {
                 const PairValues v = pairValuesOf(t, d, CA);
                 for (int k = 0; k < v.count; ++k)
                     out << v.sums[static_cast<std::size_t>(k)] << '-' << v.distances[static_cast<std::size_t>(k)]
                         << ',';
             }
             const CaseList cases = workbenchCases(t);
             const auto put = [](std::ostream &o, const PairValueCount &r) { o << r.value << ':' << r.cases; };
             return out.str() + joined<PairValueCount>(CountPairSums(t, cases, CA), put) +
                    joined<PairValueCount>(CountPairDistances(t, cases, CA), put);
         }},
        {"companions after and in the cases",
         [=](const DrawTable &t) {
             const CaseList cases = workbenchCases(t);
             const auto pair = [](std::ostream &o, const PairCount &r) { o << r.count; };
             const auto row = [](std::ostream &o, const CompanionRow &r) {
                 o << r.first << '-' << r.second << ':' << r.count;
             };
             // Companions counted after the cases and inside the case draws, all on Cagliari.
             const CaseDrawCompanions in = countCaseDrawCompanions(t, cases, CA);
             return joined(countAmbateAfterCases(t, cases, CA, 6)) +
                    joined<PairCount>(countPairsAfterCases(t, cases, CA, 6), pair) +
                    joined<CompanionRow>(in.numbers, row) + joined<CompanionRow>(in.pairs, row);
         }},
        {"signal checks and current signals",
         [=](const DrawTable &t) {
             const auto put = [](std::ostream &o, const SignalRow &r) {
                 o << r.draw << ' ' << r.forecastHits << ' ' << r.found.toStdString() << ' ' << r.sumPairs << ' '
                   << r.distancePairs;
             };
             const auto current = [](std::ostream &o, const CurrentSignalRow &r) {
                 o << r.draw << r.numbers.toStdString();
             };
             // Signal checks over the workbench cases and the current signals at the last draw,
             // each using a fresh forecast list.
             return joined<SignalRow>(ListSignalChecks(t, workbenchCases(t), forecasts(), CA, 6, 90, 45), put) +
                    joined<CurrentSignalRow>(ListCurrentSignals(t, forecasts(), CA, t.drawCount(), 60), current);
         }},
        {"forecast verification",
         [=](const DrawTable &t) {
             CaseList cases = workbenchCases(t);
             ForecastList list = forecasts();
             // Verification writes its outcome into the cases, so casesText is taken after it.
             WorkbenchForecasts(cases, list).verify({t, kAllWheelBits, t.drawCount()});
             const PositivePresences p = CountPositivePresences(t, cases, playWheelsOf(kAllWheelBits));
             const auto put = [](std::ostream &o, const NumberPresence &r) { o << r.number << ':' << r.presences; };
             return casesText(cases) + joined<NumberPresence>(p.playWheels, put) +
                    joined<NumberPresence>(p.hitWheels, put);
         }},
        {"classes",
         [=](const DrawTable &t) {
             std::string out;
             // One row of decade counts per case on Cagliari.
             for (const ClassCountRow &r : CountClassesPerCase(t, workbenchCases(t), CA, NumberClass::Decade))
                 out += joined(r.counts);
             return out;
         }},
        {"precursor rankings, delays and detail",
         [=](const DrawTable &t) {
             const CaseList cases = workbenchCases(t);
             const auto put = [](std::ostream &o, const PrecursorRow &r) { o << r.prog << ':' << r.cases; };
             const auto companion = [](std::ostream &o, const NinetyCompanionRow &r) {
                 o << r.number << ':' << r.cases;
             };
             std::ostringstream out;
             // Two precursor choices that differ only in their last field. Each gives the found
             // text of its detail rows and its presence count.
             for (const PrecursorChoice &choice : {PrecursorChoice{5, 90, 1}, PrecursorChoice{5, 90, 2}}) {
                 const PrecursorDetail detail =
                     ShowPrecursorDetail(t, cases, choice, CA, 6, playWheelsOf(kAllWheelBits));
                 for (const PrecursorDetailRow &r : detail.rows)
                     out << r.found.toStdString() << ',';
                 out << detail.presences << ';';
             }
             // Rankings of singles and pairs, the 90's companions, and the number delays at the
             // last place only, where the repeats stand.
             return joined<PrecursorRow>(rankPrecursors(t, cases, CA, PrecursorRankingKind::Singles), put) +
                    joined<PrecursorRow>(rankPrecursors(t, cases, CA, PrecursorRankingKind::PairsBoth), put) +
                    joined<NinetyCompanionRow>(CountNinetyCompanions(t, cases, CA), companion) +
                    joined(ComputeNumberDelays(t, t.drawCount(), kAllWheelBits, 1U << kPositions)) + out.str();
         }},
        {"ambata companions",
         [=](const DrawTable &t) {
             AmbataMethod m;
             m.formula = {FormulaOperator::Minus, 0, 1, 0, 1};
             m.fixedNumber = 5;
             m.playWheels = playWheelsOf(kAllWheelBits);
             // The formula is applied in the play windows following the workbench cases; only the
             // companion counts are compared.
             const AmbataVerification v = ForecastAndVerify(t, playWindowsAfter(workbenchCases(t), 9), m);
             return joined(v.companions);
         }},
        {"stored tables",
         [=](const DrawTable &t) {
             // Three stored rows of two, three and ten numbers, evaluated over the workbench
             // cases. Each gives its coverage, hits and delay.
             const std::vector<int> numbers[] = {{5, 90}, {90, 12, 33}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
             std::vector<StoredRow> rows;
             for (const std::vector<int> &n : numbers)
                 rows.push_back({static_cast<int>(n.size()), QStringLiteral("R"), 1, compositionText(n)});
             std::ostringstream out;
             for (const StoredRowOutcome &o :
                  EvaluateStoredTables(t, workbenchCases(t), playWheelsOf(kAllWheelBits), rows, {2, false}))
                 out << o.covered << ' ' << o.hits << ' ' << o.delay << ';';
             return out.str();
         }},
        {"month by month",
         [](const DrawTable &t) {
             MonthSettings s;
             // Covers every year in the archive with all places, days and wheels on, and runs once
             // per month.
             s.referenceDraw = t.drawCount();
             s.firstYear = t.year(1);
             s.lastYear = t.year(t.drawCount());
             s.places.fill(true);
             s.days.fill(true);
             s.wheels = kAllWheelBits;
             const OccurrenceIndex ninety(t);
             std::string out;
             for (int month = 1; month <= 12; ++month) {
                 s.month = month;
                 for (const auto &year : AnalyseMonth(t, ninety, s).counts)
                     out += joined(year);
             }
             return out;
         }},
        {"running cycle",
         [](const DrawTable &t) { return joined(countRunningCycle(t, 200, 150, kAllWheelBits, kAllPositionBits)); }},
    };
}

}  // namespace

TEST(RepeatedNumber, EveryCountReadsANumberOncePerWheelAndDraw)
{
    // First checks the fixture. Every wheel whose last place holds a second 90 must read 0 there
    // through distinctNumber, and distinctWheel must equal the emptied twin's wheel. More than 50
    // such wheels are required.
    const TwinArchives twins = twinArchives();
    // The fixture does what it says: the 90 stands twice in some wheels, and the second
    // place of a repeat reads empty.
    int repeatedNinety = 0;
    for (int d = 1; d <= twins.repeated.drawCount(); ++d)
        for (int w = 0; w < kWheelCount; ++w)
            if (twins.repeated.number(d, w, kPositions) == 90 && twins.repeated.positionOf(d, w, 90) < kPositions) {
                ++repeatedNinety;
                EXPECT_EQ(twins.repeated.distinctNumber(d, w, kPositions), 0);
                EXPECT_EQ(twins.repeated.distinctWheel(d, w), twins.emptied.wheel(d, w));
            }
    EXPECT_GT(repeatedNinety, 50);

    // Each reader must produce text on the repeated twin and the same text on the emptied one.
    for (const auto &[name, answer] : numberReaders()) {
        SCOPED_TRACE(name);
        const std::string repeated = answer(twins.repeated);
        // A reader that answered nothing for both twins would match trivially, so empty output
        // fails.
        EXPECT_FALSE(repeated.empty());
        EXPECT_EQ(repeated, answer(twins.emptied));
    }
}
