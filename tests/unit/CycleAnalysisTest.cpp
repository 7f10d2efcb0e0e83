/*
 * Checks the cycle and month analyses on small built archives whose answers can be worked out by
 * hand. BuildCycles cuts fixed-length cycles back from a reference draw over an OccurrenceIndex of
 * the 90. It counts presences per cycle and per draw, then finds the current run and the longest
 * runs of empty cycles; countRunningCycle counts the numbers of the draws after the newest cycle.
 * AnalyseMonth counts one month per year and lists its hits with gaps, and MonthPercentages turns
 * those counts into percentages using per-month draw totals that drawsPerMonth reads from an
 * archive database. The last test recounts those percentages record by record over synthetic draws
 * and compares every cell.
 */
#include "analysis/OccurrenceIndex.h"
#include "core/ArchiveSchema.h"
#include "core/MonthDrawCounts.h"
#include "core/SyntheticDraws.h"
#include "cycles/CycleAnalysis.h"
#include "cycles/MonthAnalysis.h"
#include "tests/support/CycleFixtures.h"
#include "tests/support/SpyFixtures.h"

#include <QDate>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

using namespace qv;
using qv::test::monthFixtureDraw;
using qv::test::SpyArchiveBuilder;

namespace {

// One bit per wheel index, the same index given to the archive builder: Bari is wheel 0 and
// Cagliari wheel 1, so kBari | kCagliari is 3.
constexpr unsigned kBari = 1U << 0;
constexpr unsigned kCagliari = 1U << 1;

// Settings for a cycle run built from the four cut values only; wheels and positions keep the
// CycleSettings defaults unless a test sets them afterwards.
CycleSettings cycles(int reference, int n, int length, int elapsed = 0)
{
    CycleSettings s;
    s.referenceDraw = reference;
    s.cycleCount = n;
    s.cycleLength = length;
    s.elapsed = elapsed;
    return s;
}

// Start and end of the formed cycles only, in table order; unformed cycles are dropped, so the
// k-th pair is the k-th formed cycle, not the k-th cycle.
std::vector<std::pair<int, int>> formed(const CycleTable &t)
{
    std::vector<std::pair<int, int>> out;
    for (const Cycle &c : t.cycles)
        if (c.formed())
            out.emplace_back(c.start, c.end);
    return out;
}

}  // namespace

TEST(CycleAnalysis, CyclesAreCutBackFromTheReferenceAndNeverTakeTheFirstTwoDraws)
{
    const DrawTable table = SpyArchiveBuilder(1000).build();
    const OccurrenceIndex index(table);
    struct Case {
        std::string name;
        CycleSettings settings;
        std::vector<std::pair<int, int>> cycles;  // formed cycles, newest first (first ones only when long)
        int formedCount;
    };
    // Each cycle ends right before the previous one starts: from reference 100 the ends are 100,
    // 84, ..., 20, and the next cycle, -11..4, is not formed. A cycle is formed only while its
    // first draw is 3 or more, so reference 98 still forms 3..18 while reference 97 stops before
    // 2..17. Elapsed 5 moves the newest end to 1000 - 5 = 995.
    const std::vector<Case> cases{
        {"reference 1000", cycles(1000, 20, 16), {{985, 1000}, {969, 984}}, 20},
        {"reference 100", cycles(100, 20, 16), {{85, 100}, {69, 84}, {53, 68}, {37, 52}, {21, 36}, {5, 20}}, 6},
        {"first draw 3 is formed", cycles(98, 20, 16), {{83, 98}, {67, 82}, {51, 66}, {35, 50}, {19, 34}, {3, 18}}, 6},
        {"first draw 2 is not", cycles(97, 20, 16), {{82, 97}, {66, 81}, {50, 65}, {34, 49}, {18, 33}}, 5},
        {"running cycle of 5", cycles(1000, 3, 16, 5), {{980, 995}, {964, 979}, {948, 963}}, 3},
        {"nothing formed", cycles(17, 4, 16), {}, 0},
    };
    for (const Case &c : cases) {
        const CycleTable t = BuildCycles(index, c.settings);
        SCOPED_TRACE(c.name);
        // The table holds cycleCount entries whether they are formed or not; only formed() tells
        // them apart.
        ASSERT_EQ(static_cast<int>(t.cycles.size()), c.settings.cycleCount);
        const auto got = formed(t);
        ASSERT_EQ(static_cast<int>(got.size()), c.formedCount);
        // Only the listed cycles are compared, so the reference 1000 case checks the two newest of
        // its twenty.
        for (std::size_t k = 0; k < c.cycles.size(); ++k)
            EXPECT_EQ(got[k], c.cycles[k]) << "cycle " << k + 1;
    }
    // Cycle 20 of reference 1000 ends at 1000 - 19 * 16 = 696 and starts 15 draws earlier, at 681;
    // lastEnd is the newest cycle's end once the elapsed draws are set aside.
    const CycleTable twenty = BuildCycles(index, cycles(1000, 20, 16));
    EXPECT_EQ(twenty.cycles[19].start, 681);
    EXPECT_EQ(twenty.cycles[19].end, 696);
    EXPECT_EQ(BuildCycles(index, cycles(1000, 3, 16, 5)).lastEnd, 995);
}

