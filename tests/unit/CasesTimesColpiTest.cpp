// Lists of cases made by hand, as long as the archive and with its largest Colpi: the
// computations over case windows read only the draws each window meets, and a list whose
// windows still hold more draws than any window asks for is refused, quickly and without
// taking the memory it would need.
#include "analysis/CaseWindows.h"
#include "analysis/FormationCoverage.h"
#include "analysis/FormationSearch.h"
#include "analysis/ForecastVerification.h"
#include "core/Random.h"
#include "precursors/FollowerForecasts.h"
#include "precursors/PrecursorRanking.h"
#include "spy/BoardForecast.h"
#include "tests/support/SearchFixtures.h"
#include "workbench/CompanionRankings.h"
#include "workbench/NumberClasses.h"
#include "workbench/PairSums.h"
#include "workbench/PrecursorSearches.h"
#include "workbench/SignalChecks.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qv;

namespace {

const DrawTable &fullArchive()
{
    static const DrawTable table = [] {
        Random random(51);
        return test::syntheticArchive(kMaxDraws, random);
    }();
    return table;
}

// kMaxDraws cases with Colpi kMaxDraws, newest first, the case draws given by caseDraw(i).
template <typename CaseDraw> CaseList handMadeCases(CaseDraw caseDraw)
{
    CaseList list;
    list.requestedCases = kMaxDraws;
    list.playCount = kMaxDraws;
    list.searchEnd = kMaxDraws;
    for (int i = 0; i < kMaxDraws; ++i) {
        CaseRecord c;
        c.draw = caseDraw(i);
        c.start = c.draw + 1;
        c.end = c.draw + kMaxDraws;
        c.fine = c.end;
        list.cases.push_back(c);
    }
    return list;
}

// The same list with every window ended at the archive's last draw.
CaseList heldToTheArchive(CaseList list, const DrawTable &table)
{
    for (CaseRecord &c : list.cases)
        c.end = c.fine = std::min(c.end, table.drawCount());
    return list;
}

// The draws a listing shows, row by row: each case header and the draws before it.
std::vector<std::pair<int, int>> drawsOf(const std::vector<SignalRow> &listing)
{
    std::vector<std::pair<int, int>> out;
    for (const SignalRow &r : listing)
        out.emplace_back(r.isHeader() ? -r.caseNumber : r.back, r.draw);
    return out;
}

}  // namespace

// One case on every draw of the archive, each window running to its end: about fifty
// million window draws, so every computation says no at once and reads nothing.
TEST(CasesTimesColpi, AListPastWhatAWindowAsksIsRefusedAtOnce)
{
    const DrawTable &t = fullArchive();
    const CaseList cases = handMadeCases([](int i) { return kMaxDraws - i; });
    const PlayWheels every = playWheelsOf(kAllWheelBits);
    EXPECT_GT(windowDrawCount(t, cases, {CaseFilter::All, kNoDrawLimit}), 40'000'000);

    const CaseWindows windows(t, cases, every, {CaseFilter::All, kNoDrawLimit});
    EXPECT_TRUE(windows.refused());
    EXPECT_TRUE(windows.windows().empty());
    EXPECT_TRUE(windows.masks().empty());

    Random random(3);
    for (const FormationSearchResult &r :
         {FormationSearch(FormationSearchSettings::spyPairs(5, kMaxDraws)).run(t, cases, every, random),
          CountAllPairs(t, cases, every, kMaxDraws, kMaxDraws)}) {
        EXPECT_EQ(r.refusal, windowDrawsRefusal());
        EXPECT_TRUE(r.formations.empty());
        EXPECT_TRUE(r.candidates.empty());
    }
    // The precursor draws before every case: the listing is refused the same way.
    EXPECT_GT(signalCheckDraws(t, cases, kMaxDraws), kMaxWindowDraws);
    EXPECT_TRUE(ListSignalChecks(t, cases, ForecastList(), 0, kMaxDraws, 0, 0).empty());
    EXPECT_TRUE(windowDrawsRefusal().contains(QStringLiteral("1.000.000")));
}

