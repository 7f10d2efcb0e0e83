#pragma once

#include "analysis/OccurrenceIndexCache.h"
#include "workbench/WheelPresences.h"

#include <QWidget>

#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace qv {

class AppState;
class DrawRangeBars;
class FlexGrid;
class PositionSelectionGrid;
class PositionToggles;
class WindowRegistry;

// What the one-wheel and the multi-wheel presence windows share: the range bars with
// the draw shown at their end, the position labels, the precursor tab ("ELABORA" with
// its precursor positions, Colpi, counts, current situation and draws to the next 90)
// and the companions button. A window adds its own choice of wheels, its listing and
// its statistics, then assembles the layout.
class PresenceWindowBase : public QWidget {
    Q_OBJECT
public:
    ~PresenceWindowBase() override;

    DrawRangeBars *range() const { return m_range; }
    FlexGrid *companionsGrid() const { return m_companions; }  // Fg3

public slots:
    // "ELABORA": the precursor counts over the occurrences the last listing left.
    void onCountWheelPrecursors();

protected:
    PresenceWindowBase(AppState &state, WindowRegistry *windows, QWidget *parent);

    // The window's own wheel choices and listing.
    virtual int precursorWheel() const = 0;
    virtual std::vector<CountedOccurrence> listedOccurrences() const = 0;

    // Lays the window out: the main-wheel choice beside the positions, the listing tabs
    // before "Precursori", the statistics grid under "RICAVA PRESENZE"; then runs the load.
    void assemble(QWidget *mainWheels, const std::vector<std::pair<QString, QWidget *>> &listTabs,
                  QWidget *precursorWheel, FlexGrid *stats);
    QPushButton *listButton() const { return m_list; }

    // The occurrences of the 90 in the current draw table.
    const OccurrenceIndex &occurrences();
    // The enabled positions as bits (bit p for position p).
    unsigned positionBits() const;
    // The total of occurrences, "Label9".
    void showTotal(int total);
    // "Accoppiamenti": rows 1..89 with the companions of the wheels given; wheels not
    // given stay empty, or read 0 when zeroElsewhere.
    void showCompanions(const PresenceListing &listing, unsigned wheels, bool zeroElsewhere);

    AppState &m_state;

private:
    void load();
    void showEndDraw(int end);

    WindowRegistry *m_windows;
    DrawRangeBars *m_range = nullptr;
    PositionToggles *m_positions = nullptr;
    PositionSelectionGrid *m_precursorPositions = nullptr;
    QComboBox *m_colpi = nullptr;  // Combo_ColpiP
    QTabWidget *m_tabs = nullptr;  // SSTab1
    QPushButton *m_list = nullptr;
    QLabel *m_total = nullptr;         // Label9
    QLabel *m_mean = nullptr;          // Label6
    FlexGrid *m_drawn = nullptr;       // FgEstratti
    FlexGrid *m_companions = nullptr;  // Fg3
    FlexGrid *m_precursors = nullptr;  // FgPrec
    FlexGrid *m_situation = nullptr;   // FgSA
    FlexGrid *m_next = nullptr;        // FgCV

    OccurrenceIndexCache m_index{m_state};
};

}  // namespace qv
