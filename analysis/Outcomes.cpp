/*
 * Fills the outcome summary and the hit-table cells, and lists the hits after a reference draw.
 * The summary starts from blankOutcomeTable's captions and flood colours, and
 * RilevazionePositiviNegativi adds the counts and percentages. ListHitsAfterReference plays the
 * forecasts draw by draw from the first case onward and stops after the first draw that yields any
 * hit.
 */
#include "analysis/Outcomes.h"

#include "core/DrawBounds.h"
#include "core/NumberFormat.h"
#include "core/Tables.h"

#include <algorithm>

namespace qv {

OutcomeTable blankOutcomeTable()
{
    OutcomeTable t;
    t.rows[0].caption = QStringLiteral("Positivi");
    t.rows[0].flood = FloodColour::Green;
    t.rows[1].caption = QStringLiteral("Negativi");
    t.rows[1].flood = FloodColour::Red;
    t.rows[2].caption = QStringLiteral("In gioco");
    t.rows[2].flood = FloodColour::Cyan;
    return t;
}

double percent(int count, int of)
{
    // A zero or negative denominator gives 0 instead of dividing; 2 of 3 gives 66.666….
    return of > 0 ? count * 100.0 / of : 0.0;
}

QString percentText(int count, int of)
{
    return formatNumber(percent(count, of), u"##0.0");
}

OutcomeTable RilevazionePositiviNegativi(const ForecastList &forecasts, const OutcomeCounts &counts, int requestedCases)
{
    OutcomeTable t = blankOutcomeTable();
    if (forecasts.empty())
        return t;
    // The order follows the rows: positive, negative, in play.
    const std::array<int, 3> values{counts.positive, counts.negative, counts.inPlay};
    for (std::size_t i = 0; i < values.size(); ++i) {
        t.rows[i].countText = QString::number(values[i]);
        t.rows[i].percent = percent(values[i], requestedCases);
        t.rows[i].percentText = percentText(values[i], requestedCases);
    }
    // The long long keeps the subtraction from overflowing; 12 cases asked, 1 in play and 11
    // positive gives true.
    t.allPositive = static_cast<long long>(requestedCases) - counts.inPlay == counts.positive;
    return t;
}

QString hitTableText(const HitTable &table, int size, int hits)
{
    // A size or hit count out of range gives an empty cell instead of indexing outside the table.
    if (size < 0 || size > kForecastNumbers || hits < 0 || hits > kPositions)
        return {};
    const int v = table[static_cast<std::size_t>(size)][static_cast<std::size_t>(hits)];
    return v > 0 ? QString::number(v) : QString();
}

std::optional<std::vector<HitAfterReference>> ListHitsAfterReference(const CaseList &list,
                                                                     const ForecastList &forecasts,
                                                                     const DrawTable &table, int referenceDraw,
                                                                     int playCount, unsigned playWheels)
{
    // Once clamped, a reference at or after the last draw leaves no later draw to play, so no
    // value is returned.
    referenceDraw = clampDraw(table, referenceDraw);
    if (referenceDraw >= table.lastDrawIndex() || list.empty())
        return std::nullopt;
    std::vector<HitAfterReference> rows;
    // A list with no case in play gives a present but empty list.
    if (!list.inPlay)
        return rows;
    // The window runs forward playCount draws from the first case's draw, and min keeps it inside
    // the archive.
    const DrawRange window = clampForwardFrom(table, list.cases.front().draw, playCount);
    const int last = std::min(window.last, table.lastDrawIndex());
    // Because rows.empty() is in the loop condition, every forecast and wheel of the first draw
    // with a hit is listed, and the loop then stops.
    for (int x = window.first; x <= last && rows.empty(); ++x) {
        for (int r = 0; r < forecasts.size(); ++r) {
            const Forecast &f = forecasts.at(r);
            if (!f.played())
                continue;
            const NumberMask set = f.set();
            for (int w = 0; w < kWheelCount; ++w) {
                // Bit w of playWheels selects wheel w.
                if (!((playWheels >> w) & 1U))
                    continue;
                const NumberMask drawn = table.mask(x, w);
                const int k = drawn.commonWith(set);
                // A wheel that was not drawn is skipped, as is one that shares fewer numbers than
                // the forecast's sorte.
                if (drawn.empty() || k < f.sorte)
                    continue;
                HitAfterReference row;
                row.forecast = ForecastList::idOf(r);
                // The colpo counts from the reference draw, not from the case; reference 100 with
                // a hit in 103 gives 3.
                row.colpo = x - referenceDraw;
                row.count = k;
                row.wheel = w;
                row.wheelText = wheelAbbrev(w);
                row.numbers = hitText(table, x, w, set, HitTextStyle::Dashed);
                rows.push_back(row);
            }
        }
    }
    return rows;
}

}  // namespace qv
