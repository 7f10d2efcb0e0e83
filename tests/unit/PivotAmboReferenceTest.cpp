/*
 * Checks the pivot-ambo derivation, the repeated-distance choice, the case search and the
 * verification against plain reference versions from the test support headers. derivePivotAmbo is
 * compared field by field with referenceDerivation over every generating ambo of two different
 * numbers. FindPivotAmboCases is run on generated archives under several option sets; its cases
 * must match referencePivotScan in order, and each case's values, hits, outcome and the run's
 * tallies are rebuilt by hand from the reference. fieldsOf flattens a derivation so one comparison
 * reports any differing field, and setupOf copies the options into the reference scan's setup,
 * relation table included.
 */
#include "tests/support/GeneratedArchives.h"
#include "tests/support/WheelPairReference.h"
#include "wheelpairs/PivotAmboDerivation.h"
#include "wheelpairs/PivotAmboSearch.h"
#include "wheelpairs/WheelRelations.h"

#include <gtest/gtest.h>

#include <bit>

using namespace qv;
using namespace qv::test;

namespace {

// The field order is arbitrary but the same on both sides; on a mismatch the whole vector is
// printed.
std::vector<int> fieldsOf(const PivotAmboDerivation &v)
{
    return {v.n1, v.n2,       v.n3,       v.n4,       v.n5,       v.n6,   v.n7,   v.n8,   v.n9,  v.a,
            v.b,  v.c,        v.d,        v.n10,      v.n11,      v.n12,  v.n13,  v.n14,  v.v1,  v.v2,
            v.aa, v.sides[0], v.sides[1], v.sides[2], v.sides[3], v.e[0], v.e[1], v.e[2], v.e[3]};
}

// The options of one run and the same options as the plain scan reads them.
struct ScanRun {
    // Printed in every failure message of the run, together with the archive name and end draw.
    const char *name;
    PivotAmboOptions options;
};

// The second run keeps the first's quota of 120 and changes more on top; every later run starts
// again from default options.
std::vector<ScanRun> runs()
{
    std::vector<ScanRun> out;
    PivotAmboOptions o;
    o.quota = 120;
    out.push_back({"options at load, a larger quota", o});
    o.colpi = 1;
    o.majorMinor = true;
    o.largerDistance = false;
    o.checkAmbi = false;
    out.push_back({"one colpo, major and minor, smaller distance, no ambi", o});
    o = PivotAmboOptions{};
    o.colpi = 18;
    o.quota = 60;
    o.relations.all = false;
    o.relations.adjacent = o.relations.twin = o.relations.cfrz = true;
    o.evenPairs = false;
    o.checkAmbata = false;
    o.consecutiveSecond = true;
    out.push_back({"18 colpi, three relations, no even pairs, no ambata", o});
    o = PivotAmboOptions{};
    o.quota = 40;
    o.isotopy = true;
    // With isotopy on, setupOf passes this count as the reference's isotopy value; with isotopy
    // off the reference gets 0.
    o.isotopyPositions = 1;
    o.positions = 0x2E;
    o.wheels = 0x6F5;
    o.checkTerzina = false;
    out.push_back({"isotopy on one position, positions 1 2 3 5, some wheels", o});
    o = PivotAmboOptions{};
    o.quota = 30;
    o.consecutiveFirst = true;
    o.isotopy = true;
    o.oddPairs = o.mixedPairs = false;
    o.relations.all = false;
    o.relations.diametral = o.relations.gmtv = o.relations.bnp = true;
    out.push_back({"consecutive first pair, both positions shared, even pairs only", o});
    return out;
}

// The relation choice becomes a full first-wheel by second-wheel table of rel.related, so the
// reference scan needs no relation logic of its own.
PivotScanSetup setupOf(const PivotAmboOptions &o, const WheelRelations &rel)
{
    PivotScanSetup s;
    s.even = o.evenPairs;
    s.odd = o.oddPairs;
    s.mixed = o.mixedPairs;
    s.consecutiveFirst = o.consecutiveFirst;
    s.consecutiveSecond = o.consecutiveSecond;
    s.isotopy = o.isotopy ? o.isotopyPositions : 0;
    s.wheels = o.wheels;
    s.positions = o.positions;
    s.quota = o.quota;
    for (int g = 0; g < kWheelCount; ++g)
        for (int w = 0; w < kWheelCount; ++w)
            s.related[static_cast<std::size_t>(g)][static_cast<std::size_t>(w)] = rel.related(g, w, o.relations);
    return s;
}

}  // namespace

