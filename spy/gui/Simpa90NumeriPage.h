#pragma once

#include "spy/PositivePresences.h"
#include "spy/gui/SpyWindowContext.h"

#include <QWidget>

#include <vector>

namespace qv {

class FlexGrid;

// Tab "Numeri" of the spy window: the numbers drawn in the outcome draws of the positive
// cases, counted on every play wheel (FgP90) and on the wheels with a hit (FgP80).
class Simpa90NumeriPage : public QWidget, public SpyCandidatePage {
    Q_OBJECT
public:
    // Columns of both presence grids.
    enum Col : int { Blank, Numero, Presenze };

    explicit Simpa90NumeriPage(SpyWindowContext &context, QWidget *parent = nullptr);

    // Every case listing empties both grids, even one that finds no case.
    void casesListed() override;

public slots:
    void onCountPositivePresences();  // "PRESENZE NUMERI NELLE ESTRAZIONI POSITIVE"

private:
    static void fill(FlexGrid *grid, const std::vector<NumberPresence> &presences);

    SpyWindowContext &m_context;
    FlexGrid *m_all = nullptr;
    FlexGrid *m_hit = nullptr;
};

}  // namespace qv
