#pragma once

#include "analysis/OccurrenceIndexCache.h"
#include "analysis/OccurrenceIndex.h"
#include "core/DrawTable.h"

#include <QWidget>

#include <memory>

class QLabel;
class QListWidget;
class QTabWidget;

namespace qv {

class AppState;
class ColorLabel;
class DrawRangeBars;
class FlexGrid;
class PositionToggles;
class AmbateFrmNNDelayChart;
class WheelSelectionGrid;
class WindowRegistry;

// Registers "Tutto sul 90" under its window name.
void registerAmbateFrmNNWindow(WindowRegistry &windows);

// "Tutto sul 90": delays, presences and frequencies of the 90 on every wheel over a
// range of draws, the delay distribution and chart of one wheel, the list of the 90 on
// a wheel with its delays, the 90 in the five positions and the last ten delays of
// every wheel. The window reads its controls, asks the computations and fills its
// grids; the studied number lives in the shared window values and outlives it.
class AmbateFrmNNWindow : public QWidget {
    Q_OBJECT
public:
    explicit AmbateFrmNNWindow(AppState &state, QWidget *parent = nullptr);
    ~AmbateFrmNNWindow() override;

    // The key of the studied number among the window values.
    static QString studiedNumberKey();
    int studiedNumber() const;

public slots:
    // "ELABORA" of the tab "Generale": the main table.
    void onComputeNinetyStats();
    // A click on a wheel row of the main table: its occurrences, delays and chart.
    void onNinetyDelayDistribution(int row);
    // "ELENCO 90": the draws with the 90 on the chosen wheel.
    void onListNinetyOnWheel();
    // "ELENCO" of the frame "Il 90 nelle 5 posizioni".
    void onCountNinetyByPosition();
    // "ELABORA" of the tab "Ultimi ritardi".
    void onLastTenDelays();
    // Start presets: a fixed start draw or the last n draws up to the end.
    void presetStartAt(int draw);
    void presetLastDraws(int n);

private:
    void buildLayout();
    QWidget *buildRangeArea();
    QWidget *buildGeneralTab();
    QWidget *buildListTab();
    QWidget *buildLastDelaysTab();
    void load();
    unsigned positionBits() const;
    int chosenWheel() const;
    // The occurrence index of a number over the current draw table, built on first need
    // and again after a reload.
    const OccurrenceIndex &index(int number);
    void copyGrid(FlexGrid *grid);
    void printGrid(FlexGrid *grid, const QString &title);

    AppState &m_state;
    OccurrenceIndexCache m_index{m_state};
    bool m_statsComputed = false;  // "ELABORA" has filled the main table

    DrawRangeBars *m_range = nullptr;
    PositionToggles *m_positions = nullptr;
    QTabWidget *m_tabs = nullptr;              // SSTab1
    FlexGrid *m_main = nullptr;                // fg2
    WheelSelectionGrid *m_wheels = nullptr;    // FgRG
    FlexGrid *m_occurrences = nullptr;         // FG1
    FlexGrid *m_histogram = nullptr;           // fg3
    AmbateFrmNNDelayChart *m_chart = nullptr;  // pic1
    FlexGrid *m_wheelList = nullptr;           // FgUna
    QListWidget *m_wheelChoice = nullptr;      // List1
    FlexGrid *m_positionCounts = nullptr;      // Fg5
    QLabel *m_total = nullptr;                 // Label2
    FlexGrid *m_lastDelays = nullptr;          // FgZ
};

}  // namespace qv
