#pragma once

#include "core/DrawTable.h"
#include "analysis/CaseRecord.h"

#include <QString>

#include <vector>

namespace qv {

// State of a strip cell of the verification-periods view.
enum class StripCell {
    Empty,        // white
    CaseDraw,     // red (&HFF): the case's own draw
    Window,       // green (&HFF00): a draw of the case's play window
    SharedWindow  // paletteBlue (&HFF8080): a window draw shared with the next newer case's window
};

// The verification-periods strip: one row per case (newest first), one column per draw
// from the oldest case's draw to the newest case's draw + Colpi + 1. Every cell is
// answered on demand from the case draws: the strip can reach millions of cells.
// Coordinates are the grid's: row 0 and columns 0..2 are fixed, cases in rows
// 1..caseRows(), draws in columns kFirstStripColumn.. .
class VerificationPeriods {
public:
    static constexpr int kFirstStripColumn = 3;

    VerificationPeriods() = default;
    // Reads the case draws and dates, the detection wheel and the Colpi (held to
    // 0..kMaxDraws) at fill time.
    VerificationPeriods(const CaseList &cases, const DrawTable &table, int playCount);

    // No case: nothing to draw, the window need not open.
    bool empty() const { return m_draws.empty(); }
    int caseRows() const { return static_cast<int>(m_draws.size()); }
    int rowCount() const { return caseRows() + 1; }
    int stripColumns() const { return m_stripColumns; }
    int columnCount() const { return empty() ? 0 : kFirstStripColumn + m_stripColumns; }
    int firstDraw() const { return m_firstDraw; }

    // The draw a strip column stands for; 0 for the fixed columns.
    int drawOfColumn(int column) const;
    // The strip column of a draw; -1 when the strip does not show it.
    int columnOfDraw(int draw) const;

    // The detection wheel's abbreviation, in a yellow bold corner cell.
    QString cornerText() const { return m_corner; }
    // Text of any cell: the headers ("N° Estr", "Data Estraz   ", draw indices), the
    // case number, draw and date in columns 0..2; strip cells have none.
    QString text(int row, int column) const;
    // Colour state of a strip cell; Empty outside the strip.
    StripCell cell(int row, int column) const;

    // A click on a case row brings its draw's column to the left edge; -1 moves nothing.
    int columnToScrollTo(int row) const;

private:
    int draw(int row) const { return m_draws[static_cast<std::size_t>(row - 1)]; }
    bool inWindow(int row, int d) const
    {
        const int c = draw(row);
        return d > c && d <= c + m_playCount;
    }

    std::vector<int> m_draws;  // by row - 1
    std::vector<QString> m_dates;
    QString m_corner;
    int m_firstDraw = 0;
    int m_stripColumns = 0;
    int m_playCount = 0;
};

}  // namespace qv