// Every generating ambo of two different numbers, with its derived ambo in either order,
// under both variants and both tie-breaks: each number of the chain against the plain
// steps of the detail view.
TEST(PivotAmboReference, DerivationOfEveryGeneratingAmbo)
{
    // n3 is the sum brought back into 1..90 and n4 the absolute difference; pairs where they are
    // equal are skipped because the derived ambo would not hold two different numbers. For example
    // 30 and 60 give n3 90 and n4 30.
    for (int n1 = 1; n1 <= 90; ++n1)
        for (int n2 = 1; n2 <= 90; ++n2) {
            if (n1 == n2)
                continue;
            const int n3 = n1 + n2 > 90 ? n1 + n2 - 90 : n1 + n2, n4 = std::abs(n1 - n2);
            if (n3 == n4)
                continue;
            // Both orders of the derived ambo, both major/minor settings and both tie-breaks:
            // eight derivations for each generating pair.
            for (const auto &[r, s] : {std::pair(n3, n4), std::pair(n4, n3)})
                for (bool majorMinor : {false, true})
                    for (bool larger : {true, false})
                        ASSERT_EQ(fieldsOf(derivePivotAmbo(n1, n2, r, s, majorMinor, larger)),
                                  fieldsOf(referenceDerivation(n1, n2, r, s, majorMinor, larger)))
                            << n1 << ' ' << n2 << " derived " << r << ' ' << s << " major/minor " << majorMinor
                            << " larger " << larger;
        }
}

// The repeated distance of every quadrature made of the distances 0, 1, 2, 44 and 45.
TEST(PivotAmboReference, RepeatedDistanceOfEverySideSet)
{
    // Five values in four sides give 625 side sets, each checked under both tie-breaks.
    const int values[] = {0, 1, 2, 44, 45};
    for (int a : values)
        for (int b : values)
            for (int c : values)
                for (int d : values) {
                    const std::array<int, 4> sides{a, b, c, d};
                    for (bool larger : {true, false}) {
                        // Only nonzero distances are counted, in ascending value order, so a side
                        // of 0 never becomes the answer.
                        std::vector<std::pair<int, int>> counts;
                        for (int v : {1, 2, 44, 45})
                            if (const int k = static_cast<int>(std::count(sides.begin(), sides.end(), v)))
                                counts.emplace_back(v, k);
                        int want = 0;
                        // The tie is exactly two distinct distances with equal counts: larger
                        // picks the higher value, otherwise the lower; sides 1 1 44 44 give 44
                        // with larger and 1 without.
                        if (counts.size() == 2 && counts[0].second == counts[1].second)
                            want = larger ? counts[1].first : counts[0].first;
                        else
                            for (const auto &[v, k] : counts)
                                if (want == 0 || k > static_cast<int>(std::count(sides.begin(), sides.end(), want)))
                                    want = v;
                        ASSERT_EQ(repeatedDistance(sides, larger), want)
                            << a << ' ' << b << ' ' << c << ' ' << d << " larger " << larger;
                    }
                }
}

