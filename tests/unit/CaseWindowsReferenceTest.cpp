// The case windows and the coverage of a set on them against the plain reading: the
// chosen cases' draws from Inizio to End within the archive and the scope's last draw,
// read wheel by wheel and position by position.
#include "analysis/CaseWindows.h"
#include "analysis/SetCoverage.h"
#include "analysis/WindowBitRows.h"
#include "core/Random.h"
#include "tests/support/CoverageReference.h"
#include "tests/support/GeneratedCases.h"

#include <gtest/gtest.h>

#include <string>

using namespace qv;

namespace {

// Filters the windows test walks; the coverage test below leaves out WithoutHit.
const CaseFilter kFilters[] = {CaseFilter::Uncovered, CaseFilter::All, CaseFilter::WithoutHit};

// Last draws that cut windows: none, the newest case's draw, a draw inside the list.
std::vector<int> lastDraws(const CaseList &cases)
{
    // kNoDrawLimit comes first, so an empty list still gets one scope. The middle pick takes index
    // size / 2, for example row 2 of five cases.
    std::vector<int> out{kNoDrawLimit};
    if (!cases.empty()) {
        out.push_back(cases.cases.front().draw);
        out.push_back(cases.cases[static_cast<std::size_t>(cases.size() / 2)].end);
    }
    return out;
}

// Random sets of 1 to 12 numbers, some from the narrow pool so that the high sortes hit.
std::vector<NumberMask> randomSets(Random &random, int count)
{
    std::vector<NumberMask> out;
    for (int i = 0; i < count; ++i) {
        NumberMask set;
        // Sizes cycle 1 to 12 with i, and every third set draws from the pool of 14. The loop
        // keeps drawing until the count is reached, because a repeated number leaves the count
        // unchanged.
        const int size = 1 + i % 12;
        const int pool = i % 3 == 0 ? 14 : 90;
        while (set.count() < size)
            set.set(random.oneTo(pool));
        // Every fifth set also gets 90, which adds a number beyond size whenever the draws did not
        // already hold it, as for i = 0, whose pool stops at 14.
        if (i % 5 == 0)
            set.set(90);
        out.push_back(set);
    }
    return out;
}

}  // namespace

TEST(CaseWindowsReference, WindowsHoldTheChosenCasesDrawsWithinTheArchive)
{
    for (const test::GeneratedCases &g : test::generatedCaseLists())
        for (CaseFilter filter : kFilters)
            for (int lastDraw : lastDraws(g.cases)) {
                SCOPED_TRACE(g.name + " filter " + std::to_string(static_cast<int>(filter)) + " last " +
                             std::to_string(lastDraw));
                const DrawTable &t = *g.table;
                const WindowScope scope{filter, lastDraw};
                const CaseWindows windows(t, g.cases, g.wheels, scope);
                std::vector<int> wheels;
                // The expected wheel order is ascending index over the selected wheels; each
                // draw's masks come back in this same order.
                for (int w = 0; w < kWheelCount; ++w)
                    if (g.wheels[static_cast<std::size_t>(w)])
                        wheels.push_back(w);
                ASSERT_EQ(windows.wheels(), wheels);
                std::size_t next = 0;
                // Windows exist only for chosen cases, in list order. next walks them in step, so
                // each window must name the case index it came from.
                for (int i = 0; i < g.cases.size(); ++i) {
                    const CaseRecord &c = g.cases.cases[static_cast<std::size_t>(i)];
                    if (!test::chosenCase(c, filter))
                        continue;
                    ASSERT_LT(next, windows.windows().size());
                    const CaseWindows::Window &win = windows.windows()[next++];
                    ASSERT_EQ(win.caseIndex, i);
                    const auto [first, last] = test::windowDraws(t, c, lastDraw);
                    // When last precedes first, the count is zero and firstDraw is not compared.
                    ASSERT_EQ(win.drawCount, std::max(0, last - first + 1)) << "case " << i;
                    if (win.drawCount > 0) {
                        ASSERT_EQ(win.firstDraw, first);
                    }
                    for (int j = 0; j < win.drawCount; ++j) {
                        const std::span<const NumberMask> masks = windows.draw(win, j);
                        ASSERT_EQ(masks.size(), wheels.size());
                        for (std::size_t k = 0; k < wheels.size(); ++k)
                            ASSERT_EQ(masks[k], t.mask(first + j, wheels[k])) << "draw " << first + j;
                    }
                }
                // No windows remain beyond those of the chosen cases.
                ASSERT_EQ(next, windows.windows().size());

                // Two scopes said to read the same windows do read the same draws.
                for (int other : lastDraws(g.cases)) {
                    const WindowScope b{filter, other};
                    // sameWindows may claim equality only when every case reads the same draws
                    // under both last draws, and an identical scope must be reported the same.
                    const bool same = sameWindows(g.cases, scope, b);
                    if (other == lastDraw) {
                        EXPECT_TRUE(same);
                    }
                    for (const CaseRecord &c : g.cases.cases) {
                        if (same) {
                            ASSERT_EQ(test::windowDraws(t, c, lastDraw), test::windowDraws(t, c, other));
                        }
                    }
                }
                // Swapping the filter, to Uncovered from All and to All otherwise, is never
                // reported as the same windows.
                EXPECT_FALSE(sameWindows(
                    g.cases, scope, {filter == CaseFilter::All ? CaseFilter::Uncovered : CaseFilter::All, lastDraw}));
            }
}

