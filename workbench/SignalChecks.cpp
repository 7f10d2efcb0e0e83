#include "workbench/SignalChecks.h"

#include "core/DrawBounds.h"
#include "workbench/PairSums.h"

#include <algorithm>

namespace qv {

namespace {

// The numbers of a forecast that stand on the wheel in the draw, in position order;
// empty when fewer than its sorte came out.
QStringList forecastHit(const DrawTable &table, const Forecast &f, const NumberMask &set, int draw, int wheel)
{
    QStringList found;
    if (!f.played())
        return found;
    for (int p = 1; p <= kPositions; ++p) {
        const int n = table.distinctNumber(draw, wheel, p);
        if (set.has(n))
            found << QString::number(n);
    }
    if (found.size() < f.sorte)
        found.clear();
    return found;
}

}  // namespace

std::vector<SignalRow> ListSignalChecks(const DrawTable &table, const CaseList &cases, const ForecastList &forecasts,
                                        int wheel, int playCount, int chosenSum, int chosenDistance)
{
    std::vector<NumberMask> sets;
    for (const Forecast &f : forecasts.items())
        sets.push_back(f.set());

    wheel = clampWheel(wheel);
    playCount = clampCount(playCount);
    std::vector<SignalRow> rows;
    // No case looks back further than the table holds.
    const int backRows = std::min(playCount, table.drawCount());
    rows.reserve(static_cast<std::size_t>(cases.size()) * static_cast<std::size_t>(1 + backRows));
    for (int i = 0; i < cases.size(); ++i) {
        const CaseRecord &c = cases.cases[static_cast<std::size_t>(i)];
        const std::size_t headerAt = rows.size();
        SignalRow header;
        header.kind = SignalRow::Kind::CaseHeader;
        header.caseNumber = i + 1;
        header.draw = c.draw;
        header.positive = c.covered;
        rows.push_back(header);

        // A case draw past the table reads only the table's draws before it.
        const DrawRange back = clampBefore(table, c.draw, playCount);
        for (int d = back.last; d >= back.first; --d) {
            const int j = c.draw - d;
            SignalRow row;
            row.draw = d;
            row.back = j;
            for (int f = 0; f < forecasts.size(); ++f) {
                const QStringList found =
                    forecastHit(table, forecasts.at(f), sets[static_cast<std::size_t>(f)], d, wheel);
                if (found.isEmpty())
                    continue;
                if (row.forecastHits > 0)
                    row.found += QLatin1Char('/');
                row.found += found.join(QLatin1Char('-'));
                ++row.forecastHits;
            }
            const PairValues pairs = pairValuesOf(table, d, wheel);
            for (int k = 0; k < pairs.count; ++k) {
                row.sumPairs += chosenSum != 0 && pairs.sums[static_cast<std::size_t>(k)] == chosenSum;
                row.distancePairs +=
                    chosenDistance != 0 && pairs.distances[static_cast<std::size_t>(k)] == chosenDistance;
            }
            SignalRow &h = rows[headerAt];
            h.forecastHits += row.forecastHits;
            h.sumPairs += row.sumPairs;
            h.distancePairs += row.distancePairs;
            rows.push_back(row);
        }
    }
    return rows;
}

std::vector<SignalRow> FilterCaseHeaders(const std::vector<SignalRow> &listing)
{
    std::vector<SignalRow> headers;
    std::copy_if(listing.begin(), listing.end(), std::back_inserter(headers),
                 [](const SignalRow &r) { return r.isHeader(); });
    return headers;
}

std::vector<CurrentSignalRow> ListCurrentSignals(const DrawTable &table, const ForecastList &forecasts, int wheel,
                                                 int testDraw, int playCount)
{
    std::vector<CurrentSignalRow> rows;
    wheel = clampWheel(wheel);
    const DrawRange range = clampBackFrom(table, testDraw, playCount);
    for (int d = range.last; d >= range.first; --d) {
        CurrentSignalRow row;
        row.draw = d;
        for (const Forecast &f : forecasts.items()) {
            const QStringList found = forecastHit(table, f, f.set(), d, wheel);
            if (found.isEmpty())
                continue;
            row.numbers += QLatin1Char('/');
            for (const QString &n : found)
                row.numbers += QLatin1Char(' ') + n;
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace qv
