#pragma once

#include "analysis/ForecastList.h"
#include "analysis/CaseRecord.h"

#include <QString>

#include <optional>
#include <vector>

namespace qv {

// State of a case column's header cell.
enum class SpaceHeader {
    Case,   // yellow (RGB 255,255,0): a case column, also an empty one
    Hit,    // green (RGB 0,255,0): at least one forecast hit this case
    InPlay  // red (RGB 255,0,0): the case in play
};

// The grid "Fg0": one row per forecast, one column per case asked for, and in each
// cell the colpo at which the forecast hit the case (blue, RGB 0,0,255). Coordinates
// are the grid's: row 0 and column 0 are the headers, forecasts in rows 1..n and
// cases in columns 1..columnCount() - 1 newest first.
class Spaziogramma {
public:
    Spaziogramma() = default;
    // Built after a verification from the cases' hit events; the flood bars only
    // when "Mostra percentuale" is ticked, of colpo * 100 / playCount (0 when the colpo
    // lies past the Colpi given, Colpi 0 included: a bar never passes 100).
    static Spaziogramma build(const CaseList &cases, const ForecastList &forecasts, int playCount, bool showPercent);

    int rowCount() const { return m_forecasts + 1; }
    int columnCount() const { return m_columns + 1; }

    // Text of any cell: "Num" in the corner, ids in column 0, case draws in row 0,
    // colpi in hit cells, empty elsewhere.
    QString text(int row, int column) const;
    SpaceHeader headerState(int column) const;
    // Colpo of the hit of forecast row on case column; 0 for no hit.
    int colpo(int row, int column) const;
    bool isHit(int row, int column) const { return colpo(row, column) > 0; }
    // Flood bar percentage of a hit cell, when bars were asked for.
    std::optional<double> flood(int row, int column) const;
    // The status label for the current cell: "Estrazione  <case draw> Colpo <cell>".
    QString statusText(int row, int column) const;

private:
    bool inside(int row, int column) const
    {
        return row >= 1 && row <= m_forecasts && column >= 1 && column <= m_columns;
    }
    std::size_t at(int row, int column) const
    {
        return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(m_columns) +
               static_cast<std::size_t>(column - 1);
    }

    int m_forecasts = 0;
    int m_columns = 0;
    int m_playCount = 0;
    bool m_showPercent = false;
    std::vector<int> m_caseDraws;        // by column - 1; only the listed cases
    std::vector<SpaceHeader> m_headers;  // by column - 1
    std::vector<int> m_colpi;            // by (row - 1, column - 1)
};

// The width preset for a number of cases asked for: index 1..10 for up to 100 cases,
// none above 100 (the widths stay as they were).
std::optional<int> spaziogrammaPresetFor(int requestedCases);
// The column width of a preset 1..10 in twips (800 .. 100); 0 outside.
int spaziogrammaPresetWidth(int preset);

}  // namespace qv
