/*
 * Analyses one calendar month across a range of years. AnalyseMonth clamps the reference draw and
 * the year range, then countMonth counts, per year, every number drawn in that month on the
 * selected days, month places and wheels. countMonth also flags the numbers seen in every year
 * except the last. listHits then walks back through the 90's occurrences, newest first, and
 * records the gap between listed hits. MonthPercentages turns the yearly counts into percentages,
 * using stored draw counts per year.
 */
#include "cycles/MonthAnalysis.h"

#include "core/DrawBounds.h"

#include <algorithm>
#include <bit>

namespace qv {

namespace {

bool selected(const std::array<bool, 32> &flags, int value)
{
    // Day and place flags cover values 0..31; any value outside that range reads as unselected.
    return value >= 0 && value < 32 && flags[static_cast<std::size_t>(value)];
}

void countMonth(const DrawTable &table, const MonthSettings &s, MonthAnalysis &a)
{
    // Every draw up to the reference draw is checked. A draw is skipped if its month, year, day or
    // month place is not selected.
    for (int i = 1; i <= s.referenceDraw; ++i) {
        const int year = table.year(i);
        if (table.month(i) != s.month || year < s.firstYear || year > s.lastYear)
            continue;
        if (!selected(s.days, table.day(i)) || !selected(s.places, table.monthProgressive(i)))
            continue;
        auto &row = a.counts[static_cast<std::size_t>(year - s.firstYear)];
        for (int w = 0; w < kWheelCount; ++w) {
            if (!(s.wheels & (1U << w)))
                continue;
            for (int p = 1; p <= kPositions; ++p)
                ++row[static_cast<std::size_t>(table.distinctNumber(i, w, p))];
        }
    }
    // The last year is left out because it may still be running. With a single year, earlier is 0
    // and no number is flagged.
    const int earlier = a.years() - 1;
    for (int n = 1; n <= 90 && earlier > 0; ++n) {
        bool every = true;
        for (int y = 0; y < earlier && every; ++y)
            every = a.count(y, n) > 0;
        a.everyEarlierYear[static_cast<std::size_t>(n)] = every;
    }
}

void listHits(const DrawTable &table, const OccurrenceIndex &ninety, const MonthSettings &s, MonthAnalysis &a)
{
    const OccurrenceList hits = ninety.list(s.wheels);
    const std::vector<int> &draws = hits.draws();
    // upper_bound finds the first hit after the reference draw, so stepping back visits every hit
    // at or before it, newest first.
    auto it = std::upper_bound(draws.begin(), draws.end(), s.referenceDraw);
    int previous = s.referenceDraw;
    while (it != draws.begin()) {
        const int d = *--it;
        if (!s.allYears && table.year(d) < s.firstYear)
            break;  // the draws are in date order: every older one is earlier still
        const bool placeOut = !selected(s.places, table.monthProgressive(d));
        const bool dayOut = !selected(s.days, table.day(d));
        // With listExcluded set, hits on unselected days or places are kept in the list but
        // flagged instead of dropped.
        if ((placeOut || dayOut) && !s.listExcluded)
            continue;
        // Each selected wheel holding the 90 in the draw gives its own row, so rows after the
        // first in the same draw get gap 0. For example, reference draw 500 and a hit at 480 on
        // two wheels give gaps 20 and 0.
        const int rows = std::popcount(ninety.wheelMask(d) & s.wheels);
        for (int r = 0; r < rows; ++r) {
            MonthHit h{d, previous - d, placeOut, dayOut};
            a.maxGap = std::max(a.maxGap, h.gap);
            a.hits.push_back(h);
            previous = d;
        }
    }
}

}  // namespace

MonthAnalysis AnalyseMonth(const DrawTable &table, const OccurrenceIndex &ninety, const MonthSettings &settings)
{
    MonthSettings s = settings;
    s.referenceDraw = clampDraw(table, s.referenceDraw);
    // A range with no year of the table counts nothing, and its first year still ends
    // the hit list.
    const YearRange years = clampYears(table, s.firstYear, s.lastYear, kMaxMonthYears);
    // An empty range leaves the years as given. The first year still stops the hit list, while the
    // empty counts mean nothing is counted.
    if (!years.empty()) {
        s.firstYear = years.first;
        s.lastYear = years.last;
    }
    MonthAnalysis a;
    a.firstYear = s.firstYear;
    // The number of selected wheels, after clamping the wheel bits, is the divisor used for the
    // percentages.
    a.wheelCount = std::popcount(clampWheelBits(s.wheels));
    a.counts.resize(static_cast<std::size_t>(years.size()));
    countMonth(table, s, a);
    listHits(table, ninety, s, a);
    return a;
}

std::optional<double> monthPercentage(int count, int drawsInMonth, int wheelCount)
{
    // Zero draws or zero wheels give no percentage instead of dividing by zero.
    if (drawsInMonth <= 0 || wheelCount <= 0)
        return std::nullopt;
    // For example, a count of 3 over 4 draws on 2 wheels gives 3 × 100 / 4 / 2 = 37.5.
    return count * 100.0 / drawsInMonth / wheelCount;
}

std::vector<MonthPercentageRow> MonthPercentages(const MonthAnalysis &analysis,
                                                 const std::vector<MonthDrawCount> &stored)
{
    std::vector<MonthPercentageRow> out(static_cast<std::size_t>(analysis.years()));
    for (int y = 0; y < analysis.years(); ++y) {
        // A year with no stored draw count keeps an all-empty row.
        const auto row = std::find_if(stored.begin(), stored.end(),
                                      [&](const MonthDrawCount &m) { return m.year == analysis.firstYear + y; });
        if (row == stored.end())
            continue;
        // Numbers never drawn stay empty rather than showing 0%.
        for (int n = 1; n <= 90; ++n)
            if (const int c = analysis.count(y, n); c > 0)
                out[static_cast<std::size_t>(y)][static_cast<std::size_t>(n)] =
                    monthPercentage(c, row->draws, analysis.wheelCount);
    }
    return out;
}

}  // namespace qv