// Every count over the windows of such a list counts nothing and hands back the reason
// the windows show, the precursor windows before the cases and the windows after them
// included; a forecast that would be counted on it is not added.
TEST(CasesTimesColpi, EveryCountOverARefusedListHandsBackItsReason)
{
    const DrawTable &t = fullArchive();
    const CaseList cases = handMadeCases([](int i) { return kMaxDraws - i; });
    const CaseList oldest = handMadeCases([](int i) { return 1 + i % 4; });  // long windows after them
    const PlayWheels every = playWheelsOf(kAllWheelBits);
    const std::vector<StoredRow> rows{{2, QStringLiteral("Tabella"), 1, QStringLiteral("7-12")}};
    const std::vector<NumberGroup> groups = BuildNumberGroups(GroupFamily::Decades);
    using Count = std::function<bool(QString *)>;  // true when nothing was counted
    const std::pair<const char *, Count> counts[] = {
        {"1 AMBATA", [&](QString *why) { return RankSingleNumbers(t, cases, every, true, {}, why).empty(); }},
        {"2 AMBATE",
         [&](QString *why) { return RankNumberPairsEither(t, cases, every, true, nullptr, {}, why).empty(); }},
        {"groups", [&](QString *why) { return RankGroupCoverage(groups, t, cases, every, 2, why).empty(); }},
        {"stored tables",
         [&](QString *why) {
             return EvaluateStoredTables(t, cases, every, rows, {2, false}, nullptr, why).empty();
         }},
        {"board",
         [&](QString *why) {
             return !AddBoardNumbersForecast(t, cases, every, {7, 12}, 2, why);
         }},
        {"workbench 1", [&](QString *why) { return RankUncoveredPrecursors(t, cases, every, kMaxDraws, why).empty(); }},
        {"workbench 2",
         [&](QString *why) {
             Random random(5);
             const FormationSearchResult r = SearchPairFormations(t, cases, every, 2, kMaxDraws, random);
             if (why)
                 *why = r.refusal;
             return r.candidates.empty() && !r.refusal.isEmpty();
         }},
        {"classes", [&](QString *why) { return CountClassesPerCase(t, cases, 0, NumberClass::Decade, why).empty(); }},
        {"sums", [&](QString *why) { return CountPairSums(t, cases, 0, why).empty(); }},
        {"distances", [&](QString *why) { return CountPairDistances(t, cases, 0, why).empty(); }},
        {"ambate after the cases",
         [&](QString *why) {
             const std::array<int, 91> c = countAmbateAfterCases(t, oldest, 0, kMaxDraws, why);
             return std::all_of(c.begin(), c.end(), [](int n) { return n == 0; });
         }},
        {"pairs after the cases",
         [&](QString *why) { return countPairsAfterCases(t, oldest, 0, kMaxDraws, why).empty(); }},
        {"followers", [&](QString *why) { return RankFollowers(t, cases, kAllWheelBits, why).empty(); }},
        {"precursors",
         [&](QString *why) {
             return rankPrecursors(t, cases, 0, PrecursorRankingKind::PairsBoth, nullptr, why).empty();
         }},
        {"signals",
         [&](QString *why) { return ListSignalChecks(t, cases, ForecastList(), 0, kMaxDraws, 0, 0, why).empty(); }},
    };
    for (const auto &[name, count] : counts) {
        QString why;
        EXPECT_TRUE(count(&why)) << name;
        EXPECT_EQ(why.toStdString(), windowDrawsRefusal().toStdString()) << name;
        EXPECT_TRUE(count(nullptr)) << name;  // a caller that asks for no reason still gets no count
    }

    ForecastList forecasts;
    CaseList list = cases;
    ForecastCandidate candidate;
    candidate.setNumbers({7, 12});
    EXPECT_EQ(AddForecast(forecasts, list, t, candidate, 2, {}).refusal, AddRefusal::CasesRefused);
    EXPECT_TRUE(forecasts.empty());
    // A candidate with its own count reads no window: it is added.
    candidate.covered = 3;
    EXPECT_TRUE(AddForecast(forecasts, list, t, candidate, 2, {}).added());
}