TEST(CycleAnalysis, PresencesCountEachSelectedWheelAtEnabledPositionsDrawByDraw)
{
    // Cycles of 4 back from 20: 17..20, 13..16, 9..12, 5..8.
    const DrawTable table = SpyArchiveBuilder(20)
                                .ninety(18, 0, 1)
                                .ninety(18, 1, 5)  // two selected wheels in one draw
                                .ninety(20, 0, 3)
                                .ninety(14, 0, 2)  // position 2 disabled below
                                .ninety(10, 2, 1)  // Firenze is not selected
                                .ninety(5, 0, 4)
                                .build();
    const OccurrenceIndex index(table);
    // Bari and Cagliari with position 2 off: draw 18 gives two presences and draw 20 one, so cycle
    // 1 holds 3. The hits of draws 14 and 10 are filtered out, and cycle 4 holds only the one of
    // draw 5.
    CycleSettings s = cycles(20, 4, 4);
    s.wheels = kBari | kCagliari;
    s.positions = kAllPositionBits & ~(1U << 2);
    const CycleTable t = BuildCycles(index, s);

    EXPECT_EQ(t.cycles[0].presences, 3);
    // perDraw runs oldest draw first within the cycle: draws 17, 18, 19, 20.
    EXPECT_EQ(t.cycles[0].perDraw, (std::vector<int>{0, 2, 0, 1}));
    EXPECT_EQ(t.cycles[1].presences, 0);
    EXPECT_EQ(t.cycles[2].presences, 0);
    EXPECT_EQ(t.cycles[3].perDraw, (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(t.cyclesWithPresence, 2);
    // The newest cycle holds the 90, so the current delay is 0; cycles 2 and 3, empty between two
    // presences, form the longest run of 2 and are the ones marked.
    EXPECT_EQ(t.cycleDelay, 0);
    EXPECT_EQ(t.maxCycleDelay, 2);
    EXPECT_TRUE(t.cycles[1].inLongestRun && t.cycles[2].inLongestRun);
    EXPECT_FALSE(t.cycles[0].inLongestRun || t.cycles[3].inLongestRun);
}

TEST(CycleAnalysis, LongestRunsOfEmptyCyclesOlderThanTheNewestPresence)
{
    struct Case {
        std::string name;
        std::vector<int> presences;  // per cycle, newest first; -1 for a cycle that cannot be formed
        int delay, max;
        std::vector<int> highlighted;  // cycle numbers
    };
    // delay counts the empty cycles newer than the newest presence, -1 when no cycle holds it. max
    // is the longest run of empty cycles older than that presence, even one reaching the oldest
    // cycle, and every run of that length is marked. In the first case cycles 1 and 2 give delay 2
    // and cycles 7 to 9 give max 3.
    const std::vector<Case> cases{
        {"one longest run", {0, 0, 3, 0, 0, 1, 0, 0, 0, 2}, 2, 3, {7, 8, 9}},
        {"run reaching the last cycle", {1, 0, 0, 1, 0, 0, 0, 0}, 0, 4, {5, 6, 7, 8}},
        {"two runs of the longest length", {2, 0, 0, 1, 0, 0, 1}, 0, 2, {2, 3, 5, 6}},
        {"no cycle holds the 90", {0, 0, 0, 0}, -1, 0, {}},
        {"a single cycle", {1}, 0, 0, {}},
        {"unformed cycles count as empty", {1, 0, 2, 0, -1, -1}, 0, 3, {4, 5, 6}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Cycles of 3 draws; each presence is the 90 on another wheel of the cycle's last draw.
        int formedCount = 0;
        for (int p : c.presences)
            formedCount += p >= 0 ? 1 : 0;
        // Exactly formedCount cycles of 3 fit above draw 2: with four formed cycles the reference
        // is 14 and the cycles are 12..14, 9..11, 6..8 and 3..5, which leaves the -1 entries
        // unformed.
        const int reference = 2 + 3 * formedCount;
        SpyArchiveBuilder b(reference);
        for (std::size_t k = 0; k < c.presences.size(); ++k)
            for (int w = 0; w < c.presences[k]; ++w)
                b.ninety(reference - 3 * static_cast<int>(k), w);
        const OccurrenceIndex index(b.build());
        CycleSettings s = cycles(reference, static_cast<int>(c.presences.size()), 3);
        // Every wheel is selected, so each placed 90 counts whatever wheel it sits on.
        s.wheels = kAllWheelBits;
        const CycleTable t = BuildCycles(index, s);
        EXPECT_EQ(static_cast<int>(formed(t).size()), formedCount);
        EXPECT_EQ(t.cycleDelay, c.delay);
        EXPECT_EQ(t.maxCycleDelay, c.max);
        std::vector<int> marked;
        for (std::size_t k = 0; k < t.cycles.size(); ++k)
            if (t.cycles[k].inLongestRun)
                marked.push_back(static_cast<int>(k) + 1);
        EXPECT_EQ(marked, c.highlighted);
    }
}

TEST(CycleAnalysis, RunningCycleCountsTheNumbersOfItsDrawsOnSelectedWheelsAndPositions)
{
    const DrawTable table = SpyArchiveBuilder(1000)
                                .wheel(996, 0, {7, 0, 81, 12, 90})
                                .wheel(1000, 0, {7, 8, 9, 10, 11})
                                .wheel(995, 0, {7, 7, 7, 7, 7})  // last draw of cycle 1: not counted
                                .wheel(998, 1, {7, 1, 2, 3, 4})  // Cagliari not selected
                                .build();
    // With lastEnd 995 and 5 elapsed draws the running cycle is 996..1000, so draw 995 is left
    // out; only Bari is read and position 5 is masked off. The 7 counts twice, from position 1 of
    // draws 996 and 1000.
    const auto counts = countRunningCycle(table, 995, 5, kBari, kAllPositionBits & ~(1U << 5));
    EXPECT_EQ(counts[7], 2);
    EXPECT_EQ(counts[12], 1);
    EXPECT_EQ(counts[90], 0);  // position 5 disabled
    EXPECT_EQ(counts[81], 4);  // the filler of position 1 stands in three draws, plus draw 996
    EXPECT_EQ(counts[0], 0);   // the empty field counts for no number
    // The 1 stands only on Cagliari, which is not selected.
    EXPECT_EQ(counts[1], 0);
    // No elapsed draws means an empty running cycle: all 91 counters stay zero.
    EXPECT_EQ(countRunningCycle(table, 995, 0, kBari, kAllPositionBits), (std::array<int, 91>{}));
}

namespace {

// table is declared before ninety, so it is constructed first and the index is built over a
// complete table; swapping the two members would hand the index an unconstructed table.
struct MonthFixture {
    DrawTable table{test::monthFixtureDraws()};
    OccurrenceIndex ninety{table};

    // Defaults shared by the month cases: reference at the last draw, January, years 2021 to 2024,
    // every place and day, Bari only.
    MonthSettings settings() const
    {
        MonthSettings s;
        s.referenceDraw = table.drawCount();
        s.month = 1;
        s.firstYear = 2021;
        s.lastYear = 2024;
        s.places.fill(true);
        s.days.fill(true);
        s.wheels = kBari;
        return s;
    }
};

// Count of one number for each year of the analysis, first year first.
std::vector<int> yearCounts(const MonthAnalysis &a, int number)
{
    std::vector<int> out;
    for (int y = 0; y < a.years(); ++y)
        out.push_back(a.count(y, number));
    return out;
}

// Each hit as (draw, gap), in the order AnalyseMonth lists them.
std::vector<std::pair<int, int>> hitRows(const MonthAnalysis &a)
{
    std::vector<std::pair<int, int>> out;
    for (const MonthHit &h : a.hits)
        out.emplace_back(h.draw, h.gap);
    return out;
}

}  // namespace

TEST(MonthAnalysis, CountsTheChosenMonthPerYearThroughEachFilter)
{
    const MonthFixture f;
    struct Case {
        std::string name;
        std::function<void(MonthSettings &)> change;
        std::vector<int> ninety, filler85;
        bool everyYear;
    };
    // ninety and filler85 are the per-year counts of 90 and 85, and everyYear is everyEarlierYear
    // for the 90. The cases show that flag holding when every year before the last has the 90: the
    // reference case stays true with {1, 1, 1, 0}, while a zero in an earlier year, as in {1, 0,
    // 1, 0}, clears it. The places case clears places from index 5 on.
    const std::vector<Case> cases{
        {"everything", [](MonthSettings &) {}, {1, 1, 1, 1}, {8, 8, 8, 8}, true},
        {"two wheels", [](MonthSettings &s) { s.wheels = kBari | kCagliari; }, {1, 2, 1, 1}, {16, 15, 16, 16}, true},
        {"first four places",
         [](MonthSettings &s) { std::fill(s.places.begin() + 5, s.places.end(), false); },
         {1, 0, 1, 0},
         {4, 4, 4, 4},
         false},
        {"day 3 left out", [](MonthSettings &s) { s.days[3] = false; }, {1, 1, 0, 1}, {7, 7, 7, 7}, false},
        {"February", [](MonthSettings &s) { s.month = 2; }, {0, 0, 1, 0}, {8, 8, 8, 8}, false},
        {"reference inside the last month",
         [](MonthSettings &s) { s.referenceDraw = monthFixtureDraw(2024, 1, 4); },
         {1, 1, 1, 0},
         {8, 8, 8, 4},
         true},
        {"three years", [](MonthSettings &s) { s.firstYear = 2022; }, {1, 1, 1}, {8, 8, 8}, true},
        {"no wheel", [](MonthSettings &s) { s.wheels = 0; }, {0, 0, 0, 0}, {0, 0, 0, 0}, false},
    };
    // Each case edits a fresh copy of the defaults, so no change carries over to the next case.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MonthSettings s = f.settings();
        c.change(s);
        const MonthAnalysis a = AnalyseMonth(f.table, f.ninety, s);
        EXPECT_EQ(yearCounts(a, 90), c.ninety);
        EXPECT_EQ(yearCounts(a, 85), c.filler85);
        EXPECT_EQ(a.everyEarlierYear[90], c.everyYear);
    }
}

TEST(MonthAnalysis, ListsTheHitsOfEveryMonthWithTheirGaps)
{
    const MonthFixture f;
    const int jan24 = monthFixtureDraw(2024, 1, 8);  // 56
    struct Case {
        std::string name;
        std::function<void(MonthSettings &)> change;
        std::vector<std::pair<int, int>> rows;
        int maxGap;
    };
    // Rows run newest first, and a gap is the distance to the next newer hit, or to the reference
    // for the newest: draw 43 has gap 56 - 43 = 13. With allYears the list reaches draw 2 even
    // from 2023. A second hit in draw 21 adds a row with gap 0. With listExcluded off, draws 56
    // and 21 vanish and the gaps span them: draw 2 takes 33 - 2 = 31.
    const std::vector<Case> cases{
        {"from the first year", [](MonthSettings &) {}, {{56, 8}, {43, 13}, {33, 10}, {21, 12}, {2, 19}}, 19},
        {"later first year", [](MonthSettings &s) { s.firstYear = 2022; }, {{56, 8}, {43, 13}, {33, 10}, {21, 12}}, 13},
        {"every year",
         [](MonthSettings &s) { s.firstYear = 2023, s.allYears = true; },
         {{56, 8}, {43, 13}, {33, 10}, {21, 12}, {2, 19}},
         19},
        {"second wheel of a draw",
         [](MonthSettings &s) { s.firstYear = 2022, s.wheels = kBari | kCagliari; },
         {{56, 8}, {43, 13}, {33, 10}, {21, 12}, {21, 0}},
         13},
        {"excluded draws left out, gaps span them",
         [](MonthSettings &s) {
             std::fill(s.places.begin() + 5, s.places.end(), false);
             s.listExcluded = false;
         },
         {{43, 21}, {33, 10}, {2, 31}},
         31},
        {"every hit on the reference draw",
         [jan24](MonthSettings &s) { s.referenceDraw = jan24, s.firstYear = 2024; },
         {{56, 0}},
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MonthSettings s = f.settings();
        c.change(s);
        const MonthAnalysis a = AnalyseMonth(f.table, f.ninety, s);
        EXPECT_EQ(hitRows(a), c.rows);
        EXPECT_EQ(a.maxGap, c.maxGap);
    }

    // listExcluded keeps its default here, so all five hits stay and carry flags instead: with
    // places from index 5 on and day 3 excluded, draw 56 is marked for its place, 33 for its day
    // and 21 for its place.
    MonthSettings s = f.settings();
    std::fill(s.places.begin() + 5, s.places.end(), false);
    s.days[3] = false;
    const MonthAnalysis a = AnalyseMonth(f.table, f.ninety, s);
    ASSERT_EQ(a.hits.size(), 5U);
    EXPECT_TRUE(a.hits[0].placeExcluded);  // place 8
    EXPECT_FALSE(a.hits[1].placeExcluded || a.hits[1].dayExcluded);
    EXPECT_TRUE(a.hits[2].dayExcluded);  // day 3
    EXPECT_FALSE(a.hits[2].placeExcluded);
    EXPECT_TRUE(a.hits[3].placeExcluded);  // place 5
}

TEST(MonthAnalysis, PercentageOfTheMonthsDrawsTimesTheWheels)
{
    // count * 100 / (draws * wheels): 1 of 8 on one wheel is 12.5, and 3 of 10 on two wheels is
    // 300 / 20 = 15; zero draws or zero wheels give no value instead of a division by zero.
    EXPECT_DOUBLE_EQ(*monthPercentage(1, 8, 1), 12.5);
    EXPECT_DOUBLE_EQ(*monthPercentage(3, 10, 2), 15.0);
    EXPECT_FALSE(monthPercentage(1, 0, 1));
    EXPECT_FALSE(monthPercentage(1, 8, 0));
}

TEST(MonthDrawCounts, CountsEveryStoredDrawOfTheMonthPerYearWithOrWithoutTheDateView)
{
    QTemporaryDir dir;
    // Each pass uses its own file; the second drops the date view, so drawsPerMonth must count the
    // draws without it.
    for (bool withView : {true, false}) {
        SCOPED_TRACE(withView ? "with view" : "without view");
        db::Database archive = db::Database::open(
            dir.filePath(withView ? QStringLiteral("a.db") : QStringLiteral("b.db")), db::Database::Mode::Create);
        createArchiveSchema(archive);
        if (!withView)
            archive.exec(QStringLiteral("DROP VIEW Query_AAMMGG"));
        insertDrawRecords(archive, test::monthFixtureDraws());

        // The year argument is exclusive: from 2021 the rows start at 2022, one per year up to
        // 2024, each with the fixture's 8 January draws.
        const std::vector<MonthDrawCount> rows = drawsPerMonth(archive, 2021, 1);
        ASSERT_EQ(rows.size(), 3U);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].year, 2022 + static_cast<int>(i));
            EXPECT_EQ(rows[i].month, 1);
            EXPECT_EQ(rows[i].draws, 8);
        }
        // From 2000, February has rows for four years, while March has no stored draws at all.
        EXPECT_EQ(drawsPerMonth(archive, 2000, 2).size(), 4U);
        EXPECT_TRUE(drawsPerMonth(archive, 2000, 3).empty());
    }
    // A default-constructed, unopened Database makes the query throw.
    EXPECT_THROW(drawsPerMonth(db::Database(), 2000, 1), db::DbError);
}

