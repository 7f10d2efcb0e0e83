#pragma once

#include "analysis/FormationSearch.h"

#include <QWidget>

#include <vector>

class QComboBox;

namespace qv {

class FlexGrid;
class WorkbenchContext;

// "Precursori": ranks the single precursor numbers of the uncovered cases ("1"),
// searches the best formations of QN numbers ("2") and lists them in "Fg_CC", whose
// double-clicked row becomes a forecast.
class SupernumberPrecursoriPage : public QWidget {
    Q_OBJECT
public:
    SupernumberPrecursoriPage(WorkbenchContext &context, QWidget *parent);

    // QN, the formation size chosen in "ComboN".
    int formationSize() const;
    const std::vector<FormationCandidate> &rows() const { return m_rows; }

public slots:
    // "1"
    void onRankUncoveredPrecursors();
    // "2": only with QN of 2 or more.
    void onSearchPairFormations();
    // Run by a configuration load.
    void onSearchSingleFormations();
    // The highlighted row becomes a forecast (double-click).
    void onAddForecast();

private:
    void show(std::vector<FormationCandidate> rows);

    WorkbenchContext &m_context;
    QComboBox *m_size = nullptr;             // ComboN
    FlexGrid *m_grid = nullptr;              // Fg_CC
    std::vector<FormationCandidate> m_rows;  // the rows of Fg_CC, in grid order
};

}  // namespace qv
