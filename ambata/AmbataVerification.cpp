/*
 * Applies an ambata formula to each case's base draw, then scans the case's play window for the
 * first draw holding that ambata on a play wheel. ForecastAndVerify drives the run: scanWindow
 * gives each outcome, each hit wheel adds a hit and companion counts, and percentOf turns the
 * totals into percentages of the complete cases. rankCompanions and companionMarks read a finished
 * verification afterwards.
 */
#include "ambata/AmbataVerification.h"

#include "core/DrawBounds.h"

#include <algorithm>

namespace qv {

namespace {

// The first draw of the window that holds the ambata on a play wheel, with every wheel
// that holds it in that draw.
AmbataCaseOutcome scanWindow(const DrawTable &table, const CaseRecord &c, int ambata, const PlayWheels &wheels)
{
    AmbataCaseOutcome out;
    out.ambata = ambata;
    const int draw = clampCaseDraw(c.draw);
    const DrawRange window = clampToTable(table, c.start, c.end);
    for (int x = window.first; x <= window.last; ++x) {
        for (int w = 0; w < kWheelCount; ++w) {
            if (!wheels[static_cast<std::size_t>(w)] || !table.mask(x, w).has(ambata))
                continue;
            out.wheelColpo[static_cast<std::size_t>(w)] = x - draw;
            out.hitDraw = x;
            out.colpo = x - draw;
        }
        // Every wheel of a draw is checked before stopping, so all play wheels hit in the first
        // hit draw get their colpo.
        if (out.positive())
            break;
    }
    return out;
}

std::optional<double> percentOf(int value, int base)
{
    // With every case pending the base is 0, and no percentage is given.
    if (base <= 0)
        return std::nullopt;
    return value * 100.0 / base;
}

}  // namespace

AmbataVerification ForecastAndVerify(const DrawTable &table, const CaseList &cases, const AmbataMethod &method)
{
    AmbataVerification v;
    AmbataTotals &t = v.totals;
    t.cases = cases.size();
    v.outcomes.reserve(cases.cases.size());
    for (const CaseRecord &c : cases.cases) {
        // Overwritten on each case, so after the loop it holds the evaluation of the last case in
        // list order.
        v.lastEvaluation = evaluateFormula(table, method.formula, c.draw, method.detectionWheel, method.fixedNumber);
        AmbataCaseOutcome out = scanWindow(table, c, v.lastEvaluation.ambata, method.playWheels);
        if (out.positive()) {
            ++t.positive;
            for (int w = 0; w < kWheelCount; ++w) {
                if (out.wheelColpo[static_cast<std::size_t>(w)] == 0)
                    continue;
                ++t.hits;
                // Each hit wheel adds one count for every other number drawn on it in the hit
                // draw.
                for (int n : table.distinctWheel(out.hitDraw, w))
                    if (n != out.ambata)
                        ++v.companions[static_cast<std::size_t>(n)];
            }
        }
        if (c.pending)
            ++t.pending;
        v.outcomes.push_back(out);
    }
    // Negative cases include pending ones without a hit, while the base leaves out every pending
    // case: 10 cases, 2 pending, 6 positive give base 8, CC 75% and NEG 4, that is 50%.
    t.negative = t.cases - t.positive;
    const int base = t.cases - t.pending;
    t.percents = {percentOf(t.positive, base), percentOf(t.hits, base), percentOf(t.negative, base),
                  percentOf(t.pending, base)};
    return v;
}

std::vector<std::pair<int, int>> rankCompanions(const std::array<int, 91> &companions)
{
    std::vector<std::pair<int, int>> rows;
    rows.reserve(90);
    for (int n = 1; n <= 90; ++n)
        rows.emplace_back(n, companions[static_cast<std::size_t>(n)]);
    // Rows are built in ascending number order, so the stable sort keeps ties ascending; number 0
    // is never listed.
    std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    return rows;
}

std::vector<unsigned> companionMarks(const DrawTable &table, const CaseList &cases,
                                     const AmbataVerification &verification, const PlayWheels &playWheels,
                                     int companion)
{
    std::vector<unsigned> marks(cases.cases.size(), 0U);
    // Outcomes are matched to cases by index; cases beyond the last outcome keep mark 0.
    const std::size_t n = std::min(marks.size(), verification.outcomes.size());
    for (std::size_t i = 0; i < n; ++i) {
        const AmbataCaseOutcome &out = verification.outcomes[i];
        if (!out.positive())
            continue;
        // For example, a companion drawn on hit play wheels 0 and 2 gives the mark 0b101, that is
        // 5.
        for (int w = 0; w < kWheelCount; ++w)
            if (out.wheelColpo[static_cast<std::size_t>(w)] > 0 && playWheels[static_cast<std::size_t>(w)] &&
                table.mask(out.hitDraw, w).has(companion))
                marks[i] |= 1U << w;
    }
    return marks;
}

}  // namespace qv