namespace {

// A draw record's day, month and year, read from its "dd/mm/yyyy" text.
struct RecordDate {
    int day, month, year;
};
RecordDate dateOf(const DrawRecord &r)
{
    // Fixed slices of the dd/mm/yyyy text: characters 0-1, 3-4 and 6-9.
    return {r.date.mid(0, 2).toInt(), r.date.mid(3, 2).toInt(), r.date.mid(6, 4).toInt()};
}

// The month's percentages counted the plain way over the records: the numbers of the
// selected wheels in the draws of the month up to the reference draw whose day and place
// within the month are selected, over every draw of that month and year in `stored`.
std::vector<MonthPercentageRow> plainPercentages(const std::vector<DrawRecord> &records,
                                                 const std::vector<DrawRecord> &stored, const MonthSettings &s,
                                                 int firstYear, int years)
{
    const int wheels = std::popcount(s.wheels);
    std::vector<std::array<int, 91>> counts(static_cast<std::size_t>(years));
    int place = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const RecordDate d = dateOf(records[i]);
        // place is the draw's rank within its month, 1 for the first draw of a new month or year;
        // it advances before the filters, so skipped draws still take up their place.
        place =
            i > 0 && dateOf(records[i - 1]).month == d.month && dateOf(records[i - 1]).year == d.year ? place + 1 : 1;
        // Record i is draw i + 1; draws after the reference, outside the month or the year range,
        // or on an unselected day or place are skipped.
        if (static_cast<int>(i) + 1 > s.referenceDraw || d.month != s.month || d.year < firstYear ||
            d.year >= firstYear + years || !s.days[static_cast<std::size_t>(d.day)] ||
            !s.places[static_cast<std::size_t>(place)])
            continue;
        for (int w = 0; w < kWheelCount; ++w)
            if ((s.wheels >> w) & 1U)
                for (std::uint8_t n : records[i].numbers[static_cast<std::size_t>(w)])
                    ++counts[static_cast<std::size_t>(d.year - firstYear)][n];
    }
    std::vector<MonthPercentageRow> out(static_cast<std::size_t>(years));
    for (int y = 0; y < years; ++y) {
        // The divisor comes from stored rather than records, so a month missing from the archive
        // gives inMonth 0 and no value for that year.
        const auto inMonth = std::count_if(stored.begin(), stored.end(), [&](const DrawRecord &r) {
            return dateOf(r).month == s.month && dateOf(r).year == firstYear + y;
        });
        // Only numbers counted at least once get a value; with zero wheels every count stays 0, so
        // the division by wheels is never reached.
        for (int n = 1; n <= 90; ++n)
            if (const int c = counts[static_cast<std::size_t>(y)][static_cast<std::size_t>(n)]; c > 0 && inMonth > 0)
                out[static_cast<std::size_t>(y)][static_cast<std::size_t>(n)] =
                    c * 100.0 / static_cast<double>(inMonth) / wheels;
    }
    return out;
}

}  // namespace

