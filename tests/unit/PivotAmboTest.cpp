/*
 * Tests the pivot-ambo feature on hand-built archives with known answers: worked derivation chains
 * from a generating pair to the ambata, the repeated-distance rule, the wheel relation tables, the
 * case scan under each option, and the verification of hits with its outcomes and tallies.
 * Archives come from SpyArchiveBuilder, which sets chosen wheels of chosen draws or marks them not
 * drawn. scanFixture places one case per relation, and scan results are compared as draw and wheel
 * triples in order. The scan is also checked against the reference loops on a synthetic archive.
 */
#include "core/SyntheticDraws.h"
#include "core/Tables.h"
#include "tests/support/SpyFixtures.h"
#include "tests/support/WheelPairReference.h"
#include "wheelpairs/PivotAmboDerivation.h"
#include "wheelpairs/PivotAmboSearch.h"
#include "wheelpairs/WheelRelations.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

using namespace qv;

namespace {

// Wheel indices 0..10 in this order; every wheel mask in the file uses bit w for wheel w.
enum { BA, CA, FI, GE, MI, NA, PA, RO, TO, VE, NZ };

// Listing a wheel twice sets the same bit once.
unsigned bits(std::initializer_list<int> wheels)
{
    unsigned b = 0;
    for (int w : wheels)
        b |= 1U << w;
    return b;
}

// ---------------------------------------------------------------- derivation

struct DerivationCase {
    const char *name;
    int n1, n2;
    bool majorMinor, larger;
    // Each array is compared with the derivation fields of the same names, in the order given.
    std::array<int, 5> n5to9;
    std::array<int, 4> abcd;
    std::array<int, 4> sides;
    int n10;
    std::array<int, 4> n11to14;
    std::array<int, 4> e;
    int v1, v2, aa;
};

TEST(PivotAmboDerivation, WorkedChainsFromGeneratingPairToAmbata)
{
    // The derived ambo is the generating pair's sum and difference.
    const DerivationCase table[] = {
        {"four equal sides",
         12,
         34,
         false,
         true,
         {68, 24, 22, 34, 56},
         {56, 34, 12, 34},
         {22, 22, 22, 22},
         22,
         {78, 12, 33, 57},
         {12, 33, 57, 78},
         69,
         21,
         48},
        {"three against one",
         26,
         78,
         false,
         true,
         {66, 38, 14, 40, 2},
         {40, 2, 26, 78},
         {38, 24, 38, 38},
         38,
         {78, 54, 33, 9},
         {9, 33, 54, 78},
         63,
         21,
         42},
        {"two against two, larger",
         50,
         20,
         false,
         true,
         {10, 40, 15, 65, 35},
         {65, 35, 20, 50},
         {30, 15, 30, 15},
         30,
         {5, 5, 50, 50},
         {5, 5, 50, 50},
         55,
         55,
         90},
        {"two against two, smaller",
         50,
         20,
         false,
         false,
         {10, 40, 15, 65, 35},
         {65, 35, 20, 50},
         {30, 15, 30, 15},
         15,
         {80, 20, 35, 65},
         {20, 35, 65, 80},
         85,
         25,
         60},
        {"major and minor, smaller",
         50,
         20,
         true,
         false,
         {10, 40, 15, 65, 5},
         {50, 20, 5, 65},
         {30, 15, 30, 15},
         15,
         {65, 5, 20, 50},
         {5, 20, 50, 65},
         55,
         85,
         30},
        {"a side of 0 is not counted",
         1,
         90,
         false,
         true,
         {90, 88, 1, 2, 1},
         {2, 1, 1, 90},
         {1, 0, 1, 2},
         1,
         {3, 90, 48, 45},
         {3, 45, 48, 90},
         51,
         45,
         6},
    };
    // n3 and n4 are passed as the scan would pass them: the sum brought into 1..90 and the
    // absolute difference; for 12 and 34 that is 46 and 22, then 46 + 22 = 68 and 46 - 22 = 24
    // open the chain.
    for (const DerivationCase &c : table) {
        SCOPED_TRACE(c.name);
        const int n3 = ReduceTo90(c.n1 + c.n2);
        const int n4 = std::abs(c.n1 - c.n2);
        // In the last row the sides 1 0 1 2 give n10 1: the 0 side is ignored and 1 is the only
        // repeated distance.
        const PivotAmboDerivation v = derivePivotAmbo(c.n1, c.n2, n3, n4, c.majorMinor, c.larger);
        EXPECT_EQ(v.n3, n3);
        EXPECT_EQ(v.n4, n4);
        EXPECT_EQ((std::array<int, 5>{v.n5, v.n6, v.n7, v.n8, v.n9}), c.n5to9);
        EXPECT_EQ((std::array<int, 4>{v.a, v.b, v.c, v.d}), c.abcd);
        EXPECT_EQ(v.sides, c.sides);
        EXPECT_EQ(v.n10, c.n10);
        EXPECT_EQ((std::array<int, 4>{v.n11, v.n12, v.n13, v.n14}), c.n11to14);
        EXPECT_EQ(v.e, c.e);
        EXPECT_EQ(v.v1, c.v1);
        EXPECT_EQ(v.v2, c.v2);
        EXPECT_EQ(v.aa, c.aa);
    }
}

TEST(PivotAmboDerivation, RepeatedDistanceRanksCountsThenTheChosenTie)
{
    const std::tuple<std::array<int, 4>, bool, int> table[] = {
        {{42, 1, 40, 3}, true, 1},  // four distances once each: the smallest
        {{0, 5, 9, 5}, true, 5},    // 5 twice beats 9 once
        {{7, 0, 3, 0}, true, 7},    // two once each: larger ...
        {{7, 0, 3, 0}, false, 3},   // ... or smaller as chosen
        {{0, 0, 0, 0}, true, 0},    // no distance at all
        {{8, 8, 8, 4}, false, 8},   // unequal counts ignore the choice
    };
    for (const auto &[sides, larger, expected] : table)
        EXPECT_EQ(repeatedDistance(sides, larger), expected);
}

// ---------------------------------------------------------------- relations

TEST(WheelRelations, EachRelationAcceptsItsOwnWheels)
{
    // A default-constructed object holds the fixed tables; the same object answers every choice.
    const WheelRelations rel;
    // Each choice starts with all off and only the flags set by the lambda, so a row tests its
    // relation alone.
    auto only = [](auto set) {
        WheelRelationChoice c;
        c.all = false;
        set(c);
        return c;
    };
    const std::tuple<const char *, WheelRelationChoice, int, unsigned> table[] = {
        {"twin", only([](auto &c) { c.twin = true; }), FI, bits({RO})},
        {"adjacent", only([](auto &c) { c.adjacent = true; }), VE, bits({TO, BA})},
        {"adjacent NZ", only([](auto &c) { c.adjacent = true; }), NZ, 0},
        {"diametral", only([](auto &c) { c.diametral = true; }), CA, bits({PA})},
        {"cfrz", only([](auto &c) { c.cfrz = true; }), CA, bits({FI, RO, NZ})},
        {"gmtv", only([](auto &c) { c.gmtv = true; }), MI, bits({GE, TO, VE})},
        {"bnp", only([](auto &c) { c.bnp = true; }), NA, bits({BA, PA})},
        {"ored", only([](auto &c) { c.twin = c.bnp = true; }), BA, bits({VE, NA, PA})},
        {"none", only([](auto &) {}), BA, 0},
        {"all", WheelRelationChoice{}, GE, 0x7FFU & ~bits({GE})},
    };
    // Several flags join their masks: from BA, twin gives VE and BNP gives NA and PA, three bits
    // together.
    for (const auto &[name, choice, g, expected] : table)
        EXPECT_EQ(rel.relatedMask(g, choice), expected) << name;
    // Symmetric in every table.
    for (int a = 0; a < kWheelCount; ++a)
        for (int b = 0; b < kWheelCount; ++b)
            EXPECT_EQ(rel.related(a, b, only([](auto &c) { c.adjacent = c.diametral = c.twin = true; })),
                      rel.related(b, a, only([](auto &c) { c.adjacent = c.diametral = c.twin = true; })));
}

// Every relation for every first wheel, as the relation tables of the pivot-ambo window
// list them: the ring of the ten regional wheels, wheel w with w + 5 and with 9 - w, and
// the three groups; the Nazionale is only in CFRZ.
TEST(WheelRelations, EveryRelationOfEveryWheel)
{
    struct Row {
        int g;
        unsigned adjacent, diametral, twin, gmtv, cfrz, bnp;
    };
    // Examples of the rules: adjacent links VE back to BA, diametral pairs CA (1) with PA (6), and
    // twin pairs CA (1) with TO (8). FI and RO are both diametral and twin.
    const Row rows[] = {
        {BA, bits({CA, VE}), bits({NA}), bits({VE}), 0, 0, bits({NA, PA})},
        {CA, bits({BA, FI}), bits({PA}), bits({TO}), 0, bits({FI, RO, NZ}), 0},
        {FI, bits({CA, GE}), bits({RO}), bits({RO}), 0, bits({CA, RO, NZ}), 0},
        {GE, bits({FI, MI}), bits({TO}), bits({PA}), bits({MI, TO, VE}), 0, 0},
        {MI, bits({GE, NA}), bits({VE}), bits({NA}), bits({GE, TO, VE}), 0, 0},
        {NA, bits({MI, PA}), bits({BA}), bits({MI}), 0, 0, bits({BA, PA})},
        {PA, bits({NA, RO}), bits({CA}), bits({GE}), 0, 0, bits({BA, NA})},
        {RO, bits({PA, TO}), bits({FI}), bits({FI}), 0, bits({CA, FI, NZ}), 0},
        {TO, bits({RO, VE}), bits({GE}), bits({CA}), bits({GE, MI, VE}), 0, 0},
        {VE, bits({TO, BA}), bits({MI}), bits({BA}), bits({GE, MI, TO}), 0, 0},
        {NZ, 0, 0, 0, 0, bits({CA, FI, RO}), 0},
    };
    using Flag = bool WheelRelationChoice::*;
    // Member pointers pair the caption shown in the trace with the flag to set, so one loop covers
    // all six relations.
    const std::pair<const char *, Flag> relations[] = {
        {"Adiacenti", &WheelRelationChoice::adjacent}, {"Diametrali", &WheelRelationChoice::diametral},
        {"Gemelle", &WheelRelationChoice::twin},       {"GMTV", &WheelRelationChoice::gmtv},
        {"CFRZ", &WheelRelationChoice::cfrz},          {"BNP", &WheelRelationChoice::bnp},
    };
    const WheelRelations rel;
    for (const Row &row : rows) {
        const unsigned expected[] = {row.adjacent, row.diametral, row.twin, row.gmtv, row.cfrz, row.bnp};
        for (std::size_t i = 0; i < std::size(relations); ++i) {
            WheelRelationChoice choice;
            choice.all = false;
            choice.*relations[i].second = true;
            SCOPED_TRACE(std::string(relations[i].first) + " from " + wheelAbbrev(row.g).toStdString());
            EXPECT_EQ(rel.relatedMask(row.g, choice), expected[i]);
            for (int w = 0; w < kWheelCount; ++w)
                EXPECT_EQ(rel.related(row.g, w, choice), ((expected[i] >> w) & 1U) != 0) << w;
        }
        // The default choice is all relations: every wheel but g itself, 0x7FF being the eleven
        // bits 0..10.
        EXPECT_EQ(rel.relatedMask(row.g, WheelRelationChoice{}), 0x7FFU & ~bits({row.g}));
    }
    // No wheel outside 0..10 is related to any, even under "Tutte".
    const std::pair<int, int> outside[] = {{-1, BA}, {BA, -1}, {kWheelCount, BA}, {NZ, kWheelCount}};
    for (const auto &[g, w] : outside)
        EXPECT_FALSE(rel.related(g, w, WheelRelationChoice{})) << g << ' ' << w;
    // An out-of-range first wheel gives an empty mask even for the default choice.
    EXPECT_EQ(rel.relatedMask(kWheelCount, WheelRelationChoice{}), 0U);
}

// ---------------------------------------------------------------- scan

// One case for each relation, each pair related by that relation alone (BA-GE by none):
//   30: PA 12 34 (1,2) -> RO 46 22 (1,2), adjacent;  BA 26 78 (3,4) -> GE 14 52 (3,4)
//   28: CA 12 34 (2,3) -> PA 22 46 (4,5), diametral
//   26: CA 12 35 (1,2) -> TO 47 23 (1,2), twin, one even and one odd
//   24: MI 12 34 (1,5) -> TO 46 22 (1,5), GMTV
//   22: FI 12 34 (1,2) -> NZ 46 22 (1,3), CFRZ
//   20: BA 12 34 (2,4) -> PA 46 22 (2,4), BNP
//   18: GE and MI not drawn (adjacent)
DrawTable scanFixture()
{
    test::SpyArchiveBuilder b(32);
    b.wheel(30, PA, {12, 34, 83, 84, 85}).wheel(30, RO, {46, 22, 83, 84, 85});
    b.wheel(30, BA, {81, 82, 26, 78, 85}).wheel(30, GE, {81, 82, 14, 52, 85});
    b.wheel(28, CA, {81, 12, 34, 84, 85}).wheel(28, PA, {81, 82, 83, 22, 46});
    b.wheel(26, CA, {12, 35, 83, 84, 85}).wheel(26, TO, {47, 23, 83, 84, 85});
    b.wheel(24, MI, {12, 82, 83, 84, 34}).wheel(24, TO, {46, 82, 83, 84, 22});
    b.wheel(22, FI, {12, 34, 83, 84, 85}).wheel(22, NZ, {46, 82, 22, 84, 85});
    b.wheel(20, BA, {81, 12, 83, 34, 85}).wheel(20, PA, {81, 46, 83, 22, 85});
    // GE and MI are adjacent, yet no row below expects a case on draw 18, since neither wheel is
    // drawn there.
    b.notDrawn(18, GE).notDrawn(18, MI);
    return b.build();
}

using Found = std::vector<std::tuple<int, int, int>>;  // draw, first wheel, second wheel

// Keeps the returned order, so the tests also check the order in which cases are listed.
Found found(const std::vector<PivotAmboCase> &cases)
{
    Found f;
    for (const PivotAmboCase &c : cases)
        f.emplace_back(c.draw, c.firstWheel, c.secondWheel);
    return f;
}

TEST(PivotAmboScan, OptionsChooseTheCasesOfTheFixture)
{
    const DrawTable t = scanFixture();
    // Newest draw first, and within draw 30 BA before PA, the order every expected list below
    // keeps.
    const Found all{{30, BA, GE}, {30, PA, RO}, {28, CA, PA}, {26, CA, TO}, {24, MI, TO}, {22, FI, NZ}, {20, BA, PA}};
    // Wraps a relation setter into an options setter that turns the all flag off first.
    auto relation = [](std::function<void(WheelRelationChoice &)> set) {
        return [set](PivotAmboOptions &o) {
            o.relations.all = false;
            set(o.relations);
        };
    };
    struct Row {
        const char *name;
        std::function<void(PivotAmboOptions &)> set;
        int end;
        Found expected;
    };
    // Quota rows show the cap only acts between draws: quota 1 still lists both cases of draw 30,
    // and quota 3 stops after draw 28. Only draw 26 has a mixed pair, CA 12 35, so no PD drops it
    // and PD only keeps only it.
    const Row table[] = {
        {"all wheels", [](PivotAmboOptions &) {}, 32, all},
        {"adjacent", relation([](auto &r) { r.adjacent = true; }), 32, {{30, PA, RO}}},
        {"diametral", relation([](auto &r) { r.diametral = true; }), 32, {{28, CA, PA}}},
        {"twin", relation([](auto &r) { r.twin = true; }), 32, {{26, CA, TO}}},
        {"gmtv", relation([](auto &r) { r.gmtv = true; }), 32, {{24, MI, TO}}},
        {"cfrz", relation([](auto &r) { r.cfrz = true; }), 32, {{22, FI, NZ}}},
        {"bnp", relation([](auto &r) { r.bnp = true; }), 32, {{20, BA, PA}}},
        {"adjacent or twin", relation([](auto &r) { r.adjacent = r.twin = true; }), 32, {{30, PA, RO}, {26, CA, TO}}},
        {"no relation", relation([](auto &) {}), 32, {}},
        {"quota 1 finishes its draw", [](PivotAmboOptions &o) { o.quota = 1; }, 32, {{30, BA, GE}, {30, PA, RO}}},
        {"quota 3", [](PivotAmboOptions &o) { o.quota = 3; }, 32, {{30, BA, GE}, {30, PA, RO}, {28, CA, PA}}},
        {"no PD",
         [](PivotAmboOptions &o) { o.mixedPairs = false; },
         32,
         {{30, BA, GE}, {30, PA, RO}, {28, CA, PA}, {24, MI, TO}, {22, FI, NZ}, {20, BA, PA}}},
        {"PD only", [](PivotAmboOptions &o) { o.evenPairs = o.oddPairs = false; }, 32, {{26, CA, TO}}},
        {"no parity", [](PivotAmboOptions &o) { o.evenPairs = o.oddPairs = o.mixedPairs = false; }, 32, {}},
        {"consecutive first",
         [](PivotAmboOptions &o) { o.consecutiveFirst = true; },
         32,
         {{30, BA, GE}, {30, PA, RO}, {28, CA, PA}, {26, CA, TO}, {22, FI, NZ}}},
        {"consecutive second",
         [](PivotAmboOptions &o) { o.consecutiveSecond = true; },
         32,
         {{30, BA, GE}, {30, PA, RO}, {28, CA, PA}, {26, CA, TO}}},
        {"isotopy on both",
         [](PivotAmboOptions &o) { o.isotopy = true; },
         32,
         {{30, BA, GE}, {30, PA, RO}, {26, CA, TO}, {24, MI, TO}, {20, BA, PA}}},
        {"isotopy on one",
         [](PivotAmboOptions &o) { o.isotopy = true, o.isotopyPositions = 1; },
         32,
         {{30, BA, GE}, {30, PA, RO}, {26, CA, TO}, {24, MI, TO}, {22, FI, NZ}, {20, BA, PA}}},
        {"Torino not selected",
         [](PivotAmboOptions &o) { o.wheels &= ~bits({TO}); },
         32,
         {{30, BA, GE}, {30, PA, RO}, {28, CA, PA}, {22, FI, NZ}, {20, BA, PA}}},
        {"position 5 off",
         [](PivotAmboOptions &o) { o.positions &= ~(1U << 5); },
         32,
         {{30, BA, GE}, {30, PA, RO}, {26, CA, TO}, {22, FI, NZ}, {20, BA, PA}}},
        {"end draw 25", [](PivotAmboOptions &) {}, 25, {{24, MI, TO}, {22, FI, NZ}, {20, BA, PA}}},
    };
    // Consecutive first drops the first-wheel pairs at positions 1,5 and 2,4; consecutive second
    // drops second-wheel pairs not side by side. Isotopy on both keeps draws where both pairs
    // share positions, on one adds draw 22 sharing position 1. Position 5 off drops draws 28 and
    // 24.
    for (const Row &row : table) {
        PivotAmboOptions o;
        // A quota of 500 is far above the seven cases, so only the row's own setter can cut the
        // list.
        o.quota = 500;
        row.set(o);
        EXPECT_EQ(found(FindPivotAmboCases(t, o, row.end).cases), row.expected) << row.name;
    }
}

TEST(PivotAmboScan, CaseRecordsPositionsNumbersAndOptions)
{
    PivotAmboOptions o;
    o.quota = 500;
    o.majorMinor = true;
    o.largerDistance = false;
    // End draw 28 puts draw 30 past the end, so the first case found is the CA-PA case of draw 28.
    const PivotAmboRun run = FindPivotAmboCases(scanFixture(), o, 28);
    ASSERT_FALSE(run.cases.empty());
    const PivotAmboCase &c = run.cases.front();
    EXPECT_EQ(c.number, 1);
    EXPECT_EQ((std::array<int, 6>{c.p1, c.p2, c.q1, c.q2, c.values.n1, c.values.n2}),
              (std::array<int, 6>{2, 3, 4, 5, 12, 34}));
    EXPECT_TRUE(c.majorMinor);
    EXPECT_FALSE(c.largerDistance);
    // The derived ambo stood as 22 46: its sum and difference do not depend on the order.
    EXPECT_EQ(c.values.n5, 68);
    EXPECT_EQ(c.values.n6, 24);
    // Case numbers run from 1 up to the count without gaps.
    EXPECT_EQ(run.cases.back().number, static_cast<int>(run.cases.size()));
}

TEST(PivotAmboScan, AgreesWithTheStraightforwardLoops)
{
    const DrawTable t(syntheticDraws(1500, 24));
    const WheelRelations rel;
    struct Setup {
        WheelRelationChoice relations;
        bool consecutiveFirst, consecutiveSecond;
        int isotopy;
        unsigned positions;
        bool mixed;
    };
    WheelRelationChoice ring;
    ring.all = false;
    ring.adjacent = ring.cfrz = true;
    const Setup setups[] = {
        {WheelRelationChoice{}, false, false, 0, 0x3E, true},
        {ring, false, true, 1, 0x3E, true},
        {WheelRelationChoice{}, true, false, 2, 0x2E, false},
    };
    for (const Setup &s : setups) {
        PivotAmboOptions o;
        o.relations = s.relations;
        o.consecutiveFirst = s.consecutiveFirst;
        o.consecutiveSecond = s.consecutiveSecond;
        o.isotopy = s.isotopy != 0;
        // One shared position maps to 1, both to 2; with isotopy off the value is unused and the
        // reference gets 0.
        o.isotopyPositions = s.isotopy == 1 ? 1 : 2;
        o.positions = s.positions;
        o.mixedPairs = s.mixed;
        o.quota = 400;
        test::PivotScanSetup ref;
        ref.consecutiveFirst = s.consecutiveFirst;
        ref.consecutiveSecond = s.consecutiveSecond;
        ref.isotopy = s.isotopy;
        ref.positions = s.positions;
        ref.mixed = s.mixed;
        ref.quota = 400;
        for (int g = 0; g < kWheelCount; ++g)
            for (int w = 0; w < kWheelCount; ++w)
                ref.related[static_cast<std::size_t>(g)][static_cast<std::size_t>(w)] = rel.related(g, w, s.relations);
        std::vector<test::PivotMatch> fast;
        // scanPivotAmboCases takes the relations object directly; only draws, wheels and positions
        // are compared.
        for (const PivotAmboCase &c : scanPivotAmboCases(t, rel, o, 1500))
            fast.push_back({c.draw, c.firstWheel, c.p1, c.p2, c.secondWheel, c.q1, c.q2});
        const std::vector<test::PivotMatch> slow = test::referencePivotScan(t, ref, 1500);
        // More than ten matches keep the comparison from passing on a near-empty list.
        EXPECT_GT(slow.size(), 10U);
        EXPECT_EQ(fast, slow);
    }
}

// ---------------------------------------------------------------- verification

// A case on draw 10 of a 40-draw archive, first wheel FI, second wheel RO, with
// AA 48, V1 69, V2 21 (generating ambo 12 34).
struct VerifyRow {
    const char *name;
    std::vector<std::tuple<int, int, std::array<int, 5>>> draws;  // draw, wheel, numbers
    std::function<void(PivotAmboOptions &)> set;
    int caseDraw;
    int colpo;
    PivotAmboOutcome outcome;
    // For a pending case g counts the draws still to come: a case on draw 37 of 40 has 3, a case
    // on the last draw 0.
    int g;
    PivotAmboTallies tallies;  // cases stays 1
};

TEST(PivotAmboVerification, HitsOutcomesAndTallies)
{
    using O = PivotAmboOutcome;
    auto none = [](PivotAmboOptions &) {};
    // One case per row, so cases in the tallies is always 1.
    auto t = [](int ambate, int secchi, int in3, int terni, int pos, int neg, int pend) {
        return PivotAmboTallies{ambate, secchi, in3, terni, pos, neg, pend, 1};
    };
    // The first row's draw-14 hit is not counted because checking stops at the first colpo with a
    // hit. Three numbers on MI count two ambi secchi and a terno; V1 and V2 alone on NZ count one
    // ambo in terzina. An ambata on BA does not count, as ambate are checked only on FI and RO.
    const VerifyRow table[] = {
        {"ambata on the first wheel at colpo 3; later draws unseen",
         {{13, FI, {48, 1, 2, 3, 4}}, {14, RO, {48, 69, 21, 1, 2}}},
         none,
         10,
         3,
         O::Positive,
         0,
         t(1, 0, 0, 0, 1, 0, 0)},
        {"ambata on both wheels",
         {{12, FI, {1, 2, 48, 3, 4}}, {12, RO, {48, 1, 2, 3, 4}}},
         none,
         10,
         2,
         O::Positive,
         0,
         t(2, 0, 0, 0, 1, 0, 0)},
        {"a wheel with all three", {{11, MI, {21, 69, 48, 1, 2}}}, none, 10, 1, O::Positive, 0, t(0, 2, 0, 1, 1, 0, 0)},
        {"two of three", {{15, NZ, {69, 21, 1, 2, 3}}}, none, 10, 5, O::Positive, 0, t(0, 0, 1, 0, 1, 0, 0)},
        {"nothing checked",
         {{11, FI, {21, 69, 48, 1, 2}}},
         [](PivotAmboOptions &o) { o.checkAmbata = o.checkAmbi = o.checkTerzina = false; },
         10,
         0,
         O::Negative,
         0,
         t(0, 0, 0, 0, 0, 1, 0)},
        {"ambata only on another wheel",
         {{11, BA, {48, 1, 2, 3, 4}}},
         none,
         10,
         0,
         O::Negative,
         0,
         t(0, 0, 0, 0, 0, 1, 0)},
        {"three draws before the last: pending", {}, none, 37, 0, O::Pending, 3, t(0, 0, 0, 0, 0, 0, 1)},
        {"on the last draw: pending with 0", {}, none, 40, 0, O::Pending, 0, t(0, 0, 0, 0, 0, 0, 1)},
        {"nine before the last: negative", {}, none, 31, 0, O::Negative, 0, t(0, 0, 0, 0, 0, 1, 0)},
        {"a hit near the end is still seen",
         {{40, RO, {48, 1, 2, 3, 4}}},
         none,
         36,
         4,
         O::Positive,
         0,
         t(1, 0, 0, 0, 1, 0, 0)},
    };
    for (const VerifyRow &row : table) {
        SCOPED_TRACE(row.name);
        test::SpyArchiveBuilder b(40);
        // Only the listed wheels of the listed draws are set; the rest is left to the builder.
        for (const auto &[d, w, numbers] : row.draws)
            b.wheel(d, w, numbers);
        PivotAmboOptions o;
        row.set(o);
        PivotAmboCase c;
        c.draw = row.caseDraw;
        c.firstWheel = FI;
        c.secondWheel = RO;
        c.values = derivePivotAmbo(12, 34, 46, 22, false, true);
        verifyPivotAmboCase(b.build(), o, c);
        EXPECT_EQ(c.colpo, row.colpo);
        EXPECT_EQ(c.outcome, row.outcome);
        EXPECT_EQ(c.g, row.g);
        // tallyPivotAmboCases over a one-case list, so each tally is 0 or the case's own hits.
        const PivotAmboTallies got = tallyPivotAmboCases({c});
        const PivotAmboTallies &want = row.tallies;
        EXPECT_EQ((std::array<int, 8>{got.ambate, got.ambiSecchi, got.ambiIn3, got.terniIn3, got.positives,
                                      got.negatives, got.pending, got.cases}),
                  (std::array<int, 8>{want.ambate, want.ambiSecchi, want.ambiIn3, want.terniIn3, want.positives,
                                      want.negatives, want.pending, want.cases}));
    }
}

// AA and V1 are both 20, so 20 40 on MI is an AA-V2 ambo and a terzina hit, but not an AA-V1 ambo
// or a terno.
TEST(PivotAmboVerification, AmbataEqualToACompanionMakesNoAmbo)
{
    test::SpyArchiveBuilder b(20);
    b.wheel(11, MI, {20, 40, 1, 2, 3});
    PivotAmboCase c;
    c.draw = 10;
    c.firstWheel = FI;
    c.secondWheel = RO;
    c.values.aa = 20;
    c.values.v1 = 20;
    c.values.v2 = 40;
    verifyPivotAmboCase(b.build(), PivotAmboOptions{}, c);
    EXPECT_EQ(c.amboV1Wheels, 0U);
    EXPECT_EQ(c.amboV2Wheels, bits({MI}));
    EXPECT_EQ(c.terzinaWheels, bits({MI}));
    EXPECT_EQ(c.ternoWheels, 0U);
}

}  // namespace