// The same count of cases and Colpi on the newest draws: each window meets only the few
// draws left after its case, so the work is that of the draws that exist, and the
// results equal those of the windows written up to the last draw.
TEST(CasesTimesColpi, WindowsReadOnlyTheDrawsAfterTheirCase)
{
    const DrawTable &t = fullArchive();
    const CaseList cases = handMadeCases([](int i) { return kMaxDraws - 1 - i % 4; });
    const CaseList held = heldToTheArchive(cases, t);
    const PlayWheels every = playWheelsOf(kAllWheelBits);

    const CaseWindows windows(t, cases, every, {CaseFilter::All, kNoDrawLimit});
    ASSERT_FALSE(windows.refused());
    // Cases on draws 9998, 9997, 9996, 9995 read 1, 2, 3 and 4 draws.
    EXPECT_EQ(windowDrawCount(t, cases, {CaseFilter::All, kNoDrawLimit}), (kMaxDraws / 4) * 10 + 1 + 2 + 3);
    EXPECT_EQ(windows.windows()[3].drawCount, 4);
    EXPECT_EQ(windows.windows()[3].firstDraw, kMaxDraws - 3);

    Random a(9), b(9);
    const FormationSearchSettings settings = FormationSearchSettings::spyPairs(4, kMaxDraws);
    const FormationSearchResult search = FormationSearch(settings).run(t, cases, every, a);
    EXPECT_TRUE(search.refusal.isEmpty());
    EXPECT_FALSE(search.formations.empty());
    const FormationSearchResult heldSearch = FormationSearch(settings).run(t, held, every, b);
    EXPECT_EQ(search.formations, heldSearch.formations);
    EXPECT_EQ(search.candidates, heldSearch.candidates);
    const FormationSearchResult pairs = CountAllPairs(t, cases, every, kMaxDraws, kMaxDraws);
    EXPECT_TRUE(pairs.refusal.isEmpty());
    EXPECT_EQ(pairs.candidates, CountAllPairs(t, held, every, kMaxDraws, kMaxDraws).candidates);

    // Precursor draws: cases on the first draws have at most three draws before them.
    const CaseList oldest = handMadeCases([](int i) { return 4 - i % 4; });
    EXPECT_EQ(signalCheckDraws(t, oldest, kMaxDraws), (kMaxDraws / 4) * 6 + 3 + 2 + 1);
    const std::vector<SignalRow> listing = ListSignalChecks(t, oldest, ForecastList(), 0, kMaxDraws, 0, 0);
    EXPECT_EQ(drawsOf(listing), drawsOf(ListSignalChecks(t, oldest, ForecastList(), 0, 3, 0, 0)));
    EXPECT_EQ(static_cast<std::int64_t>(listing.size()), kMaxDraws + signalCheckDraws(t, oldest, kMaxDraws));
}

// The bound is exact: windows of a million draws are read, one draw more is refused.
TEST(CasesTimesColpi, TheBoundIsReadUpToItsLastDraw)
{
    const DrawTable &t = fullArchive();
    const PlayWheels one = playWheelsOf(1U);
    // 100 windows of 9,999 draws, then one of 100 or 101 draws.
    for (const int last : {100, 101}) {
        CaseList list;
        for (int i = 0; i < 100; ++i)
            list.cases.push_back(test::windowCase(1, kMaxDraws));
        list.cases.push_back(test::windowCase(1, last));
        const std::int64_t draws = 100LL * kMaxDraws + last;
        EXPECT_EQ(windowDrawCount(t, list, {CaseFilter::All, kNoDrawLimit}), draws);
        const CaseWindows windows(t, list, one, {CaseFilter::All, kNoDrawLimit});
        EXPECT_EQ(windows.refused(), draws > kMaxWindowDraws) << last;
        EXPECT_EQ(static_cast<std::int64_t>(windows.masks().size()), draws > kMaxWindowDraws ? 0 : draws) << last;
    }
}

