#pragma once

#include "workbench/NumberClasses.h"

#include <QWidget>

#include <array>
#include <functional>

namespace qv {

class DrawTable;
class FlexGrid;

// "Analisi formazioni classiche": the decades, cadences and figures drawn on the
// detection wheel in every case window and in the current window, coloured below,
// inside or above the band around the expected count. One class can be marked on the
// workbench's number board, through the marker the workbench installs.
class FormazioniWindow : public QWidget {
    Q_OBJECT
public:
    // Columns of a class grid: the case, its draw, then the count of class k in column
    // FirstCount + k.
    struct ClassCol {
        enum : int { Case, Draw, Date, FirstCount };
    };

    explicit FormazioniWindow(QWidget *parent = nullptr);

    // FGD, FgC, FgF per case; Fg1, Fg2, Fg3 for the current window.
    FlexGrid *caseGrid(NumberClass family) const { return m_caseGrids[index(family)]; }
    FlexGrid *nowGrid(NumberClass family) const { return m_nowGrids[index(family)]; }

    // Fills the two grids of one family; expected is the count a class expects.
    void showCounts(const DrawTable &table, NumberClass family, const std::vector<ClassCountRow> &perCase,
                    const ClassCountRow &now, double expected);

    // What marking a class does on the workbench: the numbers of the class.
    using BoardMarker = std::function<void(const NumberMask &)>;
    void setBoardMarker(BoardMarker marker) { m_marker = std::move(marker); }

public slots:
    // The class of the current column of the family's case grid (0 for a column that
    // holds no class number) goes to the board.
    void onMarkClassOnBoard(NumberClass family);

private:
    static std::size_t index(NumberClass f) { return static_cast<std::size_t>(f); }

    std::array<FlexGrid *, 3> m_caseGrids{};
    std::array<FlexGrid *, 3> m_nowGrids{};
    BoardMarker m_marker;
};

}  // namespace qv
