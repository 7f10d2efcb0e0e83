#pragma once

#include "analysis/CaseRecord.h"
#include "analysis/NinetyCaseGrid.h"
#include "platform/gui/FlexGrid.h"

#include <QColor>

#include <optional>

namespace qv {

class DrawTable;

// The case grid "FgV" of the followers window and the workbench: 28 columns, one
// fixed row and column, End and the wheel and outcome columns hidden. Drawn from the
// case list (never read back); colours come from the marks of ninetyCaseMarkAt.
class NinetyCaseGridView : public FlexGrid {
    Q_OBJECT
public:
    explicit NinetyCaseGridView(QWidget *parent);

    // Draws every case row: texts, marks and the styles of the outcome columns.
    void draw(const CaseList &cases, const DrawTable &table);
    // The header row alone.
    void clearCases();

    // The back colour a mark shows (nullopt: the grid's own colour).
    static std::optional<QColor> markColour(NinetyCaseMark mark);
};

}  // namespace qv
