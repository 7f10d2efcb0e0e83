#include "ambata/NinetyStats.h"

#include "core/DrawBounds.h"
#include "core/NumberFormat.h"
#include "core/Tables.h"

#include <algorithm>
#include <functional>

namespace qv {

namespace {

constexpr unsigned kRegionalWheelBits = 0x3FF;  // Bari .. Venezia
constexpr double kExpectedFrequency = 18.0;     // one 90 in 18 draws on average

// Fills the delays and dates of a row from the union of its wheels' occurrences.
void fillDelays(NinetyStatsRow &row, const OccurrenceList &list, const DrawTable &table, int first, int last)
{
    const std::vector<int> in = list.within(first, last);
    if (in.empty())
        return;
    const int newest = in.back();
    row.currentDelay = delayFrom(newest, last);
    row.currentDate = table.date(newest);
    const LargestDelay largest = list.largestDelay(first, last);
    row.maxDelay = largest.delay;
    // The gap ends on the draw before the occurrence that closed it; a lone occurrence
    // has no gap and shows the draw before itself.
    const int closing = largest.draw != 0 ? largest.draw : in.front();
    row.maxDate = table.date(closing - 1);
}

// Marks the first row holding the largest value (when wanted, only a value above 0)
// and the first holding the smallest; the smallest wins on a row holding both.
void markColumn(std::array<NinetyStatsRow, kWheelCount> &rows, const std::function<bool(const NinetyStatsRow &)> &takes,
                int NinetyStatsRow::*value, StatMark NinetyStatsRow::*mark, bool largestAboveZeroOnly)
{
    int largestRow = -1;
    int smallestRow = -1;
    for (int w = 0; w < kWheelCount; ++w) {
        const NinetyStatsRow &r = rows[static_cast<std::size_t>(w)];
        if (!takes(r))
            continue;
        if (largestRow < 0 || r.*value > rows[static_cast<std::size_t>(largestRow)].*value)
            largestRow = w;
        if (smallestRow < 0 || r.*value < rows[static_cast<std::size_t>(smallestRow)].*value)
            smallestRow = w;
    }
    if (largestRow < 0)
        return;
    if (largestAboveZeroOnly && rows[static_cast<std::size_t>(largestRow)].*value == 0)
        return;
    rows[static_cast<std::size_t>(largestRow)].*mark = StatMark::Largest;
    rows[static_cast<std::size_t>(smallestRow)].*mark = StatMark::Smallest;
}

}  // namespace

std::array<QString, 9> NinetyStatsRow::texts() const
{
    std::array<QString, 9> t;
    t[0] = name;
    if (hasOccurrences()) {
        t[1] = QString::number(currentDelay);
        t[2] = currentDate;
        t[3] = QString::number(maxDelay);
        t[4] = maxDate;
    }
    t[5] = QString::number(presences);
    if (showsQuotient) {
        t[6] = formatNumber(quotient, u"###.00");
        t[7] = formatNumber(kExpectedFrequency - quotient, u"##0.00");
    }
    t[8] = QString::number(validDraws);
    return t;
}

NinetyStats ComputeNinetyStats(const OccurrenceIndex &index, const DrawTable &table, NinetyStatsInput input)
{
    NinetyStats s;
    s.first = std::max(input.first, 1);
    s.last = std::min(input.last, index.drawCount());
    const unsigned positions = input.positions & kAllPositionBits;
    for (int w = 0; w < kWheelCount; ++w)
        s.selected[static_cast<std::size_t>(w)] = (input.selectedWheels >> w & 1U) != 0;

    const std::array<OccurrenceList, kWheelCount> lists = index.listPerWheel(positions);
    for (int w = 0; w < kWheelCount; ++w) {
        NinetyStatsRow &row = s.wheels[static_cast<std::size_t>(w)];
        const OccurrenceList &list = lists[static_cast<std::size_t>(w)];
        row.name = wheelName(w);
        row.presences = list.count(s.first, s.last);
        row.validDraws = index.drawnCount(w, s.first, s.last);
        fillDelays(row, list, table, s.first, s.last);
        row.showsQuotient = row.hasOccurrences();
        if (row.showsQuotient) {
            row.quotient = static_cast<double>(row.validDraws) / row.presences;
            // Red follows the margin as the cell shows it: a margin that the text rounds to
            // -0,01 is red even where its double lies a hair above -0,005.
            row.marginNegative =
                formatNumber(kExpectedFrequency - row.quotient, u"##0.00").startsWith(QLatin1Char('-'));
        }
        row.validShort = row.validDraws < s.rangeLength();
    }

    const auto combined = [&](const QString &name, unsigned wheels) {
        NinetyStatsRow row;
        row.name = name;
        wheels = clampWheelBits(wheels);
        for (int w = 0; w < kWheelCount; ++w)
            if ((wheels >> w & 1U) != 0)
                row.presences += s.wheels[static_cast<std::size_t>(w)].presences;
        row.validDraws = index.drawnAnyCount(wheels, s.first, s.last);
        if (wheels != 0)
            fillDelays(row, index.list(wheels, positions), table, s.first, s.last);
        row.validShort = row.validDraws < s.rangeLength();
        return row;
    };
    s.selectedRow = combined(QStringLiteral("Selezionate"), input.selectedWheels);
    s.allRow = combined(QStringLiteral("Tutte"), kRegionalWheelBits);

    const auto withNinety = [](const NinetyStatsRow &r) { return r.hasOccurrences(); };
    const auto everyRow = [](const NinetyStatsRow &) { return true; };
    markColumn(s.wheels, withNinety, &NinetyStatsRow::currentDelay, &NinetyStatsRow::currentMark, false);
    markColumn(s.wheels, withNinety, &NinetyStatsRow::maxDelay, &NinetyStatsRow::maxMark, true);
    markColumn(s.wheels, everyRow, &NinetyStatsRow::presences, &NinetyStatsRow::presenceMark, true);

    // Every wheel tied with the longest current delay is marked, read from the row that
    // kept its mark of the largest.
    const auto red = std::find_if(s.wheels.begin(), s.wheels.end(),
                                  [](const NinetyStatsRow &r) { return r.currentMark == StatMark::Largest; });
    if (red != s.wheels.end()) {
        const int longest = red->currentDelay;
        for (NinetyStatsRow &r : s.wheels)
            if (r.hasOccurrences() && r.currentDelay == longest)
                r.currentMark = StatMark::Largest;
    }
    return s;
}

}  // namespace qv
