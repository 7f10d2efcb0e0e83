#include "spy/VerificationPeriods.h"

#include "core/DrawBounds.h"
#include "core/Tables.h"

#include <algorithm>

namespace qv {

VerificationPeriods::VerificationPeriods(const CaseList &cases, const DrawTable &table, int playCount)
    : m_corner(wheelAbbrev(cases.detectionWheel)), m_playCount(clampCount(playCount))
{
    if (cases.empty())
        return;
    m_draws.reserve(static_cast<std::size_t>(cases.size()));
    m_dates.reserve(static_cast<std::size_t>(cases.size()));
    for (const CaseRecord &c : cases.cases) {
        m_draws.push_back(clampCaseDraw(c.draw));
        m_dates.push_back(table.date(c.draw));
    }
    m_firstDraw = m_draws.back();
    // From the oldest case's draw to the newest case's draw + Colpi + 1: one column
    // more than the newest window needs, which stays white. A list out of date order can
    // shorten the strip, never below no column.
    m_stripColumns = std::max(cases.drawsInvolved() + 1 + m_playCount, 0);
}

int VerificationPeriods::drawOfColumn(int column) const
{
    if (column < kFirstStripColumn || column >= columnCount())
        return 0;
    return m_firstDraw + column - kFirstStripColumn;
}

int VerificationPeriods::columnOfDraw(int d) const
{
    if (empty() || d < m_firstDraw || d - m_firstDraw >= m_stripColumns)
        return -1;
    return kFirstStripColumn + d - m_firstDraw;
}

QString VerificationPeriods::text(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    if (row == 0) {
        switch (column) {
        case 0:
            return m_corner;
        case 1:
            return QStringLiteral("N° Estr");
        case 2:
            return QStringLiteral("Data Estraz   ");
        default:
            return QString::number(drawOfColumn(column));
        }
    }
    switch (column) {
    case 0:
        return QString::number(row);
    case 1:
        return QString::number(draw(row));
    case 2:
        return m_dates[static_cast<std::size_t>(row - 1)];
    default:
        return {};
    }
}

StripCell VerificationPeriods::cell(int row, int column) const
{
    if (row < 1 || row > caseRows())
        return StripCell::Empty;
    const int d = drawOfColumn(column);
    if (d == 0)
        return StripCell::Empty;
    if (d == draw(row))
        return StripCell::CaseDraw;
    if (!inWindow(row, d))
        return StripCell::Empty;
    // The row above is the next newer case: a draw of its window is shared.
    return row > 1 && inWindow(row - 1, d) ? StripCell::SharedWindow : StripCell::Window;
}

int VerificationPeriods::columnToScrollTo(int row) const
{
    if (row < 1 || row > caseRows())
        return -1;
    return columnOfDraw(draw(row));
}

}  // namespace qv
