#pragma once

#include "workbench/CompanionRankings.h"

#include <QWidget>

namespace qv {

class FlexGrid;
class FlexGridModel;
class WorkbenchContext;

// Tab "Simpatici": the numbers ("AMBATA") and the pairs ("2 AMBATE", "AMBI") that came
// out on the detection wheel in the Colpi draws after each listed case.
class SupernumberSimpaticiPage : public QWidget {
    Q_OBJECT
public:
    explicit SupernumberSimpaticiPage(WorkbenchContext &context, QWidget *parent = nullptr);

    // The rows of "AMBATA" (a row per number, empty where no case holds it) and of
    // "2 AMBATE" / "AMBI" (a row per pair) as FgSim shows them.
    static void writeAmbate(FlexGridModel &m, const std::array<int, 91> &counts);
    static void writePairs(FlexGridModel &m, const std::vector<PairCount> &pairs);

public slots:
    void onCountAmbateAfterCases();  // "AMBATA"
    void onCountPairsAfterCases();   // "2 AMBATE" and "AMBI"

private:
    WorkbenchContext &m_context;
    FlexGrid *m_grid = nullptr;
};

}  // namespace qv
