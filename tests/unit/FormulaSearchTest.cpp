#include "analysis/SelectionBits.h"
#include "ambata/FormulaSearch.h"
#include "ambata/AmbataVerification.h"
#include "analysis/CaseSearch.h"
#include "core/SyntheticDraws.h"
#include "tests/support/FormulaSearchReference.h"
#include "tests/support/ProgressRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <tuple>

namespace qv {
void PrintTo(const FormulaRow &r, std::ostream *os)
{
    *os << operatorText(r.formula.op).toStdString() << " E1 " << r.formula.e1 << " P1 " << r.formula.p1 << " E2 "
        << r.formula.e2 << " P2 " << r.formula.p2 << " fix " << r.fixedNumber << " score " << r.score;
}
}  // namespace qv

using namespace qv;

namespace {

enum { BA = 0, NA = 5 };

struct Fixture {
    const char *name;
    std::uint64_t seed;
    int draws;
    int reference;  // 0: the last draw
    int cases;
    int colpi;
    unsigned playWheels;
    int wheel;        // the wheel the formulas read (the cases are listed on Bari)
    int earlyNinety;  // a draw among the first three given the 90 on Bari, 0 for none
};

// Seeded archives: pending windows at the end of the search, cases among the first draws
// (offsets below draw 1), one wheel or every wheel played (many ties at row 200), no wheel.
const Fixture kFixtures[] = {
    {"pending cases, two wheels", 11, 320, 0, 12, 12, 1U << BA | 1U << NA, BA, 0},
    {"first draws, one wheel", 12, 140, 0, 30, 5, 1U << BA, BA, 2},
    {"every wheel, long windows, formulas on another wheel", 13, 260, 250, 8, 20, 0x7FF, NA, 0},
    {"no play wheel", 14, 200, 0, 10, 10, 0, BA, 0},
};

struct SearchSetup {
    DrawTable table;
    CaseList cases;
    PlayWheels wheels;
};

SearchSetup build(const Fixture &f)
{
    std::vector<DrawRecord> draws = syntheticDraws(f.draws, f.seed);
    if (f.earlyNinety > 0) {
        auto &bari = draws[static_cast<std::size_t>(f.earlyNinety - 1)].numbers[BA];
        if (std::find(bari.begin(), bari.end(), 90) == bari.end())
            bari[2] = 90;
    }
    SearchSetup s{DrawTable(std::move(draws)), {}, playWheelsOf(f.playWheels)};
    // End the search just after the newest case, so that its window is pending.
    int reference = f.reference > 0 ? f.reference : f.draws;
    if (f.reference == 0)
        for (int d = f.draws - 3; d >= 1; --d)
            if (s.table.mask(d, BA).has(90)) {
                reference = d + 2;
                break;
            }
    CaseSearchSettings settings;
    settings.referenceDraw = reference;
    settings.requestedCases = f.cases;
    settings.playCount = f.colpi;
    s.cases = listAmbataCases(s.table, settings);
    return s;
}

bool mirrored(const FormulaRow &a, const FormulaRow &b)
{
    return a.fixedNumber == b.fixedNumber && a.formula.op == b.formula.op && a.formula.e1 == b.formula.e2 &&
           a.formula.p1 == b.formula.p2 && a.formula.e2 == b.formula.e1 && a.formula.p2 == b.formula.p1 &&
           !(a.formula == b.formula);
}

}  // namespace

TEST(FormulaSearch, EnumerationOrder)
{
    EXPECT_EQ(test::formulaIndex({FormulaOperator::Plus, 0, 1, 0, 1}, 0), 0);
    EXPECT_EQ(test::formulaIndex({FormulaOperator::Plus, 0, 1, 1, 1}, 0), 1);    // E2 innermost
    EXPECT_EQ(test::formulaIndex({FormulaOperator::Plus, 1, 1, 0, 1}, 0), 5);    // then E1
    EXPECT_EQ(test::formulaIndex({FormulaOperator::Plus, 0, 1, 0, 2}, 0), 25);   // then P2
    EXPECT_EQ(test::formulaIndex({FormulaOperator::Plus, 0, 2, 0, 1}, 0), 125);  // then P1
    EXPECT_EQ(test::formulaIndex({FormulaOperator::Plus, 0, 1, 0, 1}, 1), 625);  // the fixed number outermost
    EXPECT_EQ(test::formulaIndex({FormulaOperator::Plus, 4, 5, 4, 5}, 89), kFormulasPerOperator - 1);
    for (int i : {0, 1, 624, 625, 31337, kFormulasPerOperator - 1}) {
        const FormulaRow r = formulaAt(FormulaOperator::Times, i);
        EXPECT_EQ(test::formulaIndex(r.formula, r.fixedNumber), i);
        EXPECT_EQ(r.formula.op, FormulaOperator::Times);
    }
}

