/*
 * Counts what followed and what accompanied a list of cases on one wheel. playWindowsAfter moves
 * every case's window to the draws after its own. The counts then read those windows, or the case
 * draws alone, through CaseWindows and CoOccurrenceCounts or RankSingleNumbers. A refusal from
 * CaseWindows or the ranking ends a count with an empty result and its reason. The companion lists
 * get a share of their own largest count and are sorted by count.
 */
#include "workbench/CompanionRankings.h"

#include "analysis/NumberPairs.h"

#include "analysis/AmbataRanking.h"
#include "analysis/CaseWindows.h"
#include "analysis/CoOccurrenceCounts.h"
#include "core/DrawBounds.h"

#include <algorithm>

namespace qv {

namespace {

// The cases' windows on one wheel: every case counts, covered or not.
CaseWindows windowsOn(const DrawTable &table, const CaseList &cases, int wheel)
{
    // A wheel outside 0..kWheelCount-1 asks for no wheel at all instead of shifting out of range.
    const unsigned bits = wheel >= 0 && wheel < kWheelCount ? 1U << wheel : 0U;
    return CaseWindows(table, cases, playWheelsOf(bits), {CaseFilter::All, table.drawCount()});
}

// Each case's own draw as a window of one draw.
CaseList caseDraws(const CaseList &cases)
{
    CaseList out = cases;
    for (CaseRecord &c : out.cases) {
        c.start = c.draw;
        c.fine = c.draw;
        c.end = c.draw;
    }
    return out;
}

// Example: counts 4, 2 and 0 give 100, 50 and 0. The stable sort keeps rows of equal count in the
// order they were built, which is number order.
void setPercents(std::vector<CompanionRow> &rows)
{
    int largest = 0;
    for (const CompanionRow &r : rows)
        largest = std::max(largest, r.count);
    // Without any count there is no share to show.
    for (CompanionRow &r : rows)
        r.percent = largest > 0 ? 100.0 * r.count / largest : -1;
    std::stable_sort(rows.begin(), rows.end(),
                     [](const CompanionRow &a, const CompanionRow &b) { return a.count > b.count; });
}

}  // namespace

CaseList playWindowsAfter(const CaseList &cases, int playCount)
{
    CaseList out = cases;
    // No window is longer than an archive can be and case draws are held, so e + C never
    // overflows.
    playCount = clampCount(playCount);
    for (CaseRecord &c : out.cases) {
        c.draw = clampCaseDraw(c.draw);
        // Example: a case at draw 1000 with playCount 9 reads draws 1001 to 1009.
        c.start = c.draw + 1;
        c.fine = c.draw + playCount;
        c.end = c.fine;
        c.covered = false;  // the rankings read every case
    }
    out.playCount = playCount;
    return out;
}

std::array<int, 91> countAmbateAfterCases(const DrawTable &table, const CaseList &cases, int wheel, int playCount,
                                          QString *refusal)
{
    std::array<int, 91> counts{};
    if (wheel < 0 || wheel >= kWheelCount)
        return counts;
    for (const AmbataRow &row :
         RankSingleNumbers(table, playWindowsAfter(cases, playCount), playWheelsOf(1U << wheel), false, {}, refusal))
        counts[static_cast<std::size_t>(row.first)] = row.covered;
    return counts;
}

std::vector<PairCount> countPairsAfterCases(const DrawTable &table, const CaseList &cases, int wheel, int playCount,
                                            QString *refusal)
{
    const CaseWindows windows = windowsOn(table, playWindowsAfter(cases, playCount), wheel);
    std::vector<PairCount> rows;
    if (windows.refused(refusal))
        return rows;
    const CoOccurrenceCounts counts(FormationScore::Pair, table, windows);
    rows.reserve(kNumberPairCount);
    forEveryPair(nullptr, [&](int a, int b) { rows.push_back({a, b, counts.pair(a, b).value_or(0)}); });
    return rows;
}

CaseDrawCompanions countCaseDrawCompanions(const DrawTable &table, const CaseList &cases, int wheel, QString *refusal)
{
    const CaseList draws = caseDraws(cases);
    const CaseWindows windows = windowsOn(table, draws, wheel);
    if (windows.refused(refusal))
        return {};
    const CoOccurrenceCounts singles(FormationScore::Single, table, windows);
    const CoOccurrenceCounts pairs(FormationScore::Pair, table, windows);

    CaseDrawCompanions out;
    out.numbers.reserve(89);
    for (int n = 1; n <= 89; ++n)
        out.numbers.push_back({n, 0, singles.single(n).value_or(0), -1});
    // The 89 numbers give 89 × 88 / 2 = 3916 pairs; number 90 is left out of both lists.
    out.pairs.reserve(3916);
    for (int a = 1; a <= 88; ++a)
        for (int b = a + 1; b <= 89; ++b)
            out.pairs.push_back({a, b, pairs.pair(a, b).value_or(0), -1});
    setPercents(out.numbers);
    // Numbers and pairs get their percents from their own largest count, not from a shared one.
    setPercents(out.pairs);
    return out;
}

}  // namespace qv