// A search counts over one scope and measures its formations' coverage over another: the
// bound holds on each, so a list whose counted windows are small is still refused when
// the windows it covers pass a million draws, and read at exactly a million.
TEST(CasesTimesColpi, TheBoundHoldsOnTheWindowsASearchCovers)
{
    const DrawTable &t = fullArchive();
    const PlayWheels one = playWheelsOf(1U);
    // 100 windows of 9,999 draws, then one of `last`; the counted windows end at draw 50.
    const auto listUpTo = [](int last) {
        CaseList list;
        for (int i = 0; i < 100; ++i)
            list.cases.push_back(test::windowCase(1, kMaxDraws));
        list.cases.push_back(test::windowCase(1, last));
        return list;
    };
    const int shortEnd = 50;
    for (const int last : {100, 101}) {
        const CaseList list = listUpTo(last);
        const bool over = 100LL * kMaxDraws + last > kMaxWindowDraws;
        SCOPED_TRACE(last);
        ASSERT_LT(windowDrawCount(t, list, {CaseFilter::Uncovered, shortEnd}), kMaxWindowDraws);

        // Counted up to draw 50, covered to the end of every window.
        FormationSearchSettings wide = FormationSearchSettings::spyPairs(3, kNoDrawLimit);
        wide.restartCount = 3;
        wide.countScope.lastDraw = shortEnd;
        Random random(5);
        const FormationSearchResult search = FormationSearch(wide).run(t, list, one, random);
        EXPECT_EQ(search.refusal, over ? windowDrawsRefusal() : QString());
        EXPECT_EQ(search.candidates.empty(), over);
        EXPECT_EQ(search.formations.empty(), over);
        const FormationSearchResult pairs = CountAllPairs(t, list, one, shortEnd, kMaxDraws);
        EXPECT_EQ(pairs.refusal, over ? windowDrawsRefusal() : QString());
        EXPECT_EQ(pairs.candidates.empty(), over);

        // The other way round: counted over every window, covered up to draw 50.
        FormationSearchSettings narrow = FormationSearchSettings::spyPairs(3, shortEnd);
        narrow.restartCount = 3;
        const FormationSearchResult counted = FormationSearch(narrow).run(t, list, one, random);
        EXPECT_EQ(counted.refusal, over ? windowDrawsRefusal() : QString());
        EXPECT_EQ(counted.candidates.empty(), over);
        EXPECT_EQ(CountAllPairs(t, list, one, kMaxDraws, shortEnd).refusal, over ? windowDrawsRefusal() : QString());
    }
}

// The bound itself: a forecast counted on uncovered windows of exactly kMaxWindowDraws
// draws is added, one draw more and it is refused.
TEST(CasesTimesColpi, AnAddIsRefusedOnlyPastTheBound)
{
    const DrawTable &t = fullArchive();
    for (const int extra : {0, 1}) {
        CaseList list;
        list.requestedCases = 200;
        list.playCount = 5000;
        list.searchEnd = t.drawCount();
        for (int i = 0; i < 200; ++i) {
            CaseRecord c;
            c.draw = 2 * i + 1;
            c.start = c.draw + 1;
            c.end = c.fine = c.draw + 5000 + (i == 0 ? extra : 0);
            list.cases.push_back(c);
        }
        SCOPED_TRACE(extra);
        ASSERT_EQ(windowDrawCount(t, list, {CaseFilter::Uncovered, kNoDrawLimit}), kMaxWindowDraws + extra);
        ForecastList forecasts;
        ForecastCandidate candidate;
        candidate.setNumbers({7, 12});
        EXPECT_EQ(AddForecast(forecasts, list, t, candidate, 2, {}).refusal,
                  extra == 0 ? AddRefusal::None : AddRefusal::CasesRefused);
    }
}