// The fast search gives the rows of the plain one, row for row, for every operator and
// for the three operators added one after the other.
TEST(FormulaSearch, SameRowsAsThePlainSearch)
{
    for (const Fixture &f : kFixtures) {
        const SearchSetup s = build(f);
        ASSERT_FALSE(s.cases.empty()) << f.name;
        std::vector<FormulaRow> fast, plain;
        for (FormulaOperator op : {FormulaOperator::Plus, FormulaOperator::Minus, FormulaOperator::Times}) {
            const auto alone = SearchFormulas(s.table, s.cases, f.wheel, s.wheels, op);
            EXPECT_EQ(alone, test::referenceSearchFormulas(s.table, s.cases, f.wheel, s.wheels, op))
                << f.name << ' ' << operatorText(op).toStdString();
            fast = SearchFormulas(s.table, s.cases, f.wheel, s.wheels, op, fast);
            plain = test::referenceSearchFormulas(s.table, s.cases, f.wheel, s.wheels, op, plain);
        }
        EXPECT_EQ(fast, plain) << f.name << " added";
        if (f.playWheels == 0)
            EXPECT_TRUE(fast.empty()) << f.name;
        else
            EXPECT_EQ(fast.size(), static_cast<std::size_t>(kKeptFormulas)) << f.name;
    }
}

// What the fixtures above must hold for the comparison to mean something: pending and
// early cases, ties across row 200, and mirrored "+" and "X" formulas both kept.
TEST(FormulaSearch, FixturesReachTheCasesThatMatter)
{
    const SearchSetup pending = build(kFixtures[0]);
    EXPECT_TRUE(pending.cases.cases.front().pending);
    const SearchSetup early = build(kFixtures[1]);
    EXPECT_LE(early.cases.cases.back().draw, 3);

    const SearchSetup dense = build(kFixtures[2]);
    const std::vector<int> scores = scoreFormulas(dense.table, dense.cases, NA, dense.wheels, FormulaOperator::Plus);
    const auto rows = keepBestFormulas(FormulaOperator::Plus, scores, {});
    const int last = rows.back().score;
    EXPECT_GT(std::count_if(scores.begin(), scores.end(), [&](int s) { return s >= last; }), kKeptFormulas);
    for (FormulaOperator op : {FormulaOperator::Plus, FormulaOperator::Times}) {
        const auto kept = SearchFormulas(dense.table, dense.cases, NA, dense.wheels, op);
        bool pair = false;
        for (const FormulaRow &a : kept)
            for (const FormulaRow &b : kept)
                pair = pair || mirrored(a, b);
        EXPECT_TRUE(pair) << operatorText(op).toStdString();
    }
}

// The insertion rule on a full list: a score equal to row 200 does not enter, one
// above it replaces row 200 and rises to its place; equal scores keep the earlier rows.
TEST(FormulaSearch, RowsEnterOnlyByBeatingTheLastRow)
{
    std::vector<FormulaRow> kept;
    for (int i = 0; i < kKeptFormulas; ++i)
        kept.push_back({formulaAt(FormulaOperator::Minus, i).formula, 0, i < 100 ? 7 : 5});
    std::vector<int> scores(kFormulasPerOperator, 0);
    scores[10] = 5;
    scores[20] = 6;
    scores[30] = 6;
    const auto rows = keepBestFormulas(FormulaOperator::Plus, scores, kept);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kKeptFormulas));
    EXPECT_EQ(rows[99], kept[99]);
    EXPECT_EQ(rows[100], (FormulaRow{formulaAt(FormulaOperator::Plus, 20).formula, 0, 6}));
    EXPECT_EQ(rows[101], (FormulaRow{formulaAt(FormulaOperator::Plus, 30).formula, 0, 6}));
    EXPECT_EQ(rows[102], kept[100]);
    EXPECT_EQ(rows.back(), kept[197]);
}

// A formula's score is the count of positive cases its verification gives.
TEST(FormulaSearch, ScoreIsTheVerificationsPositiveCases)
{
    for (const Fixture &f : {kFixtures[0], kFixtures[1]}) {
        const SearchSetup s = build(f);
        for (FormulaOperator op : {FormulaOperator::Plus, FormulaOperator::Minus, FormulaOperator::Times}) {
            const std::vector<int> scores = scoreFormulas(s.table, s.cases, f.wheel, s.wheels, op);
            for (int i = 0; i < kFormulasPerOperator; i += 97) {
                const FormulaRow r = formulaAt(op, i);
                AmbataMethod m{r.formula, r.fixedNumber, f.wheel, s.wheels};
                EXPECT_EQ(scores[static_cast<std::size_t>(i)], ForecastAndVerify(s.table, s.cases, m).totals.positive)
                    << f.name << ' ' << i;
            }
        }
    }
}

TEST(FormulaSearch, NoCaseGivesNoRows)
{
    const DrawTable t(syntheticDraws(50, 3));
    EXPECT_TRUE(SearchFormulas(t, CaseList{}, BA, playWheelsOf(kAllWheelBits), FormulaOperator::Plus).empty());
    const std::vector<FormulaRow> kept{{{}, 3, 4}};
    EXPECT_EQ(SearchFormulas(t, CaseList{}, BA, playWheelsOf(kAllWheelBits), FormulaOperator::Minus, kept), kept);
}

// The bar of a search climbs with each pair of positions read and ends full, never past
// its maximum (a value past it would leave the bar short of the end).
TEST(FormulaSearch, TheBarEndsFullAndNeverPassesItsMaximum)
{
    const SearchSetup s = build(kFixtures[1]);
    test::ProgressRecorder progress;
    SearchFormulas(s.table, s.cases, BA, s.wheels, FormulaOperator::Minus, {}, &progress);
    ASSERT_EQ(progress.maxima, std::vector<double>{89});
    ASSERT_EQ(progress.values.size(), 25U);
    EXPECT_TRUE(std::is_sorted(progress.values.begin(), progress.values.end()));
    EXPECT_EQ(progress.values.back(), 89);
}
