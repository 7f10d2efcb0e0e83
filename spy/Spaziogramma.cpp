#include "spy/Spaziogramma.h"

#include "core/DrawBounds.h"

#include <algorithm>
#include <array>

namespace qv {

Spaziogramma Spaziogramma::build(const CaseList &list, const ForecastList &forecasts, int playCount, bool showPercent)
{
    Spaziogramma g;
    g.m_forecasts = forecasts.size();
    // One column per case asked for; a list can never be longer, but no case is dropped if it were.
    g.m_columns = std::max(clampCount(list.requestedCases), list.size());
    g.m_playCount = playCount;
    g.m_showPercent = showPercent;
    g.m_caseDraws.reserve(static_cast<std::size_t>(list.size()));
    for (const CaseRecord &c : list.cases)
        g.m_caseDraws.push_back(c.draw);
    g.m_headers.assign(static_cast<std::size_t>(g.m_columns), SpaceHeader::Case);
    g.m_colpi.assign(static_cast<std::size_t>(g.m_forecasts) * static_cast<std::size_t>(g.m_columns), 0);

    for (int i = 0; i < list.size(); ++i) {
        const CaseRecord &c = list.cases[static_cast<std::size_t>(i)];
        const int column = i + 1;
        // Several hit events of one forecast in the hit draw (several wheels) give one colpo.
        for (const CaseHit &h : c.hits)
            if (h.forecast >= 1 && h.forecast <= g.m_forecasts)
                g.m_colpi[g.at(h.forecast, column)] = clampCount(c.hitColpo);
        if (!c.hits.empty())
            g.m_headers[static_cast<std::size_t>(i)] = SpaceHeader::Hit;
    }
    if (list.inPlay && g.m_columns > 0)
        g.m_headers[0] = SpaceHeader::InPlay;
    return g;
}

QString Spaziogramma::text(int row, int column) const
{
    if (row == 0 && column == 0)
        return QStringLiteral("Num");
    if (row == 0) {
        return column >= 1 && column <= static_cast<int>(m_caseDraws.size())
                   ? QString::number(m_caseDraws[static_cast<std::size_t>(column - 1)])
                   : QString();
    }
    if (column == 0)
        return row >= 1 && row <= m_forecasts ? QString::number(row) : QString();
    const int c = colpo(row, column);
    return c > 0 ? QString::number(c) : QString();
}

SpaceHeader Spaziogramma::headerState(int column) const
{
    return column >= 1 && column <= m_columns ? m_headers[static_cast<std::size_t>(column - 1)] : SpaceHeader::Case;
}

int Spaziogramma::colpo(int row, int column) const
{
    return inside(row, column) ? m_colpi[at(row, column)] : 0;
}

std::optional<double> Spaziogramma::flood(int row, int column) const
{
    const int c = colpo(row, column);
    if (!m_showPercent || c <= 0)
        return std::nullopt;
    // A hit past the Colpi given lies outside the window the bar measures: an empty bar,
    // as with no Colpi at all, so that a bar never passes 100 per cent.
    return c <= m_playCount ? c * 100.0 / m_playCount : 0.0;
}

QString Spaziogramma::statusText(int row, int column) const
{
    return QStringLiteral("Estrazione  ") + text(0, column) + QStringLiteral(" Colpo ") + text(row, column);
}

std::optional<int> spaziogrammaPresetFor(int requestedCases)
{
    if (requestedCases > 100)
        return std::nullopt;
    return std::max(1, (requestedCases + 9) / 10);
}

int spaziogrammaPresetWidth(int preset)
{
    static constexpr std::array<int, 10> widths{800, 540, 355, 270, 215, 184, 155, 138, 114, 100};
    return preset >= 1 && preset <= 10 ? widths[static_cast<std::size_t>(preset - 1)] : 0;
}

}  // namespace qv