// "ELABORA" on made-up archives against the plain scan, the plain derivation of each
// case from the numbers its draw holds, and the plain verification and tallies.
TEST(PivotAmboReference, RunMatchesThePlainScanDerivationAndVerification)
{
    // One default relations object feeds every reference setup.
    const WheelRelations rel;
    for (const GeneratedArchive &a : referenceArchives()) {
        const DrawTable &t = a.table;
        for (const ScanRun &run : runs())
            for (int end : {t.drawCount(), t.drawCount() - 5, t.drawCount() / 2}) {
                const std::string what = a.name + ", " + run.name + ", end " + std::to_string(end);
                const PivotAmboOptions &o = run.options;
                const PivotAmboRun got = FindPivotAmboCases(t, o, end);
                const std::vector<PivotMatch> want = referencePivotScan(t, setupOf(o, rel), end);
                ASSERT_EQ(got.cases.size(), want.size()) << what;
                PivotAmboTallies tallies;
                for (std::size_t i = 0; i < want.size(); ++i) {
                    const PivotAmboCase &c = got.cases[i];
                    const PivotMatch &m = want[i];
                    // Cases must come in the reference's order, with the same draw, wheels and
                    // positions.
                    ASSERT_EQ((PivotMatch{c.draw, c.firstWheel, c.p1, c.p2, c.secondWheel, c.q1, c.q2}), m) << what;
                    ASSERT_EQ(c.number, static_cast<int>(i) + 1);
                    // The derivation is rebuilt from the numbers the draw holds at the matched
                    // positions, the first wheel's pair as generating ambo and the second wheel's
                    // pair as derived ambo.
                    const PivotAmboDerivation v = referenceDerivation(
                        t.number(m.draw, m.g, m.p1), t.number(m.draw, m.g, m.p2), t.number(m.draw, m.w, m.q1),
                        t.number(m.draw, m.w, m.q2), o.majorMinor, o.largerDistance);
                    ASSERT_EQ(fieldsOf(c.values), fieldsOf(v)) << what << " case " << i + 1;
                    const ReferenceVerification r =
                        referenceVerification(t, c, o.colpi, o.checkAmbata, o.checkAmbi, o.checkTerzina);
                    ASSERT_EQ(c.colpi, o.colpi);
                    ASSERT_EQ(c.ambataOnFirst, r.ambataOnFirst) << what << " case " << i + 1;
                    ASSERT_EQ(c.ambataOnSecond, r.ambataOnSecond) << what << " case " << i + 1;
                    ASSERT_EQ(c.amboV1Wheels, r.amboV1) << what << " case " << i + 1;
                    ASSERT_EQ(c.amboV2Wheels, r.amboV2) << what << " case " << i + 1;
                    ASSERT_EQ(c.terzinaWheels, r.terzina) << what << " case " << i + 1;
                    ASSERT_EQ(c.ternoWheels, r.terno) << what << " case " << i + 1;
                    ASSERT_EQ(c.colpo, r.colpo) << what << " case " << i + 1;
                    ASSERT_EQ(c.outcome, r.outcome) << what << " case " << i + 1;
                    ASSERT_EQ(c.g, r.g) << what << " case " << i + 1;
                    // Ambate add one for each case wheel with an ambata, ambi secchi are the set
                    // bits of both ambo masks, and ambi in terzina are terzina wheels that are not
                    // terno wheels.
                    tallies.ambate += (r.ambataOnFirst ? 1 : 0) + (r.ambataOnSecond ? 1 : 0);
                    tallies.ambiSecchi += std::popcount(r.amboV1) + std::popcount(r.amboV2);
                    tallies.ambiIn3 += std::popcount(r.terzina & ~r.terno);
                    tallies.terniIn3 += std::popcount(r.terno);
                    tallies.positives += r.outcome == PivotAmboOutcome::Positive ? 1 : 0;
                    tallies.negatives += r.outcome == PivotAmboOutcome::Negative ? 1 : 0;
                    tallies.pending += r.outcome == PivotAmboOutcome::Pending ? 1 : 0;
                }
                tallies.cases = static_cast<int>(want.size());
                const PivotAmboTallies &g = got.tallies;
                // Compared as arrays so one assertion shows every tally at once.
                ASSERT_EQ((std::array{g.ambate, g.ambiSecchi, g.ambiIn3, g.terniIn3, g.positives, g.negatives,
                                      g.pending, g.cases}),
                          (std::array{tallies.ambate, tallies.ambiSecchi, tallies.ambiIn3, tallies.terniIn3,
                                      tallies.positives, tallies.negatives, tallies.pending, tallies.cases}))
                    << what;
            }
    }
}

