#pragma once

#include "workbench/gui/PresenceWindowBase.h"

class QComboBox;

namespace qv {

// "Una ruota": the draws of a range in which the 90 came out on one wheel at an enabled
// position, with the gap back to the previous one in a coloured bar, the wheel's
// figures and companions, and the precursor counts on a second wheel.
class UnaRuotaWindow : public PresenceWindowBase {
    Q_OBJECT
public:
    // Columns of the listing "fG2": each occurrence with its gap to the one before.
    enum ListCol { Progr, Draw, Date, Num, Gap };
    // Rows of the wheel figures "Fg1"; only the studied wheel's column is filled.
    enum StatRow { CurrentDelay = 1, LargestGap, Presences, Spacing };

    UnaRuotaWindow(AppState &state, WindowRegistry *windows, QWidget *parent = nullptr);

public slots:
    // "RICAVA PRESENZE".
    void onListWheelPresences();

protected:
    int precursorWheel() const override;
    std::vector<CountedOccurrence> listedOccurrences() const override;

private:
    QComboBox *m_wheel = nullptr;           // ComboR1
    QComboBox *m_precursorWheel = nullptr;  // ComboR2
    FlexGrid *m_list = nullptr;
    FlexGrid *m_stats = nullptr;
    std::vector<CountedOccurrence> m_listed;
};

}  // namespace qv
