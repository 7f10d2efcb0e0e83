#pragma once

#include "analysis/NinetyPresenceList.h"
#include "platform/gui/FlexGrid.h"

namespace qv {

// "FgTut": every draw with the wheels on which the 90 came out at a selected position
// (the followers window's and the workbench's page "Presenze"). Column 0 the count of
// such wheels (empty when none), 1 the draw, 2 its date, 3 + w wheel w in orange.
class NinetyPresenceGrid : public FlexGrid {
    Q_OBJECT
public:
    enum Column { Wheels = 0, Draw = 1, Date = 2, FirstWheel = 3, Count = 14 };

    explicit NinetyPresenceGrid(QWidget *parent);

    // Replaces the rows with the list, in the list's order (newest first).
    void fill(const std::vector<NinetyPresenceRow> &rows, const DrawTable &table);
};

}  // namespace qv