// A set played at each sorte: the walk through the windows, the bit rows and the list of
// covered cases all agree with the plain reading.
TEST(CaseWindowsReference, SetCoverageAtEverySorte)
{
    // A fixed seed keeps the random sets identical on every run.
    Random random(99);
    for (const test::GeneratedCases &g : test::generatedCaseLists())
        for (CaseFilter filter : {CaseFilter::Uncovered, CaseFilter::All})
            for (int lastDraw : lastDraws(g.cases)) {
                const WindowScope scope{filter, lastDraw};
                const CaseWindows windows(*g.table, g.cases, g.wheels, scope);
                // Built once per scope and reused for all 24 sets and every sorte.
                WindowBitRows bits(windows);
                for (const NumberMask &set : randomSets(random, 24))
                    for (int sorte = 1; sorte <= 6; ++sorte) {
                        SCOPED_TRACE(g.name + " sorte " + std::to_string(sorte) + " last " + std::to_string(lastDraw) +
                                     " set of " + std::to_string(set.count()));
                        const test::ReferenceCoverage want =
                            test::referenceCoverage(*g.table, g.cases, g.wheels, scope, set, sorte);
                        ASSERT_EQ(measureSetCoverage(windows, set, sorte), want.counts);
                        ASSERT_EQ(casesCoveredBy(windows, set, sorte), want.coveredCases);
                        // Bit rows are compared only for sortes 1 to 5; sorte 6 is checked through
                        // the other two computations alone.
                        if (sorte <= 5) {
                            SetCoverage counted;
                            bits.addCoverage(set, sorte, counted);
                            ASSERT_EQ(counted, want.counts);
                        }
                    }
            }
}

TEST(CaseWindowsReference, MaskOfKeepsOnlyNumbersOneToNinety)
{
    // 0, 91 and -3 are dropped, and the repeated 45 sets its bit once.
    const std::vector<int> numbers{0, 1, 45, 90, 91, -3, 45, 64, 63};
    NumberMask want;
    for (int n : {1, 45, 90, 64, 63})
        want.set(n);
    EXPECT_EQ(maskOf(numbers), want);
    EXPECT_EQ(maskOf({}), NumberMask{});
    // 0x401 has bits 0 and 10 set, so wheels 0 and 10 of the eleven are on.
    EXPECT_EQ(playWheelsOf(0x401U),
              (PlayWheels{true, false, false, false, false, false, false, false, false, false, true}));
    std::array<bool, 12> selected{};
    selected[3] = selected[11] = true;
    EXPECT_EQ(playWheelsOf(selected), playWheelsOf(1U << 3)) << "index 11 is no wheel";
}
