/*
 * Builds the signal listing: for each case a header row, then its precursor draws newest first.
 * Each draw row shows the numbers of every forecast that hit it and how many of its pairs have the
 * chosen sum or distance. signalCheckDraws sizes the work so that ListSignalChecks can refuse it
 * before reading any draw. Draw rows are built once per draw in a cache covering every window and
 * copied into each case that holds the draw; only the distance back differs. FilterCaseHeaders
 * keeps the headers, and ListCurrentSignals lists hits on the draws ending at a test draw.
 */
#include "workbench/SignalChecks.h"

#include "analysis/CaseWindows.h"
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
    // A forecast hits only with at least its sorte of numbers present: with sorte 2 and only 45
    // found, the list is cleared and no hit is recorded.
    if (found.size() < f.sorte)
        found.clear();
    return found;
}

// The row of one precursor draw: the forecasts that hit it and its marked pairs. Its
// place before the case ("back") is the caller's.
SignalRow drawRowOf(const DrawTable &table, const ForecastList &forecasts, const std::vector<NumberMask> &sets, int d,
                    int wheel, int chosenSum, int chosenDistance)
{
    SignalRow row;
    row.draw = d;
    // sets is built from items() in the same order, so index f pairs each forecast with its number
    // set.
    for (int f = 0; f < forecasts.size(); ++f) {
        const QStringList found = forecastHit(table, forecasts.at(f), sets[static_cast<std::size_t>(f)], d, wheel);
        if (found.isEmpty())
            continue;
        // Forecasts after the first are separated by a slash, giving e.g. "12-45/7".
        if (row.forecastHits > 0)
            row.found += QLatin1Char('/');
        row.found += found.join(QLatin1Char('-'));
        ++row.forecastHits;
    }
    const PairValues pairs = pairValuesOf(table, d, wheel);
    for (int k = 0; k < pairs.count; ++k) {
        // A chosen value of 0 marks nothing; the bool adds 0 or 1 for each pair.
        row.sumPairs += chosenSum != 0 && pairs.sums[static_cast<std::size_t>(k)] == chosenSum;
        row.distancePairs += chosenDistance != 0 && pairs.distances[static_cast<std::size_t>(k)] == chosenDistance;
    }
    return row;
}

}  // namespace

std::int64_t signalCheckDraws(const DrawTable &table, const CaseList &cases, int playCount)
{
    // The same Colpi clamping as in the listing, so this count matches the rows the listing would
    // make.
    playCount = clampCount(playCount);
    std::int64_t draws = 0;
    for (const CaseRecord &c : cases.cases)
        if (const DrawRange back = clampBefore(table, clampCaseDraw(c.draw), playCount); !back.empty())
            draws += back.last - back.first + 1;
    return draws;
}

std::vector<SignalRow> ListSignalChecks(const DrawTable &table, const CaseList &cases, const ForecastList &forecasts,
                                        int wheel, int playCount, int chosenSum, int chosenDistance, QString *refusal)
{
    // The size check comes before any draw is read.
    if (signalCheckDraws(table, cases, playCount) > kMaxWindowDraws) {
        if (refusal)
            *refusal = windowDrawsRefusal();
        return {};
    }
    std::vector<NumberMask> sets;
    for (const Forecast &f : forecasts.items())
        sets.push_back(f.set());

    wheel = clampWheel(wheel);
    playCount = clampCount(playCount);
    // Each case reads only the table's draws before it, and a draw that several cases'
    // windows hold is worked out once: with every case of an archive and its largest Colpi
    // the windows overlap thousands of times over.
    std::vector<DrawRange> windows;
    windows.reserve(cases.cases.size());
    std::size_t rowCount = 0;
    // reach starts empty (first above last) and widens to cover every window: windows 10..13 and
    // 12..15 give reach 10..15, six cache slots.
    DrawRange reach{table.drawCount() + 1, 0};
    for (const CaseRecord &c : cases.cases) {
        const DrawRange back = clampBefore(table, clampCaseDraw(c.draw), playCount);
        windows.push_back(back);
        // The header row is counted here, so the reserve covers headers and draw rows exactly.
        ++rowCount;
        if (back.empty())
            continue;
        rowCount += static_cast<std::size_t>(back.last - back.first + 1);
        reach = {std::min(reach.first, back.first), std::max(reach.last, back.last)};
    }
    const std::size_t reachSize = reach.empty() ? 0 : static_cast<std::size_t>(reach.last - reach.first + 1);
    std::vector<SignalRow> byDraw(reachSize);
    std::vector<bool> made(reachSize, false);

    std::vector<SignalRow> rows;
    rows.reserve(rowCount);
    for (int i = 0; i < cases.size(); ++i) {
        const CaseRecord &c = cases.cases[static_cast<std::size_t>(i)];
        const int caseDraw = clampCaseDraw(c.draw);
        SignalRow header;
        header.kind = SignalRow::Kind::CaseHeader;
        header.caseNumber = i + 1;
        header.draw = c.draw;
        header.positive = c.covered;
        rows.push_back(header);
        // The header's totals are known only after its draws, so its place is kept and filled in
        // afterwards.
        const std::size_t headerAt = rows.size() - 1;

        const DrawRange back = windows[static_cast<std::size_t>(i)];
        int forecastHits = 0, sumPairs = 0, distancePairs = 0;
        // An empty window (first above last) skips the loop and leaves the header with zero
        // totals.
        for (int d = back.last; d >= back.first; --d) {
            const auto at = static_cast<std::size_t>(d - reach.first);
            if (!made[at]) {
                byDraw[at] = drawRowOf(table, forecasts, sets, d, wheel, chosenSum, chosenDistance);
                made[at] = true;
            }
            // The cached row is copied; back is set per case: draw 100 is back 1 for a case at 101
            // and back 3 for one at 103.
            SignalRow &row = rows.emplace_back(byDraw[at]);
            // back counts from the held case draw, while the header shows c.draw as given.
            row.back = caseDraw - d;
            forecastHits += row.forecastHits;
            sumPairs += row.sumPairs;
            distancePairs += row.distancePairs;
        }
        SignalRow &h = rows[headerAt];
        h.forecastHits = forecastHits;
        h.sumPairs = sumPairs;
        h.distancePairs = distancePairs;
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
            // Every forecast's part starts with a slash, the first one included, and each number
            // follows a blank: "/ 12 45/ 7 80".
            row.numbers += QLatin1Char('/');
            for (const QString &n : found)
                row.numbers += QLatin1Char(' ') + n;
        }
        // A draw without any hit is still listed, with empty numbers.
        rows.push_back(row);
    }
    return rows;
}

}  // namespace qv
