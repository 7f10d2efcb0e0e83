/*
 * Finds pivot-ambo cases and checks each on the draws that follow it. The scan walks back from the
 * end draw, takes every allowed pair of one wheel and looks on the related second wheels of that
 * same draw for the pair's sum and difference at allowed positions; each match gets its numbers
 * from derivePivotAmbo. Verification reads the following draws for the ambata and its companions,
 * and the tally counts hit wheels and outcomes. Scan and verification each bound the options
 * themselves, so either can be called alone.
 */
#include "wheelpairs/PivotAmboSearch.h"

#include "analysis/OccurrenceIndex.h"
#include "core/DrawBounds.h"
#include "core/Tables.h"
#include "wheelpairs/PivotAmboDerivation.h"
#include "wheelpairs/WheelRelations.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace qv {

namespace {

bool parityAllowed(int n1, int n2, const PivotAmboOptions &o)
{
    // Counts the even numbers of the pair: 2 selects the PP flag, 0 the DD flag, 1 the PD flag.
    const int even = (n1 % 2 == 0 ? 1 : 0) + (n2 % 2 == 0 ? 1 : 0);
    return even == 2 ? o.evenPairs : even == 0 ? o.oddPairs : o.mixedPairs;
}

bool positionUsed(unsigned positions, int p)
{
    return (positions >> p) & 1U;
}

bool generatingPositions(int p1, int p2, const PivotAmboOptions &o)
{
    // With the first wheel's adjacency ticked only neighbouring positions, such as 2 and 3, may
    // generate.
    return positionUsed(o.positions, p1) && positionUsed(o.positions, p2) && (!o.consecutiveFirst || p2 == p1 + 1);
}

bool derivedPositions(int p1, int p2, int q1, int q2, const PivotAmboOptions &o)
{
    if (!positionUsed(o.positions, q1) || !positionUsed(o.positions, q2))
        return false;
    if (o.consecutiveSecond && q2 != q1 + 1)
        return false;
    if (o.isotopy)
        return o.isotopyPositions == 1 ? (q1 == p1 || q2 == p2) : (q1 == p1 && q2 == p2);
    return true;
}

// The options held to what the table can answer: wheels and positions to their sets, the
// Colpi to 0..kMaxDraws as every case search holds it and the quota to at least 1.
PivotAmboOptions bounded(PivotAmboOptions o)
{
    o.wheels = clampWheelBits(o.wheels);
    o.positions &= kAllPositionBits;
    o.colpi = clampCount(o.colpi);
    o.quota = std::max(1, o.quota);
    return o;
}

}  // namespace

std::vector<PivotAmboCase> scanPivotAmboCases(const DrawTable &table, const WheelRelations &relations,
                                              const PivotAmboOptions &options, int endDraw)
{
    std::vector<PivotAmboCase> cases;
    const PivotAmboOptions o = bounded(options);
    if (!o.anyParity())
        return cases;
    const int quota = o.quota;
    // Each first wheel's second wheels are worked out once per run: its related wheels that are
    // also selected.
    std::array<unsigned, kWheelCount> secondWheels{};
    for (int g = 0; g < kWheelCount; ++g)
        secondWheels[static_cast<std::size_t>(g)] = relations.relatedMask(g, o.relations) & o.wheels;

    // An end draw past the table starts at its last draw; one below 1 finds nothing.
    for (int i = std::min(endDraw, table.drawCount()); i >= 1; --i) {
        // The national wheel is never a first wheel.
        for (int g = 0; g < kWheelCount - 1; ++g) {
            if (!((o.wheels >> g) & 1U) || !table.wheelDrawn(i, g))
                continue;
            const std::array<int, kPositions> first = table.distinctWheel(i, g);
            for (int p1 = 1; p1 <= 4; ++p1) {
                for (int p2 = p1 + 1; p2 <= 5; ++p2) {
                    if (!generatingPositions(p1, p2, o))
                        continue;
                    const int n1 = first[static_cast<std::size_t>(p1 - 1)];
                    const int n2 = first[static_cast<std::size_t>(p2 - 1)];
                    if (n1 == 0 || n2 == 0 || !parityAllowed(n1, n2, o))
                        continue;
                    const int n3 = ReduceTo90(n1 + n2);
                    const int n4 = std::abs(n1 - n2);
                    // A difference of 0 means the two numbers are equal, and a sum equal to the
                    // difference would need that one number at both derived positions, so neither
                    // pair is looked for.
                    if (n3 == n4 || n4 == 0)
                        continue;
                    for (unsigned ws = secondWheels[static_cast<std::size_t>(g)]; ws; ws &= ws - 1) {
                        const int w = std::countr_zero(ws);
                        // The mask rules out almost every wheel before its positions are read.
                        const NumberMask m = table.mask(i, w);
                        if (!m.has(n3) || !m.has(n4))
                            continue;
                        const std::array<int, kPositions> second = table.distinctWheel(i, w);
                        for (int q1 = 1; q1 <= 4; ++q1) {
                            for (int q2 = q1 + 1; q2 <= 5; ++q2) {
                                if (!derivedPositions(p1, p2, q1, q2, o))
                                    continue;
                                const int r = second[static_cast<std::size_t>(q1 - 1)];
                                const int s = second[static_cast<std::size_t>(q2 - 1)];
                                if (!((r == n3 && s == n4) || (r == n4 && s == n3)))
                                    continue;
                                PivotAmboCase c;
                                c.number = static_cast<int>(cases.size()) + 1;
                                c.draw = i;
                                c.firstWheel = g;
                                c.p1 = p1;
                                c.p2 = p2;
                                c.secondWheel = w;
                                c.q1 = q1;
                                c.q2 = q2;
                                c.majorMinor = o.majorMinor;
                                c.largerDistance = o.largerDistance;
                                c.values = derivePivotAmbo(n1, n2, r, s, o.majorMinor, o.largerDistance);
                                cases.push_back(c);
                            }
                        }
                    }
                }
            }
        }
        // The quota is checked only after a whole draw, so that draw may overshoot it: with quota
        // 20, 18 cases found and 3 more in the draw, 21 are returned.
        if (static_cast<int>(cases.size()) >= quota)
            break;
    }
    return cases;
}

