#pragma once

#include "analysis/ReferencePanel.h"

#include <QColor>
#include <QWidget>

namespace qv {

class FlexGrid;

// The back colour of a number cell of a shown draw: green for the 90 at a selected
// position, yellow for it at one left out, white otherwise.
QColor panelNumberColour(PanelNumberMark m);

// The reference-draw panel of the followers window and the workbench: "FgEstratti"
// (the reference draw on every wheel, the 90 marked) beside "FgRRR" (per wheel "Rit S",
// "Rit U", "Pres"). Drawn from the panel data, never read back.
class ReferencePanelView : public QWidget {
    Q_OBJECT
public:
    // wheelLabels: the first column of "FgEstratti" shows the wheel abbreviations
    // (the workbench); without them it stays empty (the followers window).
    explicit ReferencePanelView(QWidget *parent, bool wheelLabels = false);

    // Every cell of both grids is emptied and whitened, then written.
    void showPanel(const ReferencePanelData &panel);

private:
    FlexGrid *m_numbers = nullptr;
    FlexGrid *m_delays = nullptr;
};

}  // namespace qv
