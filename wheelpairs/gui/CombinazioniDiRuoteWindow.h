#pragma once

#include "analysis/OccurrenceIndexCache.h"
#include "wheelpairs/WheelSetDelays.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace qv {

class AppState;
class DrawRangeBars;
class DrawTable;
class FlexGrid;
class PositionSelectionGrid;
class CombinazioniDiRuoteRuotePage;

// "Combinazioni di ruote": ranks every set of k wheels by the delays of the 90 over
// the chosen range, shows each wheel alone, and hands a ranked set to the tab
// "Ruote selezionate". The ranking keeps its wheel sets as data beside the grid.
class CombinazioniDiRuoteWindow : public QWidget {
    Q_OBJECT
public:
    // Columns of the ranking: the set's wheels from column 1, then its delays and presences.
    enum RankCol { RMax = 12, RAtt = 13, Pres = 14 };
    // Columns of the per-wheel delays "FgRu".
    struct WheelCol {
        enum : int { Wheel, Presences, MaxDelay, CurrentDelay };
    };

    explicit CombinazioniDiRuoteWindow(AppState &state, QWidget *parent = nullptr);
    ~CombinazioniDiRuoteWindow() override;

    // The range and positions every computation of the window reads.
    DelayRange delayRange() const;

public slots:
    // Buttons "1" .. "11".
    void onRankWheelCombinations(int k);
    // "ELABORA" under "Dati generali".
    void onComputePerWheelDelays();
    // "ELABORA RIGA SELEZIONATA".
    void onLoadCombinationRow();
    // "ELABORA" of the tab "Ruote selezionate".
    void onAnalyseSelectedWheels();

private:
    QWidget *buildRangeRows();
    QWidget *buildRankingTab();
    void load();
    void showRanking(const qv::PerWheelDelays &perWheel);
    void showPerWheelDelays(const qv::PerWheelDelays &t);
    unsigned positionBits() const;
    const OccurrenceIndex &occurrenceIndex();

    AppState &m_state;
    std::vector<WheelSetRow> m_rows;
    // The index of the 90 for the draw table it was built on.
    OccurrenceIndexCache m_index{m_state};

    DrawRangeBars *m_range = nullptr;
    PositionSelectionGrid *m_positions = nullptr;  // Fgp
    QTabWidget *m_tabs = nullptr;
    FlexGrid *m_ranking = nullptr;     // Fg2
    FlexGrid *m_perWheel = nullptr;    // FgRu
    QLabel *m_rowCount = nullptr;      // Label1
    QCheckBox *m_byCurrent = nullptr;  // Check1
    CombinazioniDiRuoteRuotePage *m_selected = nullptr;
};

}  // namespace qv
