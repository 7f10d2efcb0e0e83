#pragma once

#include "workbench/gui/PresenceWindowBase.h"

class QCheckBox;

namespace qv {

class WheelSelectionGrid;

// The presence window over several wheels at once: every draw of the range with the
// selected wheels that hold the 90, each wheel's figures and companions, and the
// precursor counts on one wheel before every occurrence on a selected wheel. Its
// caption holds blanks only.
class NovantaWindow : public PresenceWindowBase {
    Q_OBJECT
public:
    // Columns of the listing "fG2": a "90" under each wheel it came out on, then their count.
    enum ListCol { Progr, Draw, Date, FirstWheel, WheelCount = FirstWheel + kWheelCount };
    // Rows of the wheel figures "Fg1", one column per wheel from column 1.
    enum StatRow { CurrentDelay = 1, Presences, Spacing };

    NovantaWindow(AppState &state, WindowRegistry *windows, QWidget *parent = nullptr);

public slots:
    // "RICAVA PRESENZE".
    void onListPresences();

protected:
    int precursorWheel() const override;
    // The occurrences of the last listing on the wheels selected now.
    std::vector<CountedOccurrence> listedOccurrences() const override;

private:
    WheelSelectionGrid *m_wheels = nullptr;           // FgRG
    WheelSelectionGrid *m_precursorWheels = nullptr;  // FgRP
    QCheckBox *m_onlyOccurrences = nullptr;           // Check1 "Presenze"
    FlexGrid *m_list = nullptr;
    FlexGrid *m_stats = nullptr;
    PresenceListing m_listing;
};

}  // namespace qv
