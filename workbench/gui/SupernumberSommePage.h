#pragma once

#include "workbench/PairSums.h"

#include <QWidget>

#include <vector>

namespace qv {

class FlexGrid;
class WorkbenchContext;

// Tab "Somme e Distanze": how many cases hold each pair sum and each pair distance in
// their precursor windows, the most frequent first. The chosen row of each table (the
// first after a count, or the one clicked) is what the signal listing marks.
class SupernumberSommePage : public QWidget {
    Q_OBJECT
public:
    explicit SupernumberSommePage(WorkbenchContext &context, QWidget *parent = nullptr);

    // The chosen sum and distance; 0 before any count.
    int chosenSum() const;
    int chosenDistance() const;

public slots:
    // "ELABORA": the sums, then the distances.
    void onCountPairSums();
    // A click on a data row chooses it.
    void chooseSum(int row);
    void chooseDistance(int row);

private:
    void fill(FlexGrid *grid, const std::vector<PairValueCount> &rows);
    static void choose(FlexGrid *grid, int row, int &chosen);
    static int valueOf(const std::vector<PairValueCount> &rows, int row);

    WorkbenchContext &m_context;
    FlexGrid *m_sums = nullptr;
    FlexGrid *m_dists = nullptr;
    std::vector<PairValueCount> m_sumRows;  // as the tables show them, grid row i + 1 = row i
    std::vector<PairValueCount> m_distRows;
    int m_sumRow = 0;  // the chosen row, 0 = none
    int m_distRow = 0;
};

}  // namespace qv
