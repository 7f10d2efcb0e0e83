/*
 * Tests the formation search and the counts it relies on: the text of a formation, removing
 * duplicates, the hill-climbing restarts, results when nothing can be counted, and the fast search
 * against plain reference loops. Further tests cover coverage counting, the bit-row set coverage
 * against a walk through the windows, and co-occurrence counts. The search tests build archives
 * with ArchiveBuilder or a seeded synthetic archive, wrap cases in CaseWindows and compare the
 * formations, candidates and sorte of each result. Several tests also compare Random::state after
 * a run, so the fast and plain paths must consume the same random numbers in the same order.
 */
#include "analysis/SelectionBits.h"
#include "analysis/FormationCoverage.h"
#include "analysis/FormationSearch.h"
#include "analysis/ForecastList.h"
#include "tests/support/FormationSearchReference.h"
#include "analysis/SetCoverage.h"
#include "analysis/WindowBitRows.h"
#include "tests/support/GeneratedCases.h"
#include "tests/support/SearchFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <map>

using namespace qv;
using namespace qv::test;

namespace {

PlayWheels onlyWheel(int w)
{
    // PlayWheels is value-initialised, so every wheel starts unplayed and only w is switched on.
    PlayWheels p{};
    p[static_cast<std::size_t>(w)] = true;
    return p;
}

// The score of a formation counted from scratch, for checking the search's own sums.
int scoreOf(const CoOccurrenceCounts &c, const std::vector<int> &v)
{
    // Adds each number's count for Single, each unordered pair once for Pair, and each i<j<k
    // triple once through tripleRow for Triple. A missing single or pair count adds 0. For Pair,
    // {1, 2, 3} sums pair(1,2) + pair(1,3) + pair(2,3).
    int s = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (c.kind() == FormationScore::Single)
            s += c.single(v[i]).value_or(0);
        for (std::size_t j = i + 1; j < v.size(); ++j) {
            if (c.kind() == FormationScore::Pair)
                s += c.pair(v[i], v[j]).value_or(0);
            for (std::size_t k = j + 1; k < v.size() && c.kind() == FormationScore::Triple; ++k)
                s += c.tripleRow(v[i], v[j])[v[k]];
        }
    }
    return s;
}

struct RandomFixture {
    DrawTable table;
    CaseList cases;
};

RandomFixture randomFixture(std::uint64_t seed, int cases, int colpi, double coveredShare)
{
    // The archive is drawn first and the cases second from the same generator, so the seed fixes
    // both; swapping the two calls would change every fixture.
    Random r(seed);
    RandomFixture f{syntheticArchive(600, r, 300), {}};
    f.cases = spreadCases(600, cases, colpi, r, coveredShare);
    return f;
}

}  // namespace