// The verification of every hit kind on hand-placed draws of a random archive: each
// number of the case put in the draw at a given colpo, alone and together.
TEST(PivotAmboReference, VerificationOfPlacedNumbers)
{
    // Generating ambo 12 34 with derived ambo 46 22 under the default tie-break, the same chain as
    // the four-equal-sides row of the derivation tests.
    const PivotAmboDerivation v = derivePivotAmbo(12, 34, 46, 22, false, true);  // AA 48, V1 69, V2 21
    const struct {
        const char *name;
        std::vector<std::array<int, 4>> puts;  // colpo, wheel, position, number
    } cases[] = {
        {"ambata on the first wheel", {{3, 2, 1, 48}}},
        {"ambata on the second wheel, last colpo", {{9, 7, 5, 48}}},
        {"ambo AA V1 on the Nazionale", {{2, 10, 1, 48}, {2, 10, 4, 69}}},
        {"terno on Bari", {{4, 0, 1, 21}, {4, 0, 3, 48}, {4, 0, 5, 69}}},
        {"V1 and V2 on Venezia", {{1, 9, 2, 69}, {1, 9, 3, 21}}},
        {"two colpi: the first only", {{5, 4, 2, 21}, {5, 4, 1, 69}, {6, 2, 1, 48}}},
    };
    // Each case starts from a fresh copy of the archive, so numbers put for one case do not reach
    // the next.
    for (const auto &c : cases) {
        std::vector<DrawRecord> draws = referenceArchive("edged-120").draws;
        // The three case numbers are passed to removeNumber, with the mask of all three, before
        // any placement, so that the placements below decide the hits.
        NumberMask mine;
        for (int n : {48, 69, 21})
            mine.set(n);
        for (int n : {48, 69, 21})
            removeNumber(draws, n, mine);
        // A number put at colpo c lands on draw 50 + c, so colpo 1 is the draw right after the
        // case.
        const int caseDraw = 50;
        for (const auto &[colpo, wheel, position, number] : c.puts)
            putNumber(draws, caseDraw + colpo, wheel, position, number);
        const DrawTable t(draws);
        PivotAmboCase pc;
        pc.draw = caseDraw;
        // Wheels 2 and 7 are the first and second wheels the case names refer to; a placement on
        // any other wheel only counts for the ambi and terzina checks.
        pc.firstWheel = 2;
        pc.secondWheel = 7;
        pc.values = v;
        // Colpi 1 and 9 decide whether later placements are in reach; checks runs over all eight
        // combinations, bit 0 ambata, bit 1 ambi, bit 2 terzina.
        for (int colpi : {1, 9})
            for (int checks = 0; checks < 8; ++checks) {
                PivotAmboOptions o;
                o.colpi = colpi;
                o.checkAmbata = (checks & 1) != 0;
                o.checkAmbi = (checks & 2) != 0;
                o.checkTerzina = (checks & 4) != 0;
                // verifyPivotAmboCase fills the case it is given, so it works on a copy and the
                // reference reads the untouched pc.
                PivotAmboCase got = pc;
                verifyPivotAmboCase(t, o, got);
                const ReferenceVerification r =
                    referenceVerification(t, pc, colpi, o.checkAmbata, o.checkAmbi, o.checkTerzina);
                const std::string what =
                    std::string(c.name) + " colpi " + std::to_string(colpi) + " checks " + std::to_string(checks);
                ASSERT_EQ(got.colpo, r.colpo) << what;
                ASSERT_EQ(got.outcome, r.outcome) << what;
                ASSERT_EQ((std::array{got.amboV1Wheels, got.amboV2Wheels, got.terzinaWheels, got.ternoWheels}),
                          (std::array{r.amboV1, r.amboV2, r.terzina, r.terno}))
                    << what;
                ASSERT_EQ(std::pair(got.ambataOnFirst, got.ambataOnSecond),
                          std::pair(r.ambataOnFirst, r.ambataOnSecond))
                    << what;
            }
    }
}
