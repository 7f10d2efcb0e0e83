#pragma once

#include <QWidget>

namespace qv {

class FlexGrid;
class WorkbenchContext;

// Tab "Simpatici": the numbers ("AMBATA") and the pairs ("2 AMBATE", "AMBI") that came
// out on the detection wheel in the Colpi draws after each listed case.
class WorkbenchCompanionsPage : public QWidget {
    Q_OBJECT
public:
    explicit WorkbenchCompanionsPage(WorkbenchContext &context, QWidget *parent = nullptr);

    FlexGrid *grid() const { return m_grid; }  // FgSim

public slots:
    void CountAmbate();  // "AMBATA"
    void CountPairs();   // "2 AMBATE" and "AMBI"

private:
    WorkbenchContext &m_context;
    FlexGrid *m_grid = nullptr;
};

}  // namespace qv