void verifyPivotAmboCase(const DrawTable &table, const PivotAmboOptions &options, PivotAmboCase &c)
{
    const PivotAmboOptions o = bounded(options);
    const int last = table.drawCount();
    const int aa = c.values.aa;
    const int v1 = c.values.v1;
    const int v2 = c.values.v2;
    c.colpi = o.colpi;
    // A case the table does not hold is verified on no draw.
    const int draw = std::clamp(c.draw, 0, last + 1);
    for (int colpo = 1; colpo <= o.colpi; ++colpo) {
        const int k = draw + colpo;
        if (k > last)
            break;
        bool hit = false;
        // The ambata is looked for only on the case's two wheels, and these flags are rewritten on
        // every colpo, so afterwards they describe the hit draw or the last draw read.
        if (o.checkAmbata) {
            c.ambataOnFirst = table.mask(k, c.firstWheel).has(aa);
            c.ambataOnSecond = table.mask(k, c.secondWheel).has(aa);
            hit = c.ambataOnFirst || c.ambataOnSecond;
        }
        // The ambo and terzina bits are ORed in, but the loop returns at the first draw that sets
        // any of them, so they hold that draw's wheels alone.
        for (int x = 0; x < kWheelCount; ++x) {
            const NumberMask m = table.mask(k, x);
            const unsigned bit = 1U << x;
            // An ambo needs two different numbers: AA equal to V1 never makes one.
            if (o.checkAmbi) {
                if (aa != v1 && m.has(aa) && m.has(v1))
                    c.amboV1Wheels |= bit;
                if (aa != v2 && m.has(aa) && m.has(v2))
                    c.amboV2Wheels |= bit;
            }
            if (o.checkTerzina) {
                int held = 0;
                for (int p = 1; p <= kPositions; ++p) {
                    const int n = table.distinctNumber(k, x, p);
                    // Each position counts once: held 2 means two of the numbers stand on that
                    // wheel, 3 means all three.
                    if (n != 0 && (n == aa || n == v1 || n == v2))
                        ++held;
                }
                if (held >= 2)
                    c.terzinaWheels |= bit;
                if (held >= 3)
                    c.ternoWheels |= bit;
            }
        }
        // A terno needs no test of its own, since it always sets the terzina bit as well.
        if (hit || c.amboV1Wheels || c.amboV2Wheels || c.terzinaWheels) {
            c.colpo = colpo;
            c.outcome = PivotAmboOutcome::Positive;
            return;
        }
    }
    // Colpi that reach past the last draw leave the case open: draw 100, colpi 9, last 105 and no
    // hit in 101..105 make it pending.
    if (draw + o.colpi > last) {
        c.outcome = PivotAmboOutcome::Pending;
        c.g = delayFrom(draw, last);
    } else {
        c.outcome = PivotAmboOutcome::Negative;
    }
}

PivotAmboTallies tallyPivotAmboCases(const std::vector<PivotAmboCase> &cases)
{
    PivotAmboTallies t;
    t.cases = static_cast<int>(cases.size());
    for (const PivotAmboCase &c : cases) {
        // Every hit wheel counts: a case with the ambata on both its wheels adds 2 ambate.
        t.ambate += (c.ambataOnFirst ? 1 : 0) + (c.ambataOnSecond ? 1 : 0);
        t.ambiSecchi += std::popcount(c.amboV1Wheels) + std::popcount(c.amboV2Wheels);
        t.terniIn3 += std::popcount(c.ternoWheels);
        // Wheels with exactly two of the three numbers: terzina 0b0110 with terno 0b0100 adds 1 to
        // ambiIn3 and 1 to terniIn3.
        t.ambiIn3 += std::popcount(c.terzinaWheels & ~c.ternoWheels);
        switch (c.outcome) {
        case PivotAmboOutcome::Positive:
            ++t.positives;
            break;
        case PivotAmboOutcome::Pending:
            ++t.pending;
            break;
        case PivotAmboOutcome::Negative:
            ++t.negatives;
            break;
        }
    }
    return t;
}

PivotAmboRun FindPivotAmboCases(const DrawTable &table, const PivotAmboOptions &options, int endDraw)
{
    // The relations are fixed, so one table built on the first call serves every run.
    static const WheelRelations relations;
    PivotAmboRun run;
    run.cases = scanPivotAmboCases(table, relations, options, endDraw);
    for (PivotAmboCase &c : run.cases)
        verifyPivotAmboCase(table, options, c);
    run.tallies = tallyPivotAmboCases(run.cases);
    return run;
}

}  // namespace qv