TEST(MonthAnalysis, PercentagesMatchAPlainCountOverTheStoredDraws)
{
    // About seven and a half years of draws, from the end of 2016 to June 2024.
    const std::vector<DrawRecord> records = syntheticDraws(1200, 11, QDate(2024, 6, 29));
    const DrawTable table(records);
    const OccurrenceIndex ninety(table);
    // Six draws before the end, the point the case name places in the middle of June 2024.
    const int midJune2024 = static_cast<int>(records.size()) - 6;
    // An archive file that lacks the draws of 2019, as one that went out of step with the
    // loaded draws would: those years keep their counts.
    std::vector<DrawRecord> without2019;
    std::copy_if(records.begin(), records.end(), std::back_inserter(without2019),
                 [](const DrawRecord &r) { return dateOf(r).year != 2019; });

    struct Case {
        const char *name;
        const std::vector<DrawRecord> *stored;
        std::function<void(MonthSettings &)> change;
    };
    const Case cases[] = {
        {"January on Bari", &records, [](MonthSettings &) {}},
        {"June on three wheels to the middle of the month", &records,
         [&](MonthSettings &s) {
             s.month = 6;
             s.wheels = 0x431U;
             s.referenceDraw = midJune2024;
         }},
        {"odd places on even days", &records,
         [](MonthSettings &s) {
             s.month = 3;
             // 0x7FF sets every wheel bit from 0 to 10.
             s.wheels = 0x7FFU;
             // Index v runs over 0 to 31: odd places and even days stay selected.
             for (std::size_t v = 0; v < 32; ++v) {
                 s.places[v] = v % 2 == 1;
                 s.days[v] = v % 2 == 0;
             }
         }},
        {"years before the archive", &records,
         [](MonthSettings &s) {
             s.month = 12;
             // A first year before the archive's first draws: AnalyseMonth must keep it, as
             // checked below, and those years count nothing.
             s.firstYear = 2012;
             s.lastYear = 2018;
         }},
        {"an archive without 2019", &without2019, [](MonthSettings &s) { s.month = 4; }},
        {"no wheel", &records, [](MonthSettings &s) { s.wheels = 0; }},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MonthSettings s;
        s.referenceDraw = table.drawCount();
        s.month = 1;
        s.firstYear = 2017;
        s.lastYear = 2024;
        s.places.fill(true);
        s.days.fill(true);
        s.wheels = kBari;
        c.change(s);
        // A separate archive file per case, named after it and filled from that case's stored
        // draws.
        db::Database archive = db::Database::open(dir.filePath(QString::fromUtf8(c.name) + QStringLiteral(".db")),
                                                  db::Database::Mode::Create);
        createArchiveSchema(archive);
        insertDrawRecords(archive, *c.stored);

        const MonthAnalysis a = AnalyseMonth(table, ninety, s);
        ASSERT_EQ(a.firstYear, s.firstYear);
        const std::vector<MonthPercentageRow> got =
            MonthPercentages(a, drawsPerMonth(archive, s.firstYear - 1, s.month));
        // The plain recount reads every record but divides by the stored archive's month totals,
        // as MonthPercentages does.
        const std::vector<MonthPercentageRow> want = plainPercentages(records, *c.stored, s, s.firstYear, a.years());
        ASSERT_EQ(got.size(), want.size());
        int shown = 0;
        for (std::size_t y = 0; y < got.size(); ++y)
            for (std::size_t n = 1; n <= 90; ++n) {
                // Whether a cell has a value must match before the values themselves are compared.
                ASSERT_EQ(got[y][n].has_value(), want[y][n].has_value())
                    << "year " << s.firstYear + static_cast<int>(y) << " number " << n;
                if (want[y][n]) {
                    EXPECT_DOUBLE_EQ(*got[y][n], *want[y][n])
                        << "year " << s.firstYear + static_cast<int>(y) << " number " << n;
                    ++shown;
                }
            }
        // At least one percentage must appear exactly when some wheel is selected.
        EXPECT_EQ(shown > 0, s.wheels != 0);
    }
}
