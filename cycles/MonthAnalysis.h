#pragma once

#include "analysis/OccurrenceIndex.h"
#include "core/DrawTable.h"
#include "core/MonthDrawCounts.h"

#include <array>
#include <optional>
#include <vector>

namespace qv {

// The most years one month analysis counts: the window offers 2 to 30.
inline constexpr int kMaxMonthYears = 30;

// What the month analysis reads when it starts.
struct MonthSettings {
    int referenceDraw = 0;
    int month = 1;      // 1..12
    int firstYear = 0;  // first..last: at most kMaxMonthYears years
    int lastYear = 0;
    std::array<bool, 32> places{};  // places within the month (1..31) to count
    std::array<bool, 32> days{};    // days of the month (1..31) to count
    unsigned wheels = 0;            // bit w for wheel w
    bool allYears = false;          // the hit list goes back to draw 1
    bool listExcluded = true;       // the hit list also holds draws the filters exclude
};

// A draw of the hit list: one row per selected wheel holding the 90.
struct MonthHit {
    int draw = 0;
    // The plain difference of draw indices to the row above (for the first row, to the
    // reference draw): 0 for the second wheel of the same draw.
    int gap = 0;
    bool placeExcluded = false;  // its place in the month is not selected
    bool dayExcluded = false;    // its day is not selected
};

struct MonthAnalysis {
    int firstYear = 0;
    int wheelCount = 0;  // selected wheels
    // Per year first..last (index year - firstYear), how often each number 1..90 came out
    // in the counted draws of the chosen month; index 0 is unused.
    std::vector<std::array<int, 91>> counts;
    // The number came out in the month in every year of the range but the last.
    std::array<bool, 91> everyEarlierYear{};
    std::vector<MonthHit> hits;  // newest first
    int maxGap = 0;

    int years() const { return static_cast<int>(counts.size()); }
    int count(int yearIndex, int number) const
    {
        return counts[static_cast<std::size_t>(yearIndex)][static_cast<std::size_t>(number)];
    }
};

// Counts every number in the chosen month of each year up to the reference draw, on the
// selected wheels at every position, in the draws whose day and place in the month are
// selected; then lists the draws of any month, back from the reference draw, in which the
// 90 came out on a selected wheel. The reference draw is cut to the table, the last year
// to the year of its newest draw and the years to the last kMaxMonthYears of the range.
MonthAnalysis AnalyseMonth(const DrawTable &table, const OccurrenceIndex &ninety, const MonthSettings &settings);

// A count as a percentage of the month's draws of that year times the selected wheels;
// nullopt when the archive holds no draw of that month or no wheel is selected.
std::optional<double> monthPercentage(int count, int drawsInMonth, int wheelCount);

// Per number 1..90 (index 0 unused), its percentage in one year of a month analysis.
using MonthPercentageRow = std::array<std::optional<double>, 91>;

// The counts of an analysis as percentages (monthPercentage), indexed like its counts,
// over the draws of the month that the archive stores for each year (drawsPerMonth):
// nullopt where the count is 0 and where the archive holds no draw of that year.
std::vector<MonthPercentageRow> MonthPercentages(const MonthAnalysis &analysis,
                                                 const std::vector<MonthDrawCount> &stored);

}  // namespace qv