TEST(FormationText, ScoreInSixDigitsThenNumbersInTwo)
{
    struct Case {
        int score;
        std::vector<int> numbers;
        const char16_t *line;
    };
    // The score is padded to six digits, and a wider score is printed whole. The numbers keep
    // their given order (90-01-09) with two digits each.
    const Case cases[] = {
        {123, {5, 12, 33, 47, 90}, u"000123  05-12-33-47-90"},
        {0, {90, 1, 9}, u"000000  90-01-09"},
        {1234567, {7}, u"1234567  07"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormationText(c.score, c.numbers), QString::fromUtf16(c.line));
    // The kept line appends four spaces and SORTED to the same text.
    EXPECT_EQ(keptFormationLine(123, std::vector<int>{5, 12, 33, 47, 90}), u"000123  05-12-33-47-90    SORTED"_qs);
}

TEST(FormationSearch, DuplicatesAppearOnceBestScoreFirst)
{
    const std::vector<Formation> kept{{4, {1, 2, 3}}, {9, {7, 8, 9}},  {4, {1, 2, 3}}, {4, {1, 2, 4}},
                                      {9, {7, 8, 9}}, {12, {2, 5, 6}}, {4, {1, 2, 3}}};
    // Each formation appears once, ordered by score from the highest; at the tied score 4, {1,2,3}
    // stays ahead of {1,2,4}.
    const std::vector<Formation> expected{{12, {2, 5, 6}}, {9, {7, 8, 9}}, {4, {1, 2, 3}}, {4, {1, 2, 4}}};
    EXPECT_EQ(DeduplicateFormations(kept), expected);
}

TEST(FormationSearch, OneWindowOfFiveNumbersLeadsWithTheHighestThree)
{
    // One window at draw 2 where wheel 0 holds 11..55. Every three of those five share the same
    // pair score of 3, and the expected front is the three highest numbers.
    const DrawTable t = ArchiveBuilder(3).set(2, 0, {11, 22, 33, 44, 55}).build();
    const CaseList cases = caseList({windowCase(2, 2)});
    Random random;
    const FormationSearchResult r =
        FormationSearch(FormationSearchSettings::workbenchPairs(3, 3)).run(t, cases, onlyWheel(0), random);
    ASSERT_FALSE(r.candidates.empty());
    // Covered is 1 because the only case holds all three numbers.
    EXPECT_EQ(r.candidates.front(), (FormationCandidate{1, {33, 44, 55}}));
    EXPECT_EQ(r.formations.front(), (Formation{3, {33, 44, 55}}));
    EXPECT_EQ(r.sorte, 2);
}

// A restart can end on a formation that scores nothing; its candidate carries that 0 so
// that the forecast list refuses to add it.
TEST(FormationSearch, CandidatesCarryTheirFormationsScore)
{
    // Five-number pair formations over the same single window. The drawn five together score 10,
    // one for each of their C(5,2) pairs, which is the front score asserted below.
    const DrawTable t = ArchiveBuilder(3).set(2, 0, {11, 22, 33, 44, 55}).build();
    const CaseList cases = caseList({windowCase(2, 2)});
    Random random;
    const FormationSearchResult r =
        FormationSearch(FormationSearchSettings::spyPairs(5, 3)).run(t, cases, onlyWheel(0), random);
    ASSERT_FALSE(r.candidates.empty());
    for (const FormationCandidate &c : r.candidates) {
        const auto f = std::find_if(r.formations.begin(), r.formations.end(),
                                    [&](const Formation &x) { return x.numbers == c.numbers; });
        // Every candidate must match a formation with the same numbers.
        ASSERT_NE(f, r.formations.end());
        EXPECT_EQ(c.score, f->score);
    }
    EXPECT_EQ(r.candidates.front().score, 10);
    ForecastList list;
    ForecastCandidate zero;
    zero.setNumbers({86, 87, 88, 89, 90});
    zero.score = 0;
    // A candidate whose score is 0 is refused with ZeroScore.
    EXPECT_EQ(list.append(zero, 2), AddRefusal::ZeroScore);
}

TEST(FormationSearch, NothingToCountGivesNoCandidateAndDrawsNoRandomNumber)
{
    const DrawTable t = ArchiveBuilder(5).set(2, 0, {1, 2, 3, 4, 5}).set(3, 10, {6, 7, 8, 9, 10}).build();
    struct Case {
        const char *why;
        CaseList cases;
        PlayWheels wheels;
    };
    // Four ways to have nothing to count: no cases, only covered cases, only wheel 5 played (the
    // archive fills wheels 0 and 10 only), and a window whose first draw comes after its last.
    const Case cases[] = {
        {"no case", CaseList{}, playWheelsOf(kAllWheelBits)},
        {"every case covered", caseList({windowCase(2, 3, true)}), playWheelsOf(kAllWheelBits)},
        {"only an empty wheel played", caseList({windowCase(2, 3)}), onlyWheel(5)},
        {"empty window", caseList({windowCase(4, 3)}), playWheelsOf(kAllWheelBits)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        for (const FormationSearchSettings &s :
             {FormationSearchSettings::spyPairs(5, 5), FormationSearchSettings::spyTriples(3, 5)}) {
            Random random;
            const FormationSearchResult r = FormationSearch(s).run(t, c.cases, c.wheels, random);
            EXPECT_TRUE(r.formations.empty());
            EXPECT_TRUE(r.candidates.empty());
            // Matching the state of a fresh generator shows that no random number was drawn.
            EXPECT_EQ(random.state(), Random().state());
        }
    }
}

TEST(FormationSearch, PendingCasesCountAndCoveredCasesDoNot)
{
    const DrawTable t = ArchiveBuilder(10).set(2, 0, {1, 2, 3, 4, 5}).set(7, 0, {60, 61, 62, 63, 64}).build();
    // A pending, uncovered window over draws 7..8 counts, while the covered window over 2..3 does
    // not. Only 60..64 can score, and each of their triples appears once, so the front is
    // {62,63,64} with score 1.
    CaseRecord pending = windowCase(7, 8);
    pending.pending = true;
    const CaseList cases = caseList({pending, windowCase(2, 3, true)});
    Random random;
    const FormationSearchResult r =
        FormationSearch(FormationSearchSettings::spyTriples(3, 10)).run(t, cases, playWheelsOf(kAllWheelBits), random);
    ASSERT_FALSE(r.formations.empty());
    EXPECT_EQ(r.formations.front(), (Formation{1, {62, 63, 64}}));
    for (const Formation &f : r.formations)
        for (int n : f.numbers)
            EXPECT_TRUE(n >= 60 || f.score == 0) << n;
    EXPECT_EQ(r.sorte, 3);
}

// Within a restart the score never falls; a restart ends after exactly stallLimit steps
// in a row that leave the score as it was, a change of number at an equal score
// included; the kept score is the formation's own; no formation holds a number twice.
TEST(FormationSearch, RestartsClimbAndStopAfterTheStallLimit)
{
    const RandomFixture f = randomFixture(7, 40, 8, 0.2);
    for (FormationScore kind : {FormationScore::Single, FormationScore::Pair, FormationScore::Triple}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The kind is overridden per loop, with 20 restarts of formations of six numbers.
        FormationSearchSettings s = FormationSearchSettings::spyPairs(6, 600);
        s.score = kind;
        s.restartCount = 20;
        s.stallLimit = 30;
        // Counts over every wheel with a default scope, the same counts scoreOf uses below.
        const CoOccurrenceCounts counts(kind, f.table, CaseWindows(f.table, f.cases, playWheelsOf(kAllWheelBits), {}));
        std::map<int, std::vector<FormationSearchStep>> steps;
        Random random;
        const std::vector<Formation> kept = FormationSearch(s).runRestarts(
            counts, random, nullptr, [&](const FormationSearchStep &st) { steps[st.restart].push_back(st); });
        ASSERT_EQ(kept.size(), 20U);
        int neutralSwaps = 0;
        for (const auto &[restart, list] : steps) {
            // Holds the index just after the last step that raised the score. A rise at index 4
            // makes it 5, and the restart must then have 35 steps.
            std::size_t lastChange = 0;
            for (std::size_t i = 0; i < list.size(); ++i) {
                EXPECT_GE(list[i].scoreAfter, list[i].scoreBefore);
                if (list[i].scoreAfter != list[i].scoreBefore)
                    lastChange = i + 1;
                else if (list[i].newNumber != list[i].oldNumber)
                    ++neutralSwaps;
            }
            EXPECT_EQ(list.size(), lastChange + 30);
        }
        if (kind != FormationScore::Single) {  // single counts seldom tie
            EXPECT_GT(neutralSwaps, 0);
        }
        for (const Formation &k : kept) {
            EXPECT_EQ(k.score, scoreOf(counts, k.numbers));
            ASSERT_EQ(k.numbers.size(), 6U);
            // No adjacent pair where the first is greater than or equal to the next means the
            // numbers are strictly ascending: sorted and distinct.
            EXPECT_TRUE(std::adjacent_find(k.numbers.begin(), k.numbers.end(), std::greater_equal<int>()) ==
                        k.numbers.end());
        }
    }
}

TEST(FormationSearch, SameFreshGeneratorSameFormations)
{
    const RandomFixture f = randomFixture(11, 60, 10, 0.1);
    const FormationSearch search(FormationSearchSettings::spyTriples(7, 600));
    Random a, b;
    const FormationSearchResult first = search.run(f.table, f.cases, playWheelsOf(kAllWheelBits), a);
    const FormationSearchResult second = search.run(f.table, f.cases, playWheelsOf(kAllWheelBits), b);
    EXPECT_EQ(first.formations, second.formations);
    EXPECT_EQ(first.candidates, second.candidates);
    // Equal final states show that both runs drew the same random numbers.
    EXPECT_EQ(a.state(), b.state());
}

TEST(FormationSearch, FastSearchMatchesThePlainLoops)
{
    struct Case {
        const char *name;
        std::uint64_t seed;
        int cases, colpi;
        double covered;
        FormationSearchSettings s;
    };
    // Two settings changed from their defaults: triples of ten numbers over 15 restarts, and
    // workbench pairs of four numbers over 30 restarts.
    FormationSearchSettings smallTriples = FormationSearchSettings::spyTriples(10, 590);
    smallTriples.restartCount = 15;
    FormationSearchSettings workbench = FormationSearchSettings::workbenchPairs(4, 560);
    workbench.restartCount = 30;
    const Case cases[] = {
        {"spy pairs", 1, 50, 12, 0.3, FormationSearchSettings::spyPairs(5, 600)},
        {"spy triples of ten", 2, 30, 20, 0.0, smallTriples},
        {"spy triples of three", 3, 80, 5, 0.5, FormationSearchSettings::spyTriples(3, 600)},
        {"workbench pairs up to a draw", 4, 40, 15, 0.2, workbench},
        {"workbench singles", 5, 20, 10, 0.0, FormationSearchSettings::workbenchSingles(6, 595)},
        {"one number", 6, 20, 10, 0.0, FormationSearchSettings::workbenchSingles(1, 600)},
        {"few windows", 8, 3, 2, 0.0, FormationSearchSettings::spyPairs(8, 600)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const RandomFixture f = randomFixture(c.seed, c.cases, c.colpi, c.covered);
        PlayWheels wheels = playWheelsOf(kAllWheelBits);
        // Wheel 3 is switched off so that both searches must honour the played wheels.
        wheels[3] = false;
        // Both generators start from the same seed. The results match only if the fast search
        // draws the same numbers in the same order as the plain loops.
        Random fast(c.seed), plain(c.seed);
        const FormationSearchResult a = FormationSearch(c.s).run(f.table, f.cases, wheels, fast);
        const FormationSearchResult b = referenceFormationSearch(c.s, f.table, f.cases, wheels, plain);
        EXPECT_FALSE(a.formations.empty());
        EXPECT_EQ(a.formations, b.formations);
        EXPECT_EQ(a.candidates, b.candidates);
        EXPECT_EQ(fast.state(), plain.state());
    }
}

// The same on the generated lists, whose edges (a window at draw 1, the Nazionale's first
// draw, narrow pools where many formations tie) the random fixtures seldom reach.
TEST(FormationSearch, FastSearchMatchesThePlainLoopsOnGeneratedLists)
{
    int turn = 0;
    for (const GeneratedCases &g : generatedCaseLists()) {
        // Rotates through the three kinds of setting: turn 0 gives triples of four, turn 1 pairs
        // of four, turn 2 singles of four, and turn 3 triples of seven.
        FormationSearchSettings s = turn % 3 == 0 ? FormationSearchSettings::spyTriples(4 + turn % 5, g.cases.searchEnd)
                                    : turn % 3 == 1
                                        ? FormationSearchSettings::spyPairs(3 + turn % 6, g.cases.searchEnd)
                                        : FormationSearchSettings::workbenchSingles(2 + turn % 4, g.table->drawCount());
        s.restartCount = 6;
        s.stallLimit = 25;
        ++turn;
        SCOPED_TRACE(g.name);
        // The seed is taken after the increment, so the first list uses seed 1.
        Random fast(static_cast<std::uint64_t>(turn)), plain(static_cast<std::uint64_t>(turn));
        const FormationSearchResult a = FormationSearch(s).run(*g.table, g.cases, g.wheels, fast);
        const FormationSearchResult b = referenceFormationSearch(s, *g.table, g.cases, g.wheels, plain);
        ASSERT_EQ(a.formations, b.formations);
        ASSERT_EQ(a.candidates, b.candidates);
        ASSERT_EQ(a.sorte, b.sorte);
        ASSERT_EQ(fast.state(), plain.state());
    }
}

TEST(FormationCoverage, ACaseCountsOnceAtTheThreshold)
{
    // Window 1..3: 1 and 2 on one wheel. Window 5..8: 1, 2, 3 together, in two draws and
    // on two wheels. Window 10..12: 1 and 2 on different wheels. Window 15..17: 1, 2, 3
    // only after draw 15, the last read. Window 20..24: covered, so not counted.
    const DrawTable t = ArchiveBuilder(30)
                            .set(2, 0, {1, 2, 40, 41, 42})
                            .set(6, 0, {3, 2, 1, 50, 51})
                            .set(6, 4, {1, 2, 3, 52, 53})
                            .set(7, 0, {1, 2, 3, 54, 55})
                            .set(11, 0, {1, 60, 61, 62, 63})
                            .set(11, 1, {2, 64, 65, 66, 67})
                            .set(16, 2, {1, 2, 3, 4, 5})
                            .set(21, 2, {1, 2, 3, 4, 5})
                            .build();
    // The cases are listed newest first; 20..24 is covered.
    const CaseList cases = caseList(
        {windowCase(20, 24, true), windowCase(15, 17), windowCase(10, 12), windowCase(5, 8), windowCase(1, 3)});
    // Only uncovered cases count, and only draws up to 15 are read.
    const CaseWindows windows(t, cases, playWheelsOf(kAllWheelBits), {CaseFilter::Uncovered, 15});
    const std::vector<Formation> f{{0, {1, 2, 3}}, {0, {1, 2}}, {0, {4, 5, 90}}};
    // At threshold 2, {1,2,3} and {1,2} each cover windows 1..3 and 5..8. Window 10..12 splits 1
    // and 2 across wheels, and window 15..17 reaches them only after draw 15.
    EXPECT_EQ(CountPairCoverage(f, windows),
              (std::vector<FormationCandidate>{{2, {1, 2, 3}}, {2, {1, 2}}, {0, {4, 5, 90}}}));
    // At threshold 3, only window 5..8 has 1, 2 and 3 on one wheel; it counts once despite two
    // draws and two wheels. {1,2} can never hold three numbers.
    EXPECT_EQ(countFormationCoverage(f, windows, 3),
              (std::vector<FormationCandidate>{{1, {1, 2, 3}}, {0, {1, 2}}, {0, {4, 5, 90}}}));
}

TEST(FormationCoverage, KeepsTheBestRowsThenOrdersByCases)
{
    const DrawTable t = ArchiveBuilder(3).set(2, 0, {1, 2, 3, 4, 5}).build();
    const CaseWindows windows(t, caseList({windowCase(2, 2)}), playWheelsOf(kAllWheelBits), {});
    std::vector<Formation> f;
    // Seventy pair formations scored 190 down to 121. {1,2}, scored 150, is inserted at position
    // 50, so the first 20 rows are chosen by position and not by score.
    for (int a = 10; a < 80; ++a)
        f.push_back({200 - a, {a, a + 1}});
    f.insert(f.begin() + 50, {150, {1, 2}});
    f.push_back({0, {4, 5}});  // covers, but only counted when all the rows are kept
    const std::vector<FormationCandidate> c = CountPairCoverage(f, windows, 20);
    ASSERT_EQ(c.size(), 20U);
    // None of the first 20 rows covers anything, so they keep their list order.
    EXPECT_EQ(c.front(), (FormationCandidate{0, {10, 11}}));
    EXPECT_EQ(c.back(), (FormationCandidate{0, {29, 30}}));
    const std::vector<FormationCandidate> all = CountPairCoverage(f, windows);
    // 70 rows plus {1,2} and {4,5}. The two that cover the window move to the front in list order,
    // and the rest follow.
    ASSERT_EQ(all.size(), 72U);
    EXPECT_EQ(all.front(), (FormationCandidate{1, {1, 2}}));
    EXPECT_EQ(all[1], (FormationCandidate{1, {4, 5}}));
    EXPECT_EQ(all[2], (FormationCandidate{0, {10, 11}}));
}

TEST(FormationCoverage, AllPairsCountedUpToTheReferenceDrawCoveredUpToTheSearchEnd)
{
    // Draw 2 has 7, 8, 9 and two empty places on wheel 0. Draw 3 has 8, 9 with three others on
    // wheel 1. Draw 11 has 30 and 31 on both wheels.
    const DrawTable t = ArchiveBuilder(12)
                            .set(2, 0, {7, 8, 9, 0, 0})
                            .set(3, 1, {8, 9, 20, 21, 22})
                            .set(11, 0, {30, 31, 32, 33, 34})
                            .set(11, 1, {30, 31, 35, 36, 37})
                            .build();
    const CaseList cases = caseList({windowCase(10, 12), windowCase(2, 4), windowCase(5, 6, true)});
    // Counted up to draw 10: window 2..4 gives 8-9 twice (draws 2 and 3) and 7-8 and 7-9 once.
    // With the other pairs of draw 3, that makes 12 scored pairs. Window 10..12 cut at 10 adds
    // nothing.
    const FormationSearchResult r = CountAllPairs(t, cases, playWheelsOf(kAllWheelBits), 10, 12);
    ASSERT_EQ(r.formations.size(), 4005U);
    EXPECT_EQ(r.sorte, 2);
    EXPECT_EQ(r.formations[0], (Formation{2, {8, 9}}));
    EXPECT_EQ(r.formations[1], (Formation{1, {7, 8}}));
    EXPECT_EQ(r.formations[2], (Formation{1, {7, 9}}));
    EXPECT_EQ(r.formations[12], (Formation{0, {1, 2}}));  // 12 pairs counted, then the rest in order
    ASSERT_EQ(r.candidates.size(), 99U);
    // 8-9 covers window 2..4 only; window 10..12 holds no 8 or 9 by draw 12.
    EXPECT_EQ(r.candidates[0], (FormationCandidate{1, {8, 9}}));
    // Counted up to draw 12, covered only up to draw 10: 30-31 ranks high and covers nothing.
    const FormationSearchResult late = CountAllPairs(t, cases, playWheelsOf(kAllWheelBits), 12, 10);
    EXPECT_EQ(late.formations[0], (Formation{2, {8, 9}}));
    // Draw 11 now counts, and 30-31 scores 2 from its two wheels. It ties with 8-9 and follows it
    // in pair order.
    EXPECT_EQ(late.formations[1], (Formation{2, {30, 31}}));
    EXPECT_EQ(late.candidates[0], (FormationCandidate{1, {8, 9}}));
    const auto it = std::find_if(late.candidates.begin(), late.candidates.end(), [](const FormationCandidate &c) {
        return c.numbers == std::vector<int>{30, 31};
    });
    ASSERT_NE(it, late.candidates.end());
    EXPECT_EQ(it->covered, 0);
}

TEST(SetCoverage, AtLeastCountsTheCommonNumbersOnBothHalves)
{
    Random r(3);
    for (int i = 0; i < 2000; ++i) {
        NumberMask drawn, set;
        for (int k = 0; k < 5; ++k)
            drawn.set(r.oneTo(90));
        for (int k = 0; k < 1 + i % 20; ++k)
            set.set(r.oneTo(90));
        // k = 0 always holds; k = 6 never does, since at most five numbers are drawn.
        for (int k = 0; k <= 6; ++k)
            ASSERT_EQ(hasAtLeast(drawn, set, k), drawn.commonWith(set) >= k) << i << " " << k;
    }
}

// The counting over bit rows answers as the walk through the windows, at every sorte and
// set size: on hundreds of overlapping windows, most of them covered at the small sortes,
// with empty windows and windows that run past the archive among them.
TEST(SetCoverage, BitRowsCountAsTheWalk)
{
    Random r(5);
    const DrawTable table = syntheticArchive(600, r, 300);
    CaseList cases;
    for (int i = 0; i < 700; ++i) {
        // 700 overlapping windows of 15 draws, starting at 1..580.
        const int start = 1 + i * 7 % 580;
        cases.cases.push_back(windowCase(start, start + 14));
    }
    // An empty window followed by one that runs past the 600-draw archive.
    cases.cases.push_back(windowCase(300, 299));
    cases.cases.push_back(windowCase(590, 640));
    PlayWheels some = playWheelsOf(kAllWheelBits);
    // Also tries a play set with wheels 2 and 7 off.
    some[2] = some[7] = false;
    for (const PlayWheels &wheels : {playWheelsOf(kAllWheelBits), some}) {
        const CaseWindows windows(table, cases, wheels, {CaseFilter::All, kNoDrawLimit});
        WindowBitRows bits(windows);
        for (int size : {1, 3, 6, 12, 30, 60, 85})
            for (int sorte = 1; sorte <= 5; ++sorte) {
                std::vector<int> numbers;
                // Draws until size distinct numbers are collected.
                while (static_cast<int>(numbers.size()) < size)
                    if (const int n = r.oneTo(90); std::find(numbers.begin(), numbers.end(), n) == numbers.end())
                        numbers.push_back(n);
                const NumberMask set = maskOf(numbers);
                SetCoverage counted;
                // addCoverage accumulates into counted, which must equal the plain walk through
                // the windows.
                bits.addCoverage(set, sorte, counted);
                EXPECT_EQ(counted, measureSetCoverage(windows, set, sorte)) << "size " << size << " sorte " << sorte;
            }
    }
}

// A wheel with a number written twice or with empty places counts each of its numbers
// once: each pair or triple of its different numbers, once per order. Draws 1 and 2 lie
// in two windows and count twice.
TEST(CoOccurrenceCounts, RepeatedAndEmptyPlacesCountEachNumberOnce)
{
    using Wheel = std::array<std::uint8_t, kPositions>;
    // Eight wheels, two per draw for four draws, placed on wheels 0 and 5. They include repeated
    // numbers, empty places, a wheel of one number and an all-empty wheel.
    const Wheel wheels[] = {{5, 5, 7, 8, 9}, {0, 3, 4, 0, 6}, {1, 2, 3, 4, 5},     {90, 89, 1, 64, 63},
                            {7, 7, 7, 7, 7}, {0, 0, 0, 0, 0}, {12, 0, 12, 40, 12}, {63, 64, 65, 1, 2}};
    std::vector<DrawRecord> draws(4);
    for (std::size_t d = 0; d < draws.size(); ++d) {
        draws[d].date = QStringLiteral("0%1/01/2020").arg(d + 1);
        draws[d].numbers[0] = wheels[2 * d];
        draws[d].numbers[5] = wheels[2 * d + 1];
    }
    const DrawTable table(draws);
    // Draws 1 and 2 fall in both windows, so the tallies below walk each window separately.
    const CaseList cases = caseList({windowCase(1, 4), windowCase(1, 2)});
    const CaseWindows windows(table, cases, playWheelsOf(kAllWheelBits), {CaseFilter::All, kNoDrawLimit});
    // A pair is tallied in both orders and a triple in all six, each at (a*91+b)*91+c, to match
    // lookups in any order.
    std::vector<int> single(91, 0), pair(91 * 91, 0), triple(91 * 91 * 91, 0);
    for (const auto &[first, last] : {std::pair{1, 4}, std::pair{1, 2}})
        for (int d = first; d <= last; ++d)
            for (int w : {0, 5}) {
                const std::array<int, kPositions> v = table.distinctWheel(d, w);
                for (int i = 0; i < kPositions; ++i) {
                    single[static_cast<std::size_t>(v[i])] += v[i] != 0;
                    for (int j = i + 1; j < kPositions; ++j) {
                        // Zeros and repeated numbers never form a pair.
                        if (v[i] == 0 || v[j] == 0 || v[i] == v[j])
                            continue;
                        ++pair[static_cast<std::size_t>(v[i] * 91 + v[j])];
                        ++pair[static_cast<std::size_t>(v[j] * 91 + v[i])];
                        for (int k = j + 1; k < kPositions; ++k) {
                            if (v[k] == 0 || v[k] == v[i] || v[k] == v[j])
                                continue;
                            const int t[3] = {v[i], v[j], v[k]};
                            for (int a = 0; a < 3; ++a)
                                for (int b = 0; b < 3; ++b)
                                    if (b != a)
                                        ++triple[static_cast<std::size_t>((t[a] * 91 + t[b]) * 91 + t[3 - a - b])];
                        }
                    }
                }
            }
    const CoOccurrenceCounts singles(FormationScore::Single, table, windows);
    const CoOccurrenceCounts pairs(FormationScore::Pair, table, windows);
    const CoOccurrenceCounts triples(FormationScore::Triple, table, windows);
    for (int a = 1; a <= 90; ++a) {
        ASSERT_EQ(singles.single(a), single[static_cast<std::size_t>(a)]) << a;
        for (int b = 1; b <= 90; ++b) {
            ASSERT_EQ(pairs.pair(a, b), pair[static_cast<std::size_t>(a * 91 + b)]) << a << " " << b;
            for (int c = 1; c <= 90; ++c)
                ASSERT_EQ(triples.tripleRow(a, b)[c], triple[static_cast<std::size_t>((a * 91 + b) * 91 + c)])
                    << a << " " << b << " " << c;
        }
    }
    // Draw 1's first wheel holds 5 twice and 7 once: one pair per window, two windows.
    EXPECT_EQ(pairs.pair(5, 7), 2) << "draw 1 lies in both windows";
}
